// The title screen of the phase-plane laboratory.
#pragma once

#include "labs/phase/second_layout.h"

namespace derivon {

class Program;

class Sun1 : public phase::Title {
 public:
  explicit Sun1(Program& program);
};

}  // namespace derivon
