// The variant keypad of the phase-plane laboratory: "ввод" sets the element's zone and level.
#pragma once

#include "labs/phase/second_layout.h"

namespace derivon {

class Program;

class Sun1v : public phase::ElementKeypad {
 public:
  explicit Sun1v(Program& program);
};

}  // namespace derivon
