#include "labs/random/statst.h"

#include <cmath>
#include <initializer_list>

#include "forms/numbers.h"
#include "forms/numeric.h"
#include "labs/layout2/loop_stand.h"
#include "labs/layout2/screens.h"
#include "labs/random/module.h"
#include "labs/random/pictures.h"
#include "labs/random/program.h"
#include "labs/random/statobr.h"

namespace jostrel {

using forms::single;
using forms::toInt16;
using layout2::heightOf;
using layout2::leftOf;
using layout2::topOf;
using layout2::widthOf;

namespace {

// The oscilloscope's screen in the laboratory's palette.
const layout2::ScreenLook kScreenLook{design::kScreen, design::kGrid};

// The beams' range on the screen: 250 V or A above the zero line (1250 units at 5 a volt), and
// down to the screen's lower edge, one grid row (180 units) below it.
constexpr double kTopOfBeams = 1250;
constexpr double kBottomOfBeams = -180;

// The closed-loop runs and the open-loop runs that switch SA redraws with the PI regulator,
// offsets from the setting's output (X, Y); each run a polyline.
using Run = std::initializer_list<QPointF>;
const std::initializer_list<Run> kClosedPath{
    {{0, 0}, {0, 340}, {-400, 340}, {-400, 1910}, {-250, 1910}},
    {{1020, 1910}, {1100, 1910}, {1100, 1600}},
    {{1020, 2240}, {1100, 2240}},
};
const std::initializer_list<Run> kOpenPath{
    {{0, 0}, {0, 340}, {1100, 340}, {1100, 1600}},
    {{1100, 2240}, {1100, 2400}, {1050, 2400}, {1150, 2400}},
};
// The leads into the rectifier's two inputs, which both paths share: the stand draws them with
// the closed path, and the switch leaves them in place.
const std::initializer_list<Run> kRectifierLeads{
    {{1100, 1600}, {1200, 1600}},
    {{1100, 2240}, {1100, 2040}, {1200, 2040}},
};

void drawPath(Statst& st, QPointF setting, const std::initializer_list<Run>& path, const QColor& color) {
  for (const Run& run : path) {
    QPolygonF points;
    for (const QPointF& p : run) points << setting + p;
    st.polyline(points, color);
  }
}

}  // namespace

Statst::Statst(Program& program)
    : shell::VirtStend(
          program,
          layout2::screenDesign(QStringLiteral("Statst"), layout2::kStandScale, design::kStandBack, design::kCaption),
          shell::ArrowsDesign{false,
                              {QStringLiteral("Com1"), {1468, 0, 734, 495}},
                              {QStringLiteral("Com2"), {0, 0, 734, 495}},
                              {QStringLiteral("Com3"), {734, 0, 734, 495}}}),
      model(forms::rnd),
      program_(program),
      mod_(program.mod()) {
  // The stand writes in 14-point type until a routine sets another size.
  setFontSize(14);

  Isx = add<forms::Button>("Isx", forms::Twips{2640, 0, 2055, 326}, QStringLiteral("Исходное положение"));
  Rab = add<forms::Button>("Rab", forms::Twips{2640, 353, 2055, 326}, QStringLiteral("Работа"));
  Obr = add<forms::Button>("Obr", forms::Twips{2640, 707, 2055, 326}, QStringLiteral("Обработка результатов"));
  Isx->setBackColor(design::kModeOn);
  Rab->setBackColor(design::kModeOff);
  Isx->onClick = [this] { Isx_Click(); };
  Rab->onClick = [this] { Rab_Click(); };
  Obr->onClick = [this] { Obr_Click(); };

  // Pictures, bottom first: the devices, then what lies on them.
  Zadustr = add<forms::Image>("Zadustr", 0, 840, pictures::zadustr());
  addSetpointSlider(*this, forms::Twips{120, 1560, 1695, 510});
  Osc = add<forms::Image>("Osc", 5040, 0, pictures::osc());
  zap = add<forms::Image>("zap", 8778, 2419, pictures::recordOff());
  z_otkl = add<forms::Image>("z_otkl", 8280, 2880, pictures::recordOff());
  z_vkl = add<forms::Image>("z_vkl", 8880, 2880, pictures::recordOn());
  z_otkl->setVisible(false);
  z_vkl->setVisible(false);
  zap->onClick = [this] { zap_Click(); };
  regul = add<forms::Image>("regul", 600, 3720, pictures::regul());
  for (int i = 0; i < 2; ++i) {
    Pf[i] = add<forms::Image>(QStringLiteral("Pf(%1)").arg(i), 1166, 4281, pictures::pf(i));
    Pf[i]->setVisible(false);
  }
  vipr = add<forms::Image>("vipr", 3360, 3720, pictures::vipr());
  Sa[0] = add<forms::Image>("Sa(0)", 2880, 6120);
  Sa[1] = add<forms::Image>("Sa(1)", 120, 6120, pictures::saOpen());
  Sa[2] = add<forms::Image>("Sa(2)", 120, 6120, pictures::saClosed());
  Sa[1]->setVisible(false);
  Sa[2]->setVisible(false);
  Sa[0]->onClick = [this] { Sa_Click(); };

  upr = add<forms::Button>("upr", forms::Twips{960, 5160, 1575, 375});
  upr->onClick = [this] { upr_Click(); };
  // The setting's frame lies over the regulator's whole width, so that its inputs, its outputs and
  // their label Uу are hidden whole, not cut at the frame's edges; the list and "возврат" keep
  // their places on the stand.
  Frupr = add<forms::Frame>("Frupr", forms::Twips{600, 3840, 2385, 1815}, QString());
  ListuprK = add<forms::ListBox>("ListuprK", forms::Twips{240, 480, 735, 1230}, forms::FontSpec{}, Frupr);
  ListuprT = add<forms::ListBox>("ListuprT", forms::Twips{240, 480, 735, 1230}, forms::FontSpec{}, Frupr);
  for (const char* k : {"1", "10", "20", "30", "40", "50", "75"}) ListuprK->addItem(QString::fromLatin1(k));
  for (const char* t : {"0.1c", "0.2c", "0.3c", "0.4c", "0.5c", "0.6c", "0.7c", "0.8c", "0.9c", "1c", "2c", "3c", "4c",
                        "5c", "6c", "7c", "8c", "9c", "10c"})
    ListuprT->addItem(QString::fromLatin1(t));
  vozrupr = add<forms::Button>("vozrupr", forms::Twips{1200, 840, 855, 375}, QStringLiteral("возврат"),
                               forms::FontSpec{}, Frupr);
  vozrupr->onClick = [this] { vozrupr_Click(); };
  for (forms::Control* c : std::initializer_list<forms::Control*>{Frupr, ListuprK, ListuprT, vozrupr})
    c->setVisible(false);
}

// ---- The bench ----

void Statst::groundMark(double d, const forms::Control& device) {
  XZem = toInt16(widthOf(device) + leftOf(device) - d);
  YZem = toInt16(heightOf(device) + topOf(device));
  layout2::drawGroundSymbol(*this, XZem, YZem, 100, design::kGround);
}

void Statst::Stend() {
  Oscil();

  // The wiring: the setting, regulator and rectifier in the closed loop; the feedback from SA
  // into the regulator; the oscilloscope's leads to the load's voltage and current.
  DrawWidth = 2;
  XPr = toInt16(widthOf(*Zadustr) / 2 + leftOf(*Zadustr));
  YPr = toInt16(heightOf(*Zadustr) + topOf(*Zadustr) + 20);
  const QPointF setting(XPr, YPr);
  drawPath(*this, setting, kClosedPath, design::kLoopWire);
  drawPath(*this, setting, kRectifierLeads, design::kLoopWire);
  XPr = toInt16(leftOf(*Sa[0]));
  YPr = toInt16(topOf(*Sa[0]) + 230);
  polyline({{double(XPr), double(YPr)},
            {XPr - 1350.0, double(YPr)},
            {XPr - 1350.0, YPr - 610.0},
            {XPr - 1200.0, YPr - 610.0}},
           design::kLoopWire);
  const double leadsTop = toInt16(heightOf(*Osc) + topOf(*Osc));
  XPr = toInt16(leftOf(*Osc) + 100);
  polyline({{double(XPr), leadsTop},
            {double(XPr), leadsTop + 400},
            {XPr + 1280.0, leadsTop + 400},
            {XPr + 1280.0, leadsTop + 750}},
           design::kVoltageLead);
  XPr = toInt16(leftOf(*Osc) + 280);
  polyline({{double(XPr), leadsTop},
            {double(XPr), leadsTop + 300},
            {XPr + 1175.0, leadsTop + 300},
            {XPr + 1175.0, leadsTop + 750}},
           design::kCurrentLead);

  DrawWidth = 2;
  ForeColor = design::kGround;
  groundMark(95, *Zadustr);
  groundMark(75, *regul);
  groundMark(140, *Osc);

  RabRezh = forms::False;
  if (m().Vozvr == 0) {
    Isx1();
  } else {
    Isx3();
    Isx2();
    setSweepGeometry();
  }
}

void Statst::Isx1() {
  clearTables(mod_.RealU, mod_.RealI);
  model.initialState();
  UVyv = UPred = IVyv = IPred = 0;
  recorder.initialState();
  // The variant's transfer function, and not the other one, which a stand left for processing
  // still shows.
  Pf[0]->setVisible(mod_.TipReg != 1);
  Pf[1]->setVisible(mod_.TipReg == 1);
  if (mod_.TipReg == 1) {
    upr->setCaption(QStringLiteral("Установка   Т"));
    ListuprT->setListIndex(0);
    TekstT = ListuprT->item(0);
    model.Treg = chosen(*ListuprT);
  } else {
    upr->setCaption(QStringLiteral("Установка   К"));
    ListuprK->setListIndex(0);
    model.Kreg = chosen(*ListuprK);
  }
  regulatorBox();
  SaVkl = forms::True;
  MashtU = MashtI = 5;
  model.NTakt = 0;

  Slider1->setEnabled(true);
  Slider1->setValue(0);
  setBold(false);
  ZadNapr();

  Sa[0]->setPicture(Sa[2]->picture());
  model.Zamk = 1;
  zap->setPicture(z_otkl->picture());
  Timer1.setEnabled(false);
  Oshist();
}

void Statst::Isx2() {
  model.reset(single(Slider1->value() / 10.0));
  UPred = IPred = 0;
  recorder.resetCounters();
  zap->setPicture(z_otkl->picture());
}

void Statst::Isx3() {
  ZadNapr();
  setFontSize(14);
  ForeColor = Qt::black;
  if (mod_.TipReg == 1) {
    TekstT = ListuprT->item(ListuprT->listIndex());
    model.Treg = chosen(*ListuprT);
  } else {
    model.Kreg = chosen(*ListuprK);
  }
  regulatorBox();
}

float Statst::chosen(const forms::ListBox& list) const {
  return single(forms::leadingNumber(list.item(list.listIndex())));
}

void Statst::regulatorBox() {
  const int i = mod_.TipReg == 1 ? 1 : 0;
  XUst = toInt16(leftOf(*Pf[i]) + 510);
  YUst = toInt16(topOf(*Pf[i]) - 10);
  fillBox(XUst, YUst, XUst + 310, YUst + 420, design::kPaper);
  if (i == 1) {
    CurrentX = XUst;
    CurrentY = YUst + 40;
    print(TekstT);
  } else {
    CurrentX = XUst + 50;
    CurrentY = YUst + 40;
    print(forms::plainNumber(model.Kreg));
  }
}

void Statst::ZadNapr() {
  model.Zad = single(Slider1->value() / 10.0);
  const QPoint window =
      layout2::showSettingReading(*this, *Zadustr, model.Zad, design::kIndicator, design::kIndicatorReading);
  XInd = toInt16(window.x());
  YInd = toInt16(window.y());
}

// ---- Modes ----

void Statst::showMode(bool work) {
  Rab->setBackColor(work ? design::kModeOn : design::kModeOff);
  Isx->setBackColor(work ? design::kModeOff : design::kModeOn);
}

void Statst::setSweepGeometry() {
  X0 = single(leftOf(*Osc) + 80);
  XKon = toInt16(double(X0) + 2075);
  YNul = toInt16(double(ShY) * 7 + Y0);
  XNach = toInt16(double(X0) + 2);
  XLuch = XNach;
}

void Statst::Isx_Click() {
  if (descriptionView()) return;
  RabRezh = forms::False;
  showMode(false);
  Timer1.setEnabled(false);
  Oshist();
  Isx2();
  setSweepGeometry();
}

void Statst::Rab_Click() {
  RabRezh = forms::True;
  if (descriptionView()) return;
  showMode(true);
  Timer1.setEnabled(true);
  forms::randomize();
  setSweepGeometry();
  Rabota();
}

void Statst::Sbros() {
  RabRezh = forms::False;
  showMode(false);
  for (forms::Control* c : std::initializer_list<forms::Control*>{Frupr, ListuprK, vozrupr, ListuprT, Pf[0], Pf[1]})
    c->setVisible(false);
  Timer1.setEnabled(false);
}

void Statst::stopRun() {
  Timer1.setEnabled(false);
  RabRezh = forms::False;
  showMode(false);
}

void Statst::Obr_Click() {
  m().Vozvr = 1;
  if (descriptionView()) return;
  RabRezh = forms::False;
  showMode(false);
  Timer1.setEnabled(false);
  Oshist();
  Statobr& processing = program_.statobr();
  shell::changeScreen(*this, processing, [](Statobr& s) { s.Obrrez(); });
}

// ---- Regulator and SA ----

void Statst::upr_Click() {
  if (RabRezh) return;
  vozrupr->setVisible(true);
  forms::ListBox* list = mod_.TipReg == 1 ? ListuprT : ListuprK;
  Frupr->setCaption(mod_.TipReg == 1 ? QStringLiteral("Установите  T,c") : QStringLiteral("Установите  К"));
  Frupr->setVisible(true);
  list->setVisible(true);
  list->setListIndex(0);
}

void Statst::vozrupr_Click() {
  for (forms::Control* c : std::initializer_list<forms::Control*>{Frupr, ListuprK, vozrupr}) c->setVisible(false);
  regul->refresh();
  if (mod_.TipReg == 1) {
    TekstT = ListuprT->item(ListuprT->listIndex());
    model.Treg = chosen(*ListuprT);
  } else {
    model.Kreg = chosen(*ListuprK);
  }
  setFontSize(14);
  ForeColor = Qt::black;
  regulatorBox();
}

void Statst::Sa_Click() {
  if (RabRezh) return;
  SaVkl = forms::truth(!SaVkl);
  Sa[0]->setPicture(Sa[SaVkl ? 2 : 1]->picture());
  model.Zamk = SaVkl ? 1 : 0;
  Sxema();
}

void Statst::Sxema() {
  XPr = toInt16(widthOf(*Zadustr) / 2 + leftOf(*Zadustr));
  YPr = toInt16(heightOf(*Zadustr) + topOf(*Zadustr) + 20);
  DrawWidth = 2;
  if (mod_.TipReg == 1) {
    // The path SA left is taken away first, then the path it made is drawn.
    const QPointF setting(XPr, YPr);
    drawPath(*this, setting, SaVkl ? kOpenPath : kClosedPath, design::kPaper);
    drawPath(*this, setting, SaVkl ? kClosedPath : kOpenPath, design::kLoopWire);
  }
  DrawWidth = 1;
}

// ---- Oscilloscope ----

void Statst::Oscil() {
  layout2::drawScreenFrame(*this, *Osc, X0, Y0, kScreenLook);
  Oshist();
  // The common terminal's mark under the oscilloscope.
  DrawWidth = 2;
  ForeColor = design::kGround;
  XZem = toInt16(leftOf(*Osc) + 440);
  YZem = toInt16(heightOf(*Osc) + topOf(*Osc));
  line(XZem, YZem, XZem, YZem + 150.0, design::kGround);
  line(XZem - 50.0, YZem + 150.0, XZem + 50.0, YZem + 150.0, design::kGround);
}

void Statst::Oshist() {
  layout2::clearScreenWithGrid(*this, X0, Y0, ShX, ShY, kScreenLook);
  model.NTakt = 0;
  if (recorder.Zapis) realisationNumber();
}

void Statst::realisationNumber() {
  // At the line width of the screen's clearing: a box drawn wider (the record button pressed after
  // a tick) would reach the screen's frame.
  DrawWidth = 1;
  fillBox(X0 + 10.0, Y0 + 10.0, X0 + 100.0, Y0 + 170.0, design::kRealisationBox);
  CurrentX = X0 + 10.0;
  CurrentY = Y0 + 10.0;
  setFontSize(8);
  setBold(true);
  ForeColor = design::kRealisationNumber;
  print(forms::plainNumber(recorder.NReal));
}

void Statst::zap_Click() {
  const bool on = recorder.toggle(mod_.RealU, mod_.RealI);
  zap->setPicture(on ? z_vkl->picture() : z_otkl->picture());
  if (on) realisationNumber();
}

// ---- The tick ----

void Statst::Rabota() {
  DrawWidth = 2;
  XLuch = toInt16(XLuch + 5.0);
  // The load's sinusoid takes the beam's offset before the sweep restarts.
  const std::int16_t offset = toInt16(double(XLuch) - XNach);
  if (XLuch >= XKon) {
    Oshist();
    XLuch = XNach;
  }
  const TickOutcome outcome = model.tick(mod_, offset);
  if (!outcome.advanced) {
    // Already beyond the model's range: nothing moved, nothing is drawn.
    stopRun();
    return;
  }
  Vivod(outcome);
  if (outcome.stop) stopRun();
}

float Statst::cut(float value, std::int16_t scale) const {
  const float height = single(double(scale) * value);
  if (!(height <= kTopOfBeams)) return single(forms::roundHalfEven(kTopOfBeams / scale));
  if (height < kBottomOfBeams) return single(forms::roundHalfEven(kBottomOfBeams / scale));
  return value;
}

void Statst::Vivod(const TickOutcome& tick) {
  // Every stroke held inside the screen's frame (the sweep starts on it, the beams' lower cut and
  // the time marks reach its lower edge).
  const shell::ScreenInside inside = layout2::screenInside(*this, X0, Y0);
  const double x = inside.x(XLuch);
  DrawWidth = 1;
  pset(x, YNul, design::kZeroLine);
  DrawWidth = 2;

  // The recording step: a run stopping beyond the model's range ends the recording with the
  // points it has; a complete realisation ends it by itself.
  if (recorder.Zapis) {
    if (tick.stop) {
      recorder.end();
      zap->setPicture(z_otkl->picture());
    } else if (recorder.step(model.Un, model.In, mod_.DlReal, mod_.RealU, mod_.RealI).ended) {
      zap->setPicture(z_otkl->picture());
    }
  }

  if (tick.timeMark) line(x, inside.y(YNul + double(ShY)), x, inside.y(YNul + double(ShY) - 20), design::kTimeMark);

  UVyv = cut(model.Un, MashtU);
  IVyv = cut(model.In, MashtI);
  UPred = cut(UPred, MashtU);
  IPred = cut(IPred, MashtI);
  const auto beam = [&](float from, float to, std::int16_t scale, const QColor& colour) {
    line(x, inside.y(YNul - double(scale) * from), x, inside.y(YNul - double(scale) * to), colour);
  };
  beam(UPred, UVyv, MashtU, design::kVoltageBeam);
  beam(IPred, IVyv, MashtI, design::kCurrentBeam);
  UPred = UVyv;
  IPred = IVyv;
}

}  // namespace jostrel
