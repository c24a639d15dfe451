/*
 * Runs a six-question test on dynamic links that starts at page 18. Two static tables, questions
 * and their explanations, are looked up by page through shell::entryOfPage. The constructor makes
 * hidden Im and Imotv images that only store pictures. Strankv draws a page and asks its question
 * with text or picture buttons, and rightAnswer gives the expected button. After an answer, otveti
 * shows the matching explanation on the result panel, reusing Imotv0 for its picture.
 */
#include "labs/links/zvvopr.h"

#include "forms/numeric.h"
#include "labs/links/program.h"
#include "labs/links/quiz_pictures.h"
#include "shell/layout1.h"

namespace quorrel {

namespace {

shell::QuizDesign quizDesign() { return shell::layout1::quizDesign(shell::layout1::bottomArrows("Com", 120, 720)); }

// Both tables pass this base to shell::entryOfPage, so questions() and explanations() must keep
// the same page order.
constexpr int kFirstPage = 18;

// One question: its printed lines, its four answers (texts on the text buttons, or the stores
// of the graphs on the picture buttons) and the number of the right one.
struct Question {
  QStringList lines;
  double buttonPoints = 0;       // text answers: type size of the buttons
  std::array<QString, 4> texts;  // text answers
  std::array<int, 4> pictures;   // picture answers: Im(i)
  // Counted from 1 over the four answers in order. For example, question 4's answer 4 is its
  // fourth picture, Im(3), which its explanation shows again as answerGraph.
  int right;

  // A question counts as a picture question exactly when its first text is empty, so a text
  // question must fill texts[0].
  bool withPictures() const { return texts[0].isEmpty(); }
};

// Built once, on first use. Every picture index here indexes Im, so it must be below
// pictures::kAnswerPictures.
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

// Returns null for pages outside the table, and both callers check for that.
const Question* questionOfPage(int page) { return shell::entryOfPage(questions(), kFirstPage, page); }

// The explanation of one question, shown once it is judged: its lines printed from the result
// panel's top left; the picture shown on Imotv0 (an explanation picture Imotv(k), or the right
// answer's graph Im(i)), where Imotv0 stands unless `indent` moves it to the panel's top, that
// far right of the place pictures take in the panel; and a formula printed under the picture.
struct Explanation {
  QStringList lines{};
  int explanationPicture = 0;  // Imotv(k), 1..4; 0: none
  int answerGraph = -1;        // Im(i); -1: none
  double indent = -1;          // -1: Imotv0 left at its place
  QString formula{};
};

// Entry k explains question k+1. The third entry has text but no picture, so otveti returns right
// after printing it.
const std::array<Explanation, 6>& explanations() {
  static const std::array<Explanation, 6> all{{
      {.lines = {QStringLiteral("Переходной функцией, или переходной характеристикой,"),
                 QStringLiteral("h(t) называется переходный процесс на выходе звена,"),
                 QStringLiteral("возникающий при подаче на его вход единичного"),
                 QStringLiteral("ступенчатого воздействия при нулевых начальных условиях."),
                 QStringLiteral("Единичная ступенчатая функция записывается как x(t) = 1(t)"),
                 QStringLiteral("и определяется так:  x = 0  при  t <= 0  и  x = 1  при  t > 0."),
                 QStringLiteral("Единица при этом имеет размерность той физической"),
                 QStringLiteral("величины, которая действует на входе звена"),
                 QStringLiteral("(напряжение, ток, давление, угол поворота и т. п.).")},
       .explanationPicture = 1},
      {.lines = {QStringLiteral("Импульсной переходной функцией звена w(t) называется"),
                 QStringLiteral("функция, описывающая реакцию звена на единичное"),
                 QStringLiteral("импульсное воздействие при нулевых начальных условиях."),
                 QStringLiteral("Единичное импульсное воздействие, или дельта-функция δ(t),"),
                 QStringLiteral("есть производная от единичной ступенчатой функции:"),
                 QStringLiteral("δ(t) = d1(t)/dt. Дельта-функция равна нулю всюду, кроме"),
                 QStringLiteral("точки t = 0, где она стремится к бесконечности; площадь"),
                 QStringLiteral("под графиком дельта-функции равна единице.")},
       .explanationPicture = 2},
      {.lines = {QStringLiteral("Импульсная      переходная      функция      w(t)      является"),
                 QStringLiteral("производной   от   переходной   функции   h(t):   w(t) = dh(t)/dt."),
                 QStringLiteral("Поэтому импульсную переходную функцию можно получить,"),
                 QStringLiteral("продифференцировав переходную функцию по времени.")}},
      // The right graph itself, with the formula of the integrating link's impulse response.
      {.answerGraph = 3, .indent = 20, .formula = QStringLiteral("w(t) = K * 1(t)")},
      {.explanationPicture = 3, .indent = 10},
      {.explanationPicture = 4, .indent = 10},
  }};
  return all;
}

}  // namespace

// Creates every answer graph and explanation picture up front, hidden at the origin. Only their
// pictures are used: they are copied onto the quiz buttons and onto Imotv0.
ZvVopr::ZvVopr(Program& program)
    : shell::KontrVopr(
          program,
          design::pageScreen("ZvVopr", QStringLiteral("Динамические  звенья  и  их  временные  характеристики.")),
          quizDesign()) {
  for (int i = 0; i < pictures::kAnswerPictures; ++i) {
    Im[i] = add<forms::Image>(QStringLiteral("Im(%1)").arg(i), 0, 0, pictures::answerPicture(i));
    Im[i]->setVisible(false);
  }
  // Slot 0 holds the panel picture Imotv0, so Imotv(k) for k from 1 to 4 matches
  // Explanation::explanationPicture.
  Imotv[0] = Imotv0;
  for (int i = 1; i <= 4; ++i) {
    Imotv[i] = add<forms::Image>(QStringLiteral("Imotv(%1)").arg(i), 0, 0, pictures::explanationPicture(i));
    Imotv[i]->setVisible(false);
  }
}

// A result of 0 means the page has no question.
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
  // Runs before the question lookup, so it happens on every page, including pages without a
  // question.
  rememberImotv();

