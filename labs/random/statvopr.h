// The quiz of the random-processes laboratory: six questions on lab pages 22 to 27, the first two
// answered with formula pictures on the picture buttons otvet(1..4), the others with texts on the
// text buttons otvt(1..4), each answer judged in the result panel and explained with a formula.
// The screen, its frame and its verdicts are here and in statvopr.cpp; the questions, the key
// and the explanations in statvopr_pages.cpp.
#pragma once

#include <array>

#include "labs/layout2/screens.h"
#include "labs/random/formulas.h"

namespace jostrel {

class Program;

class Statvopr : public layout2::QuizScreen {
 public:
  explicit Statvopr(Program& program);

  // The page frame (page number, headings, the hint under the answers), then the question of
  // the page with its four answers; a page outside 22..27 gets the frame only.
  void Strankv(shell::Page page) override;
  void otveti() override;
  int rightAnswer(shell::Page page) const override;

  // Hidden stores of the answer pictures and of the explanation formulas (Imotv[0] is the
  // shell's Imotv0, the one that is shown).
  std::array<forms::Image*, formulas::kAnswerPictures> Im{};
  std::array<forms::Image*, formulas::kExplanationPictures> Imotv{};

 private:
  // ---- The questions (statvopr_pages.cpp) ----
  // The question of a quiz page and its answers on the buttons of its kind, which it shows.
  void question(shell::Page page);
};

}  // namespace jostrel
