// The theory contents of the random-processes laboratory: the topic in a box with a blue shadow
// over the eight chapters of the book.
#pragma once

#include "labs/layout2/screens.h"

namespace jostrel {

class Program;

class Statogl_t : public layout2::TheoryContents {
 public:
  explicit Statogl_t(Program& program);
  forms::Label* Label0;  // the shadow of the topic's box
  forms::Label* Label1;  // the topic
};

}  // namespace jostrel
