// The menu of works behind the first door: twelve rows, one of which opens the menu of
// extremal-regulation and microcomputer programs.
#pragma once

#include "launcher/menu.h"

namespace korvath {

class Avt2 : public Menu {
 public:
  explicit Avt2(Program& program);
  void Cmd1_Click() override;  // П У С К
  void Cmd2_Click() override;  // В О З В Р А Т: the title

  forms::Label* Label1;

  static constexpr int kOpensAvt3 = 6;
};

}  // namespace korvath
