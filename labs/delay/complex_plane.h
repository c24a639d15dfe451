// The complex plane as Wendolt's pictures draw it (the theory book's figures, the quiz's
// sketches and explanation plots): axes through the origin with their names, arcs about the
// origin and curves of complex values laid on a picture's pixels.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <complex>
#include <vector>

#include "shell/plane.h"

namespace wendolt::complex_plane {

// The point of the plane (Re, Im) of a complex value.
inline QPointF point(std::complex<double> v) { return {v.real(), v.imag()}; }

// The names of the two axes: typeset marks at `em` pixels to the em, the real axis's under its
// right end (or above it), the imaginary axis's right of its top.
struct AxisNames {
  const char* real;
  const char* imaginary;
  double em;
  bool realAbove = false;
};

// Axes through the origin from `left` to `right` and from `bottom` to `top` (graph units), lines
// one pixel wide with arrowheads, and their names.
void axes(QPainter& p, const shell::plane::Plane& g, double left, double right, double bottom, double top,
          const QColor& colour, const AxisNames& names);

// Points of the arc of radius r about the origin from angle a0 to angle a1 (radians, counter-
// clockwise positive; a1 below a0 runs clockwise).
std::vector<QPointF> arc(double r, double a0, double a1);

}  // namespace wendolt::complex_plane
