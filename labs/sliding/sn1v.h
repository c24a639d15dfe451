// The quiz of the sliding-mode laboratory: three questions on lab pages 22 to 24, each with four
// text answers on the buttons otvet1..otvet4. The verdicts, the answer buttons' handlers and the
// checks are the layout's (layout2::Quiz); the questions, the key and the explanations are here.
#pragma once

#include "labs/layout2/screens.h"

namespace malvoret {

class Program;

class Sn1v : public layout2::Quiz {
 public:
  explicit Sn1v(Program& program);
  // The page frame (number, headings, instruction line), then on pages 22..24 the question and
  // the answers' captions.
  void Strankv(shell::Page page) override;
  // The explanation of the right answer of the page NStrL, in the result panel.
  void otveti() override;
  int rightAnswer(shell::Page page) const override;
};

}  // namespace malvoret
