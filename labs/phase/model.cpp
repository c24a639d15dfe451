/*
 * Computes the output Une of the stand's nonlinear element from the setting, the plant output and
 * the gain, in double arithmetic rounded to 32-bit floats on each store. evaluateElement applies
 * one type's rule to a copy of the state and returns it. presetOutput gives the output used when a
 * type is chosen. Element connects both to the loop: it reads b and c through references at each
 * call and keeps Epred between calls.
 */
#include "labs/phase/model.h"

#include <cmath>

#include "forms/numeric.h"

namespace derivon {

using forms::single;

namespace {

// Zero maps to 0, so when the setting equals the output, the saturation and dead-zone rules give
// an output of 0.
double sign(double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; }

}  // namespace

float elementInput(const ElementInput& in) { return single((double(in.zad) - in.vyh) * in.ku); }

ElementState evaluateElement(const ElementInput& in, ElementState state) {
  const float b = in.zona;
  const float c = in.uroven;
  const double difference = double(in.zad) - in.vyh;  // x - y, unrounded
  const double product = difference * in.ku;          // (x - y) Ku, unrounded
  const float e = single(product);
  const double direction = sign(single(difference));
  // u aliases the state copy, so each case writes the returned output directly; the default case
  // returns the state unchanged.
  float& u = state.Une;

  switch (in.type) {
    case kSaturation: {
      if (b == 0) {  // no variant yet: c / b has no value; the element shows 0
        u = 0;
        break;
      }
      // The slope is c / b times Ku on |x - y|, capped at c. With b = 2, c = 4, Ku = 1 and x - y =
      // -3, m = 6 is cut to 4 and u = -4.
      float m = single(std::fabs(difference) * ((double(c) / b) * in.ku));
      if (m > c) m = c;
      u = single(direction * m);
      break;
    }
    case kRelayHysteresis:
      u = layout2::twoPositionRelay(e, u, b, -b, c);
      break;
    case kRelayZero:
      u = layout2::twoPositionRelay(e, u, 0, single(-0.1), c);
      break;
    case kRelayDeadZone:
      u = layout2::deadZoneRelay(single(difference) > 0, e, b, c);
      break;
    case kRelayThreeHyst:
      u = layout2::threePositionRelay(e, u, b, c);
      break;
    case kDeadZone: {
      const float a = single(std::fabs(product));
      // With b = 1 and a product of 2.5, u = (2.5 - 1) * 3 = 4.5; a |product| below b gives 0.
      u = a < b ? 0.0f : single((std::fabs(product) - b) * 3 * direction);
      break;
    }
    case kDeadZoneLimited: {
      const float a = single(std::fabs(product));
      if (a < b) {
        u = 0;
      } else {
        float m = single((std::fabs(product) - b) * 2);
        if (m > c) m = c;
        u = single(direction * m);
      }
      break;
    }
    case kBacklash:
      // The output follows e shifted by b only once e reaches u + b while rising, or u - b while
      // falling; in between, u holds.
      if (e >= state.Epred) {
        if (single(double(b) + u) <= e) u = single(product - b);
      } else if (single(double(u) - b) >= e) {
        u = single(product + b);
      }
      // The input is stored after every backlash evaluation, so the next call compares against it.
      state.Epred = e;
      break;
    default:
      break;
  }
  return state;
}

float presetOutput(const ElementInput& in, float une) {
  const float b = in.zona;
  const float c = in.uroven;
  const float e0 = single(double(in.zad) * in.ku);
  switch (in.type) {
    case kSaturation: {
      if (b == 0) return 0;  // as in evaluateElement
      float m = single(std::fabs(double(in.zad)) * ((double(c) / b) * in.ku));
      if (m > c) m = c;
      return single(sign(in.zad) * m);
    }
    case kRelayHysteresis:
    case kRelayZero:
      // The relays start at +c when the preset input is exactly zero; otherwise they keep their
      // present output.
      return e0 == 0 ? c : une;
    case kRelayDeadZone:
      // Inside the dead zone the preset is 0; outside it, une is kept.
      return (-b < e0 && e0 < b) ? 0.0f : une;
    default:
      return une;
  }
}

ElementInput Element::input(const layout2::LoopModel& loop) const {
  return {TipNE, loop.Zad, loop.Vyh, loop.Ku, zona_, uroven_};
}

float Element::output(const layout2::LoopModel& loop) {
  // Une comes from the loop and Epred from this element; only Epred is written back, and the new
  // Une goes to the caller.
  const ElementState next = evaluateElement(input(loop), {loop.Une, Epred});
  Epred = next.Epred;
  return next.Une;
}

float Element::preset(const layout2::LoopModel& loop) const { return presetOutput(input(loop), loop.Une); }

}  // namespace derivon
