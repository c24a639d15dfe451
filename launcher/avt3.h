// The menu of extremal-regulation and microcomputer programs, reached from the menu of works:
// six rows over two frames, all six in one group, each starting a program in a subfolder.
#pragma once

#include "launcher/menu.h"

namespace korvath {

class Avt3 : public Menu {
 public:
  explicit Avt3(Program& program);
  void Cmd1_Click() override;  // П У С К
  void Cmd2_Click() override;  // В О З В Р А Т: the menu of works

  forms::Frame* Frm1;
  forms::Frame* Frm2;
  // The notes inside the frames (see addNote).
  forms::Label* Label2;  // inside Frm1
  forms::Label* Label3;  // inside Frm2
};

}  // namespace korvath
