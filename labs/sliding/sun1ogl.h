// The laboratory contents of the sliding-mode laboratory.
#pragma once

#include "labs/layout2/screens.h"

namespace malvoret {

class Program;

class Sun1ogl : public layout2::LabContents {
 public:
  explicit Sun1ogl(Program& program);
};

}  // namespace malvoret
