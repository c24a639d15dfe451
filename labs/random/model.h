// The numeric model of the random-processes stand: a regulated rectifier feeding a load whose
// resistance is a constant, a sinusoid and a random part. A P or PI regulator (by the variant's
// parity) compares the setting Zad with the load voltage fed back through Kos and drives the
// rectifier, a first-order lag Kv / (Tv p + 1) with internal resistance Rv; switch SA (Zamk)
// opens the loop. Plain C++ (no Qt), so that it can be tested alone; the random source is
// injected (the stand plugs in the forms layer's, tests script it).
//
// Arithmetic: every expression is evaluated in double precision in the order written and
// rounded once when it is stored into a 32-bit float (single()); the step 0.01 and the
// constants 0.00785 and 0.2 are doubles.
//
// How the stand drives it, one tick of its 10 ms timer (and once at "Работа"):
//   1. beam:    XLuch += 5; offset = XLuch - XNach (taken before the wrap);
//               if XLuch >= XKon: Oshist (clears the screen, NTakt = 0), XLuch = XNach;
//   2. model:   outcome = tick(variant, offset): Rn from the offset, Reguljator, Obekt, the
//               tick count and, every 16th count, a time mark that renews the random target;
//   3. Vivod:   the zero-line point; the recording step (realisations.h) with Un and In;
//               the time mark if outcome.timeMark; the U and I strokes.
// When outcome.stop is set, a model value has passed the bound (1e15 in magnitude, or is not
// finite): the stand ends the recording with the points it has, turns its timer off and goes
// back to setup mode, keeping the screen and the model's values. Until a model reset brings
// the values back, a further tick does not move the model (outcome.advanced is false).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace jostrel {

// The parameters of a variant, module-wide (set by the keypad's "ввод", read at every tick).
struct VariantParameters {
  std::int16_t TipReg = 0;  // regulator: 0 proportional (odd variant), 1 proportional-integral
  float Kv = 0;             // rectifier gain
  float Tv = 0;             // rectifier time constant, model seconds
  float Rv = 0;             // rectifier internal resistance
  float Rn0 = 0;            // constant part of the load resistance
  float Rnsin = 0;          // amplitude of the sinusoidal part of the load resistance
};

constexpr int kVariantCount = 50;

// The parameters of variant 1..50; none outside that range (the keypad then refuses the entry).
std::optional<VariantParameters> variantParameters(int variant);

// The realisation length DlReal chosen by the selected index 0..5 of the keypad's list
// ("100" .. "600"): 100 k + 100.
constexpr int kRealisationLengthCount = 6;
std::int16_t realisationLength(int listIndex);

// A uniform random number in [0, 1); it must never return 1.
using RandomSource = std::function<float()>;

// What one tick tells the stand.
struct TickOutcome {
  bool advanced = false;  // the model made its step (false: it was already beyond the bound)
  bool timeMark = false;  // a time mark falls on this tick (the random target was renewed)
  bool stop = false;      // a model value is beyond the bound: the run must stop
};

// The rectifier, its regulator and its load: the stand's model members, named as on the stand.
struct Rectifier {
  explicit Rectifier(RandomSource source) : random(std::move(source)) {}

  RandomSource random;

  // The stand's settings, written by its controls between ticks.
  float Zad = 0;          // setting Uз, slider value / 10
  float Kos = 0.05f;      // voltage feedback coefficient
  float Kreg = 1;         // gain of the P regulator (the K list)
  float Treg = 0.1f;      // time constant of the PI regulator (the T list)
  std::int16_t Zamk = 1;  // 1 while SA closes the loop, 0 while open

  // The model's values.
  float Uy = 0;            // regulator output
  float Integ = 0;         // integral part of the PI regulator
  float Ev = 0;            // rectifier voltage before the internal resistance (the lag's state)
  float Un = 0;            // load voltage U
  float In = 0;            // load current I
  float Rn = 0;            // deterministic part of the load: constant plus sinusoid
  float Rsl = 0;           // random part of the load, filtered
  float RslZad = 0;        // target of Rsl, renewed at every time mark
  std::int16_t NTakt = 0;  // ticks since the last time mark; every clearing of the screen zeroes it

  // The stand's initial state: every value 0, Kos 0.05, SA closed, setting 0, NTakt 0. The K or T
  // setting is the stand's to set from its list.
  void initialState();

  // The model reset ("Исходное положение" and the resume after processing): Uy, Integ, Ev, Un,
  // In and NTakt 0, the setting from the slider; the random load keeps its values.
  void reset(float zad);

  // The load's deterministic part for the beam offset XLuch - XNach of this tick.
  void setLoad(const VariantParameters& variant, std::int16_t beamOffset);

  // One regulator step, from the previous tick's Un.
  void Reguljator(std::int16_t TipReg);

  // One step of the rectifier and its load: Ev, then Un with the previous tick's In, then Rsl,
  // then In through the whole load.
  void Obekt(const VariantParameters& variant);

  // Whether every model value is within the bound.
  bool withinBound() const;

  // One tick: the load, Reguljator, Obekt, then the tick count with its time mark.
  TickOutcome tick(const VariantParameters& variant, std::int16_t beamOffset);
};

}  // namespace jostrel
