#include "shell/plane.h"

#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>

#include "forms/formula.h"
#include "shell/drawing.h"

namespace shell::plane {

Plane Plane::onto(const QRectF& box, double x0, double x1, double y0, double y1) {
  const double sx = box.width() / (x1 - x0), sy = box.height() / (y1 - y0);
  return Plane{QPointF(box.left() - x0 * sx, box.bottom() + y0 * sy), sx, sy};
}

void axes(QPainter& p, QPointF origin, const Extent& extent, const QColor& colour, double width, double headHalfWidth) {
  drawing::arrow(p, QPointF(extent.left, origin.y()), QPointF(extent.right, origin.y()), colour, width, headHalfWidth);
  drawing::arrow(p, QPointF(origin.x(), extent.bottom), QPointF(origin.x(), extent.top), colour, width, headHalfWidth);
}

void pixelAxes(QPainter& p, QPoint origin, const Extent& extent, const QColor& colour, double headLength,
               double headHalfWidth, double inset) {
  const double ox = origin.x(), oy = origin.y();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(colour, 1));
  p.drawLine(QPointF(extent.left, oy), QPointF(extent.right - inset, oy));
  p.drawLine(QPointF(ox, extent.bottom), QPointF(ox, extent.top + inset));
  drawing::arrowHead(p, QPointF(extent.right, oy + 0.5), QPointF(1, 0), colour, headLength, headHalfWidth);
  drawing::arrowHead(p, QPointF(ox + 0.5, extent.top), QPointF(0, -1), colour, headLength, headHalfWidth);
}

QRectF mark(QPainter& p, const char* resource, double em, QPointF anchor, Qt::Alignment align, const QColor& ink) {
  const QRectF box = drawing::aligned(anchor, forms::formulaSize(QString::fromLatin1(resource), em), align);
  const double m = forms::kFormulaMargin;
  forms::paintFormula(p, QString::fromLatin1(resource), box.adjusted(-m, -m, m, m), Qt::AlignCenter, ink);
  return box;
}

void polyline(QPainter& p, const Plane& g, const std::vector<QPointF>& points, const QColor& colour, double width) {
  if (points.size() < 2) return;
  QPainterPath path(g.at(points.front()));
  for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(g.at(points[i]));
  p.setPen(drawing::pen(colour, width));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

void arrowOn(QPainter& p, const Plane& g, const std::vector<QPointF>& points, std::size_t i, const QColor& colour,
             double headHalfWidth) {
  if (points.size() < 3) return;
  i = std::clamp<std::size_t>(i, 1, points.size() - 2);
  const QPointF dir = g.at(points[i + 1]) - g.at(points[i - 1]);
  drawing::arrowHead(p, g.at(points[i]) + dir / std::max(1e-9, std::hypot(dir.x(), dir.y())) * 3.5, dir, colour, 7,
                     headHalfWidth);
}

std::size_t atFraction(const Plane& g, const std::vector<QPointF>& points, double fraction) {
  double total = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const QPointF d = g.at(points[i]) - g.at(points[i - 1]);
    total += std::hypot(d.x(), d.y());
  }
  double run = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const QPointF d = g.at(points[i]) - g.at(points[i - 1]);
    run += std::hypot(d.x(), d.y());
    if (run >= fraction * total) return i;
  }
  return points.size() - 1;
}

std::vector<QPointF> trajectoryUntil(const Field& f, QPointF start, double h, int steps,
                                     const std::function<bool(QPointF)>& done) {
  std::vector<QPointF> points{start};
  QPointF v = start;
  for (int i = 0; i < steps && !done(v); ++i) {
    const QPointF k1 = f(v), k2 = f(v + k1 * (h / 2)), k3 = f(v + k2 * (h / 2)), k4 = f(v + k3 * h);
    v += (k1 + 2 * k2 + 2 * k3 + k4) * (h / 6);
    points.push_back(v);
  }
  return points;
}

}  // namespace shell::plane
