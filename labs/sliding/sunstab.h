// The title screen of the sliding-mode laboratory.
#pragma once

#include "labs/layout2/screens.h"

namespace malvoret {

class Program;

class Sunstab : public layout2::Title {
 public:
  explicit Sunstab(Program& program);
};

}  // namespace malvoret
