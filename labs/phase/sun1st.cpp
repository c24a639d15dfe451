#include "labs/phase/sun1st.h"

#include "forms/numbers.h"
#include "forms/numeric.h"
#include "labs/layout2/bench_pictures.h"
#include "labs/layout2/screens.h"
#include "labs/phase/module.h"
#include "labs/phase/program.h"

namespace derivon {

using forms::single;
using forms::toInt16;
using layout2::setShown;

namespace {

layout2::PanelDesign panelDesign() {
  layout2::PanelDesign d;
  d.arrows = layout2::pictArrows(0, 1320, 735, 0, 615, 600, 735);
  for (int i = 1; i <= 10; ++i) d.gainItems << QString::number(i);
  for (int i = 1; i <= 8; ++i) d.elementItems << QString::number(i);
  d.pictures = layout2::pictures::stand();
  return d;
}

}  // namespace

Sun1st::Sun1st(Program& program)
    : layout2::LoopStand(program,
                         layout2::screenDesign(QStringLiteral("Sun1st"), layout2::kStandScale, QColor(255, 255, 255),
                                               design::kCaption),
                         panelDesign()),
      element(program.mod().Zona, program.mod().Uroven) {
  loop.element = &element;
}

void Sun1st::Stend() {
  Oscil();
  KN->setPicture(KN_pl->picture());
  // The loop: setting to the amplifier's upper input, amplifier to element, element to plant,
  // and the plant's output x around the bench into the amplifier's lower input.
  drawMainLoop({1586, -158, 2600, 1800, -150}, design::kLoop);

  DrawWidth = 2;
  wireInputsForPhaseView();

  groundsAndVoltmeterLead({US, NE, object}, design::kVoltmeterLead);

  Razv = forms::False;
  RabRezh = forms::False;
  Isx1();
  // The phase view's origin for the first tick, and its screen with the first scale's bar.
  setSweepGeometry();
  Oshist();
}

void Sun1st::Isx1() {
  loop.start();
  Znak = forms::False;
  setShown({FrUS, ListKU, VozvrKU, FrNE, ListNE, VozvrNE}, false);
  PredVyh = 0;
  MasX = 15;
  MasY = 250;
  NTakt = 0;
  Nepr = 1;

  element.TipNE = startPanel();
}

void Sun1st::VozvrNE_Click() {
  element.TipNE = takeElementChoice();
  loop.Une = element.preset(loop);
  Voltm();
}

void Sun1st::lupa_Click() {
  if (Razv) {
    MasY = toInt16(MasY + 36.0);
    if (MasY > 108) MasY = 36;
  } else {
    MasX = toInt16(MasX + 15.0);
    MasY = toInt16(MasY + 250.0);
    if (MasX > 45) {
      MasX = 15;
      MasY = 250;
    }
  }
  Oshist();
}

void Sun1st::viewSwitched() { MasY = Razv ? 36 : 250; }

}  // namespace derivon
