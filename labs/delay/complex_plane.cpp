/*
 * Draws the complex plane of the pictures through the shell::plane helpers: `axes` turns
 * graph-unit bounds into pixels with the Plane's mapping before drawing lines, arrowheads and
 * names, while `arc` returns points in graph units that the caller maps itself.
 */
#include "labs/delay/complex_plane.h"

#include <algorithm>
#include <cmath>

namespace wendolt::complex_plane {

namespace {
// Given both to the axis lines and to the name placement, so each name sits clear of an arrowhead
// of the same size.
constexpr double kHeadHalfWidth = 2.8;
}  // namespace

void axes(QPainter& p, const shell::plane::Plane& g, double left, double right, double bottom, double top,
          const QColor& colour, const AxisNames& names) {
  using shell::plane::NameSide;
  const QPointF o = g.origin;
  // Horizontal bounds take only the x of points on the real axis and vertical bounds only the y of
  // points on the imaginary axis, so the pixel lines pass through the origin.
  shell::plane::axes(p, o, {g.at(left, 0).x(), g.at(right, 0).x(), g.at(0, bottom).y(), g.at(0, top).y()}, colour, 1,
                     kHeadHalfWidth);
  shell::plane::axisName(p, names.real, names.em, {g.at(right, 0), true, kHeadHalfWidth},
                         names.realAbove ? NameSide::Above : NameSide::Below, colour);
  shell::plane::axisName(p, names.imaginary, names.em, {g.at(0, top), false, kHeadHalfWidth}, NameSide::Right, colour);
}

std::vector<QPointF> arc(double r, double a0, double a1) {
  std::vector<QPointF> points;
  // About 60 segments per radian, never fewer than 8: a full turn (6.28) gives 376, a quarter turn
  // 94, and 0.1 rad 8; the n+1 points include both ends.
  const int n = std::max(8, static_cast<int>(std::abs(a1 - a0) * 60));
  for (int i = 0; i <= n; ++i) {
    const double a = a0 + (a1 - a0) * i / n;
    points.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  return points;
}

}  // namespace wendolt::complex_plane
