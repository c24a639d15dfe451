// The theory book of the random-processes laboratory: theory pages 2 to 14 on random processes,
// with the formula pictures formul(0)..formul(35), the drawing box Pic(0) of the random
// realisations, the picture box Pic(1) of the correlation function and the two buttons that
// redraw the realisations of pages 4 and 7. The screen is here and in statt.cpp, its pages in
// statt_pages.cpp, the figures of random realisations in statt_figures.cpp.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "forms/controls.h"
#include "forms/numbers.h"
#include "labs/random/formulas.h"
#include "labs/random/model.h"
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

  // ---- The figures of random realisations (statt_figures.cpp) ----
  // Draws the figure of theory page NStrT into Pic(0) over what the box holds (a page without a
  // figure gets the grid alone) and leaves the box's line width at 1.
  void Risunok();
  // The two variants of pages 4 and 7, each drawn afresh on a cleared box; the random sequence
  // goes on, it is not reseeded.
  void Comstac_Click();
  void Comnstac_Click();

  std::array<forms::Image*, formulas::kTheoryFormulas> formul{};
  // Pic(0): the realisations, drawn on its own scale of 200 x 200 and kept while covered;
  // Pic(1): the typical correlation function.
  std::array<forms::PictureBox*, 2> Pic{};
  forms::Button* Comstac;
  forms::Button* Comnstac;
  std::int16_t Nstac = 0;  // the variant of pages 4 and 7: 0 the first, 1 the second

  // The uniform source in [0, 1) the figures draw from and its reseeding from the clock: the
  // forms layer's, which reseeds to the microsecond; tests script both.
  RandomSource randomSource = forms::rnd;
  std::function<void()> reseedFromClock = [] { forms::randomize(); };

 private:
  // ---- The pages (statt_pages.cpp) ----
  static const shell::PageTable<Statt>& pages();
  void page2();
  void page3();
  void page4();
  void page5();
  void page6();
  void page7();
  void page8();
  void page9();
  void page10();
  void page11();
  void page12();
  void page13();
  void page14();

  // A heading line in the book's heading style at (x, y), or at x 0 on the next line.
  void headingLine(double x, double y, const QString& text);
  void headingLine(const QString& text);
  // A displayed formula: formul(k) at `dx` right of the print position, 2 units below it, its
  // number printed at x 165 and `dy` below the picture's top; the text goes on under the picture
  // at x 1. Number 0: no number.
  void displayFormula(int k, int number, double dx = 70, double dy = 3);
  // A formula inside the line: formul(k) at the print position, `dy` below the line's top; the
  // line goes on after it.
  void inlineFormula(int k, double dy = 2);
  // Pic(0) shown with a new realisation from a fresh seed (the variant of pages 4 and 7 set back
  // to the first), its caption under it at x 50.
  void figure(const QString& caption, bool firstVariant);

  // ---- The figures (statt_figures.cpp) ----
  // Off(A): the floor of (r - 0.5) A for the next uniform r.
  std::int16_t randomOffset(double amplitude);
  // A realisation of 101 segments two units wide about the line y, its first vertex
  // Off(firstAmplitude) off it, the later ones Off(amplitude) or, with the trend, the floor of
  // (r - 0.5) amplitude + 100 sin(0.012 x) taken at the segment's left end x.
  void trace(double y, double firstAmplitude, double amplitude, bool trend = false);
  void grid();
  void samplingLines();
  // Arrowheads, continuing the pen path from the tip at (x, y).
  void headPointingRight(double x, double y);
  void headPointingLeft(double x, double y);
  // A horizontal arrow from x1 to x2 with heads at both ends.
  void doubleArrow(double x1, double x2, double y);
  // The two halves of the step Δt pointing in at x 25 and x 30 from outside.
  void stepArrows(double y);
  void figureOfPage4();
  void figureOfPage5();
  void figureOfPage7();
  void figureOfPage10();
};

}  // namespace jostrel
