#include "labs/delay/quiz_pictures.h"

#include <QPainter>
#include <cmath>
#include <numbers>

#include "forms/formula.h"
#include "labs/delay/complex_plane.h"
#include "labs/delay/formulas.h"
#include "labs/delay/hodographs.h"
#include "shell/drawing.h"

namespace wendolt::quiz_pictures {

namespace {

constexpr double kPi = std::numbers::pi;

const QColor kExplanationGround(255, 255, 192);  // vopr1, vopr2
const QColor kPlotGround(255, 255, 128);         // vopr3, vopr4
const QColor kAxes(0, 0, 0);
const QColor kMarks(0, 0, 0);

using complex_plane::arc;
using shell::plane::Plane;

// The marks -1, 0 and 1 under the real axis: -1 left of its point, 0 left of the origin, 1 right
// of its point, so that no curve through the points or about the origin runs over them; each
// keeps two clear pixels from the axes and from a curve through its point.
void unitMarks(QPainter& p, const Plane& g, double em) {
  shell::plane::mark(p, formulas::kMarkMinusOne, em, g.at(-1, 0) + QPointF(-4, 3), Qt::AlignRight | Qt::AlignTop,
                     kMarks);
  shell::plane::mark(p, formulas::kMarkZero, em, g.origin + QPointF(-4, 3), Qt::AlignRight | Qt::AlignTop, kMarks);
  shell::plane::mark(p, formulas::kMarkOne, em, g.at(1, 0) + QPointF(4, 3), Qt::AlignLeft | Qt::AlignTop, kMarks);
  p.setPen(Qt::NoPen);
  p.setBrush(kMarks);
  for (double x : {-1.0, 1.0}) p.drawEllipse(g.at(x, 0), 1.5, 1.5);
}

}  // namespace

// The formula inside a margin of white, so that it stands apart from the box's edges and from
// the grey button beside it.
QImage otv2_1(int k) {
  QImage image = shell::drawing::blank(kAnswerSize, Qt::white);
  QPainter p(&image);
  const double inset = kFormulaMargin - forms::kFormulaMargin;
  forms::paintFormula(p, formulas::kOtv2_1[k], QRectF(QPointF(0, 0), kAnswerSize).adjusted(inset, inset, -inset, -inset),
                      Qt::AlignLeft | Qt::AlignVCenter);
  return image;
}

// Low enough that the whole circle passes two clear pixels under the arrowhead of the
// imaginary axis.
Plane otv3Plane() { return Plane{QPointF(45.5, 34.5), 21, 21}; }

std::vector<QPointF> otv3Curve(int k) {
  switch (k) {
    case 1:  // the lower half of the unit circle from -1 to 1
      return arc(1, -kPi, 0);
    case 2:  // the whole unit circle
      return arc(1, 0, -2 * kPi);
    case 3:  // the upper half of the unit circle from -1 to 1
      return arc(1, kPi, 0);
    default: {  // a small lower half circle between 0 and 1
      std::vector<QPointF> points = arc(0.5, -kPi, 0);
      for (QPointF& q : points) q.rx() += 0.5;
      return points;
    }
  }
}

QImage otv3(int k) {
  QImage image = shell::drawing::blank(kAnswerSize, Qt::white);
  QPainter p(&image);
  shell::drawing::smooth(p);
  const Plane g = otv3Plane();
  shell::plane::axes(p, g.origin, {2, 87, 62, 3}, kAxes, 1, 2.4);
  shell::plane::polyline(p, g, otv3Curve(k), kCurve, 1.8);
  unitMarks(p, g, kMarkEm);
  return image;
}

QImage vopr1() { return forms::renderFormula(formulas::kVopr1, kVopr1Size, kExplanationGround); }
QImage vopr2() { return forms::renderFormula(formulas::kVopr2, kVopr2Size, kExplanationGround); }

Plane vopr3Plane() { return Plane{QPointF(66.5, 66.5), 38, 38}; }

// The amplitude-phase characteristic of the pure delay link, e^(-jωτ): the unit circle, run
// clockwise from the point 1 at ω = 0, again with every 2π/τ of frequency.
QImage vopr3() {
  QImage image = shell::drawing::blank(kVopr3Size, kPlotGround);
  QPainter p(&image);
  shell::drawing::smooth(p);
  const Plane g = vopr3Plane();
  complex_plane::axes(p, g, -1.6, 2.4, -1.55, 1.55, kAxes, {formulas::kMarkPlusOne, formulas::kMarkPlusJ, kMarkEm});
  const std::vector<QPointF> circle = arc(1, 0, -2 * kPi);
  shell::plane::polyline(p, g, circle, kCurve, 1.8);
  for (double fraction : {0.2, 0.45, 0.7})
    shell::plane::arrowOn(p, g, circle, std::size_t(fraction * circle.size()), kCurve, 3);
  unitMarks(p, g, kMarkEm);
  shell::plane::mark(p, formulas::kQuizOmegaZero, kMarkEm, g.at(1, 0) + QPointF(5, -4), Qt::AlignLeft | Qt::AlignBottom,
                     kMarks);
  return image;
}

Plane vopr4Plane() { return Plane{QPointF(80.5, 72.5), 23, 23}; }

// A Mikhailov curve of a stable system with a delay, n = 2: from ω = 0 on the positive real axis
// it turns, never passing through zero, counter-clockwise through two quadrants in all.
QImage vopr4() {
  QImage image = shell::drawing::blank(kVopr4Size, kPlotGround);
  QPainter p(&image);
  shell::drawing::smooth(p);
  const Plane g = vopr4Plane();
  complex_plane::axes(p, g, -3.4, 3.0, -0.45, 2.8, kAxes,
                      {formulas::kQuizU, formulas::kQuizJV, kMikhailovMarkEm});
  const std::vector<QPointF> curve =
      hodographs::trace([](double w) { return hodographs::kQuizMikhailov.at(w); }, 0, kMikhailovLastFrequency, 0.005);
  shell::plane::polyline(p, g, curve, kCurve, 1.8);
  shell::plane::arrowOn(p, g, curve, curve.size() - 2, kCurve, 3);
  // ω = 0 over the axis where the curve starts, which dips under the axis from there on.
  shell::plane::mark(p, formulas::kQuizOmegaZero, kMikhailovMarkEm, g.at(curve.front()) + QPointF(0, -4),
                     Qt::AlignHCenter | Qt::AlignBottom, kMarks);
  shell::plane::mark(p, formulas::kQuizOmegaInfinity, kMikhailovMarkEm, g.at(curve.back()) + QPointF(2, 6),
                     Qt::AlignLeft | Qt::AlignTop, kMarks);
  return image;
}

}  // namespace wendolt::quiz_pictures
