// The quiz of the phase-plane laboratory: five questions on lab pages 22 to 26. Questions 1 and
// 5 have text answers on the buttons otvet1..otvet4; questions 2, 3 and 4 show four phase
// portraits, each in a borderless picture box Pictur1..Pictur4 lying on the blank button of its
// number. The verdicts, the text buttons' handlers, the picture answers and the checks are the
// layout's (layout2::PictureAnswerQuiz).
#pragma once

#include <array>

#include "labs/layout2/screens.h"

namespace derivon {

class Program;

class Sn1v : public layout2::PictureAnswerQuiz {
 public:
  explicit Sn1v(Program& program);
  void Strankv(shell::Page page) override;
  void otveti() override;
  void Oshist() override;
  int rightAnswer(shell::Page page) const override;

  // A picture answer checks the same answer as the button under it.
  void Pictur1_Click() { ProvOtv1(); }
  void Pictur2_Click() { ProvOtv2(); }
  void Pictur3_Click() { ProvOtv3(); }
  void Pictur4_Click() { ProvOtv4(); }

  // The hidden sources of the picture answers of pages 23, 24 and 25, 1..4.
  PictureSources otv2_1{};
  PictureSources otv3{};
  PictureSources otv4{};
  // The explanation pictures of pages 22..25, 1..4.
  std::array<forms::Image*, 5> Vopr{};
};

}  // namespace derivon
