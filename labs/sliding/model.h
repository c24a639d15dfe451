// The numeric model of the sliding-mode stand: the relay element of Malvoret, with its input
// formed from the setting, the plant's output and, while the switch SA is closed and the stand is
// at work, the plant's derivative through the coefficient Kc. It is the rule Malvoret plugs into
// the second layout's loop (labs/layout2/loop_model.h). Plain C++ (no Qt), so that it can be
// tested alone.
//
// Arithmetic: every expression is evaluated in double precision in the order written and
// rounded once when it is stored into a 32-bit float (single()); comparisons are between 32-bit
// values. A bound derived from b (-b, b / 2 as b x 0.5) or the constant -0.1 is rounded to 32
// bits before it is compared.
#pragma once

#include <cstdint>

#include "labs/layout2/loop_model.h"

namespace malvoret {

// The relay characteristics of the list ListNE.
enum RelayType : std::int16_t {
  kTwoPosition = 1,    // two-position relay switching at +-b, outputs +-c
  kZeroSwitching = 2,  // two-position relay switching up at 0 and down at -0.1
  kDeadZone = 3,       // three-position relay with a dead zone +-b
  kThreePosition = 4,  // three-position relay on at +-b, off at +-b/2
};

// The relay's input Xnel = single(Ku (x - y - Zamk Kc v 10)); the feedback term only while the
// stand is at work (`work`), whatever SA shows in setup mode.
float relayInput(float zad, float vyh, float proizv, float ku, float kc, std::int16_t zamk, bool work);

// The relay's new output from its input x and its last output u; a type outside 1..4 keeps u.
float relayOutput(std::int16_t type, float x, float u, float b, float c);

// The output preset when a characteristic is chosen (VozvrNE), from p = single(x Ku): the
// two-position relays go to c when p is exactly 0, the dead zone to 0 when -b < p < b; otherwise,
// and for the three-position relay with hysteresis, the output keeps its value.
float presetOutput(std::int16_t type, float p, float u, float b, float c);

// Malvoret's relay in the loop: the characteristic chosen on the panel, the variant's b and c
// (the program's module), the local feedback's coefficient and switch, and the stand's work flag
// (read at each evaluation).
class Relay : public layout2::ElementRule {
 public:
  Relay(const float& zona, const float& uroven, const std::int16_t& rabRezh)
      : zona_(zona), uroven_(uroven), rabRezh_(rabRezh) {}

  // Forms Xnel from the loop's present state and gives the relay's output.
  float output(const layout2::LoopModel& loop) override;
  // The output preset when this characteristic is chosen (VozvrNE).
  float preset(const layout2::LoopModel& loop) const;

  std::int16_t TipNE = 0;  // relay characteristic 1..4
  float Kc = 0;            // the derivative feedback's coefficient, 1..10
  std::int16_t VklSA = 0;  // SA closed (True) or open
  std::int16_t Zamk = 0;   // 1 while SA is closed, 0 while open: the feedback term's factor
  float Xnel = 0;          // the relay's input at the last evaluation

 private:
  const float& zona_;
  const float& uroven_;
  const std::int16_t& rabRezh_;
};

}  // namespace malvoret
