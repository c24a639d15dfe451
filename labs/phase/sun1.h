// The title screen of the phase-plane laboratory.
#pragma once

#include "labs/layout2/screens.h"

namespace derivon {

class Program;

class Sun1 : public layout2::Title {
 public:
  explicit Sun1(Program& program);
};

}  // namespace derivon
