// The laboratory manual of the phase-plane laboratory: lab pages 1, 3, 5 to 18 and 21, printed
// line by line, with the stand's keys and buttons placed in the text where it names them and the
// three result tables of the task drawn on page 13.
// The screen is here and in sunl1.cpp, its pages in sunl1_pages.cpp.
#pragma once

#include "labs/layout2/manual.h"
#include "shell/page_table.h"

namespace derivon {

class Program;

class Sunl1 : public layout2::Manual {
 public:
  explicit Sunl1(Program& program);
  void Skrit() override;

  // The pages' pictures, hidden until a page places and shows them.
  forms::Image* r_KL;
  forms::Image* r_KN;
  forms::Image* r_Kraz;
  forms::Image* regos;
  forms::Image* r_kpu;
  forms::Image* r_lup;
  forms::Image* virag2;
  forms::Image* zn1;

 private:
  void printPage(shell::Page page) override;

  // ---- The pages (sunl1_pages.cpp) ----
  static const shell::PageTable<Sunl1>& pages();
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
  void page13();
  void page14();
  void page15();
  void page16();
  void page17();
  void page18();
  void page21();

  // A number as a plain print at (x, y).
  void numberAt(double x, double y, int n);

  void table1();
  void table2();
  void table3();
};

}  // namespace derivon
