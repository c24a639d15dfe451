// The figures of random realisations on the theory book's pages 2, 4, 5, 7 and 10, drawn into
// Pic(0) on its own scale of 200 x 200 (about 5.6 times tighter down than across): a grid, the
// page's lines and a realisation whose vertices are independent random values, with the
// sampling lines, dimension arrows and formula labels of pages 5 and 10.
#include <cmath>

#include "forms/numeric.h"
#include "labs/random/module.h"
#include "labs/random/program.h"
#include "labs/random/statt.h"

namespace jostrel {

namespace {

using forms::toInt16;

const QColor kGrid(0, 0, 220);
const QColor kRealisation(220, 0, 0);
const QColor kAxis(0, 0, 0);        // the time axis, the zero line of page 2 and the dimension arrows
const QColor kMeanLine(0, 200, 0);  // the mean or zero line of pages 5, 7 and 10
// Page 4 sets the stationary process's mean line and the non-stationary one's trend side by side.
const QColor kLevelAndTrend(0, 255, 0);
const QColor kSampling(220, 0, 220);
const QColor kMeanArrow(0, 190, 0);

constexpr int kSegments = 101;  // two units each, from x 0 past the right edge at 200

}  // namespace

// ---- The buttons of pages 4 and 7 ----

void Statt::Comstac_Click() {
  Pic[0]->cls();
  Nstac = 0;
  Risunok();
}

void Statt::Comnstac_Click() {
  Pic[0]->cls();
  Nstac = 1;
  Risunok();
}

// ---- The figure of the page ----

void Statt::Risunok() {
  grid();
  switch (m().NStrT) {
    case 2:
      Pic[0]->DrawWidth = 1;
      Pic[0]->line(0, 100, 200, 100, kAxis);
      Pic[0]->DrawWidth = 2;
      trace(100, 70, 150);
      break;
    case 4:
      figureOfPage4();
      break;
    case 5:
      figureOfPage5();
      break;
    case 7:
      figureOfPage7();
      break;
    case 10:
      figureOfPage10();
      break;
    default:
      break;
  }
  Pic[0]->DrawWidth = 1;
}

void Statt::figureOfPage4() {
  forms::PictureBox& box = *Pic[0];
  box.DrawWidth = 1;
  box.line(0, 190, 200, 190, kAxis);
  box.DrawWidth = 2;
  if (Nstac == 0) {
    box.line(0, 60, 200, 60, kLevelAndTrend);
    trace(60, 50, 50);
  } else {
    for (int i = 0; i <= 200; ++i) box.pset(i, 160 - 100 * std::sin(0.012 * i), kLevelAndTrend);
    trace(160, 50, 50, true);
  }
}

void Statt::figureOfPage5() {
  forms::PictureBox& box = *Pic[0];
  box.DrawWidth = 2;
  box.line(0, 190, 200, 190, kAxis);
  box.line(0, 60, 200, 60, kMeanLine);
  trace(60, 50, 50);
  box.DrawWidth = 1;
  samplingLines();

  box.ForeColor = kAxis;
  doubleArrow(0, 200, 160);
  stepArrows(138);
  // The mean m: heads 20 units long and 2 to each side at both ends of a shaft down to the axis.
  box.ForeColor = kMeanArrow;
  box.pset(152, 60);
  box.lineTo(150, 80);
  box.lineTo(152, 60);
  box.lineTo(154, 80);
  box.line(152, 60, 152, 190);
  box.lineTo(154, 170);
  box.lineTo(152, 190);
  box.lineTo(150, 170);

  box.paintPicture(formul[3]->picture(), 100, 120);  // T = NΔt
  box.paintPicture(formul[4]->picture(), 35, 110);   // Δt
  box.paintPicture(formul[5]->picture(), 146, 110);  // m along the arrow
}

void Statt::figureOfPage7() {
  forms::PictureBox& box = *Pic[0];
  box.DrawWidth = 2;
  if (Nstac == 0) {
    box.line(0, 190, 200, 190, kAxis);
    box.line(0, 60, 200, 60, kMeanLine);
    trace(60, 50, 50);
  } else {
    // The centred process: the same kind of realisation about zero in the middle of the box.
    box.line(0, 100, 200, 100, kMeanLine);
    trace(100, 50, 50);
  }
}

void Statt::figureOfPage10() {
  forms::PictureBox& box = *Pic[0];
  box.DrawWidth = 2;
  box.line(0, 100, 200, 100, kMeanLine);
  trace(100, 50, 50);
  box.DrawWidth = 1;
  samplingLines();

  box.ForeColor = kAxis;
  doubleArrow(0, 200, 185);
  stepArrows(40);
  doubleArrow(25, 80, 61);  // the lag τ: eleven steps

  box.paintPicture(formul[3]->picture(), 100, 150);  // T = NΔt
  box.paintPicture(formul[4]->picture(), 35, 13);    // Δt
  box.paintPicture(formul[22]->picture(), 50, 25);   // τ = μΔt
}

// ---- Pieces of the figures ----

std::int16_t Statt::randomOffset(double amplitude) {
  const float r = randomSource();
  return toInt16(std::floor((double(r) - 0.5) * amplitude));
}

void Statt::trace(double y, double firstAmplitude, double amplitude, bool trend) {
  forms::PictureBox& box = *Pic[0];
  std::int16_t previous = randomOffset(firstAmplitude);
  std::int16_t x = 0;
  for (int segment = 0; segment < kSegments; ++segment) {
    std::int16_t current = 0;
    if (trend) {
      const float r = randomSource();
      current = toInt16(std::floor((double(r) - 0.5) * amplitude + 100 * std::sin(0.012 * x)));
    } else {
      current = randomOffset(amplitude);
    }
    box.line(x, y - previous, x + 2.0, y - current, kRealisation);
    previous = current;
    x = toInt16(x + 2.0);
  }
}

void Statt::grid() {
  forms::PictureBox& box = *Pic[0];
  for (int y = 25; y <= 175; y += 25) box.line(0, y, 200, y, kGrid);
  for (int x = 25; x <= 175; x += 25) box.line(x, 0, x, 200, kGrid);
}

void Statt::samplingLines() {
  for (int x = 0; x <= 200; x += 5) Pic[0]->line(x, 25, x, 188, kSampling);
}

void Statt::headPointingRight(double x, double y) {
  forms::PictureBox& box = *Pic[0];
  box.lineTo(x - 4, y - 5);
  box.lineTo(x, y);
  box.lineTo(x - 4, y + 5);
}

void Statt::headPointingLeft(double x, double y) {
  forms::PictureBox& box = *Pic[0];
  box.lineTo(x + 4, y - 5);
  box.lineTo(x, y);
  box.lineTo(x + 4, y + 5);
}

void Statt::doubleArrow(double x1, double x2, double y) {
  forms::PictureBox& box = *Pic[0];
  box.line(x1, y, x2, y);
  headPointingRight(x2, y);
  box.pset(x1, y);
  headPointingLeft(x1, y);
}

void Statt::stepArrows(double y) {
  forms::PictureBox& box = *Pic[0];
  box.line(15, y, 25, y);
  headPointingRight(25, y);
  box.line(40, y, 30, y);
  headPointingLeft(30, y);
}

}  // namespace jostrel
