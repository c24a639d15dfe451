// The title screen of the delay-system laboratory. Its ТЕОРИЯ opens the theory book at page 1:
// the program has no theory contents.
#pragma once

#include "labs/layout2/screens.h"

namespace wendolt {

class Program;

class Suz1 : public layout2::Title {
 public:
  explicit Suz1(Program& program);
};

}  // namespace wendolt
