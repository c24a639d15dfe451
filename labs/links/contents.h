// The two contents screens of the links laboratory.
#pragma once

#include "shell/screens.h"

namespace quorrel {

class Program;

class Ogl_l : public shell::OglavLab {
 public:
  explicit Ogl_l(Program& program);
  forms::Label* Label1;
};

class Ogl_t : public shell::OglavTeor {
 public:
  explicit Ogl_t(Program& program);
  forms::Label* Label0;
  forms::Label* Label1;
};

}  // namespace quorrel
