// The theory book of the delay-system laboratory: theory pages 1 to 7, opened by the title's
// ТЕОРИЯ at page 1 (the program has no theory contents). Its arrows are the template's: forward
// past page 7, back before page 1 and home all return to the title through the book's router,
// which hides the book's pictures first. The screen is here and in sut1.cpp, its pages in
// sut1_pages.cpp.
#pragma once

#include <array>
#include <cstdint>

#include "shell/page_table.h"
#include "shell/screens.h"

namespace wendolt {

class Program;

class Sut1 : public shell::TeorStran {
 public:
  explicit Sut1(Program& program);

  // The page frame ("стр." and the number at (180, 1), in the weight the last page left), then
  // the page from the table; a page outside 1..7 gets the frame only. Nothing is cleared or hidden.
  void Stran(shell::Page page) override;
  // Hides every picture of the book, in the order Imf1..Imf5, Imf6(1)..Imf6(6), Imf7, Imf8, Imf9.
  void Ohist() override;
  // Hides the book's pictures, then leaves for the title (every code 1..3 alike).
  void mUkaz(std::int16_t code) override;

  forms::Image* Imf1;
  forms::Image* Imf2;
  forms::Image* Imf3;
  forms::Image* Imf4;
  forms::Image* Imf5;
  std::array<forms::Image*, 7> Imf6{};  // 1..6; index 0 unused
  forms::Image* Imf7;
  forms::Image* Imf8;
  forms::Image* Imf9;
  std::int16_t imf6Index = 0;  // the current index into Imf6, for the pages and Ohist

 protected:
  // The book's load: theory page 1.
  void Form_Load() override;

 private:
  // ---- The pages (sut1_pages.cpp) ----
  static const shell::PageTable<Sut1>& pages();
  void page1();
  void page2();
  void page3();
  void page4();
  void page5();
  void page6();
  void page7();

  // The body type of every page: regular, black, 14 points.
  void body();
  // A picture in the line: its left at the cursor, its top `down` below the line's top; the text
  // goes on `textFrom` right of the picture's left edge and `up` above its top.
  void inLine(forms::Image* picture, double down, double textFrom, double up);
  // Imf6(index) in the line, as inLine.
  void symbolInLine(int index, double down, double textFrom, double up);
  // A display formula or figure at `left`, its top `down` below the cursor's line; returns its top.
  double display(forms::Image* picture, double left, double down);
  // The number of a display formula, "(  n  )", at the right margin.
  void formulaNumber(double y, int n);
  // "Рис. 2." under the figure Imf8 wherever it stands.
  void figure2Caption();
};

}  // namespace wendolt
