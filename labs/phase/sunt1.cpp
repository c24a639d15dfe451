/*
 * The theory screen of the phase-plane laboratory. The constructor builds a frame holding two
 * option buttons and a start button, a rounded white panel, and several page pictures, then hides
 * all but the arrows. Stran clears the screen with Ohist before it prints the page number and
 * draws the page from the page table. Ohist also stops Timer1, so a running demonstration ends
 * when the page changes. label, axisName and axes are drawing helpers shared by the pages and the
 * demonstration.
 */
#include "labs/phase/sunt1.h"

#include "labs/layout2/screens.h"
#include "labs/phase/module.h"
#include "labs/phase/program.h"
#include "labs/phase/theory_pictures.h"
#include "shell/page_frame.h"
#include "shell/plane.h"

namespace derivon {

Sunt1::Sunt1(Program& program)
    : shell::TeorStran(
          program,
          layout2::screenDesign(QStringLiteral("Sunt1"), layout2::kPageScale, design::kPageBack, design::kCaptionStop),
          layout2::pictArrows(6302, 1440, 735, 0, 735, 720, 735)),
      program_(program) {
  // Timer1 starts disabled by Ohist and is driven only through this handler.
  Timer1.onTimer = [this] { Timer1_Timer(); };

  // Fram1 is the parent passed to Opt1, Opt2 and Combat, so their twips are measured inside the
  // frame, not on the screen.
  Fram1 = add<forms::Frame>("Fram1", forms::Twips{2400, 5880, 2535, 735}, QStringLiteral("Выберите и нажмите  Пуск"));
  Fram1->setColors(QColor(0, 0, 0), QColor(192, 192, 192));
  Opt1 =
      add<forms::OptionButton>("Opt1", forms::Twips{120, 360, 375, 255}, QStringLiteral("1"), forms::FontSpec{}, Fram1);
  Opt2 =
      add<forms::OptionButton>("Opt2", forms::Twips{720, 360, 375, 255}, QStringLiteral("2"), forms::FontSpec{}, Fram1);
  Opt1->setColors(QColor(0, 0, 0), QColor(192, 192, 192));
  Opt2->setColors(QColor(0, 0, 0), QColor(192, 192, 192));
  Combat =
      add<forms::Button>("Combat", forms::Twips{1440, 360, 615, 255}, QStringLiteral("Пуск"), forms::FontSpec{}, Fram1);
  Combat->onClick = [this] { Combat_Click(); };

  // A rounded white panel with a blue border 2 wide, hidden until a page shows it.
  Sh1 = add<forms::Shape>("Sh1", forms::Twips{5520, 1920, 3855, 4695}, forms::Shape::RoundedRectangle);
  Sh1->fillColor = Qt::white;
  Sh1->borderColor = QColor(0, 0, 255);
  Sh1->borderWidth = 2;

  const auto image = [this](const QString& name, double left, double top, const QImage& picture) {
    return add<forms::Image>(name, left, top, picture);
  };
  Imf1 = image("Imf1", 0, 4200, theory::imf1());
  // Imf2 is filled at indexes 1 to 10, the same range that Ohist hides.
  for (int k = 1; k <= 10; ++k) Imf2[k] = image(QStringLiteral("Imf2(%1)").arg(k), 120, 120, theory::imf2(k));
  Ris12n = image("Ris12n", 120, 2280, theory::ris12n());
  Ris13n = image("Ris13n", 120, 2280, theory::ris13n());
  sedlo = image("sedlo", 0, 3960, theory::sedlo());
  // Lin is filled at indexes 0 to 4, all at the same place, 6120, 120 twips.
  for (int i = 0; i <= 4; ++i) Lin[i] = image(QStringLiteral("Lin(%1)").arg(i), 6120, 120, theory::lin(i));

  // Everything but the arrows is hidden until a page shows it.
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{Fram1, Opt1, Opt2, Combat, Sh1, Imf1, Ris12n, Ris13n, sedlo})
    c->setVisible(false);
  for (int k = 1; k <= 10; ++k) Imf2[k]->setVisible(false);
  for (forms::Image* l : Lin) l->setVisible(false);
}

// ---- The page head and Ohist ----

void Sunt1::Stran(shell::Page page) {
  // Clearing first means a new page never shows the previous page's pictures, frame or running
  // timer.
  Ohist();
  shell::printPageNumber(*this, 180, page, Font.bold);
  pages().draw(*this, page);
}

void Sunt1::Ohist() {
  Imf1->setVisible(false);
  Ris12n->setVisible(false);
  Ris13n->setVisible(false);
  // Sch is a member, not a local, so this loop leaves it at 11 and the Lin loop below leaves it at
  // 5.
  for (Sch = 1; Sch <= 10; ++Sch) Imf2[Sch]->setVisible(false);
  Sh1->setVisible(false);
  Fram1->setVisible(false);
  Opt1->setVisible(false);
  Opt2->setVisible(false);
  Combat->setVisible(false);
  sedlo->setVisible(false);
  for (Sch = 0; Sch <= 4; ++Sch) Lin[Sch]->setVisible(false);
  // Stopping the timer here is what ends the demonstration on any page change.
  Timer1.setEnabled(false);
}

// ---- Drawing shared by the pages and the demonstration ----

void Sunt1::label(double x, double y, double points, const QString& s) {
  // The text starts at x, y in the given size, always in black, whatever colour was set before.
  CurrentX = x;
  CurrentY = y;
  setFontSize(points);
  ForeColor = QColor(0, 0, 0);
  print(s);
}

void Sunt1::axisName(double x, double y, double points, const QString& s) {
  shell::plane::label([&] { label(x, y, points, s); });
}

// Draws a horizontal axis through x0, y0 from x0 + left to x0 + right with an arrow at the right
// end, then a vertical axis 30 each way with an arrow at y0 - 30; with x0 = 50, y0 = 60, left =
// -40, right = 80, the x axis runs from 10 to 130.
void Sunt1::axes(double x0, double y0, double left, double right) {
  // A left of 0 starts the axis at the origin, with nothing drawn to its left.
  if (left != 0) {
    line(x0, y0, x0 + left, y0, QColor(0, 0, 0));
    lineTo(x0 + right, y0, QColor(0, 0, 0));
  } else {
    line(x0, y0, x0 + right, y0, QColor(0, 0, 0));
  }
  // The arrow head's barbs lie 3 back along the axis and 2 to each side, and the pen returns to
  // the tip after each barb.
  lineTo(x0 + right - 3, y0 - 2);
  lineTo(x0 + right, y0);
  lineTo(x0 + right - 3, y0 + 2);
  lineTo(x0 + right, y0);
  // The pen goes back to the origin before the vertical axis, which runs from y0 + 30 to y0 - 30.
  lineTo(x0, y0, QColor(0, 0, 0));
  lineTo(x0, y0 + 30, QColor(0, 0, 0));
  lineTo(x0, y0 - 30, QColor(0, 0, 0));
  lineTo(x0 - 2, y0 - 26);
  lineTo(x0, y0 - 30);
  lineTo(x0 + 2, y0 - 26, QColor(0, 0, 0));
}

}  // namespace derivon
