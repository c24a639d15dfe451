// The pages of the random-processes laboratory's theory book: random functions and processes (2,
// 3), stationary processes (4), the mathematical expectation (5, 6), the centred process (7), the
// variance (8), the correlation function (9 to 11), the spectral density (12, 13) and the
// statistical characteristics of an automatic system (14).
#include "labs/random/module.h"
#include "labs/random/statt.h"

namespace jostrel {

namespace {

// The colour of the book's headings.
const QColor kHeading(0, 128, 0);

// The number of a displayed expression: "(   1   )" .. "(   9   )", "(  10   )" .. "(  15   )".
QString expressionNumber(int n) {
  // Numbers from 10 up lose one space before them so that every number is nine characters wide: 7
  // gives "(   7   )", 12 gives "(  12   )".
  return n < 10 ? QStringLiteral("(   %1   )").arg(n) : QStringLiteral("(  %1   )").arg(n);
}

}  // namespace

const shell::PageTable<Statt>& Statt::pages() {
  // Built once, on the first call, and shared by every Statt; it maps page numbers 2 to 14 to the
  // member functions that print them.
  static const shell::PageTable<Statt> table{
      {2, &Statt::page2},   {3, &Statt::page3},   {4, &Statt::page4},   {5, &Statt::page5},   {6, &Statt::page6},
      {7, &Statt::page7},   {8, &Statt::page8},   {9, &Statt::page9},   {10, &Statt::page10}, {11, &Statt::page11},
      {12, &Statt::page12}, {13, &Statt::page13}, {14, &Statt::page14},
  };
  return table;
}

// ---- Printing the pages ----

void Statt::headingLine(double x, double y, const QString& text) { heading(kHeading, 18, x, y, text); }

// Unlike the positioned overload, this sets the heading style itself and prints at the current
// print position, so pages 8 and 14 can put a heading directly under the preceding text.
void Statt::headingLine(const QString& text) {
  typeStyle(18, true, true, true, kHeading);
  print(text);
}

void Statt::displayFormula(int k, int number, double dx, double dy) {
  forms::Image* picture = formul[k];
  // The picture goes 2 units below the current print line, and dx units right of the current print
  // position.
  place(picture, CurrentX + dx, CurrentY + 2);
  // The top is read back from the picture after it has been placed, and both the number and the
  // next text line are measured from it.
  const double top = picture->Top();
  if (number > 0) {
    // The number is always black, and the colour stays black afterwards; a page that wants another
    // colour for the text under the formula sets ForeColor again.
    ForeColor = QColor(0, 0, 0);
    textAt(165, top + dy, expressionNumber(number));
  }
  // The text resumes at x 1 just below the picture. For example, a picture 12 units high placed at
  // y 42 leaves the next line at y 54.
  CurrentX = 1;
  CurrentY = top + picture->Height();
}

void Statt::inlineFormula(int k, double dy) {
  forms::Image* picture = formul[k];
  place(picture, CurrentX, CurrentY + dy);
  // CurrentY is left unchanged, so the caller's next print or printOn continues on the same line,
  // after the formula's right edge.
  CurrentX = picture->Left() + picture->Width();
}

void Statt::figure(const QString& caption, bool firstVariant) {
  Pic[0]->setVisible(true);
  // Reseeding from the clock makes each visit to the page draw a different realisation.
  reseedFromClock();
  // Pages 4 and 7 pass true, so they always open on their first variant. Pages 2, 5 and 10 leave
  // Nstac as it was, because their figures do not read it.
  if (firstVariant) Nstac = 0;
  Risunok();
  CurrentX = 50;
  // The caption goes 2 units below the box. Ohist cleared the box when the page was turned, so
  // Risunok draws on an empty box.
  CurrentY = Pic[0]->Top() + Pic[0]->Height() + 2;
  print(caption);
}

// ---- Pages 2 and 3: random functions and processes ----

void Statt::page2() {
  // Page 4 moves Pic(0) to 130, and this puts it back: 4080 twips, the top it was created with,
  // divided by the page's 33.975 twips a unit is about 120.1.
  Pic[0]->move(Pic[0]->Left(), 4080 / 33.975);  // its designed place
  headingLine(0, 8, " Случайные функции и стохастические процессы.");
  regular(QColor(0, 0, 0), 14);
  // An empty line between the heading and the body text.
  print("");
  lines({"    Функцию, значение которой при каждом значении независимого",
         " аргумента является случайной величиной, называют"});
  run(QColor(255, 0, 0), " случайной  функцией.");
  runEnd(QColor(0, 0, 0), "     Случайные функции, аргументом");
  run(QColor(0, 0, 0), " которых является время  t,  называют  ");
  runEnd(QColor(0, 0, 255), "случайными");
  run(QColor(0, 0, 255), " процессами  ");
  run(QColor(0, 0, 0), "или  ");
  runEnd(QColor(0, 0, 255), "стохастическими  процессами.");
  ForeColor = QColor(0, 0, 0);
  lines({"    Конкретный вид, который случайная функция принимает"});
  printOn(" в результате опыта, называют  ");
  typeStyle(14, false, true, false, QColor(220, 0, 0));
  print("реализацией  случайной");
  print(" функции.");
  regular(QColor(0, 0, 0), 14);
  // false: page 2's figure is the same whatever variant was last chosen.
  figure(QStringLiteral("Рис. 1.  Реализация  случайной  функции."), false);
}

void Statt::page3() {
  regular(QColor(0, 0, 0), 14);
  lines({"    Случайный процесс следует рассматривать как совокупность",
         " всех его возможных реализаций. Заранее нельзя сказать, какой",
         " из реализаций будет следовать процесс в данном опыте.",
         "    В фиксированный момент времени каждая реализация имеет",
         " вполне определенное значение, а значение случайной функции",
         " в этот момент - случайная величина. Поэтому о значении",
         " случайного процесса в заданный момент времени можно судить",
         " лишь с некоторой вероятностью: можно указать только",
         " вероятность того, что это значение окажется в заданных", " пределах."});
}

// ---- Page 4: stationary and non-stationary processes ----

void Statt::page4() {
  // Page 4 lowers the box to 130 to make room for its longer text.
  Pic[0]->move(Pic[0]->Left(), 130);
  // Both buttons go 15 units above the box, at 115, which leaves a gap for the hint printed at 10
  // above the box.
  Comstac->move(Comstac->Left(), Pic[0]->Top() - 15);
  Comnstac->move(Comnstac->Left(), Pic[0]->Top() - 15);
  headingLine(0, 1, " Стационарные  случайные  процессы.");
  // Bold stays on for the whole page, and for the number of the page drawn next.
  typeStyle(12, true, false, false, QColor(0, 0, 0));
  lines({"    В зависимости от того, изменяются ли со временем их статисти-",
         " ческие характеристики, случайные процессы"});
  run(QColor(0, 0, 0), " делят  на  ");
  run(QColor(220, 0, 0), "стационарные  ");
  run(QColor(0, 0, 0), "и  ");
  runEnd(QColor(0, 0, 220), "нестационарные.");
  ForeColor = QColor(128, 6, 128);
  lines({"    Стационарный случайный процесс является своего рода аналогом",
         " установившегося процесса в детерминированных системах."});
  runEnd(QColor(220, 0, 0), "    Любой переходный процесс не является стационарным.");
  runEnd(QColor(0, 0, 220), "    Средняя линия стационарного случайного процесса - прямая.");
  typeStyle(12, true, true, false, QColor(220, 0, 0));
  lines({"    Стационарные процессы, как правило, обладают важным свойством",
         " (эргодичностью): одна реализация на бесконечно большом",
         " интервале времени полностью определяет весь процесс", " со всеми его возможными реализациями."});
  ForeColor = QColor(0, 0, 0);
  // Italic is switched off so that the caption and the hint under the figure print upright.
  setItalic(false);

  // The captions are set again here because page 7 gives the same two buttons other captions.
  Comstac->setCaption(QStringLiteral("стационарный"));
  Comnstac->setCaption(QStringLiteral("нестационарный"));
  Comstac->setVisible(true);
  Comnstac->setVisible(true);
  // The page opens on the stationary variant; the buttons then call Risunok with Nstac 0 or 1,
  // without reseeding.
  figure(QStringLiteral("Рис. 2.  Реализация  случайной  функции."), true);
  setFontSize(8);
  ForeColor = QColor(0, 0, 0);
  // The hint goes 55 units in from the box's left edge, in 8-point type, between the buttons and
  // the box.
  textAt(Pic[0]->Left() + 55, Pic[0]->Top() - 10, QStringLiteral("Щелкая по кнопкам, посмотрите процессы."));
}

// ---- Pages 5 and 6: the mathematical expectation ----

void Statt::page5() {
  headingLine(0, 1, " Математическое  ожидание.");
  regular(QColor(0, 0, 0), 14);
  run(QColor(0, 0, 220), "    Математическим   ожиданием   m   ");
  run(QColor(0, 0, 0), "называют  ");
  runEnd(QColor(220, 0, 0), "среднее  значение");
  runEnd(QColor(220, 0, 0), " случайного   процесса    x(t) .");
  runEnd(QColor(0, 0, 0), " Математическое  ожидание  равно");
  // Expression (1), formula picture 0, placed under the line that introduces it.
  displayFormula(0, 1);
  lines({"   Выражение для математического ожидания стационарного",
         " случайного процесса по одной реализации имеет вид:"});
  // Expression (2): page 6 refers to it by this number when it prints " из выражения  (2)".
  displayFormula(1, 2);
  figure(QStringLiteral("Рис. 3.  Определение математического ожидания."), false);
}

void Statt::page6() {
  regular(QColor(0, 0, 0), 14);
  lines({"    Реализацию обрабатывают так: весь интервал наблюдения  T",
         " делят на  N  равных частей и в точках деления снимают",
         " значения реализации  x(t);  шаг между точками равен"});
  // Number 0: the step formula is displayed without a number.
  displayFormula(2, 0);
  print(" По снятым значениям из выражения  (2)  находят величину  m.");
  runEnd(QColor(0, 0, 220), "    Для стационарного случайного процесса математическое");
  run(QColor(0, 0, 220), " ожидание   m  -  ");
  runEnd(QColor(220, 0, 0), "величина  постоянная.");
  ForeColor = QColor(0, 180, 0);
  lines({"    Средняя линия такого процесса - прямая, параллельная", " оси времени."});
  ForeColor = QColor(0, 0, 0);
}

// ---- Page 7: the centred process ----

void Statt::page7() {
  headingLine(0, 1, " Центрированный случайный процесс.");
  regular(QColor(0, 0, 220), 14);
  print("    Центрированный  случайный  процесс  (центрированная  случай-");
  run(QColor(0, 0, 220), " ная  функция ) ");
  runEnd(QColor(0, 0, 0), "- это отклонение случайного процесса");
  print(" от его математического ожидания:");
  // A dy of -1 prints the number 1 unit above the picture's top, so that it lines up with the
  // taller expression.
  displayFormula(6, 3, 70, -1);
  // The legend: X°(t) under the expression, its meaning beside it.
  const forms::Image* expression = formul[6];
  forms::Image* symbol = formul[7];
  // The symbol X°(t) goes at x 2, two units below the expression, as the start of a legend line.
  place(symbol, 2, expression->Top() + expression->Height() + 2);
  CurrentX = symbol->Left() + symbol->Width();
  // The explanatory text continues right after the symbol, starting 1 unit above the symbol's top
  // so that it sits on the same line as the symbol.
  CurrentY = symbol->Top() - 1;
  runEnd(QColor(0, 0, 0), " - центрированный  случайный  процесс;");
  print(" X( t ) - случайный  процесс.");
  ForeColor = QColor(220, 0, 0);
  lines({"    Математическое ожидание центрированного случайного процесса", " равно  нулю.                m = 0."});
  ForeColor = QColor(0, 0, 0);

  // The same buttons are relabelled for this page. In Risunok, variant 1 on page 7 draws the
  // realisation about the box's middle rather than about the raised mean line.
  Comstac->setCaption(QStringLiteral("случайный процесс"));
  Comnstac->setCaption(QStringLiteral("центр. случ. процесс"));
  Comstac->setVisible(true);
  Comnstac->setVisible(true);
  figure(QStringLiteral("Рис. 4.  Стационарный случайный процесс."), true);
}

// ---- Page 8: the variance and the standard deviation ----

void Statt::page8() {
  headingLine(0, 1, " Дисперсия случайного процесса.");
  regular(QColor(220, 0, 0), 14);
  lines({"    Дисперсия случайного процесса равна математическому",
         " ожиданию квадрата центрированного случайного процесса:"});
  // Expression (4): the variance defined through the centred process.
  displayFormula(8, 4);
  ForeColor = QColor(0, 0, 0);
  lines({"   Дисперсия стационарного случайного процесса по одной", " реализации определяется выражением:"});
  // A dx of 37 starts expression (5) farther left than the usual 70, because this picture is
  // wider.
  displayFormula(9, 5, 37);
  ForeColor = QColor(220, 0, 0);
  lines({"   Дисперсия характеризует разброс значений случайного", " процесса относительно его среднего значения."});
  runEnd(QColor(0, 0, 220), "    Для стационарного случайного процесса  D - величина постоянная.");
  // The second heading of the page follows straight on under the variance text.
  headingLine(" Среднее квадратическое отклонение.");
  regular(QColor(220, 0, 0), 14);
  lines({"    Среднее квадратическое отклонение равно арифметическому", " значению квадратного корня из дисперсии:"});
  // A dy of 0 sets the number level with the top of the standard-deviation formula.
  displayFormula(10, 6, 70, 0);
  ForeColor = QColor(0, 0, 0);
}

// ---- Pages 9 to 11: the correlation function ----

void Statt::page9() {
  headingLine(0, 1, " Корреляционная  функция.");
  regular(QColor(220, 0, 0), 14);
  lines({"    Корреляционной функцией стационарного случайного процесса",
         " называют математическое ожидание произведения значений"});
  printOn(" центрированной  случайной  функции  ");
  // Formula 7, X°, is set inside the text line; the words after it continue on the same line.
  inlineFormula(7);
  print("  для  двух  моментов");
  printOn(" времени  ");
  run(QColor(0, 0, 0), "t  ");
  run(QColor(220, 0, 0), "и  ");
  // A dy of 3 drops this symbol 3 units lower than the default 2 used for the other inline
  // formulas.
  inlineFormula(11, 3);
  runEnd(QColor(220, 0, 0), " .");
  // Expression (7) is shifted 60 units right instead of the usual 70.
  displayFormula(12, 7, 60);

  ForeColor = QColor(0, 0, 220);
  lines({"   Корреляционная функция характеризует связь между значе-",
         " ниями центрированного стационарного процесса в моменты"});
  run(QColor(0, 0, 0), " t   ");
  run(QColor(0, 0, 220), " и   ");
  inlineFormula(13, 3);
  runEnd(QColor(0, 0, 220), " .");

  run(QColor(0, 170, 0), " При  очень  малых  ");
  inlineFormula(16, 4);
  runEnd(QColor(0, 170, 0), "  вероятность того, что значение центрированного");
  printOn(" процесса  ");
  inlineFormula(15);
  print("  мало отличается от значе-");
  printOn(" ния  ");
  inlineFormula(14);
  print("   близка  к  единице,  т. е. близка  к  достоверности.");

  run(QColor(0, 0, 0), " По  мере  увеличения  ");
  inlineFormula(18, 4);
  printOn("   связь  между  величинами  ");
  inlineFormula(19);
  printOn("  и  ");
  inlineFormula(20);
  // Ends the line that formula 20 closes, so that the next sentence starts on a new line.
  print("");
  print(" ослабевает, они становятся практически независимыми, и корреляци-");
  printOn(" онная  функция  ");
  inlineFormula(21);
  print("   стремится  к  нулю.");
}

void Statt::page10() {
  regular(QColor(0, 0, 0), 14);
  lines({"    На практике корреляционную функцию приходится определять",
         " обработкой экспериментальных данных - записи реализации",
         " случайного процесса. Запись делят на  N  интервалов длитель-",
         " ностью  Δt,  сдвиг  τ  берут кратным шагу,  τ = μΔt,  и по",
         " центрированным значениям реализации вычисляют"});
  // Expression (8), the estimate from N sampled values that Рис. 5 illustrates with its sampling
  // lines and the lag τ.
  displayFormula(23, 8, 70, 0);
  // false, as on page 5: page 10's figure does not depend on the variant.
  figure(QStringLiteral("Рис. 5.  Определение корреляционной функции."), false);
}

void Statt::page11() {
  regular(QColor(0, 0, 0), 14);
  // From the third line on the text runs in short lines beside Рис. 6 on the right.
  lines({"    Типичная корреляционная функция стационарного случайного", " процесса имеет вид, показанный на рис. 6.",
         "    Начальное значение корреляционной", " функции равно дисперсии случайного"});
  run(QColor(0, 0, 0), " процесса.             ");
  runEnd(QColor(220, 0, 0), "R(0) = D.");
  ForeColor = QColor(0, 0, 0);
  lines({"    Чем слабее связь между преды-", " дущими и последующими значениями", " случайного процесса, тем быстрее",
         " убывает корреляционная функция."});
  printOn(" Время  ");
  inlineFormula(25, 4);
  print(" ,  при  котором  имеет  место  не-");
  printOn(" равенство  ");
  inlineFormula(24);
  printOn(" , называют ");
  runEnd(QColor(0, 0, 220), "временем корреляции случайного");
  runEnd(QColor(0, 0, 220), " процесса.");
  ForeColor = QColor(0, 180, 0);
  lines({"    Случайный процесс, у которого нет никакой связи между"});
  printOn(" предыдущими и последующими значениями, называют  ");
  runEnd(QColor(220, 0, 0), "белым  шумом.");
  ForeColor = QColor(0, 0, 0);
  lines({"    Время корреляции белого шума равно нулю, а его корреляционная",
         " функция представляет собой дельта-функцию."});

  // Pic(1) already holds its picture from the constructor, so it only needs to be shown; the lines
  // above are kept short so that the text runs beside it.
  Pic[1]->setVisible(true);
  CurrentX = Pic[1]->Left() + 20;
  // The caption goes 20 units in from the picture's left edge and 2 units below it.
  CurrentY = Pic[1]->Top() + Pic[1]->Height() + 2;
  print(QStringLiteral("Рис. 6."));
}

// ---- Pages 12 and 13: the spectral density ----

void Statt::page12() {
  headingLine(0, 1, " Спектральная плотность стационарных");
  // The heading's second half goes at x 60 on the print row that the first half left.
  headingLine(60, CurrentY, "процессов.");
  print("");
  regular(QColor(220, 0, 0), 14);
  printOn("    Спектральная  плотность  ");
  inlineFormula(26);
  print("  определяется  как  преобразова-");
  print(" ние Фурье от корреляционной функции:");
  // Expression (9) on this page starts the numbered Fourier pair that expression (10) below
  // completes.
  displayFormula(27, 9, 70, 0);
  ForeColor = QColor(0, 0, 220);
  lines({"   По физическому смыслу спектральная плотность - величина,",
         " пропорциональная средней мощности составляющих процесса"});
  printOn(" в  интервале  частот  от  ");
  inlineFormula(28, 4);
  printOn("  до  ");
  inlineFormula(29);
  print(" .");
  ForeColor = QColor(0, 180, 0);
  lines({"    Спектральная плотность и корреляционная функция случайного",
         " процесса связаны между собой парой преобразований Фурье:"});
  displayFormula(30, 10, 70, 0);
  ForeColor = QColor(0, 0, 0);
  lines({"   Чтобы найти спектральную плотность, корреляционную функцию,",
         " полученную из опыта, аппроксимируют аналитическим выражением."});
}

void Statt::page13() {
  regular(QColor(0, 0, 0), 14);
  lines({"    Если корреляционную функцию удается аппроксимировать", " выражением"});
  displayFormula(31, 11, 70, 0);
  ForeColor = QColor(0, 0, 220);
  lines({"то спектральная плотность определяется следующим", " выражением:"});
  displayFormula(32, 12, 70, 0);
  ForeColor = QColor(0, 180, 0);
  lines({"   Если известен график спектральной плотности, то дисперсию", " можно найти по выражению:"});
  displayFormula(33, 13, 70, 0);
  ForeColor = QColor(0, 0, 0);
  lines({"   Площадь фигуры, ограниченной графиком спектральной",
         " плотности и осью частот при  ω ≥ 0,  можно найти любым", " известным способом; тогда дисперсия равна"});
  displayFormula(34, 14, 70, 0);
}

// ---- Page 14: the statistical characteristics of an automatic system ----

void Statt::page14() {
  headingLine(0, 1, " Статистические характеристики");
  headingLine(" автоматической системы.");
  print("");
  regular(QColor(220, 0, 0), 14);
  lines({"    Спектральная плотность выходной величины линейной системы",
         " равна спектральной плотности входного воздействия, умноженной",
         " на квадрат модуля частотной передаточной функции системы:"});
  // Expression (15). Page 14's text cites "(15)" and "(13)", which match the numbers given here
  // and to formula 33 on page 13.
  displayFormula(35, 15, 70, 0);
  ForeColor = QColor(0, 0, 0);
  lines({"   По выражениям  (15)  и  (13)  легко найти дисперсию любой координаты",
         " устойчивой линейной системы при стационарном случайном воздействии."});
}

}  // namespace jostrel
