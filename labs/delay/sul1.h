// The laboratory manual of the delay-system laboratory: lab pages 1, 3, 5 to 18 and 21, on the
// layout's manual (its page frame, chapter headings and passages). Page 12 shows the formula line
// virag1 in its text. The arrows and the router are the template's (the arrows hide virag1 and
// page 12 shows it again). The screen is here and in sul1.cpp, its pages in sul1_pages.cpp.
#pragma once

#include "labs/layout2/manual.h"
#include "shell/page_table.h"

namespace wendolt {

class Program;

class Sul1 : public layout2::Manual {
 public:
  explicit Sul1(Program& program);
  void Skrit() override;

  forms::Image* virag1;

 private:
  void printPage(shell::Page page) override;

  // ---- The pages (sul1_pages.cpp) ----
  static const shell::PageTable<Sul1>& pages();
  void page1();
  void page3();
  void page5();
  void page6();
  void page7();
  void page8();
  void page9();
  void page10();
  void page11();
  void page12();
  void page13();  // Table 1
  void page14();
  void page15();
  void page16();
  void page17();
  void page18();
  void page21();

  // The body of a page: black, regular, 14 points, from x on the line the cursor is on.
  void body(double x);
  // What to record when the oscillations do not grow up to the largest delay (pages 17, 18).
  void noGrowthUpToTheLargestDelay();
};

}  // namespace wendolt
