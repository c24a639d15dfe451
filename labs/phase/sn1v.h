// The quiz of the phase-plane laboratory: five questions on lab pages 22 to 26.
#pragma once

#include "labs/phase/second_layout.h"

namespace derivon {

class Program;

class Sn1v : public phase::Quiz {
 public:
  explicit Sn1v(Program& program);
  void Strankv(shell::Page page) override;
  void otveti() override;
  int rightAnswer(shell::Page page) const override;
};

}  // namespace derivon
