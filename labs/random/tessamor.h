// The title screen of the random-processes laboratory.
#pragma once

#include "labs/layout2/screens.h"

namespace jostrel {

class Program;

class Tessamor : public layout2::Title {
 public:
  explicit Tessamor(Program& program);
};

}  // namespace jostrel
