// The theory book of the phase-plane laboratory: pages 2 to 22 on nonlinear systems. Pages 3
// to 7 show the ten typical characteristics, 8 to 11 the phase plane, 12 to 16 the singular
// points with a static portrait on the left and, on the right, a panel where the motion of the
// phase point is traced on a 50 ms timer; 17 the saddle, 18 to 22 the singular lines. The screen
// is here and in sunt1.cpp, its pages in sunt1_pages.cpp, its demonstration in
// sunt1_demonstration.cpp.
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "forms/controls.h"
#include "shell/page_table.h"
#include "shell/screens.h"

namespace derivon {

class Program;

class Sunt1 : public shell::TeorStran {
 public:
  explicit Sunt1(Program& program);

  // Draws theory page N (without clearing) after the page head; shows its pictures and, on
  // pages 12 to 16, the demonstration. A page outside 2..22 gets the head only.
  void Stran(shell::Page page) override;
  // Hides every picture, the panel and the start frame and stops the demonstration.
  void Ohist() override;

  // The static portraits of pages 12 to 16 around (XOs, YOs).
  void Centr();
  void UstFokus();
  void NeustFokus();
  void UstUzel();
  void NeustUzel();

  // The demonstration: "Пуск", the 50 ms tick and one step of the motion.
  void Combat_Click();
  void Timer1_Timer();
  void Dvizh();

  // Layout and demonstration state.
  std::int16_t YTek = 0;            // y of the last rule on the characteristic pages
  std::int16_t Sch = 0;             // loop counter
  std::int16_t XOs = 0, YOs = 0;    // origin of the static portrait
  std::int16_t XFaz = 0, YFaz = 0;  // origin of the demonstration's phase axes
  std::int16_t XVr = 0, YVr = 0;    // origin of the demonstration's time axes
  float KoorX = 0, KoorY = 0;       // current point of a spiral or of the demonstration
  float Ampl = 0, Vrem = 0, Shag = 0;

  forms::Timer Timer1{50};
  forms::Frame* Fram1 = nullptr;
  forms::OptionButton* Opt1 = nullptr;
  forms::OptionButton* Opt2 = nullptr;
  forms::Button* Combat = nullptr;
  forms::Shape* Sh1 = nullptr;
  forms::Image* Imf1 = nullptr;
  std::array<forms::Image*, 11> Imf2{};  // 1..10; index 0 unused
  forms::Image* Ris12n = nullptr;
  forms::Image* Ris13n = nullptr;
  forms::Image* sedlo = nullptr;
  std::array<forms::Image*, 5> Lin{};

 private:
  // ---- The pages (sunt1_pages.cpp) ----
  static const shell::PageTable<Sunt1>& pages();
  void page2();
  void page3();
  void characteristicPage(shell::Page page);  // 4 to 7
  void page8();
  void page9();
  void page10();
  void page11();
  void singularPointPage(shell::Page page);  // 12 to 16
  void page17();
  void page18();
  void page19();
  void page20();
  void page21();
  void page22();

  // Characteristic k under its caption lines, then the rule below it.
  void characteristic(int k);
  void rule(double y);
  // The heading of pages 12 to 17: " Особая  точка  " and the point's name.
  void pointHeading(const char* name);
  // Where a static portrait's axes are named: the places of "x", "y" and "0" from (XOs, YOs).
  // Each portrait moves a name off the book's place only where its trajectories run there.
  struct PortraitNames {
    QPointF x{32, -10}, y{-6, -32}, zero{-3, 1};
  };
  // The axes of the static portrait with their names, and its caption.
  void Osi(const PortraitNames& names);
  // An arrowhead: from the tip to barb 1, back to the tip, on to barb 2 (offsets from XOs, YOs).
  void arrowhead(const QColor& color, double tx, double ty, double b1x, double b1y, double b2x, double b2y);
  void portraitCaption(double dy, const char* text);

  // ---- The demonstration (sunt1_demonstration.cpp) ----
  // The start frame of the demonstration; its panel and axes.
  void Vybor();
  void OsiDem();

  // ---- Drawing that both share (sunt1.cpp) ----
  // Axes around (x0, y0): the horizontal one from x0 + left to x0 + right, the vertical one
  // 30 units up and down, arrowheads partly in the current fore colour.
  void axes(double x0, double y0, double left, double right);
  // A label printed black at (x, y) in the given size.
  void label(double x, double y, double points, const QString& text);
  // The name of an axis or of the origin: a label that the figure's label census counts.
  void axisName(double x, double y, double points, const QString& text);

  Program& program_;
};

}  // namespace derivon
