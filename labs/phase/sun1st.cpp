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
  XPr = toInt16(leftOf(*Zadustr) + widthOf(*Zadustr) / 2);
  YPr = toInt16(topOf(*Zadustr) + heightOf(*Zadustr) + 20);
  const double X = XPr, Y = YPr;
  KN->setPicture(KN_pl->picture());

  // The loop: setting to the amplifier's upper input, amplifier to element, element to plant,
  // and the plant's output x around the bench into the amplifier's lower input.
  DrawWidth = 3;
  polyline({{X, Y}, {X, Y + 340}, {X - 400, Y + 340}, {X - 400, Y + 1586}, {X - 158, Y + 1586}}, design::kLoop);
  line(X + 670, Y + 1586, X + 1250, Y + 1586, design::kLoop);
  line(X + 2060, Y + 1586, X + 2640, Y + 1586, design::kLoop);
  polyline({{X + 4085, Y + 1578},
            {X + 4250, Y + 1578},
            {X + 4250, Y + 2600},
            {X - 400, Y + 2600},
            {X - 400, Y + 1800},
            {X - 150, Y + 1800}},
           design::kLoop);

  DrawWidth = 2;
  wireInputsForPhaseView();

  ForeColor = Qt::black;
  groundSymbol(toInt16(leftOf(*Zadustr) + widthOf(*Zadustr) - 95), toInt16(topOf(*Zadustr) + heightOf(*Zadustr)), 100);
  for (const forms::Image* device : {US, NE, object}) groundUnder(*device, 75);
  groundUnder(*Osc, 140);
  groundSymbol(toInt16(leftOf(*Volt) + 146), toInt16(topOf(*Volt) + 550), 150);

  // The voltmeter's second terminal to the element's output.
  const double vx = toInt16(leftOf(*Volt) + widthOf(*Volt) - 170);
  const double gy = YZaz;
  polyline({{vx, gy}, {vx, gy + 150}, {vx + 1000, gy + 150}, {vx + 1000, gy + 790}, {vx + 900, gy + 790}},
           design::kVoltmeterLead);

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
  for (forms::Control* c : std::initializer_list<forms::Control*>{FrUS, ListKU, VozvrKU, FrNE, ListNE, VozvrNE})
    c->setVisible(false);
  PredVyh = 0;
  MasX = 15;
  MasY = 250;
  NTakt = 0;
  Nepr = 1;

  US->refresh();
  ListKU->setListIndex(0);
  XKu = toInt16(leftOf(*US) + 355);
  YKu = toInt16(topOf(*US) + 384);
  loop.Ku = single(forms::leadingNumber(ListKU->item(ListKU->listIndex())));
  printOnDevice(XKu, YKu - 20, loop.Ku);

  NE->refresh();
  ListNE->setListIndex(0);
  XTip = toInt16(leftOf(*NE) + 450);
  YTip = toInt16(topOf(*NE) + 410);
  element.TipNE = toInt16(forms::leadingNumber(ListNE->item(ListNE->listIndex())));
  printOnDevice(XTip, YTip - 20, element.TipNE);

  Slider1->setValue(0);
  loop.Zad = single(Slider1->value());
  showSetting();

  showMode(false);
  Timer1.setEnabled(false);
  XVolt = toInt16(leftOf(*Volt) + 60);
  YVolt = toInt16(topOf(*Volt) + 130);
  Voltm();
}

void Sun1st::VozvrNE_Click() {
  for (forms::Control* c : std::initializer_list<forms::Control*>{FrNE, ListNE, VozvrNE}) c->setVisible(false);
  NE->refresh();
  XTip = toInt16(leftOf(*NE) + 450);
  YTip = toInt16(topOf(*NE) + 410);
  element.TipNE = toInt16(forms::leadingNumber(ListNE->item(ListNE->listIndex())));
  printOnDevice(XTip - 6, YTip - 20, element.TipNE);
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