  const Question* v = questionOfPage(page);
  if (!v) return;
  if (v->withPictures()) {
    // Passes the stored graphs in answer order. For example, question 5 lists 6, 5, 4, 7, so its
    // third button, the right one, shows Im(4).
    askWithPictures(v->lines, {Im[v->pictures[0]]->picture(), Im[v->pictures[1]]->picture(),
                               Im[v->pictures[2]]->picture(), Im[v->pictures[3]]->picture()});
  } else {
    askWithTexts(v->lines, v->texts, v->buttonPoints);
  }
}

void ZvVopr::otveti() {
  // The page number comes from the model's NStrL. A page with no explanation leaves the panel
  // untouched.
  const Explanation* e = shell::entryOfPage(explanations(), kFirstPage, m().NStrL);
  if (!e) return;
  setBold(false);
  setFontSize(10);
  const double left = forms::toInt16(Rezult->Left() + 5);
  const double top = forms::toInt16(Rezult->Top() + 30);
  // Entries that have text keep indent at -1, so their picture stays at Imotv0's own place and
  // does not land on the lines.
  if (!e->lines.isEmpty()) {
    CurrentY = top;
    linesAt(left, e->lines);
  }
  // The third entry ends here, because explanationPicture 0 together with answerGraph -1 means
  // there is nothing to show.
  if (e->explanationPicture == 0 && e->answerGraph < 0) return;
  // Pictures at the panel's top stand a little in from the text.
  const double pictureLeft = forms::toInt16(Rezult->Left() + 20) + e->indent;
  // With indent -1, Imotv0 stays where it is, as in the first two explanations. Otherwise it moves
  // to pictureLeft at the text's top, which is base plus 10 for the fifth and sixth entries.
  if (e->indent >= 0) Imotv0->move(pictureLeft, top);
  // answerGraph takes priority over explanationPicture, so the fourth entry shows the right
  // answer's own graph, Im(3).
  Imotv0->setPicture(e->answerGraph >= 0 ? Im[e->answerGraph]->picture() : Imotv[e->explanationPicture]->picture());
  Imotv0->setVisible(true);
  // The formula's position is read after the move, so it follows the picture's new place. For
  // example, if the panel base is 120, the fourth entry's picture goes to 140 and its formula
  // starts at 150.
  if (!e->formula.isEmpty()) {
    CurrentX = pictureLeft + 10;
    CurrentY = Imotv0->Height() + Imotv0->Top() + 10;
    setFontSize(14);
    ForeColor = Qt::black;
    print(e->formula);
  }
}

}  // namespace quorrel
