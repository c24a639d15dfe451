// The menu of electric-drive and sensor programs behind the second door.
#pragma once

#include "launcher/menu.h"

namespace korvath {

class Avt4 : public Menu {
 public:
  explicit Avt4(Program& program);
  void Cmd1_Click() override;  // П У С К
  void Cmd2_Click() override;  // В О З В Р А Т: the title

  forms::Label* Label1;
};

}  // namespace korvath
