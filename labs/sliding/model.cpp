/*
 * Computes the relay's input, its new output and its preset output, using the second layout's
 * relay helpers; Relay feeds these from the loop and its stored settings.
 */
#include "labs/sliding/model.h"

#include "forms/numeric.h"

namespace malvoret {

using forms::single;

float relayInput(float zad, float vyh, float proizv, float ku, float kc, std::int16_t zamk, bool work) {
  double e = double(zad) - vyh;
  // Example: zad 1, vyh 0.5, zamk 1, kc 2, proizv 0.1 gives e = 0.5 − 2 = −1.5; with ku 2 the
  // input is −3.
  if (work) e = e - double(zamk) * kc * proizv * 10;
  return single(ku * e);
}

float relayOutput(std::int16_t type, float x, float u, float b, float c) {
  switch (type) {
    case kTwoPosition:
      return layout2::twoPositionRelay(x, u, b, -b, c);
    case kZeroSwitching:
      // Switches up at 0 and down at single(-0.1); b is not used.
      return layout2::twoPositionRelay(x, u, 0, single(-0.1), c);
    case kDeadZone:
      return layout2::deadZoneRelay(x > 0, x, b, c);
    case kThreePosition:
      return layout2::threePositionRelay(x, u, b, c);
    default:
      return u;
  }
}

float presetOutput(std::int16_t type, float p, float u, float b, float c) {
  switch (type) {
    case kTwoPosition:
    case kZeroSwitching:
      return p == 0 ? c : u;
    case kDeadZone:
      // The bounds are strict, so p equal to ±b keeps u.
      return (-b < p && p < b) ? 0.0f : u;
    default:
      return u;
  }
}

float Relay::output(const layout2::LoopModel& loop) {
  // The work flag is read through a reference on each call, so the current mode applies.
  Xnel = relayInput(loop.Zad, loop.Vyh, loop.Proizv, loop.Ku, Kc, Zamk, rabRezh_ != 0);
  return relayOutput(TipNE, Xnel, loop.Une, zona_, uroven_);
}

float Relay::preset(const layout2::LoopModel& loop) const {
  return presetOutput(TipNE, single(double(loop.Zad) * loop.Ku), loop.Une, zona_, uroven_);
}

}  // namespace malvoret
