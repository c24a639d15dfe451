#include "labs/delay/theory_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <vector>

#include "forms/formula.h"
#include "labs/delay/complex_plane.h"
#include "labs/delay/formulas.h"
#include "labs/delay/hodographs.h"
#include "shell/drawing.h"

namespace wendolt::theory_pictures {

namespace {

using complex_plane::arc;
using complex_plane::point;
using hodographs::Complex;
using hodographs::kBookLoop;
using shell::plane::Plane;

constexpr double kPi = std::numbers::pi;
constexpr double kLabelEm = 16;         // the marks and labels, as the text's symbols nearly
constexpr double kHeadHalfWidth = 2.8;  // the arrowheads of the axes and vectors
constexpr double kCurveWidth = 1.6;

}  // namespace

QImage formula(const char* resource, QSize size) { return forms::renderFormula(resource, size, Qt::white); }

Plane imf7Plane() { return Plane{QPointF(94.5, 66.5), 68, 68}; }
Plane imf8Plane() { return Plane{QPointF(102.5, 66.5), 70, 70}; }

// Рис. 1: W0(jω) and W(jω) = W0(jω) e^(-jωτ), with the vectors of one frequency and the turn
// ωτ between them.
QImage imf7() {
  QImage image = shell::drawing::blank(kImf7Size, Qt::white);
  QPainter p(&image);
  shell::drawing::smooth(p);
  const Plane g = imf7Plane();
  complex_plane::axes(p, g, -1.35, 2.6, -1.8, 0.9, kAxesOfFigure1,
                      {formulas::kMarkPlusOne, formulas::kMarkPlusJ, kLabelEm});

  // The vectors of W0(jω) and W(jω) at one frequency, and the arc of the turn between them.
  const double omega = hodographs::kBookVectorFrequency;
  const Complex blueEnd = kBookLoop.withoutDelay(omega), redEnd = kBookLoop.withDelay(omega);
  shell::drawing::arrow(p, g.origin, g.at(point(blueEnd)), kVector, 1.2, kHeadHalfWidth);
  shell::drawing::arrow(p, g.origin, g.at(point(redEnd)), kVector, 1.2, kHeadHalfWidth);
  const std::vector<QPointF> turn = arc(std::abs(blueEnd), std::arg(blueEnd), std::arg(redEnd));
  shell::plane::polyline(p, g, turn, kTurn, 1.2);
  shell::plane::arrowOn(p, g, turn, turn.size() - 4, kTurn, 2.4);
  const double middle = (std::arg(blueEnd) + std::arg(redEnd)) / 2;
  shell::plane::mark(p, formulas::kFigWt, kLabelEm, g.at(1.52 * std::cos(middle), 1.52 * std::sin(middle)),
                     Qt::AlignCenter);

  // The curves: without the delay a half circle into the origin, with it a spiral about it.
  shell::plane::polyline(
      p, g, hodographs::trace([](double w) { return kBookLoop.withoutDelay(w); }, 0, kHalfCircleLastFrequency, 0.01),
      kWithoutDelay, kCurveWidth);
  shell::plane::polyline(
      p, g, hodographs::trace([](double w) { return kBookLoop.withDelay(w); }, 0, kSpiralLastFrequency, 0.002),
      kWithDelay, kCurveWidth);
  shell::plane::mark(p, formulas::kImf6[3], kLabelEm, g.at(1.45, -0.34), Qt::AlignCenter, kWithoutDelay);
  shell::plane::mark(p, formulas::kFigW, kLabelEm, g.at(-0.62, -1.27) + QPointF(-5, 0), Qt::AlignRight | Qt::AlignVCenter,
                     kWithDelay);
  return image;
}

// Рис. 2: W0(jω), the arc of unit radius from -1 down to it, the line from the origin through
// their crossing at ωкр, and the angle φ between the negative real axis and that line.
QImage imf8() {
  QImage image = shell::drawing::blank(kImf8Size, Qt::white);
  QPainter p(&image);
  shell::drawing::smooth(p);
  const Plane g = imf8Plane();
  complex_plane::axes(p, g, -1.38, 2.6, -1.4, 0.85, kAxesOfFigure2,
                      {formulas::kMarkPlusOne, formulas::kMarkPlusJ, kLabelEm});

  const double omega = kBookLoop.criticalFrequency();
  const Complex crossing = kBookLoop.withoutDelay(omega);
  const double lineAngle = std::arg(crossing);

  // The line from the origin through the crossing, a little beyond it, and the angle φ.
  shell::drawing::arrow(p, g.origin, g.at(1.3 * std::cos(lineAngle), 1.3 * std::sin(lineAngle)), kVector, 1.2,
                        kHeadHalfWidth);
  const std::vector<QPointF> angle = arc(0.27, -kPi, lineAngle);
  shell::plane::polyline(p, g, angle, kTurn, 1.2);
  const double middle = (-kPi + lineAngle) / 2;
  shell::plane::mark(p, formulas::kImf6[5], kLabelEm, g.at(0.45 * std::cos(middle), 0.45 * std::sin(middle)),
                     Qt::AlignCenter, kTurn);

  shell::plane::polyline(
      p, g, hodographs::trace([](double w) { return kBookLoop.withoutDelay(w); }, 0, kHalfCircleLastFrequency, 0.01),
      kWithoutDelay, kCurveWidth);
  shell::plane::polyline(p, g, arc(1.0, -kPi, lineAngle), kUnitArc, kCurveWidth);

  // The point -1 where the arc starts, the labels of the curve and of the crossing.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(g.at(-1, 0), 2.2, 2.2);
  shell::plane::mark(p, formulas::kMarkMinusOne, kLabelEm, g.at(-1, 0) + QPointF(-4, -4),
                     Qt::AlignRight | Qt::AlignBottom);
  shell::plane::mark(p, formulas::kImf6[3], kLabelEm, g.at(1.45, -0.36), Qt::AlignCenter, kWithoutDelay);
  shell::plane::mark(p, formulas::kImf6[6], kLabelEm, g.at(point(crossing)) + QPointF(5, -4),
                     Qt::AlignLeft | Qt::AlignBottom);
  return image;
}

}  // namespace wendolt::theory_pictures
