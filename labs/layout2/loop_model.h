// The numeric model of the loop stands of the second layout: a setting x, an amplifier of gain
// Ku, the program's element, and the plant (a first-order lag followed by a summing integrator);
// and the element parameters the keypad takes from a variant. Plain C++ (no Qt), so that it can be
// tested alone; each program plugs its own element rule into the loop.
//
// Arithmetic: every expression is evaluated in double precision in the order written and
// rounded once when it is stored into a 32-bit float (single()); comparisons are between 32-bit
// values.
//
// How the stand drives it, one tick of "Работа":
//   1. element: Une from the loop's present state, by the program's rule (Nelem);
//   2. plant:   Proizv (the lag's output v, shown as dx/dt) and Vyh from Une (Obekt); the plant
//               does not move while the stand is in description view.
// The setting alone evaluates the element too (setup mode: y stays 0, so the voltmeter shows
// F(Ku x)).
#pragma once

namespace layout2 {

// The element parameters of a variant 1..50 (the keypad's "ввод"):
//   b = Zona   = ((v - 1) mod 5) + 1                                1, 2, 3, 4, 5, 1, ...
//   c = Uroven = 12 + 0.5 ((v - 1) mod 10) + 0.5 ((v - 1) div 10)   12 .. 18.5
float zonaOfVariant(int variant);
float urovenOfVariant(int variant);

// The relay laws of the loop stands' elements, from the element's input e (rounded to 32 bits)
// and its last output u; thresholds and levels are 32-bit values, a derived bound (-b, b / 2 as
// b x 0.5) rounded to 32 bits before it is compared.
// Two-position relay: while u > 0 it switches to -c at e <= off; otherwise (0 included) to +c
// at e >= on; between, u stays.
float twoPositionRelay(float e, float u, float on, float off, float c);
// Three-position relay with a dead zone +-b: +c beyond +b, -c beyond -b, else 0, on the side
// that `positive` names (the input's sign as the element reads it).
float deadZoneRelay(bool positive, float e, float b, float c);
// Three-position relay with hysteresis: from 0 on at e >= b (+c) or e <= -b (-c); from +c off
// at e <= b / 2, from -c off at e >= -b / 2.
float threePositionRelay(float e, float u, float b, float c);

// The plant's state.
struct Plant {
  float Proizv = 0;  // v: the lag's output
  float Vyh = 0;     // y: the integrator's output
};

// One step of 0.005 (one tick): the lag K / (T p + 1) by explicit Euler, then the output adds
// the new lag output once, with no step factor:
//   v' = single(v + (Kob u - v) / Tob x 0.005),  y' = single(v' + y).
Plant plantStep(Plant plant, float une, float kob, float tob);

struct LoopModel;

// A program's element: how it turns the loop's present state (setting, plant output and
// derivative, gain, its own last output) into its new output. A rule keeps whatever else it
// needs as its own members: its type, its parameters, an earlier input; a relay with a local
// feedback of the plant's derivative keeps the feedback's coefficient and switch (and reads the
// stand's mode through a reference) and takes Proizv from the loop.
class ElementRule {
 public:
  virtual ~ElementRule() = default;
  // The element's output for the loop's present state.
  virtual float output(const LoopModel& loop) = 0;
  // The model reset: the rule forgets what it kept of earlier evaluations (the output itself,
  // which the loop holds, is kept).
  virtual void forget() {}
};

struct LoopModel {
  float Zad = 0;                   // x: the setting, volts
  float Ku = 0;                    // amplifier gain
  float Une = 0;                   // u: the element's output, its memory between ticks
  float Proizv = 0;                // v: the plant's lag output, dx/dt
  float Vyh = 0;                   // y: the plant's output x
  float Kob = 0;                   // plant gain
  float Tob = 0;                   // plant time constant
  ElementRule* element = nullptr;  // the program's rule; without one the output stays

  // The initial state of every arrival at the stand: Kob 0.8 and Tob 2; setting, output and
  // plant 0; the rule forgets its past.
  void start();
  // The element's new output (Nelem's model part).
  void Nelem();
  // One plant step from the present output (Obekt's model part).
  void Obekt();
  // One tick: the element, then the plant unless the stand is only described.
  void tick(bool plantInert);
  // The model reset: plant 0, the rule forgets its past, the output is kept.
  void Isx2();
};

}  // namespace layout2
