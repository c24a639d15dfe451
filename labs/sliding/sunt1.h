// The theory book of the sliding-mode laboratory: pages 2 to 12, the simplest relay systems (2 to
// 7) and sliding modes (8 to 12), with eight figures and eight formula pictures placed next to the
// text. The screen is here and in sunt1.cpp, its pages in sunt1_pages.cpp.
#pragma once

#include <array>
#include <cstdint>

#include "forms/controls.h"
#include "shell/page_table.h"
#include "shell/screens.h"

namespace malvoret {

class Program;

class Sunt1 : public shell::TeorStran {
 public:
  explicit Sunt1(Program& program);

  // Hides every picture, prints "стр." and the number (regular type) and draws theory page N
  // (without clearing); a page outside 2..12 gets the number only.
  void Stran(shell::Page page) override;
  // Hides ris(1)..ris(8), then formul(1)..formul(8).
  void Ohist() override;

  std::array<forms::Image*, 9> ris{};     // 1..8; index 0 unused
  std::array<forms::Image*, 9> formul{};  // 1..8; index 0 unused
  std::int16_t Sch = 0;                   // loop counter of Ohist
  std::int16_t ruleX = 0, ruleY = 0;      // where page 12's rule starts

 private:
  // ---- The pages (sunt1_pages.cpp) ----
  static const shell::PageTable<Sunt1>& pages();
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

  // A picture shown `dx` and `dy` from the print position, which stays where it is.
  void placeHere(forms::Image* picture, double dx, double dy);
  // The text goes on under a picture: x 1, y two units below its bottom edge.
  void continueBelow(const forms::Image* picture);
  // Body style: regular black 14-point type.
  void body();
};

}  // namespace malvoret
