// The setpoint slider of the second-layout stands: Slider1 (0..100), whose click and left and
// right arrow keys (codes 37 and 39) ask the stand for its setting again. A stand takes it in as a
// base and supplies ZadNapr, what the setting device does with the slider's value.
#pragma once

#include "forms/screen.h"

namespace layout2 {

class SetpointSlider {
 public:
  virtual ~SetpointSlider() = default;

  // The setting device: reads Slider1 and shows the setting.
  virtual void ZadNapr() = 0;

  void Slider1_Click();
  void Slider1_KeyUp(int keyCode, int shift);

  forms::Slider* Slider1 = nullptr;

 protected:
  // Adds Slider1 at its designed place (twips); the stand calls it where the slider belongs in
  // its z-order.
  void addSetpointSlider(forms::Screen& stand, const forms::Twips& place);
};

}  // namespace layout2
