/*
 * Paints graphs in pixels from graph units. Plane::onto fits ranges of units to a box, and axes,
 * polylines and arrowheads are drawn through the plane. Every mark and every word is painted
 * through label. While a LabelCensus lives (it is held in one file-wide pointer), label counts the
 * labels and leaves out one of them or all of them. In the second case the boxes reported for the
 * names move to the census's nowhere point.
 */
#include "shell/plane.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>

#include "forms/formula.h"
#include "shell/drawing.h"

namespace shell::plane {

// The scale is the box size over the range, and the origin is set so that x0 falls on the box's
// left and y0 on its bottom. For a box with left 10, bottom 210, width 200 and height 100, with x
// 0..4 and y -1..1: sx and sy are both 50, the origin is (10, 160), and (0, -1) lands at (10,
// 210). x0 must differ from x1, and y0 from y1.
Plane Plane::onto(const QRectF& box, double x0, double x1, double y0, double y1) {
  const double sx = box.width() / (x1 - x0), sy = box.height() / (y1 - y0);
  return Plane{QPointF(box.left() - x0 * sx, box.bottom() + y0 * sy), sx, sy};
}

// Both arrows run the full extent: the one across at the origin's height, the one upward at the
// origin's x.
void axes(QPainter& p, QPointF origin, const Extent& extent, const QColor& colour, double width, double headHalfWidth) {
  drawing::arrow(p, QPointF(extent.left, origin.y()), QPointF(extent.right, origin.y()), colour, width, headHalfWidth);
  drawing::arrow(p, QPointF(origin.x(), extent.bottom), QPointF(origin.x(), extent.top), colour, width, headHalfWidth);
}

void pixelAxes(QPainter& p, QPoint origin, const Extent& extent, const QColor& colour, double headLength,
               double headHalfWidth, double inset) {
  const double ox = origin.x(), oy = origin.y();
  // Antialiasing is switched off so that the one-pixel lines light whole pixels.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(colour, 1));
  p.drawLine(QPointF(extent.left, oy), QPointF(extent.right - inset, oy));
  p.drawLine(QPointF(ox, extent.bottom), QPointF(ox, extent.top + inset));
  // The heads sit half a pixel further on, at the centre of the pixel row or column that the line
  // lights.
  drawing::arrowHead(p, QPointF(extent.right, oy + 0.5), QPointF(1, 0), colour, headLength, headHalfWidth);
  drawing::arrowHead(p, QPointF(ox + 0.5, extent.top), QPointF(0, -1), colour, headLength, headHalfWidth);
}

namespace {
// Set by the census's constructor and cleared by its destructor. While it is null, label only
// paints.
LabelCensus* census = nullptr;

// Where a name stands, as the figure painting it is told: nowhere while a census paints the
// figure without its names.
QRectF reported(const QRectF& box) {
  return census && census->everyLabelLeftOut() ? QRectF(census->nowhere(), QSizeF(0, 0)) : box;
}
}  // namespace

// Every call takes the next number, even when its label is left out, so the numbering is the same
// from one painting to the next. With restart(2), the third label painted is skipped and count()
// still ends at the full total.
void label(const std::function<void()>& paint) {
  if (census) {
    const int number = census->count_++;
    if (number == census->leftOut_ || census->everyLabelLeftOut()) return;
  }
  paint();
}

LabelCensus::LabelCensus() {
  // Only one census may live at a time; a second one trips this assertion in debug builds.
  Q_ASSERT(!census);
  census = this;
}

LabelCensus::~LabelCensus() { census = nullptr; }

// A leftOut of -1 matches no number, because numbers start at 0, so every label is painted.
void LabelCensus::restart(int leftOut) {
  count_ = 0;
  leftOut_ = leftOut;
}

void LabelCensus::restartWithoutLabels(QPointF nowhere) {
  count_ = 0;
  leftOut_ = kEveryLabel;
  nowhere_ = nowhere;
}

QSizeF markSize(const char* resource, double em) { return forms::formulaSize(QString::fromLatin1(resource), em); }

// The formula is painted centred in the box widened by kFormulaMargin on every side. The box
// returned is the unwidened one, or the empty box at nowhere in a census without labels.
QRectF mark(QPainter& p, const char* resource, double em, QPointF anchor, Qt::Alignment align, const QColor& ink) {
  const QRectF box = drawing::aligned(anchor, markSize(resource, em), align);
  const double m = forms::kFormulaMargin;
  label([&] { forms::paintFormula(p, QString::fromLatin1(resource), box.adjusted(-m, -m, m, m), Qt::AlignCenter, ink); });
  return reported(box);
}

QSizeF wordsSize(const QString& text, const QFont& font) { return QFontMetricsF(font).tightBoundingRect(text).size(); }

// tightBoundingRect is measured from the text's baseline origin, so drawing at the box's top-left
// minus that rectangle's top-left puts the ink's corner exactly on the box's. For example, an ink
// box starting at (1, -12) placed at (100, 50) is drawn from (99, 62). save and restore leave the
// painter's font and pen as they were.
QRectF words(QPainter& p, const QString& text, const QFont& font, QPointF anchor, Qt::Alignment align,
             const QColor& ink) {
  const QRectF inkBox = QFontMetricsF(font).tightBoundingRect(text);
  const QRectF box = drawing::aligned(anchor, inkBox.size(), align);
  label([&] {
    p.save();
    p.setFont(font);
    p.setPen(ink);
    p.drawText(box.topLeft() - inkBox.topLeft(), text);
    p.restore();
  });
  return reported(box);
}

namespace {
// For an axis across, the box's right edge is at the tip's x. For tip (200, 100.5), half width 4
// and a name 10 high, Above gives a top of floor(96.5) - 3 - 10 = 83, and Below gives a top of
// floor(104.5) + 1 + 3 = 108. For an axis upward, the box's top is level with the tip instead.
QRectF nameBoxAt(QSizeF size, const AxisEnd& end, NameSide side) {
  // The arrowhead is 7 pixels long; the name keeps clear of its outline by whole pixels, measured
  // from the pixel the outline ends in on every side, so that the edges the antialiasing softens
  // count as ink.
  const double h = end.headHalfWidth;
  const QPointF t = end.tip;
  if (end.across) {
    const double right = t.x();
    if (side == NameSide::Above)
      return QRectF(QPointF(right - size.width(), std::floor(t.y() - h) - kNameClearance - size.height()), size);
    return QRectF(QPointF(right - size.width(), std::floor(t.y() + h) + 1 + kNameClearance), size);
  }
  if (side == NameSide::Left)
    return QRectF(QPointF(std::floor(t.x() - h) - kNameClearance - size.width(), t.y()), size);
  return QRectF(QPointF(std::floor(t.x() + h) + 1 + kNameClearance, t.y()), size);
}
}  // namespace

// Reported through the census, so a census without labels gets the nowhere box even though mark
// and words are not called.
QRectF axisNameBox(QSizeF size, const AxisEnd& end, NameSide side) { return reported(nameBoxAt(size, end, side)); }

// The box is worked out here from the mark's size, and mark then paints at its top-left. mark's
// own reported box is returned.
QRectF axisName(QPainter& p, const char* resource, double em, const AxisEnd& end, NameSide side, const QColor& ink) {
  const QRectF box = nameBoxAt(markSize(resource, em), end, side);
  return mark(p, resource, em, box.topLeft(), Qt::AlignLeft | Qt::AlignTop, ink);
}

QRectF axisName(QPainter& p, const QString& text, const QFont& font, const AxisEnd& end, NameSide side,
                const QColor& ink) {
  const QRectF box = nameBoxAt(wordsSize(text, font), end, side);
  return words(p, text, font, box.topLeft(), Qt::AlignLeft | Qt::AlignTop, ink);
}

// Fewer than two points draw nothing. Each point goes through g.at, so the path is built in
// pixels.
void polyline(QPainter& p, const Plane& g, const std::vector<QPointF>& points, const QColor& colour, double width) {
  if (points.size() < 2) return;
  QPainterPath path(g.at(points.front()));
  for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(g.at(points[i]));
  p.setPen(drawing::pen(colour, width));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

// Needs at least three points, and i is clamped to 1..size-2 so that both neighbours exist; i 0 on
// five points becomes 1. The direction is the chord from the point before to the point after. The
// tip is pushed 3.5 pixels along it, and the 1e-9 floor keeps the division finite when the
// neighbours coincide.
void arrowOn(QPainter& p, const Plane& g, const std::vector<QPointF>& points, std::size_t i, const QColor& colour,
             double headHalfWidth) {
  if (points.size() < 3) return;
  i = std::clamp<std::size_t>(i, 1, points.size() - 2);
  const QPointF dir = g.at(points[i + 1]) - g.at(points[i - 1]);
  drawing::arrowHead(p, g.at(points[i]) + dir / std::max(1e-9, std::hypot(dir.x(), dir.y())) * 3.5, dir, colour, 7,
                     headHalfWidth);
}

// Length is measured in pixels, so with unequal sx and sy each segment counts as long as it looks.
// The first index whose running length reaches the fraction is returned. With points at 0, 3 and
// 10 along a line and fraction 0.5, the run of 3 is short of 5 and the run of 10 reaches it,
// giving index 2. A fraction of 0 gives 1.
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

// The start is always the first point. done is checked before each step, so a start at which done
// already holds comes back alone. Otherwise at most `steps` more points follow, and the last is
// the first point at which done held or the point after the final step.
std::vector<QPointF> trajectoryUntil(const Field& f, QPointF start, double h, int steps,
                                     const std::function<bool(QPointF)>& done) {
  std::vector<QPointF> points{start};
  QPointF v = start;
  for (int i = 0; i < steps && !done(v); ++i) {
    // These are the four slopes of the classical Runge-Kutta step: at v, twice at the half step,
    // and at the full step. The next line weights them 1, 2, 2, 1 over 6.
    const QPointF k1 = f(v), k2 = f(v + k1 * (h / 2)), k3 = f(v + k2 * (h / 2)), k4 = f(v + k3 * h);
    v += (k1 + 2 * k2 + 2 * k3 + k4) * (h / 6);
    points.push_back(v);
  }
  return points;
}

}  // namespace shell::plane
