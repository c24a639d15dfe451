// The questions of the random-processes laboratory's quiz (lab pages 22 to 27), their key and
// the explanations of their right answers.
#include <QStringList>

#include "labs/random/module.h"
#include "labs/random/statvopr.h"

namespace jostrel {

namespace {

// The quiz's first page, handed to shell::entryOfPage with each table below to pick a page's
// entry; each caller here treats a null result as no entry for that page.
constexpr int kFirstPage = 22;

// One question: its printed lines, then either the answer pictures Im(i) of buttons 1..4 or the
// four text answers in the buttons' type size, and the right button.
struct Question {
  QStringList lines;
  // Indices into Im, in button order: question 2's {4, 7, 5, 6} puts Im(4) on button 1 and Im(7)
  // on button 2.
  std::array<int, 4> pictures;  // -1: a text page
  // Used only on text pages; picture pages leave it 0.
  double buttonPoints;
  // Empty on picture pages.
  std::array<QString, 4> texts;
  // The right button, 1..4.
  int right;
};

const std::array<Question, 6>& questions() {
  // Built once on first call and returned by reference; the entries run in page order.
  static const std::array<Question, 6> all{{
      {{QStringLiteral("1. Какое  из  выражений  соответствует  математическому  ожиданию"),
        QStringLiteral("     стационарного  случайного  процесса  x(t) ?")},
       {0, 1, 2, 3},
       0,
       {},
       2},
      {{QStringLiteral("2. Какое  из  выражений  соответствует  дисперсии  стационарного"),
        QStringLiteral("     случайного  процесса  x(t) ?")},
       {4, 7, 5, 6},
       0,
       {},
       1},
      {{QStringLiteral("3. Какая  случайная  функция  называется  центрированной ?")},
       {-1, -1, -1, -1},
       10,
       {QStringLiteral("Корень  квадратный  из  дисперсии  называется  центрированной  случайной  функцией."),
        QStringLiteral("Произведение  случайной  функции  и  математического  ожидания  называется  "
                       "центрированной  случайной  функцией."),
        QStringLiteral("Сумма  случайной  функции  и  ее  математического  ожидания  называется  центрированной  "
                       "случайной  функцией."),
        QStringLiteral("Разность  между  случайной  функцией  и  ее  математическим  ожиданием  называется  "
                       "центрированной  случайной  функцией.")},
       4},
      {{QStringLiteral("4. Какой  случайный  процесс  называется  стационарным ?")},
       {-1, -1, -1, -1},
       10,
       {QStringLiteral("Стационарным случайным процессом называется  такой процесс, вероятностные характеристики "
                       "которого зависят от времени."),
        QStringLiteral("Стационарным случайным процессом называется  такой процесс, у которого корреляционная "
                       "функция величина постоянная."),
        QStringLiteral("Стационарным случайным процессом называется  такой процесс, у которого среднее "
                       "квадратическое отклонение равно математическому ожиданию."),
        QStringLiteral("Стационарным случайным процессом называется  такой процесс, вероятностные характеристики "
                       "которого не зависят от времени.")},
       4},
      {{QStringLiteral("5.  Что  называется  корреляционной  функцией  стационарного"),
        QStringLiteral("       случайного  процесса ?")},
       {-1, -1, -1, -1},
       9,
       {QStringLiteral("Корреляционной  функцией  называется  математическое ожидание центрированной случайной "
                       "функции."),
        QStringLiteral("Корреляционной  функцией  называется  математическое ожидание квадрата центрированной "
                       "случайной функции."),
        QStringLiteral("Корреляционной  функцией  называется  математическое ожидание  произведения значений  "
                       "центрированной случайной функции для двух моментов времени t1  и  t2. "),
        QStringLiteral("Корреляционной  функцией  называется  математическое ожидание  произведения значений  "
                       "центрированной случайной функции для трех моментов времени t1,  t2 и t3. ")},
       3},
      {{QStringLiteral("6.  Что  называется  спектральной  плотностью  стационарного"),
        QStringLiteral("       случайного  процесса ?")},
       {-1, -1, -1, -1},
       10,
       {QStringLiteral("Спектральной плотностью стационарного случайного процесса называется преобразование "
                       "Лапласа от корреляционной функции."),
        QStringLiteral("Спектральной плотностью стационарного случайного процесса называется преобразование "
                       "Фурье от корреляционной функции."),
        QStringLiteral("Спектральной плотностью стационарного случайного процесса называется  Z-преобразование "
                       "от корреляционной функции."),
        QStringLiteral("Спектральной плотностью стационарного случайного процесса называется дискретное "
                       "преобразование Лапласа от корреляционной функции.")},
       2},
  }};
  return all;
}

// The explanation of a page's right answer, at 10 points in the result panel: the opening lines
// in italics (the last of them going on upright with `leadEnd`), the lines, the formula Imotv(k)
// and the lines under it.
struct Explanation {
  // Printed in italics, each on its own line starting at x0.
  QStringList lead;
  // When not empty, it goes upright on the same line as the last lead line.
  QString leadEnd;
  QStringList lines;
  // An index into Imotv, whose picture is copied into the shown Imotv0.
  int formula;
  bool formulaUnderLines;  // 24..27: under the last line; 22, 23: at its designed place
  // Font size of `after`; the size goes back to 10 once those lines are printed.
  double afterPoints;
  // Added to x0 for the `after` lines only.
  double afterIndent;
  // Printed from the bottom edge of the formula picture; when empty, nothing follows the formula.
  QStringList after;
};

const std::array<Explanation, 6>& explanations() {
  // Built once and returned by reference, in page order like questions().
  static const std::array<Explanation, 6> all{{
      {{},
       {},
       {QStringLiteral("Математическим  ожиданием  стационар-"), QStringLiteral("ного случайного процесса называется"),
        QStringLiteral("среднее значение случайной функции,"),
        QStringLiteral("найденное по одной ее реализации  x(t),"), QStringLiteral("наблюдаемой в течение достаточно"),
        QStringLiteral("длительного времени."), QStringLiteral("Математическое ожидание стационарного"),
        QStringLiteral("случайного процесса - величина"), QStringLiteral("постоянная. По  n  точкам реализации"),
        QStringLiteral("его находят по выражению")},
       1,
       false,
       8,
       10,
       {QStringLiteral("m - математическое ожидание."), QStringLiteral("n - количество точек реализации случайной"),
        QStringLiteral("      функции.")}},
      {{},
       {},
       {QStringLiteral("Дисперсией  стационарного  случайного"), QStringLiteral("процесса называется средний квадрат"),
        QStringLiteral("отклонения случайной функции от ее"), QStringLiteral("среднего значения. Другое определение:"),
        QStringLiteral("дисперсия - это математическое ожидание"), QStringLiteral("квадрата центрированной случайной"),
        QStringLiteral("функции. Дисперсия стационарного"), QStringLiteral("случайного процесса - величина"),
        QStringLiteral("постоянная.")},
       2,
       false,
       8,
       10,
       {QStringLiteral("D - дисперсия;"), QStringLiteral("n - количество точек реализации случайной"),
        QStringLiteral("      функции.")}},
      {{},
       {},
       {QStringLiteral("Разность между случайной функцией"), QStringLiteral("и ее математическим ожиданием"),
        QStringLiteral("называется центрированной случайной"), QStringLiteral("функцией:")},
       3,
       true,
       10,
       0,
       {QStringLiteral("Математическое ожидание центрированного"), QStringLiteral("стационарного случайного процесса"),
        QStringLiteral("равно нулю.")}},
      {{QStringLiteral("Стационарным случайным  процессом")},
       {},
       {QStringLiteral("называется процесс, вероятностные"), QStringLiteral("характеристики которого не зависят"),
        QStringLiteral("от времени. Математическое ожидание  m"), QStringLiteral("такого процесса постоянно, а его"),
        QStringLiteral("корреляционная функция зависит только"), QStringLiteral("от разности моментов времени"),
        QStringLiteral("t1  и  t2:")},
       4,
       true,
       10,
       0,
       {}},
      {{QStringLiteral("Корреляционной функцией стационар-"), QStringLiteral("ного случайного  процесса")},
       QStringLiteral(" называется"),
       {QStringLiteral("математическое ожидание произведения"), QStringLiteral("значений центрированной случайной"),
        QStringLiteral("функции для двух моментов времени"), QStringLiteral("t1  и  t2.  Корреляционная функция"),
        QStringLiteral("стационарного процесса зависит только"), QStringLiteral("от разности этих моментов времени"),
        QStringLiteral("τ = t1 - t2:")},
       5,
       true,
       10,
       0,
       {}},
      {{QStringLiteral("Спектральной плотностью стационар-"), QStringLiteral("ного случайного  процесса")},
       QStringLiteral(" называется"),
       {QStringLiteral("преобразование Фурье от его корреляци-"), QStringLiteral("онной функции:")},
       6,
       true,
       10,
       0,
       {}},
  }};
  return all;
}

}  // namespace

// The key for the page; a page without an entry gets 0, which is not a button number.
int Statvopr::rightAnswer(shell::Page page) const {
  const Question* q = shell::entryOfPage(questions(), kFirstPage, page);
  return q ? q->right : 0;
}

void Statvopr::question(shell::Page page) {
  const Question* q = shell::entryOfPage(questions(), kFirstPage, page);
  if (!q) return;
  // Only the first index is tested: picture questions have all four indices at 0 or above, and
  // text questions have -1 in all four.
  if (q->pictures[0] >= 0) {
    // The pictures come from the hidden Im stores filled in the constructor.
    askWithPictures(q->lines, {Im[q->pictures[0]]->picture(), Im[q->pictures[1]]->picture(),
                               Im[q->pictures[2]]->picture(), Im[q->pictures[3]]->picture()});
  } else {
    askWithTexts(q->lines, q->texts, q->buttonPoints);
  }
}

void Statvopr::otveti() {
  // The page comes from m().NStrL rather than from an argument, so the explanation follows the
  // page the model holds.
  const int page = m().NStrL;
  const Explanation* e = shell::entryOfPage(explanations(), kFirstPage, page);
  if (!e) return;
  // Page 22 passes 25 and the others pass 30; the returned x0 is the left edge for every line
  // printed below.
  const double x0 = startExplanation(page == kFirstPage ? 25 : 30, 10);
  ForeColor = Qt::black;

  // Each lead line resets CurrentX to x0 and switches italics on again.
  for (int i = 0; i < e->lead.size(); ++i) {
    setItalic(true);
    CurrentX = x0;
    // On page 26, for example, "ного случайного  процесса" is printed in italics with printOn,
    // then " называется" follows upright.
    if (i + 1 == e->lead.size() && !e->leadEnd.isEmpty()) {
      printOn(e->lead[i]);
      setItalic(false);
      print(e->leadEnd);
    } else {
      print(e->lead[i]);
    }
  }
  // Italics also go off here when lead is empty or its last line has no leadEnd, so the body lines
  // are always upright.
  setItalic(false);
  linesAt(x0, e->lines);

  // Imotv0 is the only shown formula; its picture is replaced on each explanation.
  Imotv0->setPicture(Imotv[e->formula]->picture());
  // On pages 24..27 the formula sits 20 right of x0 and 5 below the last line; on 22 and 23,
  // Imotv0 keeps its position.
  if (e->formulaUnderLines) Imotv0->move(x0 + 20, CurrentY + 5);
  Imotv0->setVisible(true);
  if (!e->after.isEmpty()) {
    setFontSize(e->afterPoints);
    // The `after` lines start under the formula wherever it stands. On page 22 that gives three
    // lines at 8 points, indented 10 beyond x0.
    CurrentY = Imotv0->Top() + Imotv0->Height();
    linesAt(x0 + e->afterIndent, e->after);
    // Back to the panel's 10-point explanation size.
    setFontSize(10);
  }
}

}  // namespace jostrel
