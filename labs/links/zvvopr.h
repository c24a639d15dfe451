// The quiz of the links laboratory.
#pragma once

#include "shell/screens.h"

namespace quorrel {

class Program;

class ZvVopr : public shell::KontrVopr {
 public:
  explicit ZvVopr(Program& program);
  void Strankv(shell::Page page) override;
  void otveti() override;
  int rightAnswer(shell::Page page) const override;

 private:
  Program& program_;
};

}  // namespace quorrel
