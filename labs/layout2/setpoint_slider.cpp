/*
 * Adds the stand's Slider1 and sends its click, and the release of the left or right arrow key, to
 * the stand's ZadNapr. Other keys and the shift state are ignored.
 */
#include "labs/layout2/setpoint_slider.h"

namespace layout2 {

void SetpointSlider::addSetpointSlider(forms::Screen& stand, const forms::Twips& place) {
  Slider1 = stand.add<forms::Slider>(QStringLiteral("Slider1"), place);
  Slider1->setRange(0, 100);
  Slider1->onClick = [this] { Slider1_Click(); };
  Slider1->onKeyUp = [this](int keyCode, int shift) { Slider1_KeyUp(keyCode, shift); };
}

void SetpointSlider::Slider1_Click() { ZadNapr(); }

void SetpointSlider::Slider1_KeyUp(int keyCode, int /*shift*/) {
  if (keyCode == 37 || keyCode == 39) ZadNapr();
}

}  // namespace layout2
