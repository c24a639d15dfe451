// The theory contents of the phase-plane laboratory.
#pragma once

#include "labs/layout2/screens.h"

namespace derivon {

class Program;

class Suntogl : public layout2::TheoryContents {
 public:
  explicit Suntogl(Program& program);
  forms::Label* Label1;  // the topic
  forms::Label* Label2;  // "О г л а в л е н и е"
};

}  // namespace derivon
