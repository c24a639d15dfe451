/*
 * Builds and runs the sliding-mode stand on the layout's loop stand. The relay is built from the
 * module's threshold and level, and it sits in the loop as its element. This screen adds the local
 * feedback element Кс with its chooser, and the switch SA. Stend draws the wires once and ends by
 * calling Isx1, which restores the loop, the scales, SA and Кс to their starting values. The
 * clicks on SA and in the Кс frame write VklSA, Zamk and Kc into the relay.
 */
#include "labs/sliding/sun1st.h"

#include "forms/numbers.h"
#include "forms/numeric.h"
#include "labs/layout2/bench_pictures.h"
#include "labs/layout2/screens.h"
#include "labs/sliding/module.h"
#include "labs/sliding/pictures.h"
#include "labs/sliding/program.h"

namespace malvoret {

using forms::single;
using forms::toInt16;
using layout2::leftOf;
using layout2::topOf;
using layout2::widthOf;

namespace {

// The strings "1" to last, for example 1..5 for last 5; empty when last is below 1.
QStringList numbered(int last) {
  QStringList items;
  for (int i = 1; i <= last; ++i) items << QString::number(i);
  return items;
}

// The base panel offers five gains and four characteristics; this laboratory's amplifier, relay
// element and plant replace the stand's usual pictures.
layout2::PanelDesign panelDesign() {
  layout2::PanelDesign d;
  d.arrows = layout2::pictArrows(0, 1440, 735, 0, 735, 720, 735);
  d.gainItems = numbered(5);
  d.elementItems = numbered(4);
  d.elementList = {120, 360, 615, 840};
  d.pictures = layout2::pictures::stand();
  d.pictures.us = pictures::us();
  d.pictures.ne = pictures::ne();
  d.pictures.object = pictures::object();
  return d;
}

}  // namespace

Sun1st::Sun1st(Program& program)
    : layout2::LoopStand(
          program,
          layout2::screenDesign(QStringLiteral("Sun1st"), layout2::kStandScale, design::kStandBack, design::kCaption),
          panelDesign()),
      relay(program.mod().Zona, program.mod().Uroven, RabRezh) {
  // The loop keeps a pointer to the member relay, which stays valid as long as this screen exists.
  loop.element = &relay;

  // The local feedback's element with its button, and the switch SA with its two looks.
  obrsv = add<forms::Image>("obrsv", 3600, 5520, pictures::obrsv());
  // Only Sa(0) is placed on the stand and takes clicks; Sa(1) and Sa(2) are hidden holders of the
  // open and closed looks, which get copied onto it.
  Sa[0] = add<forms::Image>("Sa(0)", 5760, 5880, pictures::saOpen());
  Sa[1] = add<forms::Image>("Sa(1)", 120, 6000, pictures::saOpen());
  Sa[2] = add<forms::Image>("Sa(2)", 120, 6000, pictures::saClosed());
  Sa[1]->setVisible(false);
  Sa[2]->setVisible(false);
  Sa[0]->onClick = [this] { Sa_Click(0); };
  UstKc = add<forms::Button>("UstKc", forms::Twips{3906, 6048, 495, 247}, QStringLiteral("Kc"));
  UstKc->onClick = [this] { UstKc_Click(); };

  // The Кс frame lies over the element and its button.
  FrKc = add<forms::Frame>("FrKc", forms::Twips{3631, 5400, 1095, 855}, QStringLiteral("Устан. Кс"));
  ListKc = add<forms::ListBox>("ListKc", forms::Twips{90, 160, 615, 645}, forms::FontSpec{}, FrKc);
  for (const QString& item : numbered(10)) ListKc->addItem(item);
  VozvrKc =
      add<forms::Button>("VozvrKc", forms::Twips{750, 240, 255, 495}, QStringLiteral("#"), forms::FontSpec{}, FrKc);
  VozvrKc->onClick = [this] { VozvrKc_Click(); };
  // The Кс chooser starts hidden; UstKc_Click shows it.
  for (forms::Control* c : std::initializer_list<forms::Control*>{FrKc, ListKc, VozvrKc}) c->setVisible(false);
}

void Sun1st::Stend() {
  Oscil();
  KN->setPicture(KN_pl->picture());
  // The loop: setting to the amplifier's first input, amplifier to relay, relay to plant, and the
  // plant's output x around the bench into the amplifier's second input.
  drawMainLoop({1570, -158, 3000, 1760, -190}, design::kLoop);

  // The local feedback: from the plant's derivative tap through SA and Кс into the amplifier's
  // third input.
  DrawWidth = 2;
  // The feedback wire's row, 500 twips below the element's top; from the element's left edge the
  // wire runs 1600 left and then 750 up toward the amplifier.
  const double fx = toInt16(leftOf(*obrsv)), fy = toInt16(topOf(*obrsv) + 500);
  polyline({{fx, fy}, {fx - 1600, fy}, {fx - 1600, fy - 750}, {fx - 1500, fy - 750}}, design::kLoop);
  line(toInt16(leftOf(*obrsv) + 650), fy, toInt16(leftOf(*obrsv) + 1120), fy, design::kLoop);
  // SA's right edge; from there the wire runs 640 right and 680 up toward the plant's derivative
  // tap.
  const double sx = toInt16(leftOf(*Sa[0]) + widthOf(*Sa[0]));
  polyline({{sx, fy}, {sx + 640, fy}, {sx + 640, fy - 680}}, design::kLoop);

  wireInputsForPhaseView();

  groundsAndVoltmeterLead({US, NE, object, obrsv}, design::kVoltmeterLead);

  Sa[0]->setPicture(Sa[1]->picture());
  Razv = forms::False;
  RabRezh = forms::False;
  Isx1();
  // The phase view's origin for the first tick of work.
  setSweepGeometry();
}

void Sun1st::Isx1() {
  loop.start();  // Kob 0.8, Tob 2; setting, plant and relay output 0
  Znak = forms::False;
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{FrUS, ListKU, VozvrKU, FrNE, ListNE, VozvrNE, FrKc, ListKc, VozvrKc})
    c->setVisible(false);
  PredVyh = 0;
  relay.VklSA = forms::False;
  relay.Zamk = 0;
  // The first scales of the phase view (MasX, MasY) and of the time view (MasT), from which
  // lupa_Click steps.
  MasX = 15;
  MasY = 250;
  MasT = 36;
  Sa[0]->setPicture(Sa[1]->picture());
  NTakt = 0;
  Nepr = 1;

