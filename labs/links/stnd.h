// The virtual stand of the links laboratory.
#pragma once

#include "shell/screens.h"

namespace quorrel {

class Program;

class Stnd : public shell::VirtStend {
 public:
  explicit Stnd(Program& program);
  void Stend() override;
  void Sbros() override;
  void Rabota() override;

 private:
  Program& program_;
};

}  // namespace quorrel
