// The stand of the delay-system laboratory (lab page 4 in description view, 20 at work).
// Its arrows leave the stand as it is: the work timer keeps the model running while the stand is
// hidden, until the stand is entered again (every entry resets it).
#pragma once

#include "shell/screens.h"

namespace wendolt {

class Program;

class Sulst : public shell::VirtStend {
 public:
  explicit Sulst(Program& program);

  void Stend() override;
  // Leaving by an arrow changes nothing: the timer and the model go on.
  void Sbros() override {}
  void Rabota() override;
};

}  // namespace wendolt
