// The laboratory contents of the delay-system laboratory: its seven chapters open manual pages
// 3, 12, 14, 15 and 21, the keypad (19) and the quiz (22).
#pragma once

#include "labs/layout2/screens.h"

namespace wendolt {

class Program;

class Sauzogl : public layout2::LabContents {
 public:
  explicit Sauzogl(Program& program);
};

}  // namespace wendolt
