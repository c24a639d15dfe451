// The laboratory manual of the links laboratory: lab pages 1, 3, 5 to 14 and 17, printed line
// by line with the pictures of the stand's devices and of transfer functions placed beside the text.
// The screen is here and in zvl1.cpp, its pages in zvl1_pages.cpp.
#pragma once

#include <array>

#include "shell/page_table.h"
#include "shell/screens.h"

namespace quorrel {

class Program;

class Zvl1 : public shell::LabStran {
 public:
  explicit Zvl1(Program& program);
  void Stranl(shell::Page page) override;
  void Skrit() override;

  // The pages' pictures, hidden until a page places and shows them.
  forms::Image* Zveno;
  forms::Image* Gener;
  forms::Image* Oscl;
  forms::Image* r_KL;
  std::array<forms::Image*, 4> PF;

 private:
  // ---- The pages (zvl1_pages.cpp) ----
  static const shell::PageTable<Zvl1>& pages();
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
  void page17();

  // A picture beside the run-on text just printed: it starts where the text ends.
  void placeHere(forms::Image* picture) { place(picture, CurrentX, CurrentY); }
  // Places a picture at the left of a text column and starts the column beside it, `gap`
  // units to its right, at the picture's top (both rounded as a position is stored).
  double pictureWithColumn(forms::Image* picture, double left, double gap);

  Program& program_;
};

}  // namespace quorrel
