// The numeric model of the links stand: eleven typical dynamic links stepped by explicit Euler,
// with the generator's impulse gate and the pure delay counted in time marks.
// Plain C++ (no Qt), so that it can be tested alone.
//
// Arithmetic: every expression is evaluated in double precision in the order written and every
// store into a member rounds to a 32-bit float; a later formula uses the rounded value.
//
// How the stand drives it (Stnd owns the panel, the beam and the plotting; the model owns what the
// link and its timing read):
//
//   "Работа":    Vhod = Napr; Impuls = 1 when ImpVkl is True; NTakt = 0.
//   step button: ImpVkl = False, Impuls = 0.        impulse button: ImpVkl toggled, Impuls = 1 or 0.
//   link switch: TipZv = next type (no reset, the link continues from the values the last one left).
//   amplitude:   Napr = slider value / divisor x output factor (the delayed impulse reads it live).
//   resets:      Isx2() for the initial state and "Исходное положение"; every clearing of the
//                oscilloscope screen (Oshist, also at the sweep's wrap) sets NTakt = 0.
//
//   Rabota, one tick while the sweep runs:
//     1. advance the beam; at the right edge clear the screen (NTakt = 0) and restart the sweep;
//     2. Zveno(parameters)       one model step, leaves the new Vyhod (and may zero Vhod);
//     3. Vivod: mark = Takt()    counts the step; true when a time mark falls on it (draw the mark);
//               plot Vhod and clippedOutput(Vyhod, Masht) as strokes from the previous values.
//
// A time mark falls every 20 steps, one unit of model time, so that the marks read time constants
// and delays as the variant gives them. With this order the impulse lasts through the step on
// which the first time mark falls (20 steps, one unit), and a delay of Tau marks shows the input
// again on step 20 * Tau + 1 after "Пуск".
#pragma once

#include <cstdint>

namespace quorrel {

// The six link parameters of a variant (all 0 until a variant is accepted).
struct LinkParameters {
  float K = 0;    // gain
  float T = 0;    // time constant
  float T1 = 0;   // coefficient of p of the second-order aperiodic link
  float T2 = 0;   // T2 squared is its coefficient of p squared
  float Ksi = 0;  // damping ratio of the oscillatory link
  float Tau = 0;  // pure delay, in time marks
};

// Link types, in the order of the manual's list and of the transfer-function pictures.
enum LinkType : std::int16_t {
  Inertialess = 0,           // K
  FirstOrderAperiodic = 1,   // K/(1+Tp)
  SecondOrderAperiodic = 2,  // K/(1+T1p+T2²p²)
  Oscillatory = 3,           // K/(1+2ξTp+T²p²)
  Conservative = 4,          // K/(1+T²p²)
  Integrating = 5,           // K/p
  IntegratingWithLag = 6,    // K/(p(1+Tp))
  Isodromic = 7,             // K(1+Tp)/p
  IdealDifferentiating = 8,  // Kp
  RealDifferentiating = 9,   // Kp/(1+Tp)
  PureDelay = 10,            // e^(−τp)
};

constexpr double kShag = 0.05;                  // model time per step
constexpr std::int16_t kStepsPerTimeMark = 20;  // steps between time marks: one unit of model time
constexpr std::int16_t kMaxTimeMarks = 5000;    // bound of the time-mark count

struct Model {
  std::int16_t TipZv = 0;   // link type 0..10; other values leave the state unchanged
  float Vhod = 0;           // input u
  float Vyhod = 0;          // output y
  float Sost2 = 0;          // second state x (rate, integral part or differentiator memory)
  std::int16_t ImpVkl = 0;  // impulse button on (truth value, True = -1)
  std::int16_t Impuls = 0;  // 1 while the impulse lasts
  float Napr = 0;           // generator amplitude set on the panel
  std::int16_t NTakt = 0;   // steps since the last time mark or clearing
  std::int16_t NMetok = 0;  // time marks since the reset, 0..kMaxTimeMarks

  // One step of the selected link: the impulse gate, then the link's update.
  void Zveno(const LinkParameters& p);

  // Counts the step just computed. On every 20th step a time mark falls: NTakt restarts, the
  // impulse ends and NMetok grows; it stops at kMaxTimeMarks rather than wrapping to 0, so a delayed
  // link keeps its output however long the stand runs. Returns whether a mark fell.
  bool Takt();

  // Model part of the stand's reset: output, states, input and both counts to 0.
  void Isx2();
};

// The output as the oscilloscope plots it: clipped to 1240 / Masht above and -710 / Masht below
// (bounds rounded to 32-bit floats), so the trace stays inside the screen. Masht is 90 or 9.
float clippedOutput(float output, std::int16_t masht);

}  // namespace quorrel
