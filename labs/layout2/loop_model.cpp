/*
 * Implements the loop model's arithmetic: the element parameters a variant gives, the three relay
 * laws, one Euler step of the plant, and the LoopModel methods that carry the element's output
 * into the plant each tick and reset the state.
 */
#include "labs/layout2/loop_model.h"

#include "forms/numeric.h"

namespace layout2 {

using forms::single;

float zonaOfVariant(int variant) { return single((variant - 1) % 5 + 1); }

float urovenOfVariant(int variant) {
  const int k = variant - 1;
  // Variant 23 gives k = 22, so 12 + 0.5 × 2 + 0.5 × 2 = 14.
  return single(12 + 0.5 * (k % 10) + 0.5 * (k / 10));
}

float twoPositionRelay(float e, float u, float on, float off, float c) {
  if (u > 0) return e <= off ? -c : u;
  return e >= on ? c : u;
}

float deadZoneRelay(bool positive, float e, float b, float c) {
  if (positive) return e > b ? c : 0.0f;
  return e < -b ? -c : 0.0f;
}

float threePositionRelay(float e, float u, float b, float c) {
  if (u == 0) {
    if (e >= b) return c;
    if (e <= -b) return -c;
    return u;
  }
  // The off thresholds are half of b, which gives the hysteresis. With b = 4, the relay switches
  // on at e >= 4 but only switches off again once e <= 2.
  if (u > 0) return e <= single(b * 0.5) ? 0.0f : u;
  return e >= single(b * -0.5) ? 0.0f : u;
}

Plant plantStep(Plant plant, float une, float kob, float tob) {
  const double step = 0.005;
  Plant next;
  next.Proizv = single(plant.Proizv + (double(kob) * une - plant.Proizv) / tob * step);
  next.Vyh = single(double(next.Proizv) + plant.Vyh);
  return next;
}

void LoopModel::start() {
  Kob = 0.8f;
  Tob = 2;
  Zad = Une = Proizv = Vyh = 0;
  if (element) element->forget();
}

void LoopModel::Nelem() {
  if (element) Une = element->output(*this);
}

void LoopModel::Obekt() {
  const Plant next = plantStep({Proizv, Vyh}, Une, Kob, Tob);
  Proizv = next.Proizv;
  Vyh = next.Vyh;
}

void LoopModel::tick(bool plantInert) {
  Nelem();
  if (!plantInert) Obekt();
}

void LoopModel::Isx2() {
  Vyh = 0;
  Proizv = 0;
  if (element) element->forget();
}

}  // namespace layout2
