// The laboratory contents of the phase-plane laboratory.
#pragma once

#include "labs/layout2/screens.h"

namespace derivon {

class Program;

class Sun1ogl : public layout2::LabContents {
 public:
  explicit Sun1ogl(Program& program);
};

}  // namespace derivon
