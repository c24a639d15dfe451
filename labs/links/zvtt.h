// The theory book of the links laboratory: pages 2 to 28, the step and impulse demonstrations
// of pages 7 and 10 and the tables of time characteristics. The screen is here and in zvtt.cpp,
// its pages in zvtt_pages.cpp, its demonstration in zvtt_demonstration.cpp.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "forms/controls.h"
#include "shell/page_table.h"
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
  std::int16_t Otstup = 0;            // reference x of headings and list items (70 on every page)
  std::int16_t YTek = 0;              // a y saved between blocks
  std::int16_t XRis = 0;              // x of the picture column of the lists of links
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
  // ---- The pages (zvtt_pages.cpp) ----
  static const shell::PageTable<Zvtt>& pages();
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
  void tablePage(shell::Page page);  // 16 to 26
  void page27();
  void page28();

  // Pages 2 to 5: the heading "Типовые звенья:" at `top`, leaving blue 20-point plain type.
  void linksHeading(double top);
  // A link of their lists: its name `gap` units below the last item, each line at its own x and
  // the last one run on unless `runOn` is false; then its transfer function at x, `rise` units
  // above the current line, which ends the item's line and makes it the last item.
  void linkName(double gap, std::initializer_list<std::pair<double, QString>> lines, bool runOn = true);
  void linkPicture(forms::Image* picture, double x, double rise);
  // The purple two-line title of pages 14 and 27, leaving black 16-point type at x 10 a line below.
  void sectionTitle(const QString& first, const QString& second);
  // The small grey axes of page 9 around (XOs, YOs), with "0" and "t".
  void deltaAxes();
  // The grey axes of page 15 at (XOs, YOs) with "t" and "0", the value axis `height` units up,
  // named `name` at (dx, dy) from the origin.
  void transientAxes(double height, double nameDx, double nameDy, const QString& name);
  // A row of the tables across their three columns, `height` units high from `top`.
  void tableRow(double top, double height);

  // ---- The demonstration (zvtt_demonstration.cpp) ----
  // Page 7 shows the step response, page 10 the impulse response: the impulse leaves the output
  // at 1, so the output's time axis is raised 20 units and its ticks start at 0.
  struct Demonstration {
    int timeAxisRise;     // the output's time axis this far above the origin
    int lowestTick;       // the lowest tick's value, in halves
    const char* shows;    // which characteristics the buttons show
    const char* notice;   // "Обратите внимание на то, что", as the page spaces it
    const char* subject;  // the characteristic, in green
    const char* is;       // the black end of the line
  };
  // Pages 7 and 10: the block diagram with its input axes, the output axes of the demonstration,
  // the buttons under them and the opening of the prose.
  void demonstrationPage(const Demonstration& demo);
  void linkDiagram();
  void showButtons();
  // Axes of the block diagram with their origin at (x, YBlok + 5): the time axis `timeAxisRise`
  // above the origin, the value axis named `name` at `nameLeft` units left of it, three ticks
  // 20 units apart labelled in halves from lowestTick / 2.
  void demoAxes(std::int16_t x, int timeAxisRise, const QString& name, int nameLeft, int lowestTick);
  // "Пуск": the captions of the demonstration, the input's lines `inputLeft` units right of its
  // axis and the output's symbol and lines in red, each 10 units below the last from 90 units
  // above the axes; then the start of the next curve at the output's origin.
  void startDemonstration(int inputLeft, const QStringList& input, const QString& symbol, const QStringList& output);
  void captionLines(double x, const QStringList& texts);

  // ---- Drawing that both share (zvtt.cpp) ----
  // A line from (x, y) to its tip, right or up, and the three joined segments of its barbs:
  // `back` units back along the line and `aside` units across it.
  void arrowLine(double x, double y, double tipX, double tipY, double back, double aside);
  // The unit impulse up from (XOs, YOs), its infinite height shown by a break `breakAt` units up
  // (a zigzag 5 units high), to `top` units up.
  void impulseWithBreak(double breakAt, double top);

  Program& program_;
};

}  // namespace quorrel
