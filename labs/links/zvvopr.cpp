#include "labs/links/zvvopr.h"

#include "forms/numeric.h"
#include "labs/links/program.h"
#include "labs/links/quiz_pictures.h"
#include "shell/layout1.h"

namespace quorrel {

namespace {

shell::QuizDesign quizDesign() { return shell::layout1::quizDesign(shell::layout1::bottomArrows("Com", 120, 720)); }

constexpr int kFirstPage = 18;

// One question: its printed lines, its four answers (texts on the text buttons, or the stores
// of the graphs on the picture buttons) and the number of the right one.
struct Question {
  QStringList lines;
  double buttonPoints = 0;       // text answers: type size of the buttons
  std::array<QString, 4> texts;  // text answers
  std::array<int, 4> pictures;   // picture answers: Im(i)
  int right;

  bool withPictures() const { return texts[0].isEmpty(); }
};

const std::array<Question, 6>& questions() {
  static const std::array<Question, 6> all{{
      {{QStringLiteral("1. Что  называется  переходной  функцией  звена ?")},
       9,
       {QStringLiteral("Переходной  функцией,  или  переходной  характеристикой,  h(t)  называется  переходный  "
                       "процесс  на выходе звена, возникающий при подаче на его вход единичного импульсного "
                       "воздействия."),
        QStringLiteral("Переходной  функцией,  или  переходной  характеристикой,  h(t)  называется  переходный  "
                       "процесс  на выходе звена, возникающий при подаче на его вход единичного ступенчатого "
                       "воздействия."),
        QStringLiteral("Переходной  функцией,  или  переходной  характеристикой,  h(t)  называется  переходный  "
                       "процесс  на выходе звена, возникающий при подаче на его вход случайного воздействия."),
        QStringLiteral("Переходной  функцией,  или  переходной  характеристикой,  h(t)  называется  переходный  "
                       "процесс  на выходе звена, возникающий при подаче на его вход синусоидального "
                       "воздействия.")},
       {},
       2},
      {{QStringLiteral("2. Что  называется  импульсной  переходной  функцией  звена ?")},
       10,
       {QStringLiteral("Импульсной переходной  функцией звена  w(t)  называется  функция, описывающая реакцию  "
                       "звена на единичное импульсное воздействие при нулевых начальных условиях."),
        QStringLiteral("Импульсной переходной  функцией звена  w(t)  называется  функция, описывающая реакцию  "
                       "звена на единичное ступенчатое воздействие при нулевых начальных условиях."),
        QStringLiteral("Импульсной переходной  функцией звена  w(t)  называется  функция, описывающая реакцию  "
                       "звена на синусоидальное воздействие при нулевых начальных условиях."),
        QStringLiteral("Импульсной переходной  функцией звена  w(t)  называется  функция, описывающая реакцию  "
                       "звена на любое импульсное воздействие при нулевых начальных условиях.")},
       {},
       1},
      {{QStringLiteral("3. Как  связаны  между  собой  переходная  и  импульсная  переходная  функции ?")},
       10,
       {QStringLiteral("Импульсная  переходная  функция  w(t)  равна  частному  от  деления  переходной  "
                       "функции  h(t) на  коэффициент  усиления  звена."),
        QStringLiteral("Импульсная  переходная  функция  w(t)  является  натуральным логарифмом  от  переходной "
                       " функции  h(t)."),
        QStringLiteral("Импульсная  переходная  функция  w(t)  является  интегралом  от  переходной  функции  "
                       "h(t)."),
        QStringLiteral("Импульсная  переходная  функция  w(t)  является  производной  от  переходной  функции  "
                       "h(t).")},
       {},
       4},
      {{QStringLiteral("4. Какая  из  импульсных переходных  характеристик  соответствует"),
        QStringLiteral("    импульсной  переходной  характеристике  интегрирующего  звена ?")},
       0,
       {},
       {0, 1, 2, 3},
       4},
      {{QStringLiteral("5. Какая  из  переходных  характеристик  соответствует  переходной"),
        QStringLiteral("   характеристике  апериодического  звена  1-го  порядка ?")},
       0,
       {},
       {6, 5, 4, 7},
       3},
      {{QStringLiteral("6. Какая  из  переходных  характеристик  соответствует  переходной"),
        QStringLiteral("   характеристике  консервативного  звена ?")},
       0,
       {},
       {8, 9, 10, 11},
       2},
  }};
  return all;
}

const Question* questionOfPage(int page) { return shell::entryOfPage(questions(), kFirstPage, page); }

// The explanations of the text questions, a line each.
const QStringList kExplanation18{
    QStringLiteral("Переходной функцией, или переходной характеристикой,"),
    QStringLiteral("h(t) называется переходный процесс на выходе звена,"),
    QStringLiteral("возникающий при подаче на его вход единичного"),
    QStringLiteral("ступенчатого воздействия при нулевых начальных условиях."),
    QStringLiteral("Единичная ступенчатая функция записывается как x(t) = 1(t)"),
    QStringLiteral("и определяется так:  x = 0  при  t <= 0  и  x = 1  при  t > 0."),
    QStringLiteral("Единица при этом имеет размерность той физической"),
    QStringLiteral("величины, которая действует на входе звена"),
    QStringLiteral("(напряжение, ток, давление, угол поворота и т. п.)."),
};

const QStringList kExplanation19{
    QStringLiteral("Импульсной переходной функцией звена w(t) называется"),
    QStringLiteral("функция, описывающая реакцию звена на единичное"),
    QStringLiteral("импульсное воздействие при нулевых начальных условиях."),
    QStringLiteral("Единичное импульсное воздействие, или дельта-функция δ(t),"),
    QStringLiteral("есть производная от единичной ступенчатой функции:"),
    QStringLiteral("δ(t) = d1(t)/dt. Дельта-функция равна нулю всюду, кроме"),
    QStringLiteral("точки t = 0, где она стремится к бесконечности; площадь"),
    QStringLiteral("под графиком дельта-функции равна единице."),
};

const QStringList kExplanation20{
    QStringLiteral("Импульсная      переходная      функция      w(t)      является"),
    QStringLiteral("производной   от   переходной   функции   h(t):   w(t) = dh(t)/dt."),
    QStringLiteral("Поэтому импульсную переходную функцию можно получить,"),
    QStringLiteral("продифференцировав переходную функцию по времени."),
};

}  // namespace

ZvVopr::ZvVopr(Program& program)
    : shell::KontrVopr(
          program,
          design::pageScreen("ZvVopr", QStringLiteral("Динамические  звенья  и  их  временные  характеристики.")),
          quizDesign()) {
  for (int i = 0; i < pictures::kAnswerPictures; ++i) {
    Im[i] = add<forms::Image>(QStringLiteral("Im(%1)").arg(i), 0, 0, pictures::answerPicture(i));
    Im[i]->setVisible(false);
  }
  Imotv[0] = Imotv0;
  for (int i = 1; i <= 4; ++i) {
    Imotv[i] = add<forms::Image>(QStringLiteral("Imotv(%1)").arg(i), 0, 0, pictures::explanationPicture(i));
    Imotv[i]->setVisible(false);
  }
}

int ZvVopr::rightAnswer(shell::Page page) const {
  const Question* v = questionOfPage(page);
  return v ? v->right : 0;
}

void ZvVopr::Strankv(shell::Page page) {
  shell::printPageNumber(*this, 225, page, true);
  printHeadings(Rezult->Left() + 40, Rezult->Top() - 12);
  setBold(false);
  setItalic(false);
  ForeColor = Qt::black;
  textAt(Varotv->Left() + 55, Varotv->Top() + Varotv->Height() + 5,
         QStringLiteral("Выбери ответ и нажми соответствующую клавишу."));
  rememberImotv();

  const Question* v = questionOfPage(page);
  if (!v) return;
  if (v->withPictures()) {
    askWithPictures(v->lines, {Im[v->pictures[0]]->picture(), Im[v->pictures[1]]->picture(),
                               Im[v->pictures[2]]->picture(), Im[v->pictures[3]]->picture()});
  } else {
    askWithTexts(v->lines, v->texts, v->buttonPoints);
  }
}

void ZvVopr::printLines(double left, double top, const QStringList& lines) {
  CurrentY = top;
  linesAt(left, lines);
}

void ZvVopr::otveti() {
  setBold(false);
  setFontSize(10);
  const double left = forms::toInt16(Rezult->Left() + 5);
  const double top = forms::toInt16(Rezult->Top() + 30);
  // Pictures of the graph pages stand at the panel's top left, a little in from the text.
  const double d = forms::toInt16(Rezult->Left() + 20);
  switch (m().NStrL) {
    case 18:
      printLines(left, top, kExplanation18);
      Imotv0->setPicture(Imotv[1]->picture());
      Imotv0->setVisible(true);
      break;
    case 19:
      printLines(left, top, kExplanation19);
      Imotv0->setPicture(Imotv[2]->picture());
      Imotv0->setVisible(true);
      break;
    case 20:
      printLines(left, top, kExplanation20);
      break;
    case 21:
      // The right graph itself, with the formula of the integrating link's impulse response.
      Imotv0->move(d + 20, top);
      Imotv0->setPicture(Im[3]->picture());
      Imotv0->setVisible(true);
      CurrentX = d + 30;
      CurrentY = Imotv0->Height() + Imotv0->Top() + 10;
      setFontSize(14);
      ForeColor = Qt::black;
      print(QStringLiteral("w(t) = K * 1(t)"));
      break;
    case 22:
      Imotv0->move(d + 10, top);
      Imotv0->setPicture(Imotv[3]->picture());
      Imotv0->setVisible(true);
      break;
    case 23:
      Imotv0->move(d + 10, top);
      Imotv0->setPicture(Imotv[4]->picture());
      Imotv0->setVisible(true);
      break;
    default:
      break;
  }
}

}  // namespace quorrel
