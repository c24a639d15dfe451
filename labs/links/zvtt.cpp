#include "labs/links/zvtt.h"

#include <cmath>

#include "forms/numbers.h"
#include "forms/numeric.h"
#include "labs/links/program.h"
#include "labs/links/theory_pictures.h"
#include "shell/arrows_set.h"

namespace quorrel {

namespace {

forms::ScreenDesign theoryDesign() {
  forms::ScreenDesign d;
  d.name = "Zvtt";
  d.scale = design::kPageScale;
  d.backColor = design::kPageBack;
  d.caption = design::kCaption;
  return d;
}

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

QString text(const char* s) { return QString::fromUtf8(s); }

}  // namespace

Zvtt::Zvtt(Program& program)
    : shell::TeorStran(program, theoryDesign(), shell::bottomArrows("Pict", 120, 735, true)), program_(program) {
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

void Zvtt::arrowLine(double x1, double y1, double x2, double y2, double bx1, double by1, double bx2, double by2) {
  line(x1, y1, x2, y2);
  lineTo(bx1, by1);
  lineTo(x2, y2);
  lineTo(bx2, by2);
}

// ---- The page frame and Ohist ----

void Zvtt::Stran(shell::Page page) {
  Otstup = 70;
  Ohist();
  ForeColor = kBlack;
  setFontSize(14);
  setBold(false);
  setItalic(false);
  setUnderline(false);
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

void Zvtt::page2() {
  ForeColor = kGreen;
  setFontSize(20);
  setBold(true);
  setItalic(true);
  setUnderline(true);
  CurrentX = Otstup;
  CurrentY = 8;
  print(text(" ТИПОВЫЕ    ЗВЕНЬЯ  "));
  CurrentX = Otstup - 20;
  print(text(" АВТОМАТИЧЕСКИХ  СИСТЕМ. "));

  setBold(false);
  setItalic(false);
  setUnderline(false);
  ForeColor = kBlack;
  setFontSize(16);
  print(QString());
  lines({"Несмотря на многообразие технических средств автоматики, большинство звеньев",
         "структурных схем систем автоматического управления можно свести к небольшому",
         "числу типовых звеньев направленного действия, которые различаются видом",
         "дифференциального уравнения и передаточной функции."});

  YTek = forms::toInt16(CurrentY);
  ForeColor = kBrightRed;
  setFontSize(20);
  setBold(true);
  setItalic(true);
  CurrentX = Otstup;
  CurrentY = YTek + 10;
  print(text("  Типовые звенья:"));
  YTek = forms::toInt16(CurrentY);

  setBold(false);
  setItalic(false);
  ForeColor = kBlue;
  CurrentX = Otstup - 30;
  CurrentY = YTek + 20;
  printOn(text("безынерционное   "));
  place(pft[0], CurrentX, CurrentY);
  print(QString());
  YTek = forms::toInt16(CurrentY);
  CurrentX = Otstup - 30;
  CurrentY = YTek + 50;
  printOn(text("интегрирующее    "));
  place(pft[1], CurrentX, CurrentY - 20);
}

// The heading of pages 3 to 5, leaving blue 20 pt plain text.
static void linksHeading(Zvtt& z) {
  z.YTek = 15;
  z.ForeColor = kBrightRed;
  z.setFontSize(20);
  z.setBold(true);
  z.setItalic(true);
  z.CurrentX = z.Otstup;
  z.CurrentY = 15;
  z.print(text("  Типовые звенья:"));
  z.YTek = forms::toInt16(z.CurrentY);
  z.setBold(false);
  z.setItalic(false);
  z.ForeColor = kBlue;
}

void Zvtt::page3() {
  linksHeading(*this);
  CurrentX = Otstup - 30;
  CurrentY = YTek + 20;
  print(text("интегрирующее"));
  CurrentX = Otstup - 30;
  printOn(text("с замедлением    "));
  XRis = forms::toInt16(CurrentX);
  place(pft[2], CurrentX, CurrentY - 13);
  print(QString());
  YTek = forms::toInt16(CurrentY);

  CurrentX = Otstup - 30;
  CurrentY = YTek + 24;
  printOn(text("апериодическое  "));
  CurrentX = XRis;
  place(pft[3], XRis, CurrentY - 6);
  print(QString());
  YTek = forms::toInt16(CurrentY);

  CurrentX = Otstup - 30;
  CurrentY = YTek + 24;
  printOn(text("изодромное   "));
  CurrentX = XRis;
  place(pft[4], XRis, CurrentY - 6);
  print(QString());
  YTek = forms::toInt16(CurrentY);

  CurrentX = Otstup - 30;
  CurrentY = YTek + 24;
  print(text("идеальное"));
  CurrentX = Otstup - 50;
  printOn(text("дифференцирующее"));
  CurrentX = XRis;
  place(pft[5], XRis, CurrentY - 13);
  print(QString());
  YTek = forms::toInt16(CurrentY);
}

void Zvtt::page4() {
  linksHeading(*this);
  CurrentX = Otstup - 30;
  CurrentY = YTek + 24;
  print(text("реальное"));
  CurrentX = Otstup - 50;
  printOn(text("дифференцирующее  "));
  XRis = forms::toInt16(CurrentX);
  place(pft[6], CurrentX, CurrentY - 13);
  print(QString());
  YTek = forms::toInt16(CurrentY);

  CurrentX = Otstup - 40;
  CurrentY = YTek + 24;
  print(text("апериодическое"));
  CurrentX = Otstup - 40;
  print(text("второго  порядка"));
  CurrentX = XRis;
  place(pft[7], XRis, CurrentY - 26);
  print(QString());
  YTek = forms::toInt16(CurrentY);

  CurrentX = Otstup - 40;
  CurrentY = YTek + 24;
  print(text("колебательное"));
  CurrentX = XRis;
  place(pft[8], XRis, CurrentY - 20);
  print(QString());
}

void Zvtt::page5() {
  linksHeading(*this);
  CurrentX = Otstup - 20;
  CurrentY = YTek + 24;
  printOn(text("консервативное  "));
  XRis = forms::toInt16(CurrentX);
  place(pft[9], CurrentX, CurrentY - 8);
  print(QString());
  YTek = forms::toInt16(CurrentY);

  CurrentX = Otstup - 52;
  CurrentY = YTek + 34;
  print(text("чистого запаздывания"));
  CurrentX = XRis;
  place(pft[10], XRis, CurrentY - 20);
  print(QString());

  ForeColor = kBlack;
  setFontSize(16);
  CurrentX = 7;
  printOn(text("Типовые звенья можно отнести к трем группам: "));
  ForeColor = kRed;
  printOn(text(" позиционные, "));
  ForeColor = kBlue;
  print(text(" интегрирующие,"));
  ForeColor = kGreen144;
  print(text(" дифференцирующие."));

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
  print(text("передачи звена."));
}

// ---- Pages 6 to 9: time characteristics and the delta function ----

void Zvtt::page6() {
  ForeColor = kGreen;
  setFontSize(20);
  setBold(true);
  setItalic(true);
  setUnderline(true);
  CurrentX = 40;
  CurrentY = 7;
  print(text("  ВРЕМЕННЫЕ  ХАРАКТЕРИСТИКИ. "));

  setBold(false);
  setItalic(false);
  ForeColor = kRed;
  CurrentX = 5;
  print(QString());
  print(text("Переходная функция."));

  setUnderline(false);
  ForeColor = kBlack;
  setFontSize(18);
  CurrentX = 5;
  print(QStringLiteral(" "));
  lines({"   Переходной функцией называется функция, описывающая изменение",
         "выходной величины звена или системы автоматического управления,"});
  printOn(text("когда на вход звена или системы подается"));
  ForeColor = kPurple;
  print(text(" единичное  ступенчатое"));
  printOn(text(" воздействие  "));
  ForeColor = kDarkBlue;
  print(text(" при  нулевых  начальных  условиях."));

  ForeColor = kBlack;
  print(QString());
  printOn(text("Переходную функцию обозначают  "));
  ForeColor = kBlue;
  print(text("h(t)."));
  ForeColor = kBlack;
  print(QString());

  print(text("График зависимости переходной"));
  printOn(text(" функции  "));
  ForeColor = kBlue;
  printOn(text("h(t)  "));
  ForeColor = kBlack;
  printOn(text("от  времени   "));
  ForeColor = kBlue;
  printOn(text(" t   "));
  ForeColor = kBlack;
  printOn(text(" называют "));
  ForeColor = kRed;
  print(text("  переходной"));
  print(text("  характеристикой."));
  ForeColor = kBlack;
}

void Zvtt::linkDiagram() {
  XBlok = 105;
  YBlok = 100;
  DrawWidth = 3;
  ForeColor = kBlack;
  box(XBlok, YBlok, XBlok + 45, YBlok + 42);
  arrowLine(XBlok - 80, YBlok + 23, XBlok - 1, YBlok + 23, XBlok - 8, YBlok + 20, XBlok - 8, YBlok + 26);
  arrowLine(XBlok + 46, YBlok + 23, XBlok + 125, YBlok + 23, XBlok + 117, YBlok + 20, XBlok + 117, YBlok + 26);
  setFontSize(16);
  CurrentX = XBlok + 15;
  CurrentY = YBlok + 5;
  print(text("С А Р"));
  CurrentX = XBlok + 15;
  print(text("или"));
  CurrentX = XBlok + 15;
  print(text("звено"));

  // Input axes, ticks at 0.5, 1 and 1.5.
  XOs = XBlok - 80;
  YOs = YBlok + 5;
  DrawWidth = 2;
  ForeColor = kMaroon;
  arrowLine(XOs, YOs, XOs + 75, YOs, XOs + 67, YOs - 3, XOs + 67, YOs + 3);
  CurrentX = XOs + 70;
  CurrentY = YOs + 2;
  print(QStringLiteral("t"));
  arrowLine(XOs, YOs, XOs, YOs - 75, XOs - 3, YOs - 67, XOs + 3, YOs - 67);
  CurrentX = XOs - 15;
  CurrentY = YOs - 80;
  print(text("Хвх"));
  CurrentX = XOs - 3;
  CurrentY = YOs + 2;
  print(QStringLiteral("0"));
  YOs = 85;
  for (Sch = 1; Sch <= 3; ++Sch) {
    line(XOs - 2, YOs, XOs, YOs);
    CurrentX = XOs - 15;
    CurrentY = YOs - 5;
    print(forms::plainNumber(Sch / 2.0));
    YOs = YOs - 20;
  }
}

void Zvtt::showButtons() {
  ForeColor = kBlack;
  Com1->move(XBlok - 30, YBlok + 60);
  Com2->move(XBlok + 45, YBlok + 60);
  Com1->setVisible(true);
  Com2->setVisible(true);
}

void Zvtt::page7() {
  linkDiagram();
  // Output axes: the input axes moved 135 units across.
  XOs = XBlok + 55;
  YOs = 105;
  DrawWidth = 2;
  ForeColor = kMaroon;
  arrowLine(XOs, YOs, XOs + 75, YOs, XOs + 67, YOs - 3, XOs + 67, YOs + 3);
  CurrentX = XOs + 70;
  CurrentY = YOs + 2;
  print(QStringLiteral("t"));
  arrowLine(XOs, YOs, XOs, YOs - 75, XOs - 3, YOs - 67, XOs + 3, YOs - 67);
  CurrentX = XOs - 18;
  CurrentY = YOs - 80;
  print(text("Хвых"));
  CurrentX = XOs - 3;
  CurrentY = YOs + 2;
  print(QStringLiteral("0"));
  YOs = 85;
  for (Sch = 1; Sch <= 3; ++Sch) {
    line(XOs - 2, YOs, XOs, YOs);
    CurrentX = XOs - 15;
    CurrentY = YOs - 5;
    print(forms::plainNumber(Sch / 2.0));
    YOs = YOs - 20;
  }
  showButtons();

  setFontSize(16);
  CurrentX = XBlok - 90;
  CurrentY = YOs + 155;
  lines({"Нажимая на кнопки < Пуск > и < Стирание >, посмотрите на возможный вид",
         " переходных характеристик."});
  ForeColor = kBlue;
  printOn(text(" Обратите внимание на то, что "));
  ForeColor = kGreen170;
  printOn(text("переходная характеристика"));
  ForeColor = kBlack;
  print(text(" - это переходный"));
  printOn(text("процесс на выходе звена или системы, вызванный"));
  ForeColor = kRed;
  print(text(" единичным ступенчатым"));
  print(text(" воздействием на входе."));
}

void Zvtt::page8() {
  setUnderline(true);
  ForeColor = kRed;
  setFontSize(20);
  CurrentX = 5;
  print(QString());
  print(text("Импульсная переходная функция."));

  setUnderline(false);
  setFontSize(18);
  CurrentX = 5;
  print(QStringLiteral(" "));
  printOn(text("   Импульсной переходной "));
  ForeColor = kBlue;
  print(text("или весовой функцией (функцией веса)"));
  print(text("называется функция, описывающая реакцию звена или системы"));
  printOn(text("на входное"));
  ForeColor = kPurple;
  print(text(" единичное  импульсное  воздействие"));
  ForeColor = kGreen156;
  print(text(" при  нулевых  начальных  условиях."));

  ForeColor = kBlack;
  print(QString());
  printOn(text("Импульсную переходную функцию обозначают  "));
  ForeColor = kBlue;
  print(text("w(t)."));
  ForeColor = kBlack;
  print(QString());

  print(text("График зависимости импульсной переходной функции"));
  ForeColor = kBlue;
  printOn(text("w(t)  "));
  ForeColor = kBlack;
  printOn(text("от  времени "));
  ForeColor = kBlue;
  printOn(text("  t   "));
  ForeColor = kBlack;
  print(text("называют"));
  ForeColor = kRed;
  print(text("импульсной переходной характеристикой."));

  ForeColor = kBlack;
  print(QString());
  print(text("Переходную и импульсную переходную характеристики называют"));
  ForeColor = kPurple156;
  print(text(" временными  характеристиками."));
  ForeColor = kBlack;
}

// Grey axes of the small diagrams of page 9, with "0" and "t", around (XOs, YOs).
static void deltaPageAxes(Zvtt& z) {
  z.DrawWidth = 2;
  z.ForeColor = kGrey;
  const double x = z.XOs, y = z.YOs;
  z.line(x, y, x + 80, y);
  z.lineTo(x + 77, y - 3);
  z.lineTo(x + 80, y);
  z.lineTo(x + 77, y + 3);
  z.line(x, y, x, y - 50);
  z.lineTo(x - 2, y - 46);
  z.lineTo(x, y - 50);
  z.lineTo(x + 2, y - 46);
  z.setFontSize(14);
  z.CurrentX = x - 3;
  z.CurrentY = y + 2;
  z.print(QStringLiteral("0"));
  z.CurrentX = x + 75;
  z.CurrentY = y + 2;
  z.print(QStringLiteral("t"));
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
  print(text("Такое  единичное  импульсное  воздействие  называют "));
  ForeColor = kDarkRed;
  print(text(" дельта-функцией."));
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
  print(text(" т. е. она имеет единичную площадь."));
  print(text(" Размерность дельта-функции равна  1/с."));

  // The unit step.
  deltaPageAxes(*this);
  ForeColor = kBlue;
  line(XOs, YOs, XOs, YOs - 30);
  lineTo(XOs + 70, YOs - 30);
  CurrentX = XOs + 35;
  CurrentY = YOs - 25;
  print(QStringLiteral("1(t)"));
  setFontSize(10);
  CurrentX = XOs + 5;
  CurrentY = YOs - 50;
  print(text("Единичная ступенчатая функция."));

  // The unit impulse, its infinite height shown by a break.
  XOs = 150;
  YOs = YOs + 70;
  deltaPageAxes(*this);
  ForeColor = kRed;
  line(XOs, YOs, XOs, YOs - 15);
  lineTo(XOs - 10, YOs - 15);
  lineTo(XOs + 10, YOs - 20);
  lineTo(XOs, YOs - 20);
  lineTo(XOs, YOs - 45);
  setFontSize(10);
  CurrentX = XOs + 5;
  CurrentY = YOs - 50;
  print(text("Единичная импульсная функция"));
  CurrentX = XOs + 5;
  print(text("или дельта-функция."));
  place(formdel[0], XOs + 20, YOs - 30);
}

// ---- Pages 10 to 15 ----

void Zvtt::page10() {
  linkDiagram();
  // Output axes: the time axis lies 20 units above the origin, ticks at 0, 0.5 and 1.
  XOs = XBlok + 55;
  YOs = YBlok + 5;
  DrawWidth = 2;
  ForeColor = kMaroon;
  setFontSize(16);
  arrowLine(XOs, YOs - 20, XOs + 75, YOs - 20, XOs + 67, YOs - 23, XOs + 67, YOs - 17);
  CurrentX = XOs + 70;
  CurrentY = YOs - 18;
  print(QStringLiteral("t"));
  arrowLine(XOs, YOs, XOs, YOs - 75, XOs - 3, YOs - 67, XOs + 3, YOs - 67);
  CurrentX = XOs - 18;
  CurrentY = YOs - 80;
  print(text("Хвых"));
  YOs = 85;
  for (Sch = 0; Sch <= 2; ++Sch) {
    line(XOs - 2, YOs, XOs, YOs);
    CurrentX = XOs - 15;
    CurrentY = YOs - 5;
    print(forms::plainNumber(Sch / 2.0));
    YOs = YOs - 20;
  }
  showButtons();

  setFontSize(16);
  CurrentX = XBlok - 90;
  CurrentY = YOs + 155;
  lines({"Нажимая на кнопки < Пуск > и < Стирание >, посмотрите на возможный вид",
         " импульсных переходных характеристик."});
  ForeColor = kBlue;
  printOn(text(" Обратите  внимание  на  то,  что  "));
  ForeColor = kGreen170;
  printOn(text("импульсная  переходная  характеристика"));
  ForeColor = kBlack;
  print(text("  -  это"));
  print(text("переходный процесс на выходе звена или системы, вызванный подачей на вход"));
  ForeColor = kRed;
  print(text(" воздействия вида дельта-функции."));
  ForeColor = kPurple;
  CurrentX = 51;
  print(text("В реальных условиях воспроизвести дельта-функцию невозможно."));
}

void Zvtt::page11() {
  ForeColor = kGreen;
  setFontSize(20);
  setBold(true);
  setItalic(true);
  setUnderline(true);
  CurrentY = 8;
  CurrentX = Otstup - 30;
  print(text(" ВРЕМЕННЫЕ  ХАРАКТЕРИСТИКИ  "));
  CurrentX = Otstup + 30;
  print(text(" и "));
  CurrentX = Otstup - 20;
  print(text(" ПЕРЕДАТОЧНАЯ  ФУНКЦИЯ. "));

  setBold(false);
  setItalic(false);
  setUnderline(false);
  setFontSize(16);
  print(QString());
  print(QString());
  ForeColor = kBlack;
  lines({"   Переходная, импульсная переходная и передаточная функции связаны между",
         "собой, и каждая из них полностью характеризует динамические свойства системы",
         "(звена) при нулевых начальных условиях."});
  ForeColor = kRed;
  print(text("   Импульсная переходная функция равна  производной от переходной функции."));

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
  print(text("Переходная,   импульсная  переходная   и   передаточная   функции определяются"));
  printOn(text(" только "));
  ForeColor = kRed;
  print(text("   динамическими   свойствами   звена   или   системы   и   не   зависят   от"));
  print(text("  внешних  воздействий."));
  ForeColor = kBlack;
}

void Zvtt::page13() {
  setFontSize(16);
  ForeColor = kBlack;
  CurrentX = 10;
  lines({"Элементы, различные по физической природе, конструкции и мощности,",
         "но описываемые линейными дифференциальными уравнениями одного и того же"});
  printOn(text("вида, являются"));
  ForeColor = kRed;
  print(text("  одинаковыми динамическими звеньями."));

  ForeColor = kBlack;
  print(QString());
  lines({"Каждое динамическое звено имеет только одну входную и только одну", "выходную величину."});

  print(QString());
  print(text("Выходная величина динамического звена не оказывает обратного воздействия"));
  printOn(text("на само звено, т. е."));
  ForeColor = kGreen156;
  print(text("  динамические  звенья  обладают  свойством"));
  print(text("  однонаправленности."));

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
  ForeColor = kPurple156;
  setFontSize(20);
  setBold(true);
  setItalic(true);
  setUnderline(true);
  CurrentX = Otstup - 30;
  print(text(" Получение переходной характеристики  "));
  CurrentX = Otstup - 10;
  print(text(" звена  или  системы. "));

  setBold(false);
  setItalic(false);
  setUnderline(false);
  setFontSize(16);
  print(QString());
  ForeColor = kBlack;
  CurrentX = 10;
  lines({"Переходную характеристику звена или системы можно получить",
         "экспериментально или расчетным путем."});
  print(QString());

  ForeColor = kGreen;
  setBold(true);
  setItalic(true);
  print(text(" Рассчет  переходной  характеристики  звена  или  системы. "));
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
  printOn(text(" на диске в разделе "));
  ForeColor = QColor(176, 0, 0);
  print(text(" исследование систем автоматического управления методом"));
  print(text("  математического  моделирования:"));

  ForeColor = QColor(224, 0, 0);
  lines({"  -  Моделирование  САР  по дифференциальному уравнению;", "  -  Моделирование по структурной схеме САР."});

  print(QString());
  ForeColor = kBlack;
  print(text("При расчете переходной характеристики входное воздействие принимается"));
  printOn(text("  равным единице."));
  ForeColor = QColor(0, 64, 0);
  print(text(" Предполагается, что единица имеет ту же размерность, что и"));
  CurrentX = 55;
  print(text("физическая  величина  на  входе  звена  или  системы"));
  CurrentX = 55;
  print(text("автоматического регулирования."));
}

// An axis of page 15 from (x, y) to its tip, barbs 5 units back and 2 aside.
static void smallAxis(Zvtt& z, double x, double y, double tipX, double tipY) {
  z.line(x, y, tipX, tipY);
  if (tipY == y) {
    z.lineTo(tipX - 5, y - 2);
    z.lineTo(tipX, y);
    z.lineTo(tipX - 5, y + 2);
  } else {
    z.lineTo(x - 2, tipY + 5);
    z.lineTo(x, tipY);
    z.lineTo(x + 2, tipY + 5);
  }
}

static void printAt(Zvtt& z, double x, double y, const QString& s) {
  z.CurrentX = x;
  z.CurrentY = y;
  z.print(s);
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
  printOn(text("  коэффициента  N  на  единичную ступенчатую функцию  т. е.   "));
  ForeColor = blue208;
  print(text(" Хвх(t)  =  N * 1(t)."));
  ForeColor = kBlack;
  printOn(text("  Величина коэффициента  N  находится просто из соотношения   "));
  ForeColor = kGreen;
  print(text(" N  =  Xвх(t) / 1(t)."));
  ForeColor = kBlack;
  printOn(text("  Выходную величину в этом случае можно представить как   "));
  ForeColor = blue208;
  print(text(" Xвых(t)  =  N * h(t)."));

  ForeColor = kBlack;
  lines({"Чтобы получить переходную характеристику, все ординаты переходного",
         "процесса на выходе, полученного при входном воздействии"});
  printOn(text("   Хвх(t), следует разделить на величину N,"));
  XBlok = forms::toInt16(CurrentX);
  YBlok = forms::toInt16(CurrentY);
  print(QString());
  printOn(text("  т. е.  "));
  ForeColor = blue208;
  print(text("  h(t)  =  Хвых(t) / N."));

  print(QString());
  ForeColor = QColor(176, 0, 176);
  lines({"Можно не перестраивать график, а просто", "провести ось h(t) левее оси выходной",
         "величины графика переходного процесса."});

  const QColor axisGrey(64, 64, 64), stepBlue(0, 0, 192), curveRed(192, 0, 0);
  // Input: the step N * 1(t) with its height dimensioned.
  XOs = XBlok + 45;
  YOs = YBlok + 40;
  DrawWidth = 2;
  ForeColor = axisGrey;
  setFontSize(10);
  setBold(true);
  smallAxis(*this, XOs, YOs, XOs + 75, YOs);
  printAt(*this, XOs + 75, YOs + 2, QStringLiteral("t"));
  smallAxis(*this, XOs, YOs, XOs, YOs - 35);
  printAt(*this, XOs - 15, YOs - 35, text("Хвх(t)"));
  printAt(*this, XOs - 3, YOs + 1, QStringLiteral("0"));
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
  printAt(*this, XOs + 20, YOs - 20, text("Хвх(t) = N * 1(t)"));

  // Output: the transient with a second, red axis of h(t) to its left.
  XOs = XBlok + 45;
  YOs = YBlok + 90;
  DrawWidth = 2;
  ForeColor = axisGrey;
  smallAxis(*this, XOs, YOs, XOs + 75, YOs);
  printAt(*this, XOs + 75, YOs + 2, QStringLiteral("t"));
  smallAxis(*this, XOs, YOs, XOs, YOs - 40);
  printAt(*this, XOs + 3, YOs - 43, text("Хвых(t)"));
  printAt(*this, XOs - 3, YOs + 1, QStringLiteral("0"));
  ForeColor = curveRed;
  smallAxis(*this, XOs - 8, YOs, XOs - 8, YOs - 40);
  printAt(*this, XOs - 18, YOs - 43, QStringLiteral("h(t)"));
  printAt(*this, XOs - 11, YOs + 1, QStringLiteral("0"));
  YTek = YOs;
  YOs = YOs - 10;
  for (Sch = 1; Sch <= 3; ++Sch) {
    line(XOs - 10, YOs, XOs - 8, YOs);
    printAt(*this, XOs - 18, YOs - 3, forms::plainNumber(Sch / 2.0));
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

void Zvtt::Tabl1() {
  YTek = 50;
  ForeColor = QColor(208, 0, 0);
  setFontSize(20);
  setBold(true);
  setItalic(true);
  setUnderline(true);
  CurrentY = 4;
  CurrentX = Otstup - 10;
  print(text(" Временные  характеристики"));
  CurrentX = Otstup - 5;
  print(PodZag);

  setBold(false);
  setItalic(false);
  setUnderline(false);
  ForeColor = kGreen;
  setFontSize(14);

  // Header row and body row, three columns 82 units wide.
  box(Otstup - 68, YTek, Otstup + 178, YTek + 30, kBlack);
  line(Otstup + 14, YTek, Otstup + 14, YTek + 30, kBlack);
  line(Otstup + 96, YTek, Otstup + 96, YTek + 30, kBlack);
  const double body = YTek + 30;
  box(Otstup - 68, body, Otstup + 178, body + VysTabl, kBlack);
  line(Otstup + 14, body, Otstup + 14, body + VysTabl, kBlack);
  line(Otstup + 96, body, Otstup + 96, body + VysTabl, kBlack);

  CurrentX = Otstup - 63;
  CurrentY = YTek + 5;
  print(text(" Тип звена и его пере-"));
  CurrentX = Otstup - 63;
  print(text("   даточная  функция."));
  CurrentX = Otstup + 18;
  CurrentY = YTek + 10;
  print(text("Переходная функция  h(t)."));
  CurrentX = Otstup + 100;
  CurrentY = YTek + 5;
  print(text(" Импульсная переходная"));
  CurrentX = Otstup + 110;
  print(text("   функция   w(t)."));
}

void Zvtt::tablePage(int row) {
  const TableRow& t = kTableRows[row - 1];
  VysTabl = t.vysTabl;
  PodZag = text(t.podZag);
  Tabl1();
  const double lefts[3] = {Otstup - 66.0, Otstup + 17.0, Otstup + 99.0};
  for (int e = 0; e < 3; ++e) place(txar[row - 1][e], lefts[e], YTek + 35);
}

void Zvtt::page27() {
  ForeColor = kPurple156;
  setFontSize(20);
  setBold(true);
  setItalic(true);
  setUnderline(true);
  CurrentX = Otstup - 30;
  print(text(" Экспериментальное  определение  "));
  CurrentX = Otstup - 10;
  print(text(" параметров  звеньев. "));

  setBold(false);
  setItalic(false);
  setUnderline(false);
  setFontSize(16);
  print(QString());
  ForeColor = kBlack;
  CurrentX = 10;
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
  ForeColor = kDarkBlue;
  setFontSize(40);
  setBold(true);
  setItalic(true);
  CurrentX = Otstup;
  CurrentY = 80;
  print(text("К О Н Е Ц"));
  ForeColor = kBlack;
  setBold(false);
  setItalic(false);
}

// ---- The step and impulse demonstrations ----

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
    printAt(*this, XOs + 30, YOs - 25, QStringLiteral("1(t)"));
    DrawWidth = 1;
    setFontSize(12);
    printAt(*this, XOs + 10, YOs - 90, text("Единичное"));
    printAt(*this, XOs + 10, YOs - 80, text("ступенчатое"));
    printAt(*this, XOs + 10, YOs - 70, text("воздействие."));

    XOs = XBlok + 55;
    YOs = YBlok + 2;
    ForeColor = kBrightRed;
    DrawWidth = 2;
    printAt(*this, XOs + 5, YOs - 80, QStringLiteral("h(t)"));
    printAt(*this, XOs + 20, YOs - 90, text("Переходная"));
    printAt(*this, XOs + 20, YOs - 80, text("характеристика"));

    XKriv = XOs;
    YKriv = YBlok + 5;
    Vyh = 0;
    Skor = 0;
    program_.ZvMod_.Takt = 0;
    NKriv = NKriv + 1;
    pset(XKriv, YKriv, kRed);
  } else if (page == 10) {
    DrawWidth = 2;
    ForeColor = kBlue;
    line(XOs, YOs, XOs, YOs - 25);
    lineTo(XOs - 10, YOs - 25);
    lineTo(XOs + 10, YOs - 30);
    lineTo(XOs, YOs - 30);
    lineTo(XOs, YOs - 75);
    place(formdel[2], XOs + 5, YOs - 80);
    DrawWidth = 1;
    setFontSize(12);
    printAt(*this, XOs + 20, YOs - 90, text("Единичное"));
    printAt(*this, XOs + 20, YOs - 80, text("импульсное"));
    printAt(*this, XOs + 20, YOs - 70, text("воздействие."));

    XOs = XBlok + 55;
    YOs = YBlok + 2;
    ForeColor = kBrightRed;
    DrawWidth = 2;
    printAt(*this, XOs + 5, YOs - 80, QStringLiteral("w(t)"));
    printAt(*this, XOs + 20, YOs - 90, text("импульсная"));
    printAt(*this, XOs + 20, YOs - 80, text("переходная"));
    printAt(*this, XOs + 20, YOs - 70, text("характеристика"));

    Vh = 0;
    YKriv = YBlok + 5;
    XKriv = XOs;
    Vyh = 1;
    Skor = 0;
    program_.ZvMod_.Takt = 0;
    NKriv = NKriv + 1;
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
  if (page == 7) {
    switch (NKriv) {
      case 1:
        Skor = forms::single(Skor + (1.0 - 0.4 * Skor - Vyh) * 0.5);
        Vyh = forms::single(double(Vyh) + Skor);
        break;
      case 2:
        Skor = forms::single(Skor + (1.0 - 1.4 * Skor - Vyh) * 0.1);
        Vyh = forms::single(double(Vyh) + Skor);
        break;
      case 3:
        Vyh = forms::single(Vyh + (1.0 - Vyh) * 0.1);
        break;
      default:
        break;
    }
    lineTo(XKriv, YKriv - 40.0 * Vyh, kRed);
  } else if (page == 10) {
    switch (NKriv) {
      case 1:
        Skor = forms::single(Skor + (Vh - 0.5 * Skor - Vyh) * 0.5);
        Vyh = forms::single(double(Vyh) + Skor);
        break;
      case 2:
        Skor = forms::single(Skor + (Vh - 1.4 * Skor - Vyh) * 0.1);
        Vyh = forms::single(double(Vyh) + Skor);
        break;
      case 3:
        Vyh = forms::single(Vyh + (double(Vh) - Vyh) * 0.1);
        break;
      default:
        break;
    }
    lineTo(XKriv, YKriv - 20 - 40.0 * Vyh, kRed);
  }
}

void Zvtt::Com2_Click() {
  Timer1.setEnabled(false);
  cls();
  Stran(program_.ZvMod_.NStrT);
}

}  // namespace quorrel
