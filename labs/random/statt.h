// The theory book of the random-processes laboratory: theory pages 2 to 14 on random processes,
// with the formula pictures formul(0)..formul(35), the drawing box Pic(0) of the random
// realisations, the picture box Pic(1) of the correlation function and the two buttons that
// redraw the realisations of pages 4 and 7. The screen is here and in statt.cpp, its pages in
// statt_pages.cpp.
#pragma once

#include <array>

#include "forms/controls.h"
#include "labs/random/formulas.h"
#include "shell/page_table.h"
#include "shell/screens.h"

namespace jostrel {

class Program;

class Statt : public shell::TeorStran {
 public:
  explicit Statt(Program& program);

  // Ohist, the page frame ("стр." and the number in the bold state the screen last had), then
  // the page. A page outside 2..14 gets the frame only.
  void Stran(shell::Page page) override;
  // Hides every formula picture, both picture boxes and both buttons, and clears Pic(0).
  void Ohist() override;

  std::array<forms::Image*, formulas::kTheoryFormulas> formul{};
  // Pic(0): the realisations, drawn on its own scale of 200 x 200 and kept while covered;
  // Pic(1): the typical correlation function.
  std::array<forms::PictureBox*, 2> Pic{};
  forms::Button* Comstac;
  forms::Button* Comnstac;

 private:
  // ---- The pages (statt_pages.cpp) ----
  static const shell::PageTable<Statt>& pages();
};

}  // namespace jostrel
