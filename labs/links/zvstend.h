// The title screen of the links laboratory.
#pragma once

#include "shell/screens.h"

namespace quorrel {

class Program;

class ZVstend : public shell::TitulList {
 public:
  explicit ZVstend(Program& program);
  void Picture1_Click();  // the author credit

  forms::PictureBox* Picture1;
  forms::Label* Label1;
};

}  // namespace quorrel
