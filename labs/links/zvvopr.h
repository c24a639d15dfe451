// The quiz of the links laboratory: six questions on lab pages 18..23, three with text answers
// and three with graphs of time responses, each answer explained once judged.
#pragma once

#include <array>

#include "shell/screens.h"

namespace quorrel {

class Program;

class ZvVopr : public shell::KontrVopr {
 public:
  explicit ZvVopr(Program& program);
  void Strankv(shell::Page page) override;
  void otveti() override;
  int rightAnswer(shell::Page page) const override;

  // Hidden stores of pictures: the twelve answer graphs and the explanation pictures 1..4
  // (Imotv[0] is the shell's Imotv0, the one that is shown).
  std::array<forms::Image*, 12> Im{};
  std::array<forms::Image*, 5> Imotv{};
};

}  // namespace quorrel
