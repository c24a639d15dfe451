// The laboratory contents of the phase-plane laboratory.
#pragma once

#include "labs/phase/second_layout.h"

namespace derivon {

class Program;

class Sun1ogl : public phase::LabContents {
 public:
  explicit Sun1ogl(Program& program);
};

}  // namespace derivon
