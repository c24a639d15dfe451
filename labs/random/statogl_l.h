// The laboratory contents of the random-processes laboratory.
#pragma once

#include "labs/layout2/screens.h"

namespace jostrel {

class Program;

class Statogl_l : public layout2::LabContents {
 public:
  explicit Statogl_l(Program& program);
};

}  // namespace jostrel
