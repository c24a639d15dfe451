#include "labs/links/stnd.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "forms/formula.h"
#include "forms/numbers.h"
#include "forms/numeric.h"
#include "labs/links/formulas.h"
#include "labs/links/pictures.h"
#include "labs/links/program.h"
#include "shell/layout1.h"

namespace quorrel {

using forms::False;
using forms::single;
using forms::toInt16;
using forms::True;

namespace {

// The oscilloscope screen: 21 columns and 11 rows, 2730 x 1980 units.
constexpr double kScreenWidth = 2730;
constexpr double kScreenHeight = 1980;

// Lefts of the transfer-function pictures Pf(0)..Pf(10) in twips; all stand at top 5280.
constexpr std::array<double, 11> kPfLeft{7800, 7800, 7560, 7440, 7680, 8040, 7680, 7680, 7920, 7800, 7920};
constexpr double kPfTop = 5280;

}  // namespace

Stnd::Stnd(Program& program)
    : shell::VirtStend(program, design::screen("Stnd", {1.896, 1.359}, QColor(255, 255, 255)),
                       shell::layout1::bottomArrows("Com", 120, 734)),
      program_(program) {
  // The devices, under everything the stand draws; the formula pictures over the link block.
  Osc = add<forms::Image>("Osc", 5640, 240, pictures::osc());
  Gen = add<forms::Image>("Gen", 960, 5040, pictures::gen());
  iszv = add<forms::Image>("iszv", 6240, 4680, pictures::iszv());
  for (int i = 0; i <= 10; ++i) {
    const formulas::FormulaPicture& f = formulas::pf(i);
    Pf[i] = add<forms::Image>(QStringLiteral("Pf(%1)").arg(i), kPfLeft[i], kPfTop,
                              forms::renderFormula(f.resource, QSize(f.width, f.height)));
    Pf[i]->setVisible(false);
  }

  auto button = [this](const char* name, forms::Twips place, const QString& caption, forms::FontSpec font,
                       const QColor& back, void (Stnd::*handler)()) {
    forms::Button* b = add<forms::Button>(name, place, caption, font);
    b->setBackColor(back);
    b->onClick = [this, handler] { (this->*handler)(); };
    return b;
  };
  const forms::FontSpec bold12{forms::kSansSerif, 12, true};
  stup = button("stup", {1080, 5280, 255, 255}, {}, {}, design::kGeneratorKeyOn, &Stnd::stup_Click);
  imp = button("imp", {1080, 5760, 255, 255}, {}, {}, design::kKeyOff, &Stnd::imp_Click);
  Isx = button("Isx", {360, 720, 2055, 570}, QStringLiteral("Исходное положение"), {forms::kSansSerif, 9.75, true},
               design::kModeOn, &Stnd::Isx_Click);
  Rab = button("Rab", {360, 1920, 2055, 570}, QStringLiteral("Работа"), bold12, design::kKeyOff, &Stnd::Rab_Click);
  Pusk =
      button("Pusk", {3000, 720, 1335, 615}, QStringLiteral("Пуск"), bold12, design::kSweepKeyReady, &Stnd::Pusk_Click);
  Ostanov = button("Ostanov", {3000, 1920, 1335, 615}, QStringLiteral("Останов"), bold12, design::kSweepKeyEngaged,
                   &Stnd::Ostanov_Click);
  ustzven = button("ustzven", {7200, 6240, 2535, 375}, QStringLiteral("Установка звена"),
                   {forms::kSansSerif, 9.75, true}, design::kKeyOff, &Stnd::ustzven_Click);

  Slider1 = add<forms::Slider>("Slider1", forms::Twips{2160, 5760, 1650, 510});
  Slider1->setRange(0, 100);
  Slider1->onClick = [this] { Slider1_Click(); };
  Slider1->onKeyUp = [this](int keyCode, int shift) { Slider1_KeyUp(keyCode, shift); };
}

// ---- Drawing the bench ----

void Stnd::Stend() {
  Oscil();
  wiring();
  Isx1();
}

void Stnd::wiring() {
  // Each wire ends at a picture's edge plus an offset, rounded to a whole unit.
  const int GR = toInt16(double(single(Gen->Left())) + single(Gen->Width()));
  const int IL = toInt16(single(iszv->Left()));
  const int IR = toInt16(double(single(iszv->Left())) + single(iszv->Width()));
  const int OL = toInt16(single(Osc->Left()));
  auto edge = [](const forms::Control* c, double offset) { return toInt16(double(single(c->Top())) + offset); };
  auto bottom = [](const forms::Control* c, double offset) {
    return toInt16(double(single(c->Top())) + single(c->Height()) + offset);
  };
  auto polyline = [this](std::initializer_list<QPoint> points, const QColor& colour) {
    Canvas::polyline(QPolygon(points), colour);
  };

  DrawWidth = 2;
  const int YG = edge(Gen, 655);
  polyline({{GR, YG}, {GR + 200, YG}, {GR + 200, YG + 130}, {IL, YG + 130}}, design::kInputWire);
  const int Y1 = bottom(Osc, -416), YA = edge(iszv, 960);
  polyline({{OL, Y1}, {OL - 250, Y1}, {OL - 250, YA}, {IL, YA}}, design::kInputWire);
  const int Y2 = bottom(Osc, -238), YB = edge(iszv, 1050);
  polyline({{OL, Y2}, {OL - 150, Y2}, {OL - 150, Y2 + 500}, {IR + 100, Y2 + 500}, {IR + 100, YB}, {IR, YB}},
           design::kOutputWire);

  // Grounds: the last segment runs back across the vertical stroke, a bar under it.
  const int YG0 = bottom(Gen, -200);
  polyline({{GR, YG0}, {GR + 100, YG0}, {GR + 100, YG0 + 300}, {GR + 50, YG0 + 300}, {GR + 150, YG0 + 300}},
           design::kGround);
  const int YL0 = bottom(iszv, -130);
  polyline({{IL, YL0}, {IL - 100, YL0}, {IL - 100, YL0 + 300}, {IL - 50, YL0 + 300}, {IL - 150, YL0 + 300}},
           design::kGround);
  const int YR0 = bottom(iszv, -146);
  polyline({{IR, YR0}, {IR + 100, YR0}, {IR + 100, YR0 + 300}, {IR + 150, YR0 + 300}, {IR + 50, YR0 + 300}},
           design::kGround);
  const int OG = toInt16(double(single(Osc->Left())) + 80), YO0 = bottom(Osc, 0);
  polyline({{OG, YO0}, {OG, YO0 + 150}, {OG - 50, YO0 + 150}, {OG + 50, YO0 + 150}}, design::kGround);
}

// ---- Initial state and resets ----

void Stnd::Isx1() {
  VyhodTek = VhodPr = VhodTek = VyhodPr = 0;
  link.Isx2();
  RabRezh = False;
  Razv = False;

  StupVkl = True;
  link.ImpVkl = False;
  Delit = 10;
  Vkl = 1;

  link.TipZv = 0;
  showLink(0);
  Masht = toInt16(ShY / 2.0);
  link.NTakt = 0;

  Slider1->setEnabled(true);
  Slider1->setValue(0);
  link.Napr = 0;
  indicator(forms::format00(link.Napr));

  stup->setBackColor(design::kGeneratorKeyOn);
  imp->setBackColor(design::kKeyOff);
  // Entering the stand shows all four mode buttons at rest, whatever state it was left in.
  modeColours(design::kModeOn, design::kKeyOff, design::kSweepKeyReady, design::kSweepKeyEngaged);
  Timer1.setEnabled(false);
  Oshist();
}

void Stnd::Isx2() {
  VhodPr = VyhodPr = 0;
  link.Isx2();
}

void Stnd::Sbros() {
  RabRezh = False;
  Isx->setBackColor(design::kModeOn);
  Rab->setBackColor(design::kKeyOff);
  for (forms::Image* p : Pf) p->setVisible(false);
  Timer1.setEnabled(false);
}

void Stnd::modeColours(const QColor& isx, const QColor& rab, const QColor& pusk, const QColor& ostanov) {
  Isx->setBackColor(isx);
  Rab->setBackColor(rab);
  Pusk->setBackColor(pusk);
  Ostanov->setBackColor(ostanov);
}

void Stnd::showLink(int type) {
  for (forms::Image* p : Pf) p->setVisible(false);
  Pf[type]->setVisible(true);
}

// ---- Generator ----

void Stnd::indicator(const QString& text) {
  const double XI = toInt16(double(single(Gen->Left())) + 800);
  const double YI = toInt16(double(single(Gen->Top())) + 180);
  fillBox(XI, YI, XI + 520, YI + 260, design::kIndicator);
  CurrentX = XI + 50;
  CurrentY = double(single(Gen->Top())) + 180;
  Font.name = forms::kSansSerif;
  setFontSize(14);
  setBold(false);
  setItalic(false);
  setUnderline(false);
  ForeColor = QColor(255, 255, 255);
  print(text);
}

void Stnd::ZadNapr() {
  link.Napr = single(Slider1->value() / double(Delit) * Vkl);
  indicator(forms::format00(link.Napr));
}

void Stnd::stup_Click() {
  if (descriptionView()) return;
  link.ImpVkl = False;
  link.Impuls = 0;
  imp->setBackColor(design::kKeyOff);
  StupVkl = StupVkl == False ? True : False;
  stup->setBackColor(StupVkl != False ? design::kGeneratorKeyOn : design::kKeyOff);
  Vkl = StupVkl != False ? 1 : 0;
  Delit = 10;
  Masht = toInt16(ShY / 2.0);
  ZadNapr();
}

void Stnd::imp_Click() {
  if (descriptionView()) return;
  StupVkl = False;
  stup->setBackColor(design::kKeyOff);
  link.ImpVkl = link.ImpVkl == False ? True : False;
  const bool on = link.ImpVkl != False;
  imp->setBackColor(on ? design::kGeneratorKeyOn : design::kKeyOff);
  Vkl = on ? 1 : 0;
  link.Impuls = on ? 1 : 0;
  Delit = 1;
  Masht = toInt16(ShY / 20.0);
  ZadNapr();
}

void Stnd::Slider1_Click() {
  if (descriptionView()) return;
  ZadNapr();
}

void Stnd::Slider1_KeyUp(int keyCode, int) {
  if (descriptionView()) return;
  if (keyCode == 37 || keyCode == 39) ZadNapr();
}

void Stnd::ustzven_Click() {
  if (descriptionView()) return;
  link.TipZv = static_cast<std::int16_t>(link.TipZv >= 10 ? 0 : link.TipZv + 1);
  showLink(link.TipZv);
}

// ---- Modes ----

void Stnd::Isx_Click() {
  RabRezh = False;
  Razv = False;
  modeColours(design::kModeOn, design::kKeyOff, design::kSweepKeyReady, design::kSweepKeyEngaged);
  Timer1.setEnabled(false);
  Oshist();
  Isx2();
  XNach = XLuch = toInt16(X0 + 10.0);
}

void Stnd::Rab_Click() {
  if (descriptionView() || RabRezh != False) return;
  RabRezh = True;
  if (link.ImpVkl != False) link.Impuls = 1;
  link.Vhod = link.Napr;  // later slider moves do not reach the applied input
  Rab->setBackColor(design::kModeOn);
  Isx->setBackColor(design::kKeyOff);
  DrawWidth = 2;
  timeMark();  // the start mark
  link.NTakt = 0;
  DrawWidth = 1;
  Rabota();
}

void Stnd::Pusk_Click() {
  if (descriptionView() || RabRezh == False) return;
  Razv = True;
  Pusk->setBackColor(design::kSweepKeyEngaged);
  Ostanov->setBackColor(design::kSweepKeyReady);
  Timer1.setEnabled(true);
  Rabota();  // the first step without waiting for a tick
}

void Stnd::Ostanov_Click() {
  if (descriptionView()) return;
  Razv = False;  // the timer keeps running; its ticks find the sweep stopped
  Pusk->setBackColor(design::kSweepKeyReady);
  Ostanov->setBackColor(design::kSweepKeyEngaged);
}

// ---- Oscilloscope ----

void Stnd::Oscil() {
  DrawWidth = 1;
  X0 = single(double(single(Osc->Left())) + 58);
  Y0 = single(double(single(Osc->Top())) + 184);
  box(X0, Y0, double(X0) + kScreenWidth, double(Y0) + kScreenHeight, design::kGrid);
  ShX = single(kScreenWidth / 21);
  ShY = single(kScreenHeight / 11);
  XKon = toInt16(double(X0) + 2729);
  YNul = toInt16(double(ShY) * 7 + Y0);
  XNach = XLuch = toInt16(double(X0) + 10);
  Oshist();
}

void Stnd::Oshist() {
  DrawWidth = 1;
  fillBox(double(X0) + 1, double(Y0) + 1, double(X0) + 2728, double(Y0) + 1978, design::kScreen);
  box(X0, Y0, double(X0) + kScreenWidth, double(Y0) + kScreenHeight, design::kGrid);
  ShX = single(kScreenWidth / 21);
  ShY = single(kScreenHeight / 11);
  for (int i = 0; i <= 20; ++i) {
    const float x = single(X0 + i * double(ShX));
    line(x, Y0, x, single(Y0 + kScreenHeight), design::kGrid);
  }
  for (int j = 0; j <= 10; ++j) {
    const float y = single(Y0 + j * double(ShY));
    line(X0, y, single(X0 + kScreenWidth), y, design::kGrid);
  }
  link.NTakt = 0;
}

void Stnd::Rabota() {
  if (Razv == False) return;
  DrawWidth = 2;
  XLuch = toInt16(XLuch + 5.0);
  if (XLuch >= XKon) {
    // A new sweep on a clean screen.
    Oshist();
    XLuch = XNach;
  }
  Zveno();
  Vivod();
}

void Stnd::Zveno() { link.Zveno(program_.mod().parameters()); }

shell::ScreenInside Stnd::screenInside() const {
  return shell::ScreenInside(*this, X0, Y0, double(X0) + kScreenWidth, double(Y0) + kScreenHeight);
}

void Stnd::timeMark() {
  const pictures::TimeMarkEnds mark = pictures::timeMarkEnds(YNul, ShY);
  const double x = screenInside().x(XLuch);
  line(x, mark.bottom, x, mark.top, design::kTimeMark);
}

// One beam's stroke at the beam position, from the previous value to the new one, held inside the
// screen's frame (the sweep's last steps reach it; an input seen on a scale it was not set for
// lies beyond it). The screen's lines end flat, so a stroke shorter than a pixel can light no
// pixel at all and a slowly changing trace would fall apart into dots; such a stroke also lights
// its end point, the way the strokes of successive steps join into one continuous trace.
void Stnd::beamStroke(float from, float to, const QColor& colour) {
  const shell::ScreenInside inside = screenInside();
  line(inside.x(XLuch), inside.y(from), inside.x(XLuch), inside.y(to), colour);
}

void Stnd::Vivod() {
  const bool markFell = link.Takt();  // counts the step; a mark also ends the impulse
  VhodTek = link.Vhod;
  VyhodTek = link.Vyhod;

  DrawWidth = 1;
  pset(screenInside().x(XLuch), YNul, design::kZeroLine);
  DrawWidth = 2;
  if (markFell) timeMark();

  VyhodTek = clippedOutput(VyhodTek, Masht);
  VyhodPr = clippedOutput(VyhodPr, Masht);

  auto traceY = [this](float value) { return single(YNul - double(Masht) * value); };
  // The input is not clipped as a value, only its stroke to the screen: an input seen on a
  // scale it was not set for (an impulse on the step scale) runs along the screen's edge.
  beamStroke(traceY(VhodPr), traceY(VhodTek), design::kInputBeam);
  beamStroke(traceY(VyhodPr), traceY(VyhodTek), design::kOutputBeam);

  VhodPr = VhodTek;
  VyhodPr = VyhodTek;
}

}  // namespace quorrel
