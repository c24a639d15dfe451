// The theory book of the links laboratory.
#pragma once

#include "shell/screens.h"

namespace quorrel {

class Program;

class Zvtt : public shell::TeorStran {
 public:
  explicit Zvtt(Program& program);
  void Stran(shell::Page page) override;
  void Ohist() override;

  double Otstup = 70;  // left margin of the page bodies

 private:
  Program& program_;
};

}  // namespace quorrel
