// The title and start screen: the course's title picture and the two doors.
#pragma once

#include "forms/screen.h"

namespace korvath {

class Program;

class Avt1 : public forms::Screen {
 public:
  explicit Avt1(Program& program);

  void Cmd1_Click();    // ОСНОВЫ АВТОМАТИКИ: the menu of works
  void Cmd2_Click();    // ОСНОВЫ ЭЛЕКТРОПРИВОДА: the electric-drive menu
  void Label2_Click();  // the author credit

  forms::Button* Cmd1;
  forms::Button* Cmd2;
  forms::Label* Label1;
  forms::Label* Label2;

 private:
  Program& program_;
};

}  // namespace korvath
