// Graphs on the books' and quizzes' pictures: a plane of graph units laid on a picture's pixels,
// its axes with arrowheads and their names, typeset marks and words placed against its points,
// polylines and arrowheads along them, and the one numeric integrator of the trajectories a book
// draws from a field. Every label of a figure is painted through `label`.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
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

// ---- Labels ----

// Every label of a figure (a mark, a word, a number, with the patch of ground it may clear
// under it) is painted by `paint` called through here. Outside a LabelCensus that is all; the
// census lets a test take a figure apart label by label.
void label(const std::function<void()>& paint);

// While a census lives, the labels painted are counted in the order they are painted, and the
// one numbered `leftOut` (from 0; -1 for none) is not painted, so that a test can see each
// label's ink apart from the rest of its figure. One census at a time; the tests alone start one.
class LabelCensus {
 public:
  LabelCensus();
  ~LabelCensus();
  LabelCensus(const LabelCensus&) = delete;
  LabelCensus& operator=(const LabelCensus&) = delete;

  // Starts a new count, leaving out the label numbered `leftOut` of the painting that follows.
  void restart(int leftOut = -1);
  // Starts a new count with every label left out: the figure as it stands without its names.
  // Until the next restart `mark`, `words` and `axisNameBox` report an empty box at `nowhere`, a
  // point far off the picture, so that nothing painted from where a name stands (a clip round it,
  // a curve stopped short of it) survives in this painting, and what runs to a name (a leader)
  // runs to `nowhere`.
  void restartWithoutLabels(QPointF nowhere);
  bool everyLabelLeftOut() const { return leftOut_ == kEveryLabel; }
  QPointF nowhere() const { return nowhere_; }
  int count() const { return count_; }

 private:
  friend void label(const std::function<void()>& paint);
  static constexpr int kEveryLabel = -2;
  int count_ = 0;
  int leftOut_ = -1;
  QPointF nowhere_;
};

// A typeset mark (a formula resource) at `em` pixels to the em whose ink box has `anchor` at the
// point `align` names; returns that box.
QRectF mark(QPainter& p, const char* resource, double em, QPointF anchor, Qt::Alignment align,
            const QColor& ink = Qt::black);

// The box a typeset mark's ink takes at `em` pixels to the em.
QSizeF markSize(const char* resource, double em);

// Words in `font` whose ink box has `anchor` at the point `align` names; returns that box.
QRectF words(QPainter& p, const QString& text, const QFont& font, QPointF anchor, Qt::Alignment align,
             const QColor& ink = Qt::black);

// The box the ink of words in `font` takes.
QSizeF wordsSize(const QString& text, const QFont& font);

// ---- Names of the axes ----

// Where the name of an axis stands against its arrowhead: under or over the arrowhead of an axis
// across (its right end level with the tip), right or left of the arrowhead of an axis upwards
// (its top level with the tip).
enum class NameSide { Below, Above, Right, Left };

// Clear pixels kept between an axis's name and its arrowhead or line.
inline constexpr double kNameClearance = 3;

// One arrowhead of an axis: its tip, whether the axis runs across (to the right) or upwards, and
// the half width of the head.
struct AxisEnd {
  QPointF tip;
  bool across;
  double headHalfWidth;
};

// The box of `size` for the name of the axis ending at `end`, on `side` of its arrowhead and
// kNameClearance pixels clear of it and of the axis line.
QRectF axisNameBox(QSizeF size, const AxisEnd& end, NameSide side);

// The name of an axis, a typeset mark or words, placed by axisNameBox; returns its box.
QRectF axisName(QPainter& p, const char* resource, double em, const AxisEnd& end, NameSide side,
                const QColor& ink = Qt::black);
QRectF axisName(QPainter& p, const QString& text, const QFont& font, const AxisEnd& end, NameSide side,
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
