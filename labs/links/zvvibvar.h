// The variant keypad of the links laboratory.
#pragma once

#include "shell/screens.h"

namespace quorrel {

class Program;

class ZvVibVar : public shell::VyborVar {
 public:
  explicit ZvVibVar(Program& program);
  void vvodvar_Click() override;

 private:
  Program& program_;
};

}  // namespace quorrel
