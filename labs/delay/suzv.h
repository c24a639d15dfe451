// The quiz of the delay-system laboratory: five questions on lab pages 22 to 26, on the pure delay
// link and the stability criteria of delay systems. Questions 2 and 3 show their answers as
// pictures in Pictur1..Pictur4, lying over the left part of the (empty) buttons; a click on a
// picture answers nothing. The verdicts, the arrows and the picture answers are the layout's
// (layout2::PictureAnswerQuiz). The screen and the answer key are here and in suzv.cpp, the
// questions and explanations in suzv_pages.cpp.
#pragma once

#include <array>

#include "labs/layout2/screens.h"

namespace wendolt {

class Program;

class Suzv : public layout2::PictureAnswerQuiz {
 public:
  explicit Suzv(Program& program);
  // Hides the answer and explanation pictures, then draws the page frame and the page's question
  // with its answers.
  void Strankv(shell::Page page) override;
  // The explanation of the current page's right answer.
  void otveti() override;
  // Clears the page, empties the answers and hides the answer and explanation pictures.
  void Oshist() override;
  // The answer key: page 22 button 3, 23 button 1, 24 button 2, 25 button 4, 26 button 3.
  int rightAnswer(shell::Page page) const override;

  // The hidden sources of the picture answers of questions 2 and 3, 1..4.
  PictureSources otv2_1{};
  PictureSources otv3{};
  forms::PictureBox* vopr1;
  forms::PictureBox* vopr2;
  forms::PictureBox* vopr3;
  forms::PictureBox* vopr4;

 private:
  // ---- The pages (suzv_pages.cpp) ----
  // The question of a page 22..26 with its answers; nothing on another page.
  void question(shell::Page page);
  // The explanation of the right answer of a page 22..26; nothing on another page.
  void explanation(shell::Page page);
  // Hides vopr1..vopr4.
  void hideExplanationPictures();
};

}  // namespace wendolt
