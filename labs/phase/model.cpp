#include "labs/phase/model.h"

#include <cmath>

#include "forms/numeric.h"

namespace derivon {

using forms::single;

namespace {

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
  float& u = state.Une;

  switch (in.type) {
    case kSaturation: {
      if (b == 0) {  // no variant yet: c / b has no value; the element shows 0
        u = 0;
        break;
      }
      float m = single(std::fabs(difference) * ((double(c) / b) * in.ku));
      if (m > c) m = c;
      u = single(direction * m);
      break;
    }
    case kRelayHysteresis:
      if (u > 0) {
        if (e <= -b) u = -c;
      } else if (e >= b) {
        u = c;
      }
      break;
    case kRelayZero:
      if (u > 0) {
        if (e <= single(-0.1)) u = -c;
      } else if (e >= 0) {
        u = c;
      }
      break;
    case kRelayDeadZone:
      if (single(difference) > 0) {
        u = e > b ? c : 0.0f;
      } else {
        u = e < -b ? -c : 0.0f;
      }
      break;
    case kRelayThreeHyst:
      if (u == 0) {
        if (e >= b) {
          u = c;
        } else if (e <= -b) {
          u = -c;
        }
      } else if (u > 0) {
        if (e <= single(b * 0.5)) u = 0;
      } else if (e >= single(b * -0.5)) {
        u = 0;
      }
      break;
    case kDeadZone: {
      const float a = single(std::fabs(product));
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
      if (e >= state.Epred) {
        if (single(double(b) + u) <= e) u = single(product - b);
      } else if (single(double(u) - b) >= e) {
        u = single(product + b);
      }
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
      return e0 == 0 ? c : une;
    case kRelayDeadZone:
      return (-b < e0 && e0 < b) ? 0.0f : une;
    default:
      return une;
  }
}

ElementInput Element::input(const layout2::LoopModel& loop) const {
  return {TipNE, loop.Zad, loop.Vyh, loop.Ku, zona_, uroven_};
}

float Element::output(const layout2::LoopModel& loop) {
  const ElementState next = evaluateElement(input(loop), {loop.Une, Epred});
  Epred = next.Epred;
  return next.Une;
}

float Element::preset(const layout2::LoopModel& loop) const { return presetOutput(input(loop), loop.Une); }

}  // namespace derivon
