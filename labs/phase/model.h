// The numeric model of the phase-plane stand: the eight nonlinear elements of Derivon, the rule
// it plugs into the second layout's loop (labs/layout2/loop_model.h). Plain C++ (no Qt), so that
// it can be tested alone.
//
// Arithmetic: every expression is evaluated in double precision in the order written and
// rounded once when it is stored into a 32-bit float (single()); comparisons are between 32-bit
// values. A bound derived from b (b / 2, -b / 2) or the constant -0.1 is rounded to 32 bits
// before it is compared.
//
// The element reads the setting x = Zad, the plant output y = Vyh and the gain Ku of the loop and
// gives Une; the backlash keeps its previous input Epred. Choosing an element presets Une from
// the setting (presetOutput).
#pragma once

#include <cstdint>

#include "labs/layout2/loop_model.h"

namespace derivon {

// The element types of the list ListNE.
enum ElementType : std::int16_t {
  kSaturation = 1,       // linear with slope c / b, limited to +-c
  kRelayHysteresis = 2,  // two-position relay, switching at +-b, outputs +-c
  kRelayZero = 3,        // two-position relay switching up at 0 and down at -0.1
  kRelayDeadZone = 4,    // three-position relay with dead zone +-b
  kRelayThreeHyst = 5,   // three-position relay on at +-b, off at +-b/2
  kDeadZone = 6,         // dead zone +-b, slope 3 outside, no limit
  kDeadZoneLimited = 7,  // dead zone +-b, slope 2 outside, limited to +-c
  kBacklash = 8,         // backlash of half-width b, slope 1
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

// Derivon's element in the loop: the type chosen on the panel, the variant's b and c (the
// program's module, read at each evaluation) and the backlash's memory.
class Element : public layout2::ElementRule {
 public:
  Element(const float& zona, const float& uroven) : zona_(zona), uroven_(uroven) {}

  float output(const layout2::LoopModel& loop) override;
  void forget() override { Epred = 0; }
  // The output preset when this type is chosen (VozvrNE).
  float preset(const layout2::LoopModel& loop) const;

  std::int16_t TipNE = 0;  // element type 1..8
  float Epred = 0;         // element input at the previous evaluation (backlash)

 private:
  ElementInput input(const layout2::LoopModel& loop) const;
  const float& zona_;
  const float& uroven_;
};

}  // namespace derivon
