// The variant keypad of the sliding-mode laboratory: "ввод" sets the relay's threshold and level.
#pragma once

#include "labs/layout2/screens.h"

namespace malvoret {

class Program;

class Sun1v : public layout2::ElementKeypad {
 public:
  explicit Sun1v(Program& program);
};

}  // namespace malvoret
