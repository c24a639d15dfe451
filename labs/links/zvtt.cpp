#include "labs/links/zvtt.h"

#include <cmath>

#include "forms/numbers.h"
#include "forms/numeric.h"
#include "labs/links/program.h"
#include "labs/links/theory_pictures.h"
#include "shell/arrows_set.h"
#include "shell/layout1.h"

namespace quorrel {

namespace {

// The colours of the pages.
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 220);
const QColor kDarkBlue(0, 0, 156);
const QColor kNavy(0, 0, 128);
const QColor kRed(220, 0, 0);
const QColor kBrightRed(255, 0, 0);
const QColor kMaroon(128, 0, 0);
const QColor kDarkRed(156, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kGreen144(0, 144, 0);
const QColor kGreen156(0, 156, 0);
const QColor kGreen170(0, 170, 0);
const QColor kPurple(128, 0, 128);
const QColor kPurple156(156, 0, 156);
const QColor kGrey(128, 128, 128);

// Hidden pictures wait outside the client area, so that placing one never repaints the page.
constexpr double kParkedTwips = 20000;

// The tables of time characteristics: second title line and body height by table row 1..11.
struct TableRow {
  const char* podZag;
  std::int16_t vysTabl;
};
const char* const kPositional = "   позиционных   звеньев.  ";
const char* const kIntegrating = "интегрирующих  звеньев.";
const char* const kDifferentiating = "дифференцирующих звеньев.";
const TableRow kTableRows[11] = {
    {kPositional, 100},   {kPositional, 100},   {kPositional, 153},  {kPositional, 153},
    {kPositional, 140},   {kPositional, 100},   {kIntegrating, 100}, {kIntegrating, 140},
    {kIntegrating, 140},  {kDifferentiating, 100}, {kDifferentiating, 100},
};

}  // namespace

// Page 7 shows the step response, page 10 the impulse response: the impulse leaves the output at
// 1, so the output's time axis is raised 20 units and its ticks start at 0.
struct Zvtt::Demonstration {
  int timeAxisRise;     // the output's time axis this far above the origin
  int lowestTick;       // the lowest tick's value, in halves
  const char* shows;    // which characteristics the buttons show
  const char* notice;   // "Обратите внимание на то, что", as the page spaces it
  const char* subject;  // the characteristic, in green
  const char* is;       // the black end of the line
};

Zvtt::Zvtt(Program& program)
    : shell::TeorStran(program, design::pageScreen("Zvtt"), shell::layout1::bottomArrows("Pict", 120, 735, true)),
      program_(program) {
  const auto picture = [this](const QString& name, const QImage& image) {
    return hiddenPicture(name, image, kParkedTwips, kParkedTwips);
  };
  for (int i = 0; i < int(pft.size()); ++i) pft[i] = picture(QStringLiteral("pft(%1)").arg(i), theory::pft(i));
  for (int i = 0; i < int(formdel.size()); ++i)
    formdel[i] = picture(QStringLiteral("formdel(%1)").arg(i), theory::formdel(i));
  for (int row = 1; row <= 11; ++row)
    for (int e = 0; e < 3; ++e)
      txar[row - 1][e] = picture(QStringLiteral("txar%1(%2)").arg(row).arg(e), theory::txar(row, e));
  txar12 = picture(QStringLiteral("txar12"), theory::txar12());

  // 30.7 x 14.6 page units.
  Com1 = add<forms::Button>("Com1", forms::Twips{3555, 5436, 1455, 495}, QStringLiteral("Пуск"));
  Com2 = add<forms::Button>("Com2", forms::Twips{7110, 5436, 1455, 495}, QStringLiteral("Стирание"));
  Com1->setVisible(false);
  Com2->setVisible(false);
  Com1->onClick = [this] { Com1_Click(); };
  Com2->onClick = [this] { Com2_Click(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

// ---- Drawing helpers ----

void Zvtt::arrowLine(double x, double y, double tipX, double tipY, double back, double aside) {
  line(x, y, tipX, tipY);
  const bool across = tipY == y;  // pointing right; otherwise up
  const double baseX = across ? tipX - back : tipX, baseY = across ? tipY : tipY + back;
  const double dx = across ? 0 : aside, dy = across ? aside : 0;
  lineTo(baseX - dx, baseY - dy);
  lineTo(tipX, tipY);
  lineTo(baseX + dx, baseY + dy);
}

void Zvtt::sectionTitle(const QString& first, const QString& second) {
  heading(kPurple156, 20, Otstup - 30, CurrentY, first);
  CurrentX = Otstup - 10;
  print(second);
  regular(kBlack, 16);
  print(QString());
  CurrentX = 10;
}

// ---- The page frame and Ohist ----

void Zvtt::Stran(shell::Page page) {
  Otstup = 70;
  Ohist();
  regular(kBlack, 14);
  shell::printPageNumber(*this, 227, page, false);
  switch (page) {
    case 2: page2(); break;
    case 3: page3(); break;
    case 4: page4(); break;
    case 5: page5(); break;
    case 6: page6(); break;
    case 7: page7(); break;
    case 8: page8(); break;
    case 9: page9(); break;
    case 10: page10(); break;
    case 11: page11(); break;
    case 12: page12(); break;
    case 13: page13(); break;
    case 14: page14(); break;
    case 15: page15(); break;
    case 27: page27(); break;
    case 28: page28(); break;
    default:
      if (page >= 16 && page <= 26) tablePage(page - 15);
      break;
  }
}

void Zvtt::Ohist() {
  for (Sch = 0; Sch <= 10; ++Sch) pft[Sch]->setVisible(false);
  Com1->setVisible(false);
  Com2->setVisible(false);
  Timer1.setEnabled(false);
  for (Sch = 0; Sch <= 7; ++Sch) formdel[Sch]->setVisible(false);
  for (Sch = 0; Sch <= 2; ++Sch)
    for (auto& row : txar) row[Sch]->setVisible(false);
  txar12->setVisible(false);
}

// ---- Pages 2 to 5: the typical links ----

void Zvtt::linksHeading(double top) {
  typeStyle(20, true, true, false, kBrightRed);
  textAt(Otstup, top, "  Типовые звенья:");
  YTek = forms::toInt16(CurrentY);
  regular(kBlue, 20);
}

void Zvtt::linkName(double gap, std::initializer_list<std::pair<double, QString>> lines, bool runOn) {
  CurrentY = YTek + gap;
  const auto* last = lines.end() - 1;
  for (const auto* it = lines.begin(); it != lines.end(); ++it) {
    CurrentX = it->first;
    if (runOn && it == last) printOn(it->second); else print(it->second);
  }
}

void Zvtt::linkPicture(forms::Image* picture, double x, double rise) {
  place(picture, x, CurrentY - rise);
  print(QString());
  YTek = forms::toInt16(CurrentY);
}

void Zvtt::page2() {
  heading(kGreen, 20, Otstup, 8, " ТИПОВЫЕ    ЗВЕНЬЯ  ");
  CurrentX = Otstup - 20;
  print(" АВТОМАТИЧЕСКИХ  СИСТЕМ. ");

  regular(kBlack, 16);
  print(QString());
  lines({"Несмотря на многообразие технических средств автоматики, большинство звеньев",
         "структурных схем систем автоматического управления можно свести к небольшому",
         "числу типовых звеньев направленного действия, которые различаются видом",
         "дифференциального уравнения и передаточной функции."});

  YTek = forms::toInt16(CurrentY);
  linksHeading(YTek + 10);
  linkName(20, {{Otstup - 30, "безынерционное   "}});
  linkPicture(pft[0], CurrentX, 0);
  linkName(50, {{Otstup - 30, "интегрирующее    "}});
  place(pft[1], CurrentX, CurrentY - 20);
}

void Zvtt::page3() {
  linksHeading(15);
  linkName(20, {{Otstup - 30, "интегрирующее"}, {Otstup - 30, "с замедлением    "}});
  XRis = forms::toInt16(CurrentX);
  linkPicture(pft[2], CurrentX, 13);
  linkName(24, {{Otstup - 30, "апериодическое  "}});
  linkPicture(pft[3], XRis, 6);
  linkName(24, {{Otstup - 30, "изодромное   "}});
  linkPicture(pft[4], XRis, 6);
  linkName(24, {{Otstup - 30, "идеальное"}, {Otstup - 50, "дифференцирующее"}});
  linkPicture(pft[5], XRis, 13);
}

void Zvtt::page4() {
  linksHeading(15);
  linkName(24, {{Otstup - 30, "реальное"}, {Otstup - 50, "дифференцирующее  "}});
  XRis = forms::toInt16(CurrentX);
  linkPicture(pft[6], CurrentX, 13);
  linkName(24, {{Otstup - 40, "апериодическое"}, {Otstup - 40, "второго  порядка"}}, false);
  linkPicture(pft[7], XRis, 26);
  linkName(24, {{Otstup - 40, "колебательное"}}, false);
  linkPicture(pft[8], XRis, 20);
}

void Zvtt::page5() {
  linksHeading(15);
  linkName(24, {{Otstup - 20, "консервативное  "}});
  XRis = forms::toInt16(CurrentX);
  linkPicture(pft[9], CurrentX, 8);
  linkName(34, {{Otstup - 52, "чистого запаздывания"}}, false);
  linkPicture(pft[10], XRis, 20);

  setFontSize(16);
  CurrentX = 7;
  run(kBlack, "Типовые звенья можно отнести к трем группам: ");
  run(kRed, " позиционные, ");
  runEnd(kBlue, " интегрирующие,");
  runEnd(kGreen144, " дифференцирующие.");

  ForeColor = kBlack;
  CurrentX = 7;
  lines({"В позиционных звеньях в установившемся режиме выходная величина",
         "пропорциональна входной; коэффициент пропорциональности K называют",
         "коэффициентом передачи звена."});
  CurrentX = 7;
  lines({"В интегрирующих звеньях выходная величина пропорциональна",
         "интегралу от входной величины по времени; коэффициент K и здесь",
         "называют коэффициентом передачи звена."});
  CurrentX = 7;
  lines({"В дифференцирующих звеньях выходная величина пропорциональна",
         "производной от входной величины; коэффициент K называют коэффициентом"});
  CurrentX = 60;
  print("передачи звена.");
}

// ---- Pages 6 to 9: time characteristics and the delta function ----

void Zvtt::page6() {
  heading(kGreen, 20, 40, 7, "  ВРЕМЕННЫЕ  ХАРАКТЕРИСТИКИ. ");

  setBold(false);
  setItalic(false);
  ForeColor = kRed;
  CurrentX = 5;
  print(QString());
  print("Переходная функция.");

  regular(kBlack, 18);
  CurrentX = 5;
  print(QStringLiteral(" "));
  lines({"   Переходной функцией называется функция, описывающая изменение",
         "выходной величины звена или системы автоматического управления,"});
  printOn("когда на вход звена или системы подается");
  runEnd(kPurple, " единичное  ступенчатое");
  printOn(" воздействие  ");
  runEnd(kDarkBlue, " при  нулевых  начальных  условиях.");

  ForeColor = kBlack;
  print(QString());
  printOn("Переходную функцию обозначают  ");
  runEnd(kBlue, "h(t).");
  ForeColor = kBlack;
  print(QString());

  print("График зависимости переходной");
  printOn(" функции  ");
  run(kBlue, "h(t)  ");
  run(kBlack, "от  времени   ");
  run(kBlue, " t   ");
  run(kBlack, " называют ");
  runEnd(kRed, "  переходной");
  print("  характеристикой.");
  ForeColor = kBlack;
}

void Zvtt::demoAxes(std::int16_t x, int timeAxisRise, const QString& name, int nameLeft, int lowestTick) {
  XOs = x;
  YOs = YBlok + 5;
  DrawWidth = 2;
  ForeColor = kMaroon;
  const double timeAxis = YOs - timeAxisRise;
  arrowLine(XOs, timeAxis, XOs + 75, timeAxis, 8, 3);
  textAt(XOs + 70, timeAxis + 2, QStringLiteral("t"));
  arrowLine(XOs, YOs, XOs, YOs - 75, 8, 3);
  textAt(XOs - nameLeft, YOs - 80, name);
  // A time axis through the origin marks it 0; a raised one leaves 0 to the lowest tick.
  if (timeAxisRise == 0) textAt(XOs - 3, YOs + 2, QStringLiteral("0"));
  YOs = 85;
  for (Sch = lowestTick; Sch <= lowestTick + 2; ++Sch) {
    line(XOs - 2, YOs, XOs, YOs);
    textAt(XOs - 15, YOs - 5, forms::plainNumber(Sch / 2.0));
    YOs = YOs - 20;
  }
}

void Zvtt::linkDiagram() {
  XBlok = 105;
  YBlok = 100;
  DrawWidth = 3;
  ForeColor = kBlack;
  box(XBlok, YBlok, XBlok + 45, YBlok + 42);
  arrowLine(XBlok - 80, YBlok + 23, XBlok - 1, YBlok + 23, 7, 3);
  arrowLine(XBlok + 46, YBlok + 23, XBlok + 125, YBlok + 23, 8, 3);
  setFontSize(16);
  CurrentY = YBlok + 5;
  linesAt(XBlok + 15, {"С А Р", "или", "звено"});
  demoAxes(XBlok - 80, 0, "Хвх", 15, 1);
}

void Zvtt::showButtons() {
  ForeColor = kBlack;
  Com1->move(XBlok - 30, YBlok + 60);
  Com2->move(XBlok + 45, YBlok + 60);
  Com1->setVisible(true);
  Com2->setVisible(true);
}

void Zvtt::demonstrationPage(const Demonstration& demo) {
  linkDiagram();
  demoAxes(XBlok + 55, demo.timeAxisRise, "Хвых", 18, demo.lowestTick);
  showButtons();

  setFontSize(16);
  CurrentX = XBlok - 90;
  CurrentY = YOs + 155;
  lines({"Нажимая на кнопки < Пуск > и < Стирание >, посмотрите на возможный вид", demo.shows});
  run(kBlue, demo.notice);
  run(kGreen170, demo.subject);
  runEnd(kBlack, demo.is);
}

void Zvtt::page7() {
  demonstrationPage({.timeAxisRise = 0,
                     .lowestTick = 1,
                     .shows = " переходных характеристик.",
                     .notice = " Обратите внимание на то, что ",
                     .subject = "переходная характеристика",
                     .is = " - это переходный"});
  printOn("процесс на выходе звена или системы, вызванный");
  runEnd(kRed, " единичным ступенчатым");
  print(" воздействием на входе.");
}

void Zvtt::page8() {
  setUnderline(true);
  ForeColor = kRed;
  setFontSize(20);
  CurrentX = 5;
  print(QString());
  print("Импульсная переходная функция.");

  setUnderline(false);
  setFontSize(18);
  CurrentX = 5;
  print(QStringLiteral(" "));
  printOn("   Импульсной переходной ");
  runEnd(kBlue, "или весовой функцией (функцией веса)");
  print("называется функция, описывающая реакцию звена или системы");
  printOn("на входное");
  runEnd(kPurple, " единичное  импульсное  воздействие");
  runEnd(kGreen156, " при  нулевых  начальных  условиях.");

  ForeColor = kBlack;
  print(QString());
  printOn("Импульсную переходную функцию обозначают  ");
  runEnd(kBlue, "w(t).");
  ForeColor = kBlack;
  print(QString());

  print("График зависимости импульсной переходной функции");
  run(kBlue, "w(t)  ");
  run(kBlack, "от  времени ");
  run(kBlue, "  t   ");
  runEnd(kBlack, "называют");
  runEnd(kRed, "импульсной переходной характеристикой.");

  ForeColor = kBlack;
  print(QString());
  print("Переходную и импульсную переходную характеристики называют");
  runEnd(kPurple156, " временными  характеристиками.");
  ForeColor = kBlack;
}

void Zvtt::deltaAxes() {
  DrawWidth = 2;
  ForeColor = kGrey;
  arrowLine(XOs, YOs, XOs + 80, YOs, 3, 3);
  arrowLine(XOs, YOs, XOs, YOs - 50, 4, 2);
  setFontSize(14);
  textAt(XOs - 3, YOs + 2, QStringLiteral("0"));
  textAt(XOs + 75, YOs + 2, QStringLiteral("t"));
}

void Zvtt::page9() {
  setBold(false);
  setItalic(false);
  ForeColor = kBlack;
  setFontSize(18);
  setUnderline(true);
  CurrentX = 15;
  lines({"Представим себе импульс бесконечно большой амплитуды и",
         "бесконечно малой длительности, площадь которого равна единице.",
         "Его можно получить как предел прямоугольного импульса единичной",
         "площади, длительность которого стремится к нулю."});
  setUnderline(false);
  CurrentX = 15;
  print("Такое  единичное  импульсное  воздействие  называют ");
  runEnd(kDarkRed, " дельта-функцией.");
  ForeColor = kBlack;
  CurrentX = 15;
  lines({"Дельта-функция является производной от единичной", "ступенчатой функции 1(t)."});

  XOs = 150;
  YOs = forms::toInt16(CurrentY + 50);

  ForeColor = kDarkBlue;
  setFontSize(14);
  lines({"Дельта-функция равна нулю при всех значениях", "времени, кроме t = 0, где она обращается",
         "в бесконечность. Основное свойство", "дельта-функции состоит в том, что интеграл",
         "от нее по всей оси времени равен единице:"});
  const double top = CurrentY;
  place(formdel[1], 50, top);
  CurrentX = 10;
  CurrentY = top + formdel[1]->Height() + 5;
  print(" т. е. она имеет единичную площадь.");
  print(" Размерность дельта-функции равна  1/с.");

  // The unit step.
  deltaAxes();
  ForeColor = kBlue;
  line(XOs, YOs, XOs, YOs - 30);
  lineTo(XOs + 70, YOs - 30);
  textAt(XOs + 35, YOs - 25, QStringLiteral("1(t)"));
  setFontSize(10);
  textAt(XOs + 5, YOs - 50, "Единичная ступенчатая функция.");

  // The unit impulse, its infinite height shown by a break.
  XOs = 150;
  YOs = YOs + 70;
  deltaAxes();
  ForeColor = kRed;
  line(XOs, YOs, XOs, YOs - 15);
  lineTo(XOs - 10, YOs - 15);
  lineTo(XOs + 10, YOs - 20);
  lineTo(XOs, YOs - 20);
  lineTo(XOs, YOs - 45);
  setFontSize(10);
  textAt(XOs + 5, YOs - 50, "Единичная импульсная функция");
  CurrentX = XOs + 5;
  print("или дельта-функция.");
  place(formdel[0], XOs + 20, YOs - 30);
}

// ---- Pages 10 to 15 ----

void Zvtt::page10() {
  demonstrationPage({.timeAxisRise = 20,
                     .lowestTick = 0,
                     .shows = " импульсных переходных характеристик.",
                     .notice = " Обратите  внимание  на  то,  что  ",
                     .subject = "импульсная  переходная  характеристика",
                     .is = "  -  это"});
  print("переходный процесс на выходе звена или системы, вызванный подачей на вход");
  runEnd(kRed, " воздействия вида дельта-функции.");
  ForeColor = kPurple;
  CurrentX = 51;
  print("В реальных условиях воспроизвести дельта-функцию невозможно.");
}

void Zvtt::page11() {
  heading(kGreen, 20, Otstup - 30, 8, " ВРЕМЕННЫЕ  ХАРАКТЕРИСТИКИ  ");
  linesAt({{Otstup + 30, " и "}, {Otstup - 20, " ПЕРЕДАТОЧНАЯ  ФУНКЦИЯ. "}});

  regular(kBlack, 16);
  print(QString());
  print(QString());
  lines({"   Переходная, импульсная переходная и передаточная функции связаны между",
         "собой, и каждая из них полностью характеризует динамические свойства системы",
         "(звена) при нулевых начальных условиях."});
  ForeColor = kRed;
  print("   Импульсная переходная функция равна  производной от переходной функции.");

  double top = CurrentY + 5;
  place(formdel[3], CurrentX + 80, top);
  CurrentX = 10;
  CurrentY = top + formdel[3]->Height() + 5;
  ForeColor = kBlue;
  lines({"Следовательно, импульсную переходную (весовую) функцию можно получить",
         "дифференцированием переходной функции по времени."});
  ForeColor = kBlack;
  CurrentX = 10;
  lines({"Передаточная функция звена или системы связана с импульсной переходной",
         "функцией прямым преобразованием Лапласа."});
  ForeColor = kRed;
  CurrentX = 10;
  lines({"Передаточная функция является изображением по Лапласу импульсной",
         "переходной функции и связана с ней интегральным преобразованием:"});
  top = CurrentY + 5;
  place(formdel[4], CurrentX + 80, top);
  ForeColor = kBlue;
}

void Zvtt::page12() {
  setFontSize(16);
  ForeColor = kBlack;
  CurrentX = 10;
  lines({"Переходная функция, в свою очередь, связана с передаточной функцией",
         "интегральным преобразованием Карсона, т. е. имеет место преобразование"});
  double top = CurrentY + 5;
  place(formdel[5], 80, top);
  CurrentX = 10;
  CurrentY = top + formdel[5]->Height() + 5;
  ForeColor = kBlue;
  lines({"Импульсная переходная и переходная функции связаны с передаточной",
         "функцией обратным преобразованием Лапласа:"});
  top = CurrentY + 10;
  place(formdel[6], 80, top);
  top = top + formdel[6]->Height() + 15;
  place(formdel[7], 80, top);

  CurrentX = 10;
  CurrentY = top + formdel[7]->Height() + 15;
  ForeColor = kBlue;
  print("Переходная,   импульсная  переходная   и   передаточная   функции определяются");
  printOn(" только ");
  ForeColor = kRed;
  print("   динамическими   свойствами   звена   или   системы   и   не   зависят   от");
  print("  внешних  воздействий.");
  ForeColor = kBlack;
}

void Zvtt::page13() {
  setFontSize(16);
  ForeColor = kBlack;
  CurrentX = 10;
  lines({"Элементы, различные по физической природе, конструкции и мощности,",
         "но описываемые линейными дифференциальными уравнениями одного и того же"});
  printOn("вида, являются");
  ForeColor = kRed;
  print("  одинаковыми динамическими звеньями.");

  ForeColor = kBlack;
  print(QString());
  lines({"Каждое динамическое звено имеет только одну входную и только одну", "выходную величину."});

  print(QString());
  print("Выходная величина динамического звена не оказывает обратного воздействия");
  printOn("на само звено, т. е.");
  ForeColor = kGreen156;
  print("  динамические  звенья  обладают  свойством");
  print("  однонаправленности.");

  print(QString());
  ForeColor = kBlack;
  CurrentX = 10;
  lines({"Любую линейную систему автоматического управления можно представить",
         "в виде соединения простейших типовых динамических звеньев."});

  print(QString());
  ForeColor = kBlue;
  CurrentX = 10;
  lines({"Типовым  динамическим  звеном  называется  звено,  переходный  процесс  в",
         "  котором описывается дифференциальным уравнением не выше второго порядка."});
}

void Zvtt::page14() {
  sectionTitle(" Получение переходной характеристики  ", " звена  или  системы. ");
  lines({"Переходную характеристику звена или системы можно получить",
         "экспериментально или расчетным путем."});
  print(QString());

  ForeColor = kGreen;
  setBold(true);
  setItalic(true);
  print(" Рассчет  переходной  характеристики  звена  или  системы. ");
  setBold(false);
  setItalic(false);

  ForeColor = kNavy;
  CurrentX = 10;
  print(QString());
  lines({"Для расчета переходной характеристики нужно знать передаточную функцию",
         "или дифференциальное уравнение звена или системы и иметь программу",
         "решения дифференциальных уравнений. Можно воспользоваться, например,",
         "программами, которые входят в комплекс виртуальных лабораторных работ",
         "по теории автоматического управления и записаны"});
  printOn(" на диске в разделе ");
  ForeColor = QColor(176, 0, 0);
  print(" исследование систем автоматического управления методом");
  print("  математического  моделирования:");

  ForeColor = QColor(224, 0, 0);
  lines({"  -  Моделирование  САР  по дифференциальному уравнению;", "  -  Моделирование по структурной схеме САР."});

  print(QString());
  ForeColor = kBlack;
  print("При расчете переходной характеристики входное воздействие принимается");
  printOn("  равным единице.");
  ForeColor = QColor(0, 64, 0);
  print(" Предполагается, что единица имеет ту же размерность, что и");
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
  ForeColor = kGreen;
  setBold(true);
  setItalic(true);
  lines({" Экспериментальное получение переходной  характеристики", "  звена  или  системы."});
  setBold(false);
  setItalic(false);

  ForeColor = kBlack;
  CurrentX = 10;
  print(QString());
  lines({"Для экспериментального получения переходной характеристики на вход",
         "системы или ее модели подают ступенчатое воздействие и записывают",
         "изменение выходной величины с помощью осциллографа или самописца.",
         "Ступенчатое воздействие может иметь любую величину; его можно",
         "представить как произведение"});
  const QColor blue208(0, 0, 208);
  printOn("  коэффициента  N  на  единичную ступенчатую функцию  т. е.   ");
  ForeColor = blue208;
  print(" Хвх(t)  =  N * 1(t).");
  ForeColor = kBlack;
  printOn("  Величина коэффициента  N  находится просто из соотношения   ");
  ForeColor = kGreen;
  print(" N  =  Xвх(t) / 1(t).");
  ForeColor = kBlack;
  printOn("  Выходную величину в этом случае можно представить как   ");
  ForeColor = blue208;
  print(" Xвых(t)  =  N * h(t).");

  ForeColor = kBlack;
  lines({"Чтобы получить переходную характеристику, все ординаты переходного",
         "процесса на выходе, полученного при входном воздействии"});
  printOn("   Хвх(t), следует разделить на величину N,");
  XBlok = forms::toInt16(CurrentX);
  YBlok = forms::toInt16(CurrentY);
  print(QString());
  printOn("  т. е.  ");
  ForeColor = blue208;
  print("  h(t)  =  Хвых(t) / N.");

  print(QString());
  ForeColor = QColor(176, 0, 176);
  lines({"Можно не перестраивать график, а просто", "провести ось h(t) левее оси выходной",
         "величины графика переходного процесса."});

  const QColor stepBlue(0, 0, 192), curveRed(192, 0, 0);
  // Input: the step N * 1(t) with its height dimensioned.
  XOs = XBlok + 45;
  YOs = YBlok + 40;
  setFontSize(10);
  setBold(true);
  transientAxes(35, -15, -35, "Хвх(t)");
  ForeColor = stepBlue;
  line(XOs, YOs, XOs, YOs - 26);
  lineTo(XOs + 68, YOs - 26);
  DrawWidth = 1;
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
  transientAxes(40, 3, -43, "Хвых(t)");
  ForeColor = curveRed;
  arrowLine(XOs - 8, YOs, XOs - 8, YOs - 40, 5, 2);
  textAt(XOs - 18, YOs - 43, QStringLiteral("h(t)"));
  textAt(XOs - 11, YOs + 1, QStringLiteral("0"));
  YTek = YOs;
  YOs = YOs - 10;
  for (Sch = 1; Sch <= 3; ++Sch) {
    line(XOs - 10, YOs, XOs - 8, YOs);
    textAt(XOs - 18, YOs - 3, forms::plainNumber(Sch / 2.0));
    YOs = YOs - 10;
  }
  YOs = YTek;
  DrawWidth = 2;
  pset(XOs, YOs);
  for (int i = 0; i <= 70; ++i) {
    Vyh = forms::single(25.0 * (1.0 - (0.436 * std::sin(0.23 * i) + std::cos(0.23 * i)) * std::exp(-0.1 * i)));
    lineTo(XOs + i, YOs - Vyh);
  }
  DrawWidth = 1;
}

// ---- Pages 16 to 28 ----

void Zvtt::tableRow(double top, double height) {
  box(Otstup - 68, top, Otstup + 178, top + height, kBlack);
  line(Otstup + 14, top, Otstup + 14, top + height, kBlack);
  line(Otstup + 96, top, Otstup + 96, top + height, kBlack);
}

void Zvtt::Tabl1() {
  YTek = 50;
  heading(QColor(208, 0, 0), 20, Otstup - 10, 4, " Временные  характеристики");
  CurrentX = Otstup - 5;
  print(PodZag);

  regular(kGreen, 14);
  // Header row and body row, three columns 82 units wide.
  tableRow(YTek, 30);
  tableRow(YTek + 30, VysTabl);

  CurrentY = YTek + 5;
  linesAt(Otstup - 63, {" Тип звена и его пере-", "   даточная  функция."});
  textAt(Otstup + 18, YTek + 10, "Переходная функция  h(t).");
  CurrentY = YTek + 5;
  linesAt({{Otstup + 100, " Импульсная переходная"}, {Otstup + 110, "   функция   w(t)."}});
}

void Zvtt::tablePage(int row) {
  const TableRow& t = kTableRows[row - 1];
  VysTabl = t.vysTabl;
  PodZag = QString::fromUtf8(t.podZag);
  Tabl1();
  const double lefts[3] = {Otstup - 66.0, Otstup + 17.0, Otstup + 99.0};
  for (int e = 0; e < 3; ++e) place(txar[row - 1][e], lefts[e], YTek + 35);
}

void Zvtt::page27() {
  sectionTitle(" Экспериментальное  определение  ", " параметров  звеньев. ");
  lines({"По экспериментально полученным переходным характеристикам можно найти",
         "параметры звеньев: коэффициенты передачи и постоянные времени."});
  ForeColor = kNavy;
  CurrentX = 10;
  lines({"Экспериментально параметры звеньев можно определить только по",
         "переходной характеристике, так как получить на практике дельта-функцию",
         "невозможно. Импульсную переходную характеристику при необходимости",
         "находят дифференцированием переходной характеристики."});
  ForeColor = kBlack;
  CurrentX = 10;
  lines({"В таблицах временных характеристик показано, как определяются",
         "коэффициенты передачи, постоянные времени и другие параметры звеньев.",
         "Для звеньев первого порядка вместо построения касательной в начале",
         "переходной характеристики точнее находить постоянную времени по значению",
         "переходной функции при  t = T,  равному 0,63 установившегося значения",
         "(или 0,37 начального значения), как показано на рисунках."});
  place(txar12, Otstup, CurrentY + 3);
}

void Zvtt::page28() {
  typeStyle(40, true, true, false, kDarkBlue);
  textAt(Otstup, 80, "К О Н Е Ц");
  regular(kBlack, 40);
}

// ---- The step and impulse demonstrations ----

void Zvtt::captionLines(double x, const QStringList& texts) {
  for (int i = 0; i < texts.size(); ++i) textAt(x, YOs - 90 + 10 * i, texts[i]);
}

void Zvtt::startDemonstration(int inputLeft, const QStringList& input, const QString& symbol,
                              const QStringList& output) {
  DrawWidth = 1;
  setFontSize(12);
  captionLines(XOs + inputLeft, input);

  XOs = XBlok + 55;
  YOs = YBlok + 2;
  ForeColor = kBrightRed;
  DrawWidth = 2;
  textAt(XOs + 5, YOs - 80, symbol);
  captionLines(XOs + 20, output);

  XKriv = XOs;
  YKriv = YBlok + 5;
  Skor = 0;
  program_.ZvMod_.Takt = 0;
  NKriv = NKriv + 1;
}

void Zvtt::Com1_Click() {
  const std::int16_t page = program_.ZvMod_.NStrT;
  XBlok = 105;
  YBlok = 100;
  XOs = 25;
  YOs = 105;
  if (page == 7) {
    DrawWidth = 2;
    ForeColor = kBlue;
    line(XOs, YOs - 1, XOs, YOs - 40);
    lineTo(XOs + 70, YOs - 40);
    textAt(XOs + 30, YOs - 25, QStringLiteral("1(t)"));
    startDemonstration(10, {"Единичное", "ступенчатое", "воздействие."}, QStringLiteral("h(t)"),
                       {"Переходная", "характеристика"});
    Vyh = 0;
    pset(XKriv, YKriv, kRed);
  } else if (page == 10) {
    // The impulse: a line with a break, for its infinite height.
    DrawWidth = 2;
    ForeColor = kBlue;
    line(XOs, YOs, XOs, YOs - 25);
    lineTo(XOs - 10, YOs - 25);
    lineTo(XOs + 10, YOs - 30);
    lineTo(XOs, YOs - 30);
    lineTo(XOs, YOs - 75);
    place(formdel[2], XOs + 5, YOs - 80);
    startDemonstration(20, {"Единичное", "импульсное", "воздействие."}, QStringLiteral("w(t)"),
                       {"импульсная", "переходная", "характеристика"});
    // The output jumps to 1 at once.
    Vh = 0;
    Vyh = 1;
    line(XKriv, YKriv - 20, XKriv, YKriv - 60, kRed);
  }
  if (NKriv > 3) NKriv = 1;
  Timer1.setEnabled(true);
}

void Zvtt::Timer1_Timer() {
  program_.ZvMod_.Takt = program_.ZvMod_.Takt + 1;
  if (program_.ZvMod_.Takt >= 70) Timer1.setEnabled(false);
  Proc1();
}

void Zvtt::Proc1() {
  const std::int16_t page = program_.ZvMod_.NStrT;
  XKriv = XKriv + 1;
  if (page != 7 && page != 10) return;
  // The same three links answer the step (page 7) and the impulse (page 10), whose input is Vh
  // once the jump has set the output to 1; the impulse responses are drawn 20 units higher.
  const bool impulse = page == 10;
  const double input = impulse ? double(Vh) : 1.0;
  const double damping = impulse ? 0.5 : 0.4;  // of the first curve
  switch (NKriv) {
    case 1:
      Skor = forms::single(Skor + (input - damping * Skor - Vyh) * 0.5);
      Vyh = forms::single(double(Vyh) + Skor);
      break;
    case 2:
      Skor = forms::single(Skor + (input - 1.4 * Skor - Vyh) * 0.1);
      Vyh = forms::single(double(Vyh) + Skor);
      break;
    case 3:
      Vyh = forms::single(Vyh + (input - Vyh) * 0.1);
      break;
    default:
      break;
  }
  lineTo(XKriv, YKriv - (impulse ? 20 : 0) - 40.0 * Vyh, kRed);
}

void Zvtt::Com2_Click() {
  Timer1.setEnabled(false);
  cls();
  Stran(program_.ZvMod_.NStrT);
}

}  // namespace quorrel
