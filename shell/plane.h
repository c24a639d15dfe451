// Graphs on the books' and quizzes' pictures: a plane of graph units laid on a picture's pixels,
// its axes with arrowheads, typeset marks placed against its points, polylines and arrowheads
// along them, and the one numeric integrator of the trajectories a book draws from a field.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <cstddef>
#include <functional>
#include <vector>

namespace shell::plane {

// Graph units on pixels: x to the right, y up.
struct Plane {
  QPointF origin;  // pixel of (0, 0)
  double sx = 1;   // pixels a unit across
  double sy = 1;   // pixels a unit up

  QPointF at(double x, double y) const { return {origin.x() + x * sx, origin.y() - y * sy}; }
  QPointF at(QPointF v) const { return at(v.x(), v.y()); }
  // The graph point under a pixel.
  QPointF unitsAt(QPointF pixel) const { return {(pixel.x() - origin.x()) / sx, (origin.y() - pixel.y()) / sy}; }
  // A direction of the graph (a velocity) as a direction on the picture.
  QPointF pixelDirection(QPointF v) const { return {v.x() * sx, -v.y() * sy}; }

  // The plane that lays x0..x1 across and y0..y1 up onto `box`.
  static Plane onto(const QRectF& box, double x0, double x1, double y0, double y1);
};

// Where two axes run, in pixels: across from `left` to the arrow at `right`, up from `bottom`
// to the arrow at `top`.
struct Extent {
  double left, right, bottom, top;
};

// Axes through `origin`, smooth lines `width` wide ending in arrowheads 7 pixels long.
void axes(QPainter& p, QPointF origin, const Extent& extent, const QColor& colour, double width, double headHalfWidth);

// Axes through the pixel `origin` drawn on whole pixels: crisp one-pixel lines stopping `inset`
// pixels short of the smooth arrowheads at their ends.
void pixelAxes(QPainter& p, QPoint origin, const Extent& extent, const QColor& colour, double headLength,
               double headHalfWidth, double inset);

// A typeset mark (a formula resource) at `em` pixels to the em whose ink box has `anchor` at the
// point `align` names; returns that box.
QRectF mark(QPainter& p, const char* resource, double em, QPointF anchor, Qt::Alignment align,
            const QColor& ink = Qt::black);

// A smooth polyline through points in graph units.
void polyline(QPainter& p, const Plane& g, const std::vector<QPointF>& points, const QColor& colour,
              double width = 1.4);

// An arrowhead on a polyline at point i, pointing the way the points run, its tip 3.5 pixels
// ahead of the point.
void arrowOn(QPainter& p, const Plane& g, const std::vector<QPointF>& points, std::size_t i, const QColor& colour,
             double headHalfWidth);

// The point of a polyline that lies nearest a fraction of its length on the picture.
std::size_t atFraction(const Plane& g, const std::vector<QPointF>& points, double fraction);

// A vector field of the plane: the velocity (x', y') at a point.
using Field = std::function<QPointF(QPointF)>;

// A trajectory of the field from `start` by classical Runge-Kutta steps of h, until `done`
// holds (or the steps run out).
std::vector<QPointF> trajectoryUntil(const Field& f, QPointF start, double h, int steps,
                                     const std::function<bool(QPointF)>& done);

}  // namespace shell::plane