  obrsv->refresh();
  // Кс goes back to the list's first item and is read from that item's text, as in VozvrKc_Click,
  // so "1" gives Kc 1.
  ListKc->setListIndex(0);
  relay.Kc = single(forms::leadingNumber(ListKc->item(ListKc->listIndex())));
  showKc();

  // The relay takes its characteristic from the restarted panel.
  relay.TipNE = startPanel();
  Oshist();
}

void Sun1st::showKc() { printOnDevice(toInt16(leftOf(*obrsv) + 160), toInt16(topOf(*obrsv) + 120), relay.Kc); }

void Sun1st::VozvrNE_Click() {
  relay.TipNE = takeElementChoice();
  loop.Une = relay.preset(loop);
  Voltm();
}

void Sun1st::lupa_Click() {
  if (Razv) {
    // Time view: MasT goes 36, 72, 108, and the next step reaches 144 and drops back to 36.
    MasT = toInt16(MasT + 36.0);
    if (MasT > 108) MasT = 36;
  } else {
    // Phase view: (15, 250), (30, 500) and so on up to (75, 1250); one more step gives 90 and
    // resets both.
    MasX = toInt16(MasX + 15.0);
    MasY = toInt16(MasY + 250.0);
    if (MasX > 75) {
      MasX = 15;
      MasY = 250;
    }
  }
  Oshist();
}

void Sun1st::Sa_Click(int) {
  // Each click toggles the flag; Zamk mirrors it as 1 or 0, and Sa(0) takes the matching look.
  relay.VklSA = forms::truth(!relay.VklSA);
  if (relay.VklSA) {
    Sa[0]->setPicture(Sa[2]->picture());
    relay.Zamk = 1;
  } else {
    Sa[0]->setPicture(Sa[1]->picture());
    relay.Zamk = 0;
  }
}

void Sun1st::UstKc_Click() {
  // Кс can be changed only in setup mode; while the stand works, the click does nothing.
  if (RabRezh) return;
  for (forms::Control* c : std::initializer_list<forms::Control*>{FrKc, ListKc, VozvrKc}) c->setVisible(true);
}

void Sun1st::VozvrKc_Click() {
  for (forms::Control* c : std::initializer_list<forms::Control*>{FrKc, ListKc, VozvrKc}) c->setVisible(false);
  obrsv->refresh();
  relay.Kc = single(forms::leadingNumber(ListKc->item(ListKc->listIndex())));
  showKc();
}

}  // namespace malvoret
