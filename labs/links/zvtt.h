// The theory book of the links laboratory: pages 2 to 28, the step and impulse demonstrations
// of pages 7 and 10 and the tables of time characteristics.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "forms/controls.h"
#include "shell/screens.h"

namespace quorrel {

class Program;

class Zvtt : public shell::TeorStran {
 public:
  explicit Zvtt(Program& program);

  // Draws theory page N (without clearing) after the page frame; shows its pictures.
  void Stran(shell::Page page) override;
  // Hides every picture and both demonstration buttons and stops the demonstration.
  void Ohist() override;
  // The frame and header of the tables of time characteristics (pages 16 to 26).
  void Tabl1();

  // The demonstrations: "Пуск", "Стирание", the 100 ms tick and one step of the curve.
  void Com1_Click();
  void Com2_Click();
  void Timer1_Timer();
  void Proc1();

  // Layout state of the pages.
  std::int16_t Otstup = 0;  // reference x of headings and list items (70 on every page)
  std::int16_t YTek = 0;    // a y saved between blocks
  std::int16_t XRis = 0;    // x of the picture column of the lists of links
  std::int16_t XBlok = 0, YBlok = 0;  // the link box of pages 7 and 10, the anchor of page 15
  std::int16_t XOs = 0, YOs = 0;      // origin of the axes being drawn
  std::int16_t Sch = 0;               // loop counter
  std::int16_t VysTabl = 0;           // height of the body row of a table
  QString PodZag;                     // second title line of a table

  // Demonstration state.
  std::int16_t NKriv = 0;  // curve being drawn, 1..3; 0 before the first "Пуск"; never reset
  std::int16_t XKriv = 0, YKriv = 0;
  float Skor = 0;  // rate of curves 1 and 2
  float Vyh = 0;   // output of the curve (page 15: ordinate of its transient)
  float Vh = 0;    // input of the impulse curves

  // Pictures and demonstration controls.
  std::array<forms::Image*, 11> pft{};
  std::array<forms::Image*, 8> formdel{};
  std::array<std::array<forms::Image*, 3>, 11> txar{};  // txar[0] is txar1
  forms::Image* txar12 = nullptr;
  forms::Button* Com1 = nullptr;
  forms::Button* Com2 = nullptr;
  forms::Timer Timer1{100};

 private:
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
  void page15();
  void tablePage(int row);
  void page27();
  void page28();

  // The block diagram with input axes (pages 7 and 10) and the buttons under it.
  void linkDiagram();
  void showButtons();
  // A line from (x1, y1) to its tip (x2, y2) and the three joined segments of its barbs.
  void arrowLine(double x1, double y1, double x2, double y2, double bx1, double by1, double bx2, double by2);

  Program& program_;
};

}  // namespace quorrel
