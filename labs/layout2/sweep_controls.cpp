/*
 * Wires a stand's oscilloscope sweep controls. Regim and KH_P are visible images that act as
 * buttons by showing pictures copied from hidden images, and the lamps are painted straight onto
 * the stand. addSweepControls must run first, because every other method uses stand_ and the image
 * pointers. Regim finds its state by comparing pictures and sets Nepr. KH_P shows its pressed
 * look, starts Timer2 and the stand's model, and Timer2's tick releases it.
 */
#include "labs/layout2/sweep_controls.h"

namespace layout2 {

namespace {
const QColor kLampOn(255, 0, 0);
const QColor kLampOff(180, 180, 180);
}  // namespace

void SweepControls::addSweepControls(forms::Screen& stand, const SweepLooks& looks) {
  stand_ = &stand;
  // The hidden images serve only as stores of the looks that Regim and KH_P copy.
  auto hidden = [&stand](const char* name, double left, double top, const QImage& picture) {
    forms::Image* image = stand.add<forms::Image>(QString::fromLatin1(name), left, top, picture);
    image->setVisible(false);
    return image;
  };
  Regosv = hidden("Regosv", 7080, 2760, looks.regosv);
  Regosu = hidden("Regosu", 6390, 2760, looks.regosu);
  Regim = stand.add<forms::Image>(QStringLiteral("Regim"), 6390, 2365, looks.regosv);
  KH_PV = hidden("KH_PV", 7920, 2760, looks.khPv);
  KH_PU = hidden("KH_PU", 8160, 2760, looks.khPu);
  KH_P = stand.add<forms::Image>(QStringLiteral("KH_P"), 8039, 2495, looks.khPv);
  Regim->onClick = [this] { Regim_Click(); };
  KH_P->onClick = [this] { KH_P_Click(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
}

void SweepControls::resetSweepLooks(std::int16_t lampX, std::int16_t lampY) {
  Regim->setPicture(Regosv->picture());
  KH_P->setPicture(KH_PV->picture());
  XSvet = lampX;
  YSvet = lampY;
  drawLamps(kLampOn, kLampOff);
}

void SweepControls::drawLamps(const QColor& upper, const QColor& lower) {
  // Always at the width the oscilloscope's frame draws them with, which fills their sockets: a
  // lamp drawn narrower would leave a column of its old colour.
  const int width = stand_->DrawWidth;
  stand_->DrawWidth = 2;
  // Each lamp is 30 units wide. With YSvet 100, the upper lamp spans y 100 to 120 and the lower
  // one 231 to 250.
  stand_->fillBox(XSvet, YSvet, XSvet + 30, YSvet + 20, upper);
  stand_->fillBox(XSvet, YSvet + 131, XSvet + 30, YSvet + 150, lower);
  stand_->DrawWidth = width;
}

void SweepControls::Regim_Click() {
  // The state is read from the picture shown, so Regim must hold one of the two stored looks;
  // resetSweepLooks and addSweepControls both give it Regosv's look.
  if (Regim->picture() == Regosv->picture()) {
    Regim->setPicture(Regosu->picture());
    drawLamps(kLampOff, kLampOn);
    Nepr = 0;
  } else {
    Regim->setPicture(Regosv->picture());
    drawLamps(kLampOn, kLampOff);
    Nepr = 1;
  }
}

void SweepControls::KH_P_Click() {
  if (sweepInert()) return;
  KH_P->setPicture(KH_PU->picture());
  Timer2.setEnabled(true);
  clearOscilloscope();
  restartSweep();
  modelTimer().setEnabled(true);
}

void SweepControls::Timer2_Timer() {
  KH_P->setPicture(KH_PV->picture());
  Timer2.setEnabled(false);
}

}  // namespace layout2
