#include "labs/delay/sulst.h"

#include <initializer_list>

#include "forms/numbers.h"
#include "forms/numeric.h"
#include "labs/delay/module.h"
#include "labs/delay/pictures.h"
#include "labs/delay/program.h"
#include "labs/layout2/bench_pictures.h"
#include "labs/layout2/loop_stand.h"
#include "labs/layout2/screens.h"

namespace wendolt {

using forms::single;
using forms::toInt16;
using layout2::listValue;
using layout2::setShown;

namespace {

// One time mark a second of the model's time: 20 steps of kShag.
constexpr int kTicksPerTimeMark = 20;
// Screen units a unit of signal, and the signals the screen spans around its zero line.
constexpr double kUnitsPerVolt = 36;
constexpr float kTopOfScreen = 30;
constexpr float kBottomOfScreen = -10;

// The cyan screen under a blue grid whose lines reach the screen's frame.
const layout2::ScreenLook kScreenLook{design::kScreen, design::kGrid, 2085, 1450};

// A control's place as the stand reads it (the layout's 32-bit reading), in one.
struct Place {
  double L, T, W, H;
};
Place placeOf(const forms::Control& c) {
  return {layout2::leftOf(c), layout2::topOf(c), layout2::widthOf(c), layout2::heightOf(c)};
}

template <std::size_t N>
void fill(forms::ListBox& list, const std::array<std::string_view, N>& items) {
  for (std::string_view item : items) list.addItem(QString::fromLatin1(item.data(), qsizetype(item.size())));
}

// An output beyond the screen is drawn at its edge.
float onScreen(float y) { return y > kTopOfScreen ? kTopOfScreen : y < kBottomOfScreen ? kBottomOfScreen : y; }

}  // namespace

Sulst::Sulst(Program& program)
    : shell::VirtStend(
          program,
          layout2::screenDesign(QStringLiteral("Sulst"), layout2::kStandScale, design::kStandBack, design::kCaption),
          layout2::pictArrows(0, 1320, 735, 0, 615, 600, 735)),
      m_(program.mod()) {
  static_cast<forms::PictureBox*>(arrows.forward)->setBackColor(QColor(192, 192, 192));

  // The bench, bottom first: the devices, then what lies on them.
  Osc = add<forms::Image>("Osc", 5040, 0, pictures::osc());
  Zadustr = add<forms::Image>("Zadustr", 0, 840, pictures::zadustr());
  Reg = add<forms::Image>("Reg", 1080, 3360, pictures::reg());
  Object = add<forms::Image>("Object", 5040, 3360, pictures::object());
  SA = add<forms::Image>("SA", 4200, 5871, pictures::sa());
  Sa2 = add<forms::Image>("Sa2", 4200, 5871, pictures::sa2());
  Sa2->setVisible(false);
  SA->onClick = [this] { SA_Click(); };
  Sa2->onClick = [this] { Sa2_Click(); };
  addSweepControls(*this, {layout2::pictures::regosu(), layout2::pictures::regosv(), layout2::pictures::khPu(),
                           layout2::pictures::khPv()});
  Fr1 = add<forms::Image>("Fr1", 1440, 3840, pictures::regulatorFormula(kP));
  Fr2 = add<forms::Image>("Fr2", 1440, 3840, pictures::regulatorFormula(kPI));
  Fr3 = add<forms::Image>("Fr3", 1440, 3840, pictures::regulatorFormula(kPD));
  fr4 = add<forms::Image>("fr4", 1440, 3840, pictures::regulatorFormula(kI));
  setShown({Fr2, Fr3, fr4}, false);

  // The mode label, setup shown, and the mode switch under it.
  addModeSwitch(*this, layout2::pictures::info(), layout2::pictures::info2());

  Slider1 = add<forms::Slider>("Slider1", forms::Twips{120, 1560, 1695, 510});
  Slider1->setRange(0, 10);
  Slider1->setSteps(1, 5);
  Slider1->onClick = [this] { Slider1_Click(); };

  UstPar = add<forms::Button>("UstPar", forms::Twips{1200, 4800, 1215, 495}, QStringLiteral("Установка параметров"));
  UstW = add<forms::Button>("UstW", forms::Twips{2760, 4800, 1215, 495}, QStringLiteral("Установка W(p)"));
  UstVr = add<forms::Button>("UstVr", forms::Twips{5400, 4920, 2415, 495},
                             QStringLiteral("Установка времени запаздывания"));
  UstPar->onClick = [this] { UstPar_Click(); };
  UstW->onClick = [this] { UstW_Click(); };
  UstVr->onClick = [this] { UstVr_Click(); };

  // The regulator's parameter frame over the regulator: its caption is set when it opens.
  VvodPar = add<forms::Frame>("VvodPar", forms::Twips{1200, 3600, 2775, 1815}, QString());
  T1_T2 = add<forms::PictureBox>("T1_T2", forms::Twips{360, 360, 270, 885}, VvodPar);
  K_T = add<forms::PictureBox>("K_T", forms::Twips{2040, 360, 225, 825}, VvodPar);
  T1_T2->setPicture(pictures::t1T2());
  K_T->setPicture(pictures::kT());
  const auto oneRowList = [this](const char* name, double left, double top, double width, forms::Frame* frame) {
    return add<forms::ListBox>(QString::fromLatin1(name), forms::Twips{left, top, width, 255}, forms::FontSpec{},
                               frame);
  };
  KU = oneRowList("KU", 960, 600, 735, VvodPar);
  T1U = oneRowList("T1U", 960, 360, 735, VvodPar);
  T2U = oneRowList("T2U", 960, 960, 735, VvodPar);
  KU2 = oneRowList("KU2", 960, 360, 735, VvodPar);
  TU2 = oneRowList("TU2", 960, 960, 735, VvodPar);
  fill(*KU, kKU);
  fill(*T1U, kT1U);
  fill(*T2U, kT2U);
  fill(*KU2, kKU2);
  fill(*TU2, kTU2);
  VozvReg = add<forms::Button>("VozvReg", forms::Twips{960, 1320, 855, 375}, QStringLiteral("возврат"),
                               forms::FontSpec{}, VvodPar);
  VozvReg->onClick = [this] { VozvReg_Click(); };

  // The delay frame over the object, τ beside its caption and the unit under its list.
  Zap = add<forms::Frame>("Zap", forms::Twips{5160, 3600, 2775, 1815}, QStringLiteral("Установите"));
  b1 = add<forms::PictureBox>("b1", forms::Twips{1200, 0, 225, 210}, Zap);
  b2 = add<forms::PictureBox>("b2", forms::Twips{1320, 840, 330, 150}, Zap);
  b1->setPicture(pictures::tau());
  b2->setPicture(pictures::seconds());
  UstTz = oneRowList("UstTz", 960, 360, 975, Zap);
  fill(*UstTz, kUstTz);
  VozvTz = add<forms::Button>("VozvTz", forms::Twips{840, 1200, 1215, 375}, QStringLiteral("возврат"),
                              forms::FontSpec{}, Zap);
  VozvTz->onClick = [this] { VozvTz_Click(); };

  for (forms::PictureBox* label : {T1_T2, K_T, b1, b2}) label->setBorder(false);
  setShown({VvodPar, T1_T2, K_T, KU, T1U, T2U, KU2, TU2, VozvReg, Zap, b1, b2, UstTz, VozvTz}, false);
}

// ---- Entry and initial state ----

void Sulst::Stend() {
  model.Razomk = 0;
  Oscil();
  drawWiring();
  Isx1();
  // The sweep's geometry from the start, so that the start key or a frame's return before the
  // first mode switch finds the beam on the screen.
  setSweepGeometry();
}

void Sulst::Isx1() {
  RabRezh = forms::False;
  model.TipReg = kP;
  showRegulator();
  Nepr = 1;

  model.Zad = 0;
  ZadPr = 0;
  YPr = 0;
  model.Isx2(m_.BufZap);
  NTakt = 0;
  model.Razomk = 0;

  // The lists back at their first items; the parameters keep what they hold.
  for (forms::ListBox* list : {UstTz, KU, T1U, T2U, KU2, TU2}) list->setListIndex(0);

  Slider1->setValue(0);
  model.Zad = single(Slider1->value());
  showSetpoint();

  Vykl();
  showMode(false);
  Timer1.setEnabled(false);
}

void Sulst::Isx2() {
  model.Isx2(m_.BufZap);
  ZadPr = 0;
  YPr = 0;
}

void Sulst::drawWiring() {
  const Place Z = placeOf(*Zadustr), R = placeOf(*Reg), O = placeOf(*Object), S = placeOf(*SA), C = placeOf(*Osc);
  const QColor& wire = design::kWire;
  // An arrowhead pointing right: a stroke back to each barb from the tip.
  const auto arrowhead = [this](double x, double y) {
    polyline({{x, y}, {x - 50, y - 50}, {x, y}, {x - 50, y + 50}}, design::kWire);
  };

  DrawWidth = 5;
  // The setpoint down through the summing point and into the regulator.
  const double xs = toInt16(Z.W / 4 + Z.L + 60), ys = toInt16(Z.H + Z.T + 20);
  line(xs, ys, xs, ys + 340, wire);
  circle(xs, ys + 430, 30, design::kNode);
  polyline({{xs, ys + 530}, {xs, ys + 1230}, {xs + 210, ys + 1230}}, wire);
  arrowhead(xs + 210, ys + 1230);

  // The regulator's output into the object.
  const double xr = toInt16(R.W + R.L - 50), yr = toInt16(R.T + 650);
  line(xr, yr, xr + 430, yr, wire);
  arrowhead(xr + 430, yr);

  // The object's output through the output node.
  const double xo = toInt16(O.W + O.L - 50), yo = toInt16(O.T + 650);
  line(xo, yo, xo + 200, yo, wire);
  circle(xo + 280, yo, 30, design::kNode);
  line(xo + 360, yo, xo + 560, yo, wire);
  arrowhead(xo + 560, yo);

  // The feedback from the output node through the switch SA into the regulator's second input.
  const double xn = xo + 280;
  polyline({{xn, yo + 90}, {xn, yo + 1470}, {double(toInt16(S.W + S.L)), yo + 1470}}, wire);
  polyline({{double(toInt16(S.L)), yo + 1470}, {xn - 4250, yo + 1470}, {xn - 4250, yo + 400}, {xn - 4020, yo + 400}},
           wire);
  arrowhead(xn - 4020, yo + 400);

  // The oscilloscope's leads: socket 1 to the setpoint, socket 2 to the output node.
  DrawWidth = 2;
  const double x1 = toInt16(C.L + 100), x2 = toInt16(C.L + 210), yp = toInt16(C.H + C.T - 30);
  polyline({{x1, yp}, {x1, yp + 360}, {x1 - 2350, yp + 360}}, design::kProbe);
  polyline({{x2, yp}, {x2, yp + 360}, {x2 + 1720, yp + 360}, {x2 + 1720, yp + 1090}}, design::kProbe);

  // The devices' grounds.
  for (const Place& device : {Z, R, O})
    groundSymbol(toInt16(device.W + device.L - 50), toInt16(device.H + device.T - 100));
  groundSymbol(toInt16(C.W + C.L - 80), toInt16(C.H + C.T - 100));
}

void Sulst::groundSymbol(double x, double y) {
  DrawWidth = 2;
  layout2::drawGroundSymbol(*this, x, y, 200, design::kGround);
}

// ---- Setpoint, switch, modes ----

void Sulst::showSetpoint() {
  setBold(false);
  layout2::showSettingReading(*this, *Zadustr, model.Zad, design::kReadingBox, Qt::black);
}

void Sulst::Slider1_Click() {
  model.Zad = single(Slider1->value());
  showSetpoint();
}

void Sulst::Vykl() {
  SA->setVisible(model.Razomk == 0);
  Sa2->setVisible(model.Razomk != 0);
}

void Sulst::SA_Click() {
  model.Razomk = forms::truth(model.Razomk == 0);
  Vykl();
}

void Sulst::Sa2_Click() { SA_Click(); }

void Sulst::setSweepGeometry() {
  X0 = single(placeOf(*Osc).L + 80);
  YNul = toInt16(double(ShY) * 6 + Y0);
  XKon = toInt16(double(X0) + 2075);
  XNach = toInt16(double(X0) + 2);
  XLuch = XNach;
}

void Sulst::VibReg_Click() {
  if (descriptionView()) return;
  RabRezh = forms::truth(!RabRezh);
  if (!RabRezh) {
    showMode(false);
    Timer1.setEnabled(false);
    Oshist();
    Isx2();
  } else {
    // A run that stopped at the bound kept its trace and values in the initial mode: the new run
    // starts on a clear screen from rest, as after a return to the initial mode.
    if (model.pastBound()) {
      Oshist();
      Isx2();
    }
    // The first tick comes with the timer.
    showMode(true);
    Timer1.setEnabled(true);
  }
  setSweepGeometry();
}

// ---- Regulator and delay ----

void Sulst::showRegulator() {
  Fr1->setVisible(model.TipReg == kP);
  Fr2->setVisible(model.TipReg == kPI);
  Fr3->setVisible(model.TipReg == kPD);
  fr4->setVisible(model.TipReg == kI);
}

void Sulst::UstW_Click() {
  if (RabRezh) return;
  model.TipReg = std::int16_t(model.TipReg % 4 + 1);
  showRegulator();
}

void Sulst::UstPar_Click() {
  if (RabRezh) return;
  setShown({VvodPar, VozvReg}, true);
  // Lists of another type that are still shown stay shown.
  switch (model.TipReg) {
    case kP:
      VvodPar->setCaption(QStringLiteral("Установите   К"));
      KU->setVisible(true);
      model.K = listValue(*KU);
      break;
    case kPI:
      VvodPar->setCaption(QStringLiteral("Установите Т1 и Т2"));
      setShown({T1U, T2U, T1_T2}, true);
      model.T1 = listValue(*T1U);
      model.T2 = listValue(*T2U);
      break;
    case kPD:
      VvodPar->setCaption(QStringLiteral("Установите   K  и   T"));
      setShown({KU2, TU2, K_T}, true);
      model.K2 = listValue(*KU2);
      model.T = listValue(*TU2);
      break;
    case kI:
      VvodPar->setCaption(QStringLiteral("Установите      T"));
      TU2->setVisible(true);
      model.T = listValue(*TU2);
      break;
    default:
      break;
  }
}

void Sulst::VozvReg_Click() {
  // At work the frame stays open until the stand is back in its initial mode.
  if (RabRezh) return;
  setShown({VvodPar, VozvReg}, false);
  model.K = listValue(*KU);
  model.T = listValue(*TU2);
  model.T1 = listValue(*T1U);
  model.T2 = listValue(*T2U);
  model.K2 = listValue(*KU2);
  setShown({KU, TU2, T1U, T2U, KU2, T1_T2, K_T}, false);
  pset(layout2::screenInside(*this, X0, Y0).x(XNach), YNul, design::kSweepStartMark);
}

void Sulst::UstVr_Click() {
  if (RabRezh) return;
  setShown({Zap, VozvTz, UstTz, b1, b2}, true);
}

void Sulst::VozvTz_Click() {
  setShown({Zap, VozvTz, UstTz, b1, b2}, false);
  model.Tau = listValue(*UstTz);
}

// ---- The tick ----

void Sulst::Rabota() {
  DrawWidth = 2;
  XLuch = toInt16(XLuch + 5.0);
  if (Nepr == 1) {
    if (XLuch >= XKon) {
      Oshist();
      XLuch = XNach;
    }
  } else if (Nepr == 0) {
    if (XLuch > XKon) Timer1.setEnabled(false);  // this tick still completes
  }
  model.Regul();
  if (!descriptionView()) model.Obekt(m_.Kob, m_.Tob, m_.BufZap);
  Vivod();
  // Past the bound the run stops here, the trace pinned at the screen's edge, and the stand is back
  // in its initial mode with its trace and values kept.
  if (model.pastBound()) {
    Timer1.setEnabled(false);
    RabRezh = forms::False;
    showMode(false);
  }
}

void Sulst::Vivod() {
  // Every stroke held inside the screen's frame (the sweep starts on it).
  const shell::ScreenInside inside = layout2::screenInside(*this, X0, Y0);
  const double x = inside.x(XLuch);
  pset(x, YNul, design::kZeroLine);
  NTakt = toInt16(NTakt + 1.0);
  if (NTakt == kTicksPerTimeMark) {
    const double bottom = YNul + 2.0 * ShY;
    line(x, inside.y(bottom), x, inside.y(bottom - 20), design::kTimeMark);
    NTakt = 0;
  }
  const auto stroke = [&](float from, float to, const QColor& colour) {
    line(x, inside.y(YNul - kUnitsPerVolt * from), x, inside.y(YNul - kUnitsPerVolt * to), colour);
  };
  stroke(ZadPr, model.Zad, design::kSetpointTrace);
  ZadPr = model.Zad;
  stroke(onScreen(YPr), onScreen(model.Y), design::kOutputTrace);
  YPr = model.Y;
}

// ---- Oscilloscope ----

void Sulst::Oscil() {
  const Place C = placeOf(*Osc);
  // The screen is the picture's cyan, cleared once more so that only the stand's own grid, one
  // pixel wide, lies on it.
  layout2::drawScreenFrame(*this, *Osc, X0, Y0, kScreenLook);
  layout2::clearScreenWithGrid(*this, X0, Y0, ShX, ShY, kScreenLook);
  groundSymbol(toInt16(C.L + 324), toInt16(C.T + C.H - 30));
  resetSweepLooks(toInt16(C.L + 1131), toInt16(C.T + C.H - 247));
}

void Sulst::Oshist() {
  layout2::clearScreenWithGrid(*this, X0, Y0, ShX, ShY, kScreenLook);
  NTakt = 0;
}

}  // namespace wendolt
