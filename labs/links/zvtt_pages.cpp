// The pages of the links laboratory's theory book: the typical links (2 to 5), the time
// characteristics and the delta function (6 to 15, with the demonstration pages 7 and 10), the
// tables of time characteristics (16 to 26), the experimental parameters (27) and the end (28).
#include <cmath>

#include "forms/numbers.h"
#include "forms/numeric.h"
#include "labs/links/zvtt.h"

namespace quorrel {

namespace {

// The tables of time characteristics: second title line and body height by table row 1..11.
struct TableRow {
  // Copied into PodZag by tablePage; Tabl1 prints it as the table's second title line.
  const char* podZag;
  // Becomes VysTabl, the height of the body row, which starts 30 units below the table's top at
  // YTek.
  std::int16_t vysTabl;
};
const char* const kPositional = "   позиционных   звеньев.  ";
const char* const kIntegrating = "интегрирующих  звеньев.";
const char* const kDifferentiating = "дифференцирующих звеньев.";
// Indexed by row - 1, where row = page - 15. Page 16 gives row 1 (positional, 100) and page 26
// gives row 11 (differentiating, 100). Rows 1 to 6 are positional, 7 to 9 integrating and 10 to 11
// differentiating, matching txar1 to txar11.
const TableRow kTableRows[11] = {
    {kPositional, 100},  {kPositional, 100},      {kPositional, 153},      {kPositional, 153},
    {kPositional, 140},  {kPositional, 100},      {kIntegrating, 100},     {kIntegrating, 140},
    {kIntegrating, 140}, {kDifferentiating, 100}, {kDifferentiating, 100},
};

}  // namespace

// Maps each page to its drawing method. The entry {16, 26, ...} sends the whole range 16 to 26 to
// tablePage, which gets the page number. The table is built on the first call and reused after
// that.
const shell::PageTable<Zvtt>& Zvtt::pages() {
  static const shell::PageTable<Zvtt> table{
      {2, &Zvtt::page2},   {3, &Zvtt::page3},   {4, &Zvtt::page4},   {5, &Zvtt::page5},   {6, &Zvtt::page6},
      {7, &Zvtt::page7},   {8, &Zvtt::page8},   {9, &Zvtt::page9},   {10, &Zvtt::page10}, {11, &Zvtt::page11},
      {12, &Zvtt::page12}, {13, &Zvtt::page13}, {14, &Zvtt::page14}, {15, &Zvtt::page15}, {16, 26, &Zvtt::tablePage},
      {27, &Zvtt::page27}, {28, &Zvtt::page28},
  };
  return table;
}

// ---- Pages 2 to 5: the typical links ----

void Zvtt::linksHeading(double top) {
  typeStyle(20, true, true, false, QColor(255, 0, 0));
  textAt(Otstup, top, "  Типовые звенья:");
  // YTek takes CurrentY as textAt leaves it. The first linkName of the page measures its gap from
  // there.
  YTek = forms::toInt16(CurrentY);
  // Leaves blue 20-point plain type, which every linkName prints in.
  regular(QColor(0, 0, 220), 20);
}

void Zvtt::linkName(double gap, std::initializer_list<std::pair<double, QString>> lines, bool runOn) {
  // Every item starts `gap` units below YTek, where the previous item's line ended, not below the
  // current position.
  CurrentY = YTek + gap;
  // Needs at least one line, because last points to the list's final element. Elements are
  // compared by address in the loop below.
  const auto* last = lines.end() - 1;
  for (const auto* it = lines.begin(); it != lines.end(); ++it) {
    CurrentX = it->first;
    // printOn leaves the position at the end of the text, so linkPicture with CurrentX starts the
    // transfer function right after the name. With runOn false, the last line is ended like the
    // others.
    if (runOn && it == last)
      printOn(it->second);
    else
      print(it->second);
  }
}

void Zvtt::linkPicture(forms::Image* picture, double x, double rise) {
  // The picture's top is `rise` units above the current line, so a picture taller than a text line
  // reaches up beside the name. With rise 0 its top is at the line.
  place(picture, x, CurrentY - rise);
  // The empty print ends the line the run-on name left open. YTek then records where the next
  // item's gap is measured from.
  print(QString());
  YTek = forms::toInt16(CurrentY);
}

void Zvtt::page2() {
  heading(QColor(0, 128, 0), 20, Otstup, 8, " ТИПОВЫЕ    ЗВЕНЬЯ  ");
  CurrentX = Otstup - 20;
  print(" АВТОМАТИЧЕСКИХ  СИСТЕМ. ");

  regular(QColor(0, 0, 0), 16);
  print(QString());
  lines({"Несмотря на многообразие технических средств автоматики, большинство звеньев",
         "структурных схем систем автоматического управления можно свести к небольшому",
         "числу типовых звеньев направленного действия, которые различаются видом",
         "дифференциального уравнения и передаточной функции."});

  // The heading goes 10 units below the end of the prose, however many lines the prose took.
  YTek = forms::toInt16(CurrentY);
  linksHeading(YTek + 10);
  linkName(20, {{Otstup - 30, "безынерционное   "}});
  // With runOn true and rise 0, pft[0] starts where "безынерционное" ends, level with its line.
  linkPicture(pft[0], CurrentX, 0);
  linkName(50, {{Otstup - 30, "интегрирующее    "}});
  // The page's last item is placed without linkPicture, so its line isn't ended and YTek isn't
  // updated. pft[1], which holds two blocks, rises 20 units.
  place(pft[1], CurrentX, CurrentY - 20);
}

void Zvtt::page3() {
  linksHeading(15);
  linkName(20, {{Otstup - 30, "интегрирующее"}, {Otstup - 30, "с замедлением    "}});
  // XRis keeps the x where the first name ended. Every later picture on the page lines up at that
  // column, not after its own name.
  XRis = forms::toInt16(CurrentX);
  linkPicture(pft[2], CurrentX, 13);
  linkName(24, {{Otstup - 30, "апериодическое  "}});
  linkPicture(pft[3], XRis, 6);
  linkName(24, {{Otstup - 30, "изодромное   "}});
  linkPicture(pft[4], XRis, 6);
  // The second line of the name starts 20 units left of the first, so the longer word fits under
  // it.
  linkName(24, {{Otstup - 30, "идеальное"}, {Otstup - 50, "дифференцирующее"}});
  linkPicture(pft[5], XRis, 13);
}

void Zvtt::page4() {
  linksHeading(15);
  linkName(24, {{Otstup - 30, "реальное"}, {Otstup - 50, "дифференцирующее  "}});
  XRis = forms::toInt16(CurrentX);
  linkPicture(pft[6], CurrentX, 13);
  // With runOn false, both lines of the name are ended and CurrentY is already below the name. The
  // rise of 26 takes the picture back up beside the two lines.
  linkName(24, {{Otstup - 40, "апериодическое"}, {Otstup - 40, "второго  порядка"}}, false);
  linkPicture(pft[7], XRis, 26);
  // A one-line name that is also ended, so its picture at XRis rises 20 units back to the name's
  // line.
  linkName(24, {{Otstup - 40, "колебательное"}}, false);
  linkPicture(pft[8], XRis, 20);
}

void Zvtt::page5() {
  linksHeading(15);
  linkName(24, {{Otstup - 20, "консервативное  "}});
  XRis = forms::toInt16(CurrentX);
  linkPicture(pft[9], CurrentX, 8);
  // A larger gap of 34 and a start 52 left of Otstup leave room for the longest name in the lists.
  linkName(34, {{Otstup - 52, "чистого запаздывания"}}, false);
  linkPicture(pft[10], XRis, 20);

  setFontSize(16);
  CurrentX = 7;
  // run keeps to the line and runEnd ends it. So the first three parts share one line and "
  // дифференцирующие." stands alone on the next.
  run(QColor(0, 0, 0), "Типовые звенья можно отнести к трем группам: ");
  run(QColor(220, 0, 0), " позиционные, ");
  runEnd(QColor(0, 0, 220), " интегрирующие,");
  runEnd(QColor(0, 144, 0), " дифференцирующие.");

  ForeColor = QColor(0, 0, 0);
  CurrentX = 7;
  lines({"В позиционных звеньях в установившемся режиме выходная величина",
         "пропорциональна входной; коэффициент пропорциональности K называют", "коэффициентом передачи звена."});
  CurrentX = 7;
  lines({"В интегрирующих звеньях выходная величина пропорциональна",
         "интегралу от входной величины по времени; коэффициент K и здесь", "называют коэффициентом передачи звена."});
  CurrentX = 7;
  lines({"В дифференцирующих звеньях выходная величина пропорциональна",
         "производной от входной величины; коэффициент K называют коэффициентом"});
  // The closing words are indented to x 60 instead of starting at x 7.
  CurrentX = 60;
  print("передачи звена.");
}

// ---- Pages 6 to 9: time characteristics and the delta function ----

void Zvtt::page6() {
  // The title is placed at x 40 and y 7, not at Otstup like the other headings.
  heading(QColor(0, 128, 0), 20, 40, 7, "  ВРЕМЕННЫЕ  ХАРАКТЕРИСТИКИ. ");

  setBold(false);
  setItalic(false);
  ForeColor = QColor(220, 0, 0);
  CurrentX = 5;
  // The empty print starts the subheading one line below the title.
  print(QString());
  print("Переходная функция.");

  regular(QColor(0, 0, 0), 18);
  CurrentX = 5;
  print(QStringLiteral(" "));
  lines({"   Переходной функцией называется функция, описывающая изменение",
         "выходной величины звена или системы автоматического управления,"});
  // printOn keeps the line open, so the coloured runEnd parts continue it and each runEnd starts a
  // new line.
  printOn("когда на вход звена или системы подается");
  runEnd(QColor(128, 0, 128), " единичное  ступенчатое");
  printOn(" воздействие  ");
  runEnd(QColor(0, 0, 156), " при  нулевых  начальных  условиях.");

  ForeColor = QColor(0, 0, 0);
  print(QString());
  printOn("Переходную функцию обозначают  ");
  runEnd(QColor(0, 0, 220), "h(t).");
  ForeColor = QColor(0, 0, 0);
  print(QString());

  print("График зависимости переходной");
  printOn(" функции  ");
  run(QColor(0, 0, 220), "h(t)  ");
  run(QColor(0, 0, 0), "от  времени   ");
  run(QColor(0, 0, 220), " t   ");
  run(QColor(0, 0, 0), " называют ");
  runEnd(QColor(220, 0, 0), "  переходной");
  print("  характеристикой.");
  ForeColor = QColor(0, 0, 0);
}

void Zvtt::page7() {
  // On page 7 the time axis runs through the origin, so "0" is written there. The three ticks,
  // counted in halves from lowestTick 1, read 0.5, 1 and 1.5 at y 85, 65 and 45.
  demonstrationPage({.timeAxisRise = 0,
                     .lowestTick = 1,
                     .shows = " переходных характеристик.",
                     .notice = " Обратите внимание на то, что ",
                     .subject = "переходная характеристика",
                     .is = " - это переходный"});
  // demonstrationPage ends on runEnd, so this text starts the next line.
  printOn("процесс на выходе звена или системы, вызванный");
  runEnd(QColor(220, 0, 0), " единичным ступенчатым");
  print(" воздействием на входе.");
}

void Zvtt::page8() {
  // Underline is switched on only for the subheading and switched off again before the body.
  setUnderline(true);
  ForeColor = QColor(220, 0, 0);
  setFontSize(20);
  CurrentX = 5;
  print(QString());
  print("Импульсная переходная функция.");

  setUnderline(false);
  setFontSize(18);
  CurrentX = 5;
  // The single space adds a blank line at the 18-point size before the definition.
  print(QStringLiteral(" "));
  printOn("   Импульсной переходной ");
  runEnd(QColor(0, 0, 220), "или весовой функцией (функцией веса)");
  print("называется функция, описывающая реакцию звена или системы");
  printOn("на входное");
  runEnd(QColor(128, 0, 128), " единичное  импульсное  воздействие");
  runEnd(QColor(0, 156, 0), " при  нулевых  начальных  условиях.");

  ForeColor = QColor(0, 0, 0);
  print(QString());
  printOn("Импульсную переходную функцию обозначают  ");
  runEnd(QColor(0, 0, 220), "w(t).");
  ForeColor = QColor(0, 0, 0);
  print(QString());

  // print ends this line, so the blue w(t) and the words after it continue on the next one.
  print("График зависимости импульсной переходной функции");
  run(QColor(0, 0, 220), "w(t)  ");
  run(QColor(0, 0, 0), "от  времени ");
  run(QColor(0, 0, 220), "  t   ");
  runEnd(QColor(0, 0, 0), "называют");
  runEnd(QColor(220, 0, 0), "импульсной переходной характеристикой.");

  ForeColor = QColor(0, 0, 0);
  print(QString());
  print("Переходную и импульсную переходную характеристики называют");
  runEnd(QColor(156, 0, 156), " временными  характеристиками.");
  ForeColor = QColor(0, 0, 0);
}

void Zvtt::deltaAxes() {
  DrawWidth = 2;
  ForeColor = QColor(128, 128, 128);
  // The time axis is 80 units long with barbs 3 back and 3 aside. The value axis is 50 units up
  // with barbs 4 back and 2 aside.
  arrowLine(XOs, YOs, XOs + 80, YOs, 3, 3);
  arrowLine(XOs, YOs, XOs, YOs - 50, 4, 2);
  setFontSize(14);
  // The labels sit just below the time axis: "0" under the origin and "t" under the arrow tip.
  textAt(XOs - 3, YOs + 2, QStringLiteral("0"));
  textAt(XOs + 75, YOs + 2, QStringLiteral("t"));
}

void Zvtt::page9() {
  setBold(false);
  setItalic(false);
  ForeColor = QColor(0, 0, 0);
  setFontSize(18);
  // Underline covers only the four lines about the limit of a rectangular impulse.
  setUnderline(true);
  CurrentX = 15;
  lines({"Представим себе импульс бесконечно большой амплитуды и",
         "бесконечно малой длительности, площадь которого равна единице.",
         "Его можно получить как предел прямоугольного импульса единичной",
         "площади, длительность которого стремится к нулю."});
  setUnderline(false);
  CurrentX = 15;
  print("Такое  единичное  импульсное  воздействие  называют ");
  runEnd(QColor(156, 0, 0), " дельта-функцией.");
  ForeColor = QColor(0, 0, 0);
  CurrentX = 15;
  lines({"Дельта-функция является производной от единичной", "ступенчатой функции 1(t)."});

  // The step's axes are fixed here, 50 units below the end of the prose, before the 14-point text
  // below moves CurrentY on.
  XOs = 150;
  YOs = forms::toInt16(CurrentY + 50);

  ForeColor = QColor(0, 0, 156);
  setFontSize(14);
  lines({"Дельта-функция равна нулю при всех значениях", "времени, кроме t = 0, где она обращается",
         "в бесконечность. Основное свойство", "дельта-функции состоит в том, что интеграл",
         "от нее по всей оси времени равен единице:"});
  // top keeps the y where the text ended. Printing resumes 5 units below the formula's bottom,
  // read from the picture's own Height.
  const double top = CurrentY;
  place(formdel[1], 50, top);
  CurrentX = 10;
  CurrentY = top + formdel[1]->Height() + 5;
  print(" т. е. она имеет единичную площадь.");
  print(" Размерность дельта-функции равна  1/с.");

  // The unit step.
  deltaAxes();
  ForeColor = QColor(0, 0, 220);
  // The step is drawn 30 units high and 70 long, inside the 50-unit value axis.
  line(XOs, YOs, XOs, YOs - 30);
  lineTo(XOs + 70, YOs - 30);
  textAt(XOs + 35, YOs - 25, QStringLiteral("1(t)"));
  setFontSize(10);
  textAt(XOs + 5, YOs - 50, "Единичная ступенчатая функция.");

  // The unit impulse, its infinite height shown by a break.
  XOs = 150;
  // The impulse's axes are 70 units below the step's origin, which leaves room under the step for
  // its caption at 50 units up.
  YOs = YOs + 70;
  deltaAxes();
  ForeColor = QColor(220, 0, 0);
  // With breakAt 15 and top 45, the zigzag spans 15 to 20 units up and the impulse ends 45 up, 5
  // short of the axis tip.
  impulseWithBreak(15, 45);
  setFontSize(10);
  textAt(XOs + 5, YOs - 50, "Единичная импульсная функция");
  CurrentX = XOs + 5;
  print("или дельта-функция.");
  // formdel[0], the red δ(t) label, goes 20 units right of the impulse and 30 units up.
  place(formdel[0], XOs + 20, YOs - 30);
}

// ---- Pages 10 to 15 ----

void Zvtt::page10() {
  // On page 10 the time axis is raised 20 units, so no "0" is written at the origin. The lowest
  // tick, 0, falls on the raised axis at y 85, with 0.5 and 1 above it.
  demonstrationPage({.timeAxisRise = 20,
                     .lowestTick = 0,
                     .shows = " импульсных переходных характеристик.",
                     .notice = " Обратите  внимание  на  то,  что  ",
                     .subject = "импульсная  переходная  характеристика",
                     .is = "  -  это"});
  // print ends this line, so the red runEnd text starts the next one.
  print("переходный процесс на выходе звена или системы, вызванный подачей на вход");
  runEnd(QColor(220, 0, 0), " воздействия вида дельта-функции.");
  ForeColor = QColor(128, 0, 128);
  CurrentX = 51;
  print("В реальных условиях воспроизвести дельта-функцию невозможно.");
}

void Zvtt::page11() {
  // The title starts at Otstup - 30, which is x 40 with Otstup 70.
  heading(QColor(0, 128, 0), 20, Otstup - 30, 8, " ВРЕМЕННЫЕ  ХАРАКТЕРИСТИКИ  ");
  // linesAt places each line at its own x: "и" at 100 and the second title at 50, both below the
  // heading.
  linesAt({{Otstup + 30, " и "}, {Otstup - 20, " ПЕРЕДАТОЧНАЯ  ФУНКЦИЯ. "}});

  regular(QColor(0, 0, 0), 16);
  print(QString());
  print(QString());
  lines({"   Переходная, импульсная переходная и передаточная функции связаны между",
         "собой, и каждая из них полностью характеризует динамические свойства системы",
         "(звена) при нулевых начальных условиях."});
  ForeColor = QColor(220, 0, 0);
  print("   Импульсная переходная функция равна  производной от переходной функции.");

  // The formula goes 80 units right of where the red line left CurrentX. The text after it resumes
  // 5 units below the formula's bottom.
  double top = CurrentY + 5;
  place(formdel[3], CurrentX + 80, top);
  CurrentX = 10;
  CurrentY = top + formdel[3]->Height() + 5;
  ForeColor = QColor(0, 0, 220);
  lines({"Следовательно, импульсную переходную (весовую) функцию можно получить",
         "дифференцированием переходной функции по времени."});
  ForeColor = QColor(0, 0, 0);
  CurrentX = 10;
  lines({"Передаточная функция звена или системы связана с импульсной переходной",
         "функцией прямым преобразованием Лапласа."});
  ForeColor = QColor(220, 0, 0);
  CurrentX = 10;
  lines({"Передаточная функция является изображением по Лапласу импульсной",
         "переходной функции и связана с ней интегральным преобразованием:"});
  top = CurrentY + 5;
  // Nothing is printed below formdel[4], so CurrentY stays at the end of the text above it.
  place(formdel[4], CurrentX + 80, top);
  ForeColor = QColor(0, 0, 220);
}

void Zvtt::page12() {
  setFontSize(16);
  ForeColor = QColor(0, 0, 0);
  CurrentX = 10;
  lines({"Переходная функция, в свою очередь, связана с передаточной функцией",
         "интегральным преобразованием Карсона, т. е. имеет место преобразование"});
  // The formulas are placed at a fixed x of 80, not relative to CurrentX as on page 11.
  double top = CurrentY + 5;
  place(formdel[5], 80, top);
  CurrentX = 10;
  CurrentY = top + formdel[5]->Height() + 5;
  ForeColor = QColor(0, 0, 220);
  lines({"Импульсная переходная и переходная функции связаны с передаточной",
         "функцией обратным преобразованием Лапласа:"});
  // The two inverse transforms are stacked 15 units apart, each placed below the previous one's
  // bottom, read from its Height.
  top = CurrentY + 10;
  place(formdel[6], 80, top);
  top = top + formdel[6]->Height() + 15;
  place(formdel[7], 80, top);

  CurrentX = 10;
  // The closing text resumes 15 units below the second formula.
  CurrentY = top + formdel[7]->Height() + 15;
  ForeColor = QColor(0, 0, 220);
  print("Переходная,   импульсная  переходная   и   передаточная   функции определяются");
  // printOn keeps " только " on the line, and the red text after it continues that line before
  // ending it.
  printOn(" только ");
  ForeColor = QColor(220, 0, 0);
  print("   динамическими   свойствами   звена   или   системы   и   не   зависят   от");
  print("  внешних  воздействий.");
  ForeColor = QColor(0, 0, 0);
}

void Zvtt::page13() {
  setFontSize(16);
  ForeColor = QColor(0, 0, 0);
  CurrentX = 10;
  lines({"Элементы, различные по физической природе, конструкции и мощности,",
         "но описываемые линейными дифференциальными уравнениями одного и того же"});
  printOn("вида, являются");
  ForeColor = QColor(220, 0, 0);
  print("  одинаковыми динамическими звеньями.");

  ForeColor = QColor(0, 0, 0);
  print(QString());
  // The empty print above leaves a blank line between the paragraphs.
  lines({"Каждое динамическое звено имеет только одну входную и только одну", "выходную величину."});

  print(QString());
  print("Выходная величина динамического звена не оказывает обратного воздействия");
  printOn("на само звено, т. е.");
  ForeColor = QColor(0, 156, 0);
  print("  динамические  звенья  обладают  свойством");
  print("  однонаправленности.");

  print(QString());
  ForeColor = QColor(0, 0, 0);
  CurrentX = 10;
  lines({"Любую линейную систему автоматического управления можно представить",
         "в виде соединения простейших типовых динамических звеньев."});

  print(QString());
  ForeColor = QColor(0, 0, 220);
  CurrentX = 10;
  lines({"Типовым  динамическим  звеном  называется  звено,  переходный  процесс  в",
         "  котором описывается дифференциальным уравнением не выше второго порядка."});
}

void Zvtt::sectionTitle(const QString& first, const QString& second) {
  // The title goes at the current CurrentY, wherever the page frame left it. The second line
  // follows, 20 units right of the first.
  heading(QColor(156, 0, 156), 20, Otstup - 30, CurrentY, first);
  CurrentX = Otstup - 10;
  print(second);
  regular(QColor(0, 0, 0), 16);
  // A blank line separates the title from the body, which starts at x 10.
  print(QString());
  CurrentX = 10;
}

void Zvtt::page14() {
  sectionTitle(" Получение переходной характеристики  ", " звена  или  системы. ");
  lines({"Переходную характеристику звена или системы можно получить", "экспериментально или расчетным путем."});
  print(QString());

  ForeColor = QColor(0, 128, 0);
  // Bold and italic are used only for this subheading and switched off right after.
  setBold(true);
  setItalic(true);
  print(" Расчет  переходной  характеристики  звена  или  системы. ");
  setBold(false);
  setItalic(false);

  ForeColor = QColor(0, 0, 128);
  CurrentX = 10;
  print(QString());
  lines({"Для расчета переходной характеристики нужно знать передаточную функцию",
         "или дифференциальное уравнение звена или системы и иметь программу",
         "решения дифференциальных уравнений. Можно воспользоваться, например,",
         "программами, которые входят в комплекс виртуальных лабораторных работ",
         "по теории автоматического управления и записаны"});
  // printOn keeps this on the last line of the list above, and the dark red name continues it.
  printOn(" на диске в разделе ");
  ForeColor = QColor(176, 0, 0);
  print(" исследование систем автоматического управления методом");
  print("  математического  моделирования:");

  ForeColor = QColor(224, 0, 0);
  lines({"  -  Моделирование  САР  по дифференциальному уравнению;", "  -  Моделирование по структурной схеме САР."});

  print(QString());
  ForeColor = QColor(0, 0, 0);
  print("При расчете переходной характеристики входное воздействие принимается");
  printOn("  равным единице.");
  ForeColor = QColor(0, 64, 0);
  print(" Предполагается, что единица имеет ту же размерность, что и");
  // The two continuation lines are indented to x 55, under the sentence they complete.
  CurrentX = 55;
  print("физическая  величина  на  входе  звена  или  системы");
  CurrentX = 55;
  print("автоматического регулирования.");
}

void Zvtt::transientAxes(double height, double nameDx, double nameDy, const QString& name) {
  DrawWidth = 2;
  ForeColor = QColor(64, 64, 64);
  arrowLine(XOs, YOs, XOs + 75, YOs, 5, 2);
  textAt(XOs + 75, YOs + 2, QStringLiteral("t"));
  arrowLine(XOs, YOs, XOs, YOs - height, 5, 2);
  textAt(XOs + nameDx, YOs + nameDy, name);
  textAt(XOs - 3, YOs + 1, QStringLiteral("0"));
}

void Zvtt::page15() {
  ForeColor = QColor(0, 128, 0);
  setBold(true);
  setItalic(true);
  lines({" Экспериментальное получение переходной  характеристики", "  звена  или  системы."});
  setBold(false);
  setItalic(false);

  ForeColor = QColor(0, 0, 0);
  CurrentX = 10;
  print(QString());
  lines({"Для экспериментального получения переходной характеристики на вход",
         "системы или ее модели подают ступенчатое воздействие и записывают",
         "изменение выходной величины с помощью осциллографа или самописца.",
         "Ступенчатое воздействие может иметь любую величину; его можно", "представить как произведение"});
  // Each printOn keeps its line open for the coloured formula that follows, which print then ends.
  printOn("  коэффициента  N  на  единичную ступенчатую функцию  т. е.   ");
  ForeColor = QColor(0, 0, 208);
  print(" Хвх(t)  =  N * 1(t).");
  ForeColor = QColor(0, 0, 0);
  printOn("  Величина коэффициента  N  находится просто из соотношения   ");
  ForeColor = QColor(0, 128, 0);
  print(" N  =  Xвх(t) / 1(t).");
  ForeColor = QColor(0, 0, 0);
  printOn("  Выходную величину в этом случае можно представить как   ");
  ForeColor = QColor(0, 0, 208);
  print(" Xвых(t)  =  N * h(t).");

  ForeColor = QColor(0, 0, 0);
  lines({"Чтобы получить переходную характеристику, все ординаты переходного",
         "процесса на выходе, полученного при входном воздействии"});
  printOn("   Хвх(t), следует разделить на величину N,");
  // XBlok and YBlok record where this run-on line ends. Both plots are drawn from there, 45 units
  // right and 40 or 90 units down.
  XBlok = forms::toInt16(CurrentX);
  YBlok = forms::toInt16(CurrentY);
  // The line is ended only after its end position has been saved.
  print(QString());
  printOn("  т. е.  ");
  ForeColor = QColor(0, 0, 208);
  print("  h(t)  =  Хвых(t) / N.");

  print(QString());
  ForeColor = QColor(176, 0, 176);
  lines({"Можно не перестраивать график, а просто", "провести ось h(t) левее оси выходной",
         "величины графика переходного процесса."});

  // Input: the step N * 1(t) with its height dimensioned.
  XOs = XBlok + 45;
  YOs = YBlok + 40;
  setFontSize(10);
  setBold(true);
  // The input's value axis is 35 units up, and its name is placed 15 left of and 35 above the
  // origin.
  transientAxes(35, -15, -35, "Хвх(t)");
  ForeColor = QColor(0, 0, 192);
  // The step of height N is 26 units high and runs 68 units along the axis.
  line(XOs, YOs, XOs, YOs - 26);
  lineTo(XOs + 68, YOs - 26);
  DrawWidth = 1;
  // The dimension of N is a double-headed arrow at x + 15, running from the time axis to the
  // step's top 26 units up, with barbs 2 aside and 5 long at each end.
  line(XOs + 13, YOs - 5, XOs + 15, YOs);
  lineTo(XOs + 17, YOs - 5);
  lineTo(XOs + 15, YOs);
  lineTo(XOs + 15, YOs - 26);
  lineTo(XOs + 13, YOs - 21);
  lineTo(XOs + 15, YOs - 26);
  lineTo(XOs + 17, YOs - 21);
  textAt(XOs + 20, YOs - 20, "Хвх(t) = N * 1(t)");

  // Output: the transient with a second, red axis of h(t) to its left.
  XOs = XBlok + 45;
  YOs = YBlok + 90;
  // The output's origin is 50 units below the input's (YBlok + 90 against + 40), and its value
  // axis is 40 units up.
  transientAxes(40, 3, -43, "Хвых(t)");
  ForeColor = QColor(192, 0, 0);
  // The red h(t) axis stands 8 units left of the output axis, so the same curve can be read in
  // units of h without redrawing it.
  arrowLine(XOs - 8, YOs, XOs - 8, YOs - 40, 5, 2);
  textAt(XOs - 18, YOs - 43, QStringLiteral("h(t)"));
  textAt(XOs - 11, YOs + 1, QStringLiteral("0"));
  // YTek keeps the origin while YOs steps up through the ticks, and is used to restore YOs
  // afterwards.
  YTek = YOs;
  YOs = YOs - 10;
  // The ticks 0.5, 1 and 1.5 are 10, 20 and 30 units above the origin, so one unit of h(t) is 20
  // units tall.
  for (Sch = 1; Sch <= 3; ++Sch) {
    line(XOs - 10, YOs, XOs - 8, YOs);
    textAt(XOs - 18, YOs - 3, forms::plainNumber(Sch / 2.0));
    YOs = YOs - 10;
  }
  YOs = YTek;
  DrawWidth = 2;
  pset(XOs, YOs);
  for (int i = 0; i <= 70; ++i) {
    // The transient is 25(1 - (0.436 sin 0.23i + cos 0.23i) e^(-0.1i)) for i from 0 to 70, one x
    // unit per step. At i = 0 it is 25(1 - 1) = 0, at the origin. Since 0.436 × 0.23 is about 0.1,
    // it starts with almost zero slope. It settles toward 25 units, that is h = 1.25 on the red
    // scale.
    Vyh = forms::single(25.0 * (1.0 - (0.436 * std::sin(0.23 * i) + std::cos(0.23 * i)) * std::exp(-0.1 * i)));
    lineTo(XOs + i, YOs - Vyh);
  }
  DrawWidth = 1;
}

// ---- Pages 16 to 28 ----

void Zvtt::tableRow(double top, double height) {
  // Three columns of 82 units each: Otstup - 68 to + 14, + 14 to + 96, and + 96 to + 178. With
  // Otstup 70, the table spans x 2 to 248.
  box(Otstup - 68, top, Otstup + 178, top + height, QColor(0, 0, 0));
  line(Otstup + 14, top, Otstup + 14, top + height, QColor(0, 0, 0));
  line(Otstup + 96, top, Otstup + 96, top + height, QColor(0, 0, 0));
}

void Zvtt::Tabl1() {
  // YTek is the table's top. The header row takes 30 units and the body row, VysTabl high, starts
  // at YTek + 30.
  YTek = 50;
  heading(QColor(208, 0, 0), 20, Otstup - 10, 4, " Временные  характеристики");
  CurrentX = Otstup - 5;
  print(PodZag);

  regular(QColor(0, 128, 0), 14);
  // Header row and body row, three columns 82 units wide.
  tableRow(YTek, 30);
  tableRow(YTek + 30, VysTabl);

  CurrentY = YTek + 5;
  // The header captions start 5 units below the table's top, one column at a time. CurrentY is
  // reset between the columns because linesAt moves it down.
  linesAt(Otstup - 63, {" Тип звена и его пере-", "   даточная  функция."});
  textAt(Otstup + 18, YTek + 10, "Переходная функция  h(t).");
  CurrentY = YTek + 5;
  // The second line of the right-hand caption is indented 10 units further than the first.
  linesAt({{Otstup + 100, " Импульсная переходная"}, {Otstup + 110, "   функция   w(t)."}});
}

void Zvtt::tablePage(shell::Page page) {
  // Page 16 is row 1 and page 26 is row 11. The page table sends only 16 to 26 here, so row stays
  // in 1 to 11 and row - 1 indexes kTableRows and txar.
  const int row = page - 15;
  const TableRow& t = kTableRows[row - 1];
  VysTabl = t.vysTabl;
  // PodZag and VysTabl are set before Tabl1, which reads both of them.
  PodZag = QString::fromUtf8(t.podZag);
  Tabl1();
  // Each cell picture sits just inside its column: 2 units from the line at - 68, and 3 units from
  // the lines at + 14 and + 96.
  const double lefts[3] = {Otstup - 66.0, Otstup + 17.0, Otstup + 99.0};
  // The pictures start 5 units below the body row's top, at YTek + 30.
  for (int e = 0; e < 3; ++e) place(txar[row - 1][e], lefts[e], YTek + 35);
}

void Zvtt::page27() {
  sectionTitle(" Экспериментальное  определение  ", " параметров  звеньев. ");
  lines({"По экспериментально полученным переходным характеристикам можно найти",
         "параметры звеньев: коэффициенты передачи и постоянные времени."});
  ForeColor = QColor(0, 0, 128);
  CurrentX = 10;
  lines({"Экспериментально параметры звеньев можно определить только по",
         "переходной характеристике, так как получить на практике дельта-функцию",
         "невозможно. Импульсную переходную характеристику при необходимости",
         "находят дифференцированием переходной характеристики."});
  ForeColor = QColor(0, 0, 0);
  CurrentX = 10;
  lines({"В таблицах временных характеристик показано, как определяются",
         "коэффициенты передачи, постоянные времени и другие параметры звеньев.",
         "Для звеньев первого порядка вместо построения касательной в начале",
         "переходной характеристики точнее находить постоянную времени по значению",
         "переходной функции при  t = T,  равному 0,63 установившегося значения",
         "(или 0,37 начального значения), как показано на рисунках."});
  // txar12 goes 3 units below the end of the text, at x Otstup.
  place(txar12, Otstup, CurrentY + 3);
}

void Zvtt::page28() {
  typeStyle(40, true, true, false, QColor(0, 0, 156));
  // The end mark is placed at a fixed x of Otstup and y of 80, not after any text.
  textAt(Otstup, 80, "К О Н Е Ц");
  // Leaves 40-point black regular type as the current style after the page.
  regular(QColor(0, 0, 0), 40);
}

}  // namespace quorrel
