// The questions of the delay-system laboratory's quiz, one a page from 22 to 26, with their
// answers (texts on the buttons, or the pictures of otv2_1 and otv3 in Pictur1..Pictur4) and the
// explanations of the right answers in the result panel.
#include <QStringList>

#include "labs/delay/module.h"
#include "labs/delay/suzv.h"

namespace wendolt {

namespace {

constexpr int kFirstPage = 22;

// A question: its printed lines and either four text answers in the buttons' type size or the
// source of its picture answers (2: otv2_1, 3: otv3); answers that take five lines set them
// closer than the type's own line height (`answerLinePitch` pixels), so that they leave ground
// inside the button's edge.
struct Question {
  QStringList lines;
  double buttonPoints;
  std::array<QString, 4> texts;
  int pictureSource;
  double answerLinePitch = 0;
};

const std::array<Question, 5>& questions() {
  static const std::array<Question, 5> all{{
      {{QStringLiteral("1. Какое  звено  называется  звеном  с  чистым  запаздыванием ?")},
       8,
       {QStringLiteral("Звеном чистого запаздывания называется такое звено, у которого выходная величина повторяет "
                       "все изменения входной без искажения."),
        QStringLiteral("Звеном чистого запаздывания называется такое звено, у которого выходная величина отличается "
                       "от входной на величину коэффициента передачи."),
        QStringLiteral("Звеном чистого запаздывания называется такое звено, у которого выходная величина повторяет "
                       "все изменения входной без искажения, но с постоянным по времени сдвигом."),
        QStringLiteral("Звеном чистого запаздывания называется такое звено, у которого выходная величина не зависит "
                       "от входной.")},
       0},
      {{QStringLiteral("2. Какой  вид  имеет  передаточная  функция  звена  чистого"),
        QStringLiteral("     запаздывания ?")},
       0,
       {},
       2},
      {{QStringLiteral("3. Какой  вид  имеет  амплитудно-фазовая  характеристика  звена"),
        QStringLiteral("    чистого  запаздывания ?")},
       0,
       {},
       3},
      {{QStringLiteral("4. Какое  из  выражений  соответствует  критерию  устойчивости"),
        QStringLiteral("    Михайлова  для  систем  с  запаздыванием ?")},
       8,
       {QStringLiteral("Для устойчивости системы с запаздыванием необходимо и достаточно, чтобы вектор кривой "
                       "Михайлова при изменении частоты от 0 до бесконечности повернулся, нигде не обращаясь в "
                       "нуль, вокруг точки (-1,j0) против часовой стрелки на угол   n * 90 град."),
        QStringLiteral("Для устойчивости системы с запаздыванием необходимо и достаточно, чтобы вектор кривой "
                       "Михайлова при изменении частоты от 0 до бесконечности повернулся, нигде не обращаясь в "
                       "нуль, вокруг начала координат против часовой стрелки на угол   2 * n * 90 град."),
        QStringLiteral("Для устойчивости системы с запаздыванием необходимо и достаточно, чтобы вектор кривой "
                       "Михайлова при изменении частоты от 0 до бесконечности повернулся, нигде не обращаясь в "
                       "нуль, вокруг начала координат по часовой стрелке на угол    n * 90 град."),
        QStringLiteral("Для устойчивости системы с запаздыванием необходимо и достаточно, чтобы вектор кривой "
                       "Михайлова при изменении частоты от 0 до бесконечности повернулся, нигде не обращаясь в "
                       "нуль, вокруг начала координат против часовой стрелки на угол   n * 90 град.")},
       0,
       11},
      {{QStringLiteral("5. Какое  из  выражений  соответствует  критерию  устойчивости"),
        QStringLiteral("    Найквиста  для  систем  с  запаздыванием ?")},
       8,
       {QStringLiteral("Если разомкнутая система устойчива, то для устойчивости замкнутой системы необходимо и "
                       "достаточно, чтобы амплитудно-фазовая характеристика охватывала начало координат."),
        QStringLiteral("Если разомкнутая система устойчива, то для устойчивости замкнутой системы необходимо и "
                       "достаточно, чтобы амплитудно-фазовая характеристика располагалась левее мнимой оси."),
        QStringLiteral("Если разомкнутая система устойчива, то для устойчивости замкнутой системы необходимо и "
                       "достаточно, чтобы точка  ( -1, j0 )  находилась вне контура амплитудно-фазовой "
                       "характеристики."),
        QStringLiteral("Если разомкнутая система устойчива, то для устойчивости замкнутой системы необходимо и "
                       "достаточно, чтобы точка  ( -1, j0 )  находилась внутри контура амплитудно-фазовой "
                       "характеристики.")},
       0},
  }};
  return all;
}

// The explanation of a right answer: type size and first line below the panel's top, its runs
// of lines each in its colour, and the picture shown after them.
struct Run {
  QColor color;
  QStringList lines;
};
struct Explanation {
  double points;
  double below;
  std::vector<Run> runs;
  int picture;  // vopr1..vopr4, 0 for none
};

const std::array<Explanation, 5>& explanations() {
  static const QColor kText(0, 0, 0);  // the explanations' plain text
  static const std::array<Explanation, 5> all{{
      {10,
       25,
       {{kText,
         {QStringLiteral("Звеном  чистого  запаздывания  назы-"), QStringLiteral("вается  звено,  выходная  величина"),
          QStringLiteral("которого  повторяет  все  изменения"), QStringLiteral("входной  величины  без  искажения,"),
          QStringLiteral("но  с  постоянным  сдвигом  по  време-"), QStringLiteral("ни  на  время  запаздывания."),
          QStringLiteral("Уравнение  звена  чистого  запаздыва-"), QStringLiteral("ния  имеет  вид.")}}},
       1},
      {10,
       30,
       {{kText, {QStringLiteral("Передаточная  функция  звена  чистого"), QStringLiteral("запаздывания  имеет  вид")}}},
       2},
      {10,
       30,
       {{kText,
         {QStringLiteral("Амплитудно-фазовая  характеристика"), QStringLiteral("звена  чистого  запаздывания"),
          QStringLiteral("имеет  вид")}}},
       3},
      {8,
       25,
       {{kText,
         {QStringLiteral("Для  устойчивости  системы  с  запаздыванием"),
          QStringLiteral("необходимо  и  достаточно,  чтобы  вектор  кривой"),
          QStringLiteral("Михайлова  при  изменении  частоты  от  0  до"),
          QStringLiteral("бесконечности,  нигде  не  обращаясь  в  нуль,"),
          QStringLiteral("повернулся  вокруг  начала  координат  против"),
          QStringLiteral("часовой  стрелки  на  угол    n * 90 градусов.")}},
        {QColor(0, 0, 255),
         {QStringLiteral("В  отличие  от  обычных  линейных  систем"),
          QStringLiteral("кривая  может  проходить  квадранты  не  по-"),
          QStringLiteral("следовательно:  достаточно,  чтобы  выполня-"),
          QStringLiteral("лось  условие  поворота  вектора  на  n * 90 град.")}},
        {QColor(0, 160, 0),
         {QStringLiteral("Пример."), QStringLiteral("Кривая  Михайлова"), QStringLiteral("устойчивой системы"),
          QStringLiteral("с запаздыванием"), QStringLiteral("при   n = 2.")}}},
       4},
      {10,
       25,
       {{kText,
         {QStringLiteral("Критерий  Найквиста  формулируется"), QStringLiteral("одинаково  для  обычной  линейной"),
          QStringLiteral("системы  с  сосредоточенными  пара-"),
          QStringLiteral("метрами  и  для  системы  с  запаздыванием.")}},
        {QColor(0, 0, 220),
         {QStringLiteral("Если  разомкнутая  система  устойчива,  то"),
          QStringLiteral("для  устойчивости  замкнутой  системы  не-"),
          QStringLiteral("обходимо  и  достаточно,  чтобы  точка"),
          QStringLiteral("( -1, j0 )  находилась  вне  контура  ампли-"),
          QStringLiteral("тудно-фазовой  характеристики.")}}},
       0},
  }};
  return all;
}

// The point ( -1, j0 ) and the angles n * 90 град. are each read as one sign: the blanks inside
// them are shown as blanks that do not break the answer's line, so that the button never parts
// them. The longer angle goes first, since it holds the shorter.
std::array<QString, 4> withSignsKeptWhole(std::array<QString, 4> texts) {
  static const std::array<QString, 3> signs{QStringLiteral("( -1, j0 )"), QStringLiteral("2 * n * 90 град."),
                                            QStringLiteral("n * 90 град.")};
  for (QString& text : texts)
    for (const QString& sign : signs) text.replace(sign, QString(sign).replace(QLatin1Char(' '), QChar::Nbsp));
  return texts;
}

}  // namespace

void Suzv::question(shell::Page page) {
  const Question* q = shell::entryOfPage(questions(), kFirstPage, page);
  if (!q) return;
  printQuestion(q->lines);
  if (q->pictureSource == 0) {
    showTextAnswers(withSignsKeptWhole(q->texts), q->buttonPoints);
    for (int k = 1; k <= 4; ++k) answer(k)->setLinePitch(q->answerLinePitch);
    return;
  }
  showPictureAnswers(q->pictureSource == 2 ? otv2_1 : otv3);
}

void Suzv::explanation(shell::Page page) {
  const Explanation* e = shell::entryOfPage(explanations(), kFirstPage, page);
  if (!e) return;
  const double x = startExplanation(e->below, e->points);
  for (const Run& run : e->runs) {
    ForeColor = run.color;
    linesAt(x, run.lines);
  }
  ForeColor = QColor(0, 0, 0);
  const std::array<forms::PictureBox*, 5> pictures{nullptr, vopr1, vopr2, vopr3, vopr4};
  if (e->picture > 0) pictures[e->picture]->setVisible(true);
}

}  // namespace wendolt
