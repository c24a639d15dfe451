// The theory book of the phase-plane laboratory.
#pragma once

#include "shell/screens.h"

namespace derivon {

class Program;

class Sunt1 : public shell::TeorStran {
 public:
  explicit Sunt1(Program& program);
  void Stran(shell::Page page) override;
  void Ohist() override;
};

}  // namespace derivon
