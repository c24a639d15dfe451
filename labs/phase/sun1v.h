// The variant keypad of the phase-plane laboratory: "ввод" sets the element's zone and level.
#pragma once

#include "labs/layout2/screens.h"

namespace derivon {

class Program;

class Sun1v : public layout2::ElementKeypad {
 public:
  explicit Sun1v(Program& program);
};

}  // namespace derivon
