// The laboratory manual of the sliding-mode laboratory: lab pages 1, 3, 5 to 18 and 21, printed
// line by line, with six small pictures of the stand's controls placed in the text where it names
// them. The screen is here and in sunl1.cpp, its pages in sunl1_pages.cpp.
#pragma once

#include "labs/layout2/manual.h"
#include "shell/page_table.h"

namespace malvoret {

class Program;

class Sunl1 : public layout2::Manual {
 public:
  explicit Sunl1(Program& program);
  // Hides the six inline pictures.
  void Skrit() override;

  // The pages' pictures, hidden until a page places and shows them.
  forms::Image* r_KL;
  forms::Image* r_KN;
  forms::Image* r_Kraz;
  forms::Image* regos;
  forms::Image* r_kpu;
  forms::Image* r_lup;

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

  // Body style: regular black 14-point type.
  void body();
  // The note of pages 17 and 18 that the task is not the limit of the stand.
  void otherValuesNote();
};

}  // namespace malvoret
