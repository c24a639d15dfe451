// The numeric model of the phase-plane stand: the variant's element parameters, the plant (a
// first-order lag followed by a summing integrator, shared with the later relay stands) and the
// eight nonlinear elements of Derivon. Plain C++ (no Qt), so that it can be tested alone.
//
// Arithmetic: every expression is evaluated in double precision in the order written and
// rounded once when it is stored into a 32-bit float (single()); comparisons are between 32-bit
// values. A bound derived from b (b / 2, -b / 2) or the constant -0.1 is rounded to 32 bits
// before it is compared.
//
// How the stand drives it, one tick of "Работа":
//   1. element: Une (and Epred for the backlash) from the setting x = Zad, the plant output
//      y = Vyh and the gain Ku;
//   2. plant:   Proizv (the lag's output v, shown as dx/dt) and Vyh from Une.
// The setting alone evaluates the element too (setup mode: y stays 0, so the voltmeter shows
// F(Ku x)); choosing an element presets Une from the setting (presetOutput).
#pragma once

#include <cstdint>

namespace phase {

// The element parameters of a variant 1..50 (the keypad's "ввод"):
//   b = Zona   = ((v - 1) mod 5) + 1                            1, 2, 3, 4, 5, 1, ...
//   c = Uroven = 12 + 0.5 ((v - 1) mod 10) + 0.5 ((v - 1) div 10)   12 .. 18.5
float zonaOfVariant(int variant);
float urovenOfVariant(int variant);

// The plant's state and its constants (Kob 0.8 and Tob 2 on every arrival at the stand).
struct Plant {
  float Proizv = 0;  // v: the lag's output
  float Vyh = 0;     // y: the integrator's output
};

// One step of 0.005 (one tick): the lag K / (T p + 1) by explicit Euler, then the output adds
// the new lag output once, with no step factor:
//   v' = single(v + (Kob u - v) / Tob x 0.005),  y' = single(v' + y).
Plant plantStep(Plant plant, float une, float kob, float tob);

}  // namespace phase

namespace derivon {

// The element types of the list ListNE.
enum ElementType : std::int16_t {
  kSaturation = 1,        // linear with slope c / b, limited to +-c
  kRelayHysteresis = 2,   // two-position relay, switching at +-b, outputs +-c
  kRelayZero = 3,         // two-position relay switching up at 0 and down at -0.1
  kRelayDeadZone = 4,     // three-position relay with dead zone +-b
  kRelayThreeHyst = 5,    // three-position relay on at +-b, off at +-b/2
  kDeadZone = 6,          // dead zone +-b, slope 3 outside, no limit
  kDeadZoneLimited = 7,   // dead zone +-b, slope 2 outside, limited to +-c
  kBacklash = 8,          // backlash of half-width b, slope 1
};

// What the element reads on one evaluation.
struct ElementInput {
  std::int16_t type = kSaturation;  // TipNE
  float zad = 0;                    // x: the setting
  float vyh = 0;                    // y: the plant output
  float ku = 1;                     // amplifier gain
  float zona = 0;                   // b
  float uroven = 0;                 // c
};

// The element's memory: its output (the relays' state, the backlash position) and the input at
// the previous evaluation (backlash only).
struct ElementState {
  float Une = 0;
  float Epred = 0;
};

// The element input e = single((x - y) Ku).
float elementInput(const ElementInput& in);

// One evaluation of the element (Nelem). A type outside 1..8 leaves the state as it was. The
// saturation with b = 0 (before any variant is taken) gives 0 instead of dividing by zero.
ElementState evaluateElement(const ElementInput& in, ElementState state);

// The output preset when an element is chosen (VozvrNE): from the setting alone, e0 = single(x Ku),
// the plant output not used. Returns the new Une.
float presetOutput(const ElementInput& in, float une);

}  // namespace derivon
