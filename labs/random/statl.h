// The laboratory manual of the random-processes laboratory: lab pages 1, 3, 5 to 18 and 21, on
// the layout's manual (its page frame, chapter headings and passages). The screen is here and in
// statl.cpp, its pages in statl_pages.cpp.
#pragma once

#include "labs/layout2/manual.h"
#include "shell/page_table.h"

namespace jostrel {

class Program;

class Statl : public layout2::Manual {
 public:
  explicit Statl(Program& program);
  // Hides CxemOb, CxemReg and r_KL.
  void Skrit() override;

  // The pages' pictures, hidden until a page places and shows them: the structure of the object
  // (page 5), the regulators (page 6) and the slider's arrow keys (page 8).
  forms::Image* CxemOb;
  forms::Image* CxemReg;
  forms::Image* r_KL;

 private:
  void printPage(shell::Page page) override;

  // ---- The pages (statl_pages.cpp) ----
  static const shell::PageTable<Statl>& pages();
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

  // A heading of a page in `color`, bold, italic and underlined 18-point, at (x, y).
  void pageHeading(const QColor& color, double x, double y, const QString& text);
  // Body type from here on: black, 14 points, regular.
  void body();
};

}  // namespace jostrel
