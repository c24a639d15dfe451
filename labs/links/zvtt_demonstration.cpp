// The step and impulse demonstrations of theory pages 7 and 10: the block diagram and the axes,
// the buttons "Пуск" and "Стирание", and the three curves traced on the 100 ms timer.
#include "forms/numbers.h"
#include "forms/numeric.h"
#include "labs/links/program.h"
#include "labs/links/zvtt.h"

namespace quorrel {

// ---- The page's diagram, axes and buttons ----

void Zvtt::demonstrationPage(const Demonstration& demo) {
  linkDiagram();
  demoAxes(XBlok + 55, demo.timeAxisRise, "Хвых", 18, demo.lowestTick);
  showButtons();

  setFontSize(16);
  CurrentX = XBlok - 90;
  CurrentY = YOs + 155;
  lines({"Нажимая на кнопки < Пуск > и < Стирание >, посмотрите на возможный вид", demo.shows});
  run(QColor(0, 0, 220), demo.notice);
  run(QColor(0, 170, 0), demo.subject);
  runEnd(QColor(0, 0, 0), demo.is);
}

void Zvtt::linkDiagram() {
  XBlok = 105;
  YBlok = 100;
  DrawWidth = 3;
  ForeColor = QColor(0, 0, 0);
  box(XBlok, YBlok, XBlok + 45, YBlok + 42);
  arrowLine(XBlok - 80, YBlok + 23, XBlok - 1, YBlok + 23, 7, 3);
  arrowLine(XBlok + 46, YBlok + 23, XBlok + 125, YBlok + 23, 8, 3);
  setFontSize(16);
  CurrentY = YBlok + 5;
  linesAt(XBlok + 15, {"С А Р", "или", "звено"});
  demoAxes(XBlok - 80, 0, "Хвх", 15, 1);
}

void Zvtt::demoAxes(std::int16_t x, int timeAxisRise, const QString& name, int nameLeft, int lowestTick) {
  XOs = x;
  YOs = YBlok + 5;
  DrawWidth = 2;
  ForeColor = QColor(128, 0, 0);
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

void Zvtt::showButtons() {
  ForeColor = QColor(0, 0, 0);
  Com1->move(XBlok - 30, YBlok + 60);
  Com2->move(XBlok + 45, YBlok + 60);
  Com1->setVisible(true);
  Com2->setVisible(true);
}

// ---- Start, tick and erase ----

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
  ForeColor = QColor(255, 0, 0);
  DrawWidth = 2;
  textAt(XOs + 5, YOs - 80, symbol);
  captionLines(XOs + 20, output);

  XKriv = XOs;
  YKriv = YBlok + 5;
  Skor = 0;
  program_.mod().Takt = 0;
  NKriv = NKriv + 1;
}

void Zvtt::Com1_Click() {
  const std::int16_t page = program_.mod().NStrT;
  XBlok = 105;
  YBlok = 100;
  XOs = 25;
  YOs = 105;
  if (page == 7) {
    DrawWidth = 2;
    ForeColor = QColor(0, 0, 220);
    line(XOs, YOs - 1, XOs, YOs - 40);
    lineTo(XOs + 70, YOs - 40);
    textAt(XOs + 30, YOs - 25, QStringLiteral("1(t)"));
    startDemonstration(10, {"Единичное", "ступенчатое", "воздействие."}, QStringLiteral("h(t)"),
                       {"Переходная", "характеристика"});
    Vyh = 0;
    pset(XKriv, YKriv, QColor(220, 0, 0));
  } else if (page == 10) {
    // The impulse: a line with a break, for its infinite height.
    DrawWidth = 2;
    ForeColor = QColor(0, 0, 220);
    impulseWithBreak(25, 75);
    place(formdel[2], XOs + 5, YOs - 80);
    startDemonstration(20, {"Единичное", "импульсное", "воздействие."}, QStringLiteral("w(t)"),
                       {"импульсная", "переходная", "характеристика"});
    // The output jumps to 1 at once.
    Vh = 0;
    Vyh = 1;
    line(XKriv, YKriv - 20, XKriv, YKriv - 60, QColor(220, 0, 0));
  }
  if (NKriv > 3) NKriv = 1;
  Timer1.setEnabled(true);
}

void Zvtt::Timer1_Timer() {
  program_.mod().Takt = program_.mod().Takt + 1;
  if (program_.mod().Takt >= 70) Timer1.setEnabled(false);
  Proc1();
}

void Zvtt::Proc1() {
  const std::int16_t page = program_.mod().NStrT;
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
  lineTo(XKriv, YKriv - (impulse ? 20 : 0) - 40.0 * Vyh, QColor(220, 0, 0));
}

void Zvtt::Com2_Click() {
  Timer1.setEnabled(false);
  cls();
  Stran(program_.mod().NStrT);
}

}  // namespace quorrel
