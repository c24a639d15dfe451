// The laboratory manual of the links laboratory.
#pragma once

#include "shell/screens.h"

namespace quorrel {

class Program;

class Zvl1 : public shell::LabStran {
 public:
  explicit Zvl1(Program& program);
  void Stranl(shell::Page page) override;
  void Skrit() override;

 private:
  Program& program_;
};

}  // namespace quorrel
