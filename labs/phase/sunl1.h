// The laboratory manual of the phase-plane laboratory.
#pragma once

#include "shell/screens.h"

namespace derivon {

class Program;

class Sunl1 : public shell::LabStran {
 public:
  explicit Sunl1(Program& program);
  void Stranl(shell::Page page) override;
  void Skrit() override;
};

}  // namespace derivon
