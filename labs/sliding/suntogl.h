// The theory contents of the sliding-mode laboratory: the topic over the book's two chapters.
#pragma once

#include "labs/layout2/screens.h"

namespace malvoret {

class Program;

class Suntogl : public layout2::TheoryContents {
 public:
  explicit Suntogl(Program& program);
  forms::Label* Label1;  // the topic
};

}  // namespace malvoret
