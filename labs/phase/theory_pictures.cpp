#include "labs/phase/theory_pictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "forms/fonts.h"
#include "forms/formula.h"
#include "labs/phase/formulas.h"
#include "shell/drawing.h"
#include "shell/plane.h"

namespace derivon::theory {

namespace {

constexpr double kPi = std::numbers::pi;

const QColor kInk(0, 0, 0);
const QColor kAxis(0, 0, 0);
const QColor kGuide(0, 0, 200);         // dashed construction lines
const QColor kTrajectories(0, 0, 220);  // trajectories of the singular lines, straight lines of Рис. 13
const QColor kBlock(0, 0, 160);         // blocks of рис. 1
const QColor kLabel(0, 110, 0);         // Russian labels inside the pictures

using shell::drawing::aligned;
using shell::drawing::arrow;
using shell::drawing::arrowHead;
using shell::drawing::blank;
using shell::drawing::pen;
using shell::drawing::smooth;

// The arrowheads' half width on every line and trajectory of the book's pictures.
constexpr double kHeadHalfWidth = 2.8;

// A typeset mark of the book's pictures.
QRectF formula(QPainter& p, const char* resource, double em, QPointF anchor, Qt::Alignment align,
               const QColor& ink = kInk) {
  return shell::plane::mark(p, resource, em, anchor, align, ink);
}

// Russian words in the pictures, placed like a formula.
QRectF words(QPainter& p, const QString& text, QPointF anchor, Qt::Alignment align, const QColor& color,
             double points = 8, bool italic = false, const QString& face = forms::kSansSerif) {
  const QFont font = forms::font(face, points, false, italic);
  const QFontMetricsF m(font);
  const QRectF box = aligned(anchor, QSizeF(m.horizontalAdvance(text), m.height()), align);
  shell::plane::label([&] {
    p.setFont(font);
    p.setPen(color);
    p.drawText(QPointF(box.left(), box.top() + m.ascent()), text);
  });
  return box;
}

// "Рис. N" in the corner of a picture.
void figureCaption(QPainter& p, const QString& text, QPointF anchor, Qt::Alignment align) {
  const QFont font = forms::font(forms::kTimes, 10, true, true);
  const QFontMetricsF m(font);
  const QRectF box = aligned(anchor, QSizeF(m.horizontalAdvance(text), m.height()), align);
  shell::plane::label([&] {
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(QPointF(box.left(), box.top() + m.ascent()), text);
  });
}

// ---- Planes: graph units onto pixels ----

using shell::plane::atFraction;
using shell::plane::NameSide;
using shell::plane::Plane;
using shell::plane::polyline;

// Where the names of two axes stand: on which side of each arrowhead, and moved from there by a
// shift in pixels where a curve runs by that place.
struct AxisNames {
  NameSide xSide = NameSide::Below, ySide = NameSide::Right;
  QPointF xShift{}, yShift{};
};

// Axes through the origin, from `left` to `right` across and `bottom` to `top` up (pixels from
// the origin), arrowheads at the positive ends, named by two marks.
void axes(QPainter& p, const Plane& g, double left, double right, double bottom, double top, const char* xName,
          const char* yName, double em = 12, const AxisNames& names = {}) {
  const QPointF o = g.origin;
  shell::plane::axes(p, o, {o.x() - left, o.x() + right, o.y() + bottom, o.y() - top}, kAxis, 1, kHeadHalfWidth);
  const auto name = [&](const char* mark, const shell::plane::AxisEnd& end, NameSide side, QPointF shift) {
    const QRectF box = shell::plane::axisNameBox(shell::plane::markSize(mark, em), end, side);
    formula(p, mark, em, box.topLeft() + shift, Qt::AlignLeft | Qt::AlignTop);
  };
  name(xName, {o + QPointF(right, 0), true, kHeadHalfWidth}, names.xSide, names.xShift);
  name(yName, {o + QPointF(0, -top), false, kHeadHalfWidth}, names.ySide, names.yShift);
}

// An arrowhead of the book on a polyline at point i.
void arrowOn(QPainter& p, const Plane& g, const std::vector<QPointF>& points, std::size_t i, const QColor& color) {
  shell::plane::arrowOn(p, g, points, i, color, kHeadHalfWidth);
}

// ---- The characteristics ----

struct Layout {
  int graphWidth;        // pixels of the graph box
  double halfRange;      // input range of the axis, ±
  double uTop, uBottom;  // output range of the axis
  double drawRange;      // input range of the drawn graph, ±
};

Layout layout(int k) {
  switch (k) {
    case 1:
      return {170, 2.2, 1.55, -1.55, 2.2};
    case 2:
      return {178, 2.5, 1.55, -1.55, 2.5};
    case 3:
      return {165, 2.4, 2.0, -2.0, 2.4};
    case 4:
      return {160, 2.0, 1.55, -1.55, 2.0};
    case 5:
      return {170, 2.0, 1.55, -1.55, 2.0};
    case 6:
      return {170, 2.4, 1.55, -1.55, 2.4};
    case 7:
      return {165, 2.2, 1.55, -1.55, 2.2};
    case 8:
      return {180, 2.3, 1.55, -1.55, 2.3};
    case 9:
      return {180, 2.3, 1.7, -1.7, 1.5};
    case 10:
      return {200, 2.4, 1.55, -0.45, 2.4};
    default:
      return {160, 2.0, 1.5, -1.5, 2.0};
  }
}

// The thresholds where the graph of k jumps or bends, so that the samples catch them exactly.
std::vector<double> thresholds(int k) {
  const CharacteristicParameters c = parameters(k);
  return {-c.a, -c.b, 0.0, c.b, c.a, c.b - 2 * c.a, 2 * c.a - c.b};
}

// One branch of the graph, x running from `from` to `to`.
std::vector<QPointF> branch(int k, double from, double to, bool rising) {
  std::vector<double> xs;
  const int n = 400;
  for (int i = 0; i <= n; ++i) xs.push_back(from + (to - from) * i / n);
  const double eps = 1e-9;
  for (double t : thresholds(k))
    if (t > std::min(from, to) && t < std::max(from, to)) {
      xs.push_back(t - eps);
      xs.push_back(t);
      xs.push_back(t + eps);
    }
  if (from < to)
    std::sort(xs.begin(), xs.end());
  else
    std::sort(xs.rbegin(), xs.rend());
  std::vector<QPointF> points;
  for (double x : xs) points.emplace_back(x, characteristic(k, x, rising));
  return points;
}

Plane graphPlane(int k) {
  const Layout l = layout(k);
  const QSize size = imf2Size(k);
  const double top = 12, bottom = size.height() - 6;
  const double left = 8, right = l.graphWidth;
  const double sx = (right - left - 14) / (2 * l.halfRange);
  const double sy = (bottom - top) / (l.uTop - l.uBottom);
  // The origin on a pixel's centre, so that the one-pixel axes come out sharp.
  return Plane{QPointF(std::floor((left + right - 14) / 2.0) + 0.5, std::floor(top + l.uTop * sy) + 0.5), sx, sy};
}

// A mark of the graph: its formula, the point of the graph it names, how it sits against that
// point and a nudge in pixels.
struct Mark {
  const char* resource;
  double x, u;
  Qt::Alignment align;
  double dx = 0, dy = 0;
};

// Marks below the x axis hang from it, marks above stand on it; level marks sit beside the u axis.
constexpr Qt::Alignment kBelow = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kAbove = Qt::AlignHCenter | Qt::AlignBottom;
constexpr Qt::Alignment kLeftOf = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kRightOf = Qt::AlignLeft | Qt::AlignVCenter;

// Arrowheads on the loops: a point of the graph and the way the point of the element moves.
struct LoopArrow {
  double x, u, dx, du;
};

struct Decoration {
  std::vector<Mark> marks;
  std::vector<std::pair<QPointF, QPointF>> guides;  // dashed lines, graph units
  std::vector<LoopArrow> arrows;
};

Decoration decoration(int k) {
  using namespace derivon::theory;
  const CharacteristicParameters c = parameters(k);
  const double a = c.a, b = c.b, s = c.s;
  Decoration d;
  const auto levelMarks = [&] {
    d.marks.push_back({kMarkPlusS, 0, s, kLeftOf, -5});
    d.marks.push_back({kMarkMinusS, 0, -s, kRightOf, 5});
  };
  switch (k) {
    case 1:
      d.marks = {{kMarkPlusA, a, 0, kBelow, 0, 4}, {kMarkMinusA, -a, 0, kAbove, 0, -4}};
      levelMarks();
      d.guides = {{{a, 0}, {a, s}}, {{0, s}, {a, s}}, {{-a, 0}, {-a, -s}}, {{0, -s}, {-a, -s}}};
      break;
    case 2:
      d.marks = {{kMarkPlusB, b, 0, kBelow, 0, 4},
                 {kMarkMinusB, -b, 0, kAbove, 0, -4},
                 {kMarkPlusA, a, 0, kBelow, 0, 4},
                 {kMarkMinusA, -a, 0, kAbove, 0, -4}};
      levelMarks();
      d.guides = {{{a, 0}, {a, s}}, {{0, s}, {a, s}}, {{-a, 0}, {-a, -s}}, {{0, -s}, {-a, -s}}};
      break;
    case 3:
      d.marks = {{kMarkPlusB, b, 0, kBelow, 0, 4}, {kMarkMinusB, -b, 0, kAbove, 0, -4}};
      break;
    case 4:
      d.marks = {{kMarkPlusS, 0, s, Qt::AlignRight | Qt::AlignBottom, -5, -4},
                 {kMarkMinusS, 0, -s, Qt::AlignLeft | Qt::AlignTop, 5, 4}};
      break;
    case 5:
      d.marks = {{kMarkPlusA, a, 0, Qt::AlignLeft | Qt::AlignTop, 5, 4},
                 {kMarkMinusA, -a, 0, Qt::AlignRight | Qt::AlignBottom, -5, -4},
                 {kMarkPlusS, 0, s, Qt::AlignRight | Qt::AlignBottom, -5, -4},
                 {kMarkMinusS, 0, -s, Qt::AlignLeft | Qt::AlignTop, 5, 4}};
      d.arrows = {{a, 0.45 * s, 0, 1}, {-a, -0.45 * s, 0, -1}, {1.5 * a, s, -1, 0}, {-1.5 * a, -s, 1, 0}};
      break;
    case 6:
      // +b above the axis, clear of the arrowhead on the jump down at b.
      d.marks = {{kMarkPlusB, b, 0, Qt::AlignRight | Qt::AlignBottom, -4, -4},
                 {kMarkPlusA, a, 0, Qt::AlignRight | Qt::AlignTop, -5, 4},
                 {kMarkPlusS, 0, s, kLeftOf, -5},
                 {kMarkMinusS, 0, -s, Qt::AlignLeft | Qt::AlignTop, 5, 4}};
      d.guides = {{{0, s}, {b, s}}};
      d.arrows = {{a, 0.45 * s, 0, 1}, {b, -0.45 * s, 0, -1}, {(a + b) / 2, s, -1, 0}, {(a + b) / 2, -s, 1, 0}};
      break;
    case 7:
      d.marks = {{kMarkPlusA, a, 0, kBelow, 0, 4}, {kMarkMinusA, -a, 0, kAbove, 0, -4}};
      levelMarks();
      d.guides = {{{0, s}, {a, s}}, {{0, -s}, {-a, -s}}};
      break;
    case 8:
      d.marks = {{kMarkPlusB, b, 0, kBelow, 0, 4},
                 {kMarkPlusA, a, 0, kBelow, 0, 4},
                 {kMarkMinusB, -b, 0, kAbove, 0, -4},
                 {kMarkMinusA, -a, 0, kAbove, 0, -4}};
      levelMarks();
      d.guides = {{{0, s}, {b, s}}, {{0, -s}, {-b, -s}}};
      d.arrows = {{a, 0.5 * s, 0, 1}, {b, 0.5 * s, 0, -1}, {-b, -0.5 * s, 0, 1}, {-a, -0.5 * s, 0, -1}};
      break;
    case 9:
      d.marks = {{kMarkPlusA, a, 0, Qt::AlignLeft | Qt::AlignTop, 5, 4},
                 {kMarkMinusA, -a, 0, Qt::AlignRight | Qt::AlignBottom, -5, -4},
                 {kMarkPlusB, b, 0, kBelow, 0, 4},
                 {kMarkMinusB, -b, 0, kAbove, 0, -4}};
      levelMarks();
      d.guides = {{{b, 0}, {b, s}}, {{-b, 0}, {-b, -s}}, {{0, s}, {b - 2 * a, s}}, {{0, -s}, {2 * a - b, -s}}};
      d.arrows = {{a + 0.55 * s / c.k, 0.55 * s, 1, c.k},
                  {-a - 0.55 * s / c.k, -0.55 * s, -1, -c.k},
                  {b - a, s, -1, 0},
                  {a - b, -s, 1, 0}};
      break;
    case 10:
      d.marks = {{kMarkPlusB, b, 0, kBelow, 0, 4},
                 {kMarkPlusA, a, 0, kBelow, 0, 4},
                 {kMarkMinusB, -b, 0, kBelow, 0, 4},
                 {kMarkMinusA, -a, 0, kBelow, 0, 4},
                 {kMarkS, 0, s, Qt::AlignRight | Qt::AlignBottom, -5, -4}};
      d.arrows = {{a, 0.5 * s, 0, 1}, {b, 0.5 * s, 0, -1}, {-a, 0.5 * s, 0, 1}, {-b, 0.5 * s, 0, -1}};
      break;
    default:
      break;
  }
  return d;
}

void characteristicGraph(QPainter& p, int k) {
  const Layout l = layout(k);
  const Plane g = graphPlane(k);
  const Decoration d = decoration(k);

  p.setPen(pen(kGuide, 1, Qt::DashLine, {3, 3}));
  for (const auto& [from, to] : d.guides) p.drawLine(g.at(from), g.at(to));

  const double left = l.halfRange * g.sx + 4, right = l.halfRange * g.sx + 10;
  axes(p, g, left, right, -l.uBottom * g.sy + 2, l.uTop * g.sy + 4, kMarkX, kMarkU, 11);

  const bool loop = k == 5 || k == 6 || k == 8 || k == 9 || k == 10;
  polyline(p, g, branch(k, -l.drawRange, l.drawRange, true), kCurve, 2);
  if (loop) polyline(p, g, branch(k, l.drawRange, -l.drawRange, false), kCurve, 2);
  for (const LoopArrow& a : d.arrows)
    arrowHead(p, g.at(a.x, a.u) + QPointF(a.dx, -a.du) * (3.5 / std::hypot(a.dx, a.du)),
              QPointF(a.dx * g.sx, -a.du * g.sy), kCurve, 7, kHeadHalfWidth);

  for (const Mark& m : d.marks) formula(p, m.resource, 11, g.at(m.x, m.u) + QPointF(m.dx, m.dy), m.align);

  if (k == 9) {  // the backlash: the input travels 2a after a reversal before the output moves
    const CharacteristicParameters c = parameters(k);
    const double y = g.at(0, c.s).y() - 7;
    const QPointF from(g.at(c.b - 2 * c.a, 0).x(), y), to(g.at(c.b, 0).x(), y);
    shell::drawing::dimension(p, from, to, kGuide, 5, 2);
    formula(p, kMark2A, 11, QPointF((from.x() + to.x()) / 2, y - 4), Qt::AlignHCenter | Qt::AlignBottom);
  }
}

// The formulas right of the graph, one above the other in one type size, and "Рис. N" in the
// bottom right corner, under the formulas or beside them, whichever lets the type be larger.
void characteristicFormulas(QPainter& p, int k) {
  const CharacteristicPicture& pic = kImf2[k];
  const Layout l = layout(k);
  std::vector<const char*> stack;
  for (const char* f : pic.formulas)
    if (f) stack.push_back(f);
  const double gap = 5;
  const auto blockSize = [&](double em) {
    QSizeF total(0, gap * (double(stack.size()) - 1));
    for (const char* f : stack) {
      const QSizeF size = forms::formulaSize(QString::fromLatin1(f), em);
      total = QSizeF(std::max(total.width(), size.width()), total.height() + size.height());
    }
    return total;
  };
  const auto largestFitting = [&](QSizeF room) {
    double em = 15;
    while (em > 6) {
      const QSizeF need = blockSize(em);
      if (need.width() <= room.width() && need.height() <= room.height()) break;
      em -= 0.25;
    }
    return em;
  };

  const QString caption = QStringLiteral("Рис. %1").arg(k + 1);
  const QFontMetricsF metrics(forms::font(forms::kTimes, 10, true, true));
  const QSizeF captionSize(metrics.horizontalAdvance(caption), metrics.height());
  const QRectF area(l.graphWidth + 12, 3, pic.width - l.graphWidth - 16, pic.height - 6);
  const QRectF under(area.topLeft(), QSizeF(area.width(), area.height() - captionSize.height()));
  const QRectF beside(area.topLeft(), QSizeF(area.width() - captionSize.width() - 6, area.height()));
  const double emUnder = largestFitting(under.size()), emBeside = largestFitting(beside.size());
  const QRectF room = emUnder >= emBeside ? under : beside;
  const double em = std::max(emUnder, emBeside);

  const QSizeF block = blockSize(em);
  QPointF at(room.left() + (room.width() - block.width()) / 2, room.top() + (room.height() - block.height()) / 2);
  for (const char* f : stack) {
    const QRectF drawn = formula(p, f, em, at, Qt::AlignLeft | Qt::AlignTop);
    at.setY(drawn.bottom() + gap);
  }
  figureCaption(p, caption, QPointF(pic.width - 5, pic.height - 2), Qt::AlignRight | Qt::AlignBottom);
}

// ---- Trajectories of representative systems ----

using shell::plane::Field;

// An oscillator whose damping depends on the energy: x' = y, y' = -x - g(x² + y²)·y. Where g is
// negative the point gains energy, where positive it loses it; the circles where g = 0 are its
// limit cycles.
Field energyDamped(std::function<double(double)> g) {
  return [g](QPointF v) { return QPointF(v.y(), -v.x() - g(v.x() * v.x() + v.y() * v.y()) * v.y()); };
}

std::vector<QPointF> circlePoints(double r, int n = 240) {
  std::vector<QPointF> points;
  for (int i = 0; i <= n; ++i) {
    const double t = 2 * kPi * i / n;
    points.emplace_back(r * std::sin(t), r * std::cos(t));  // clockwise from the top, as x' = y runs
  }
  return points;
}

// A portrait's start: smooth drawing, the axes x and y with their names, and the origin's 0 with
// its top right corner at `zero` from the origin. The names go on first and the trajectories over
// them, so that where no place near its point is clear a name may touch a curve, never break it.
void beginPortrait(QPainter& p, const Plane& g, QSize size, const AxisNames& names = {},
                   QPointF zero = QPointF(-2, 2)) {
  smooth(p);
  const double left = g.origin.x() - 4, right = size.width() - g.origin.x() - 5;
  const double up = g.origin.y() - 4, down = size.height() - g.origin.y() - 3;
  axes(p, g, left, right, down, up, kMarkX, kMarkY, 12, names);
  formula(p, kMark0, 11, g.origin + zero, Qt::AlignRight | Qt::AlignTop);
}

}  // namespace

// ---- Characteristic rules ----

CharacteristicParameters parameters(int k) {
  switch (k) {
    case 1:
      return {1.0, 0, 1, 1.0};  // k = s / a
    case 2:
      return {1.6, 0.6, 1, 1 / (1.6 - 0.6)};  // k = s / (a - b)
    case 3:
      return {0, 0.8, 0, 0.75};
    case 4:
      return {0, 0, 1, 0};
    case 5:
      return {0.8, 0, 1, 0};
    case 6:
      return {1.6, 0.7, 1, 0};
    case 7:
      return {0.9, 0, 1, 0};
    case 8:
      return {1.3, 0.5, 1, 0};
    case 9:
      return {0.5, 1.5, 1, 1 / (1.5 - 0.5)};  // k = s / (b - a)
    case 10:
      return {1.4, 0.6, 1, 0};
    default:
      return {0, 0, 0, 0};
  }
}

double characteristic(int k, double x, bool rising) {
  const CharacteristicParameters c = parameters(k);
  const double a = c.a, b = c.b, s = c.s;
  switch (k) {
    case 1:  // saturation
      return x >= a ? s : x <= -a ? -s : c.k * x;
    case 2:  // dead zone and saturation
      if (x >= a) return s;
      if (x <= -a) return -s;
      if (std::fabs(x) <= b) return 0;
      return c.k * (x - b * (x > 0 ? 1 : -1));
    case 3:  // dead zone
      return std::fabs(x) > b ? c.k * x : 0;
    case 4:  // ideal two-position relay
      return x >= 0 ? s : -s;
    case 5:  // two-position relay, loop between -a and +a
      return rising ? (x >= a ? s : -s) : (x > -a ? s : -s);
    case 6:  // two-position relay, loop between +b and +a
      return rising ? (x >= a ? s : -s) : (x > b ? s : -s);
    case 7:  // ideal three-position relay
      return x >= a ? s : x <= -a ? -s : 0;
    case 8:  // real three-position relay
      if (rising) return x <= -b ? -s : x >= a ? s : 0;
      return x >= b ? s : x <= -a ? -s : 0;
    case 9:  // backlash between the levels -s and +s
      return std::clamp(c.k * (rising ? x - a : x + a), -s, s);
    case 10:  // neutral relay with hysteresis
      if (rising) return x <= -b || x >= a ? s : 0;
      return x >= b || x <= -a ? s : 0;
    default:
      return 0;
  }
}

QPointF graphPoint(int k, double x, double u) { return graphPlane(k).at(x, u); }

double graphHalfRange(int k) { return layout(k).drawRange; }

QSize imf2Size(int k) {
  if (k < 1 || k > 10) return {};
  return {kImf2[k].width, kImf2[k].height};
}

QImage imf2(int k) {
  QImage image = blank(imf2Size(k), kFigureGround);
  QPainter p(&image);
  smooth(p);
  characteristicGraph(p, k);
  characteristicFormulas(p, k);
  return image;
}

// ---- рис. 1: the nonlinear system ----

QImage imf1() {
  QImage image = blank(kImf1Size, kFigureGround);
  QPainter p(&image);
  smooth(p);
  const double y = 36;       // the signal line
  const QPointF sum(78, y);  // the summing junction
  const double r = 9;
  const QRectF ne(132, y - 17, 66, 34), w(248, y - 17, 78, 34);
  const double branch = 352, feedback = 78;

  // Blocks and the junction.
  p.setPen(pen(kBlock, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawRect(ne);
  p.drawRect(w);
  p.drawEllipse(sum, r, r);
  p.setPen(pen(kBlock, 1));
  p.drawLine(sum + QPointF(-r * 0.7, -r * 0.7), sum + QPointF(r * 0.7, r * 0.7));
  p.drawLine(sum + QPointF(-r * 0.7, r * 0.7), sum + QPointF(r * 0.7, -r * 0.7));
  p.setBrush(kInk);
  p.drawEllipse(QPointF(branch, y), 2.2, 2.2);
  p.setBrush(Qt::NoBrush);
  words(p, QStringLiteral("НЭ"), ne.center(), Qt::AlignCenter, kInk, 12, false, forms::kTimes);
  formula(p, kBlockW, 15, w.center(), Qt::AlignCenter);

  // Signals: input, x, u, output and the negative feedback.
  arrow(p, QPointF(8, y), sum - QPointF(r, 0), kInk, 1.2, kHeadHalfWidth);
  arrow(p, sum + QPointF(r, 0), QPointF(ne.left(), y), kInk, 1.2, kHeadHalfWidth);
  arrow(p, QPointF(ne.right(), y), QPointF(w.left(), y), kInk, 1.2, kHeadHalfWidth);
  arrow(p, QPointF(w.right(), y), QPointF(400, y), kInk, 1.2, kHeadHalfWidth);
  p.setPen(pen(kInk, 1.2));
  p.drawPolyline(QPolygonF({QPointF(branch, y), QPointF(branch, feedback), QPointF(sum.x(), feedback)}));
  arrow(p, QPointF(sum.x(), feedback), sum + QPointF(0, r), kInk, 1.2, kHeadHalfWidth);
  words(p, QStringLiteral("−"), sum + QPointF(5, r + 2), Qt::AlignLeft | Qt::AlignTop, kInk, 12);

  // Names of the signals: X with the subscripts вх and вых above the line, the subscript's foot
  // clear of it; x and u typeset.
  const auto signal = [&p, y](double left, const QString& index) {
    const QFont capital = forms::font(forms::kTimes, 13.5, false, true),
                subscript = forms::font(forms::kTimes, 10, false, true);
    const double baseline = y - 6;
    p.setPen(kInk);
    p.setFont(capital);
    p.drawText(QPointF(left, baseline), QStringLiteral("X"));
    p.setFont(subscript);
    p.drawText(QPointF(left + QFontMetricsF(capital).horizontalAdvance(QStringLiteral("X")), baseline + 3), index);
  };
  signal(16, QStringLiteral("вх"));
  signal(352, QStringLiteral("вых"));
  formula(p, kMarkX, 13, QPointF((sum.x() + r + ne.left()) / 2, y - 2), Qt::AlignHCenter | Qt::AlignBottom);
  formula(p, kMarkU, 13, QPointF((ne.right() + w.left()) / 2, y - 2), Qt::AlignHCenter | Qt::AlignBottom);

  figureCaption(p, QStringLiteral("рис. 1"), QPointF(403, 94), Qt::AlignRight | Qt::AlignBottom);
  return image;
}

// ---- Рис. 12: the phase plane ----

QImage ris12n() {
  QImage image = blank(kRis12nSize, kFigureGround);
  QPainter p(&image);
  smooth(p);
  // A closed trajectory of the undamped hardening spring x'' + x + x³/2 = 0: its energy
  // y²/2 + x²/2 + x⁴/8 = E stays constant, so y = ±√(2E - x² - x⁴/4).
  const Plane g{QPointF(62.5, 70.5), 36, 27};
  const double energy = 1.0;
  const double xMax = std::sqrt(-2 + std::sqrt(4 + 8 * energy));
  const auto height = [&](double x) { return std::sqrt(std::max(0.0, 2 * energy - x * x - x * x * x * x / 4)); };
  std::vector<QPointF> trajectory;
  const int n = 240;
  for (int i = 0; i <= n; ++i) {  // the upper half left to right, the lower half back: x' = y
    const double x = -xMax * std::cos(kPi * i / n);
    trajectory.emplace_back(x, height(x));
  }
  for (int i = 0; i <= n; ++i) {
    const double x = xMax * std::cos(kPi * i / n);
    trajectory.emplace_back(x, -height(x));
  }

  // x over its axis, clear of the arrow of the solution; y = dx/dt over the top of the trajectory.
  axes(p, g, 52, 72, 62, 62, kMarkX, kMarkYDxDt, 11, {NameSide::Above, NameSide::Right, {}, {0, -3}});
  formula(p, kMark0, 10, g.origin + QPointF(-4, 4), Qt::AlignRight | Qt::AlignTop);
  polyline(p, g, trajectory, kCurve, 1.8);
  arrowOn(p, g, trajectory, atFraction(g, trajectory, 0.12), kCurve);
  arrowOn(p, g, trajectory, atFraction(g, trajectory, 0.62), kCurve);

  // The representing point at t0 and its coordinates.
  const double x0 = 0.95;
  const QPointF point(x0, height(x0));
  const QPointF at = g.at(point);
  p.setPen(pen(kGuide, 1, Qt::DashLine, {3, 3}));
  p.drawLine(at, g.at(point.x(), 0));
  p.drawLine(at, g.at(0, point.y()));
  p.setPen(Qt::NoPen);
  p.setBrush(kTrajectories);
  p.drawEllipse(at, 3.2, 3.2);
  p.setBrush(Qt::NoBrush);
  formula(p, kMarkXT0, 10, g.at(point.x(), 0) + QPointF(-4, -4), Qt::AlignRight | Qt::AlignBottom);
  formula(p, kMarkYT0, 10, g.at(0, point.y()) + QPointF(-4, 3), Qt::AlignRight | Qt::AlignVCenter);

  // Names with their leaders.
  const QRectF pointName =
      words(p, QStringLiteral("изображающая точка"), QPointF(112, 24), Qt::AlignLeft | Qt::AlignTop, kTrajectories, 8);
  // The leaders start clear of their names.
  p.setPen(pen(kTrajectories, 0.8));
  p.drawLine(QPointF(pointName.left() - 4, pointName.center().y() + 2), at + QPointF(3, -1));
  const QRectF curveName =
      words(p, QStringLiteral("фазовая траектория"), QPointF(100, 136), Qt::AlignLeft | Qt::AlignBottom, kCurve, 8);
  const QPointF onCurve = g.at(0.9, -height(0.9));
  p.setPen(pen(kCurve, 0.8));
  p.drawLine(QPointF(curveName.left() + 3, curveName.top() - 1), onCurve + QPointF(2, 2));

  // The system, the equation of its trajectories, and the curve as its solution.
  const QRectF system = formula(p, kPhaseSystem, 12, QPointF(212, 4), Qt::AlignLeft | Qt::AlignTop);
  const QRectF equation =
      formula(p, kPhaseTrajectory, 11, QPointF(206, system.bottom() + 6), Qt::AlignLeft | Qt::AlignTop);
  const QPointF solved = g.at(1.17, -height(1.17) / 2);
  const QPointF from(equation.left() - 3, equation.center().y() + 8);
  const QPointF to = solved + QPointF(4, 1);
  arrow(p, from, to, kLabel, 1, kHeadHalfWidth);
  // Its name under the arrow, clear of it where the arrow runs lowest over the name.
  const QString solution = QStringLiteral("решение");
  const double nameWidth = QFontMetricsF(forms::font(forms::kSansSerif, 8)).horizontalAdvance(solution);
  const double middle = (from.x() + to.x()) / 2 + 8, nameRight = middle + nameWidth / 2;
  const double arrowThere = from.y() + (to.y() - from.y()) * (nameRight - from.x()) / (to.x() - from.x());
  words(p, solution, QPointF(middle, arrowThere + 2), Qt::AlignHCenter | Qt::AlignTop, kLabel, 8);
  figureCaption(p, QStringLiteral("Рис. 12"), QPointF(kRis12nSize.width() - 4, kRis12nSize.height() - 1),
                Qt::AlignRight | Qt::AlignBottom);
  return image;
}

// ---- Рис. 13: a phase portrait ----

QImage ris13n() {
  QImage image = blank(kRis13nSize, kFigureGround);
  QPainter p(&image);
  // A stable node: x'' + 2.5x' + x = 0, roots -0.5 and -2, so every motion is
  // x = A e^(-t/2) + B e^(-2t) and runs in along the straight lines y = -x/2 and y = -2x.
  const double l1 = -0.5, l2 = -2.0;
  const Plane g{QPointF(100.5, 60.5), 26, 26};
  // y left of its arrowhead: on the right a trajectory comes down past the arrowhead.
  beginPortrait(p, g, kRis13nSize, {.ySide = NameSide::Left, .yShift = {-1, 0}}, QPointF(-3, 3));
  const auto motion = [&](QPointF start) {
    const double B = (start.y() - l1 * start.x()) / (l2 - l1), A = start.x() - B;
    std::vector<QPointF> points;
    for (double t = 0; t <= 9; t += 0.02)
      points.emplace_back(A * std::exp(l1 * t) + B * std::exp(l2 * t),
                          l1 * A * std::exp(l1 * t) + l2 * B * std::exp(l2 * t));
    return points;
  };
  const QPointF starts[] = {{-3.9, 0.9}, {-2.2, 2.4}, {0.2, 2.4}, {3.9, -0.9}, {2.2, -2.4}, {-0.2, -2.4}};
  for (const QPointF& s : starts) {
    const std::vector<QPointF> m = motion(s);
    polyline(p, g, m, kCurve, 1.3);
    arrowOn(p, g, m, atFraction(g, m, 0.3), kCurve);
  }
  p.setPen(pen(kTrajectories, 1.4));
  for (double slope : {l1, l2}) {
    const double reach = 6;
    const double dx = reach / std::hypot(1.0, slope);
    p.drawLine(g.at(-dx, -slope * dx), g.at(dx, slope * dx));
  }
  words(p, QStringLiteral("фазовый портрет"), QPointF(kRis13nSize.width() - 3, 2), Qt::AlignRight | Qt::AlignTop,
        kLabel, 8);
  figureCaption(p, QStringLiteral("Рис. 13"), QPointF(3, kRis13nSize.height() - 1), Qt::AlignLeft | Qt::AlignBottom);
  return image;
}

// ---- The saddle ----

QImage sedlo() {
  QImage image = blank(kSedloSize, kPaper);
  QPainter p(&image);
  // x'' = x: x' = y, y' = x. The motion along y = -x runs into the origin, along y = x out of
  // it; every other trajectory is a hyperbola y² - x² = c.
  const Plane g{QPointF(112.5, 71.5), 30, 21};
  // Round the saddle the asymptotes and hyperbolas leave no room by the origin: its 0 stands under
  // it, on the nearest hyperbola.
  beginPortrait(p, g, kSedloSize, {}, QPointF(-3, 14));
  const double reach = 4;
  // Hyperbolas: for c > 0 above and below the origin (moving right above, left below), for
  // c < 0 left and right of it (moving up on the right, down on the left).
  const double levels[] = {0.3, 1.1, 2.4};
  for (int l = 0; l < 3; ++l) {
    const double c = levels[l];
    for (int side : {1, -1}) {
      std::vector<QPointF> across, along;
      for (double t = -5; t <= 5; t += 0.02) {
        across.emplace_back(side * t, side * std::sqrt(c + t * t));
        along.emplace_back(side * std::sqrt(c + t * t), side * t);
      }
      polyline(p, g, across, kTrajectories, 1.2);
      polyline(p, g, along, kTrajectories, 1.2);
      const double shift = 0.05 * (l - 1);  // arrows staggered off the axes
      arrowOn(p, g, across, atFraction(g, across, 0.5 + shift), kTrajectories);
      arrowOn(p, g, along, atFraction(g, along, 0.5 + shift), kTrajectories);
    }
  }
  // The asymptotes over them: into the origin along y = -x, out of it along y = x.
  for (int sign : {1, -1}) {
    std::vector<QPointF> in, out;
    for (double t = reach; t >= 0; t -= 0.05) in.emplace_back(sign * t, -sign * t);
    for (double t = 0; t <= reach; t += 0.05) out.emplace_back(sign * t, sign * t);
    polyline(p, g, in, kCurve, 1.6);
    polyline(p, g, out, kCurve, 1.6);
    arrowOn(p, g, in, in.size() * 2 / 3, kCurve);
    arrowOn(p, g, out, out.size() / 2, kCurve);
  }
  return image;
}

// ---- The singular lines ----

namespace {

// Lin(0): x'' + x = -F sign(x'): dry friction. Every half turn is half a circle about -F (moving
// right, y > 0) or +F (moving left); the motion stops on the rest segment |x| <= F.
QImage restSegment() {
  QImage image = blank(kLin0Size, kPaper);
  QPainter p(&image);
  const double F = 0.5;
  const Plane g{QPointF(108.5, 68.5), 19, 15};
  // The 0 over the right end of the rest segment, inside the turns.
  beginPortrait(p, g, kLin0Size, {.yShift = {0, 9}}, QPointF(11, -14));
  for (double x0 : {-4.6, 4.1}) {
    std::vector<QPointF> spiral;
    double x = x0;
    while (std::fabs(x) > F) {
      const double centre = x < 0 ? -F : F;  // left of the segment the point moves right, above
      const double r = std::fabs(x - centre);
      const double from = x < 0 ? kPi : 0;
      for (int i = 0; i <= 90; ++i) {
        const double t = from - kPi * i / 90;  // clockwise
        spiral.emplace_back(centre + r * std::cos(t), r * std::sin(t));
      }
      x = centre - (x - centre);
    }
    polyline(p, g, spiral, kTrajectories, 1.2);
    for (double f : {0.1, 0.4, 0.75}) arrowOn(p, g, spiral, atFraction(g, spiral, f), kTrajectories);
  }
  p.setPen(pen(kCurve, 3.5));
  p.drawLine(g.at(-F, 0), g.at(F, 0));
  return image;
}

using shell::plane::trajectoryUntil;

double radius(QPointF v) { return std::hypot(v.x(), v.y()); }

// Lin(1..3): energy-damped oscillators whose limit cycles are the circles where g = 0. Each
// trajectory is followed until it has all but reached the cycle or the origin it tends to, or
// has left the picture.
QImage limitCycles(int i) {
  QImage image = blank(kLinSize, kPaper);
  QPainter p(&image);
  const Plane g{QPointF(109.5, 67.5), 25, 25};
  // The names where the trajectories of each portrait leave room: y left of its arrow over the
  // outer turns of the stable cycle, the 0 between the turns round the origin.
  switch (i) {
    case 1:
      beginPortrait(p, g, kLinSize, {.ySide = NameSide::Left, .yShift = {-1, -2}}, QPointF(-3, -11));
      break;
    case 2:
      beginPortrait(p, g, kLinSize, {.yShift = {0, -2}}, QPointF(-13, 3));
      break;
    default:
      beginPortrait(p, g, kLinSize, {}, QPointF(-3, 2));
      break;
  }
  const auto draw = [&](const Field& f, QPointF start, const std::function<bool(QPointF)>& done, int arrows) {
    const std::vector<QPointF> points = trajectoryUntil(f, start, 0.01, 20000, done);
    polyline(p, g, points, kTrajectories, 1.1);
    for (int a = 1; a <= arrows; ++a)
      arrowOn(p, g, points, atFraction(g, points, double(a) / (arrows + 1)), kTrajectories);
  };
  const auto near = [](double r) { return [r](QPointF v) { return std::fabs(radius(v) - r) < 0.05; }; };
  const auto within = [](double r) { return [r](QPointF v) { return radius(v) < r; }; };
  const auto beyond = [](double r) { return [r](QPointF v) { return radius(v) > r; }; };
  if (i == 1) {  // stable: inside the circle r the point gains energy, outside it loses it
    const double r = 1.55;
    const Field f = energyDamped([r](double rr) { return 0.4 * (rr - r * r) / (rr + r * r); });
    draw(f, QPointF(0, 0.3), near(r), 2);
    draw(f, QPointF(-3.2, 1.3), near(r), 1);
    draw(f, QPointF(3.2, -1.3), near(r), 1);
    polyline(p, g, circlePoints(r), kCurve, 2);
  } else if (i == 2) {  // unstable: inside, the point loses energy; outside it gains
    const double r = 1.55;
    const Field f = energyDamped([r](double rr) { return 0.4 * (r * r - rr) / (rr + r * r); });
    draw(f, QPointF(0, r - 0.08), within(0.12), 2);
    draw(f, QPointF(0, -(r + 0.08)), beyond(4.5), 2);
    polyline(p, g, circlePoints(r), kInk, 2);
  } else {  // the inner cycle r1 unstable, the outer r2 stable
    const double r1 = 0.85, r2 = 2.0;
    const Field f = energyDamped(
        [r1, r2](double rr) { return 0.8 * (rr - r1 * r1) * (rr - r2 * r2) / ((rr + r1 * r1) * (rr + r2 * r2)); });
    draw(f, QPointF(0, r1 - 0.08), within(0.12), 1);
    draw(f, QPointF(0, -(r1 + 0.08)), near(r2), 2);
    draw(f, QPointF(-3.4, 1.5), near(r2), 1);
    polyline(p, g, circlePoints(r1), kInk, 2);
    polyline(p, g, circlePoints(r2), kCurve, 2);
  }
  return image;
}

// Lin(4): x'' = -x + x³, the soft spring. Its energy y²/2 + x²/2 - x⁴/4 is kept: a centre at 0,
// saddles at x = ±1 (energy 1/4), and the separatrices y = ±(1 - x²)/√2 through them.
QImage centreAndSaddles() {
  QImage image = blank(kLinSize, kPaper);
  QPainter p(&image);
  const Plane g{QPointF(109.5, 69.5), 52, 52};
  beginPortrait(p, g, kLinSize);
  const auto level = [](double energy, double x) { return 2 * energy - x * x + x * x * x * x / 2; };
  // The part of an energy level over [from, to] where it exists: the upper half left to right
  // or the lower half right to left, the way the point moves (x' = y).
  const auto half = [&](double energy, double from, double to, bool upper) {
    std::vector<QPointF> points;
    const int n = 400;
    for (int i = 0; i <= n; ++i) {
      const double x = upper ? from + (to - from) * i / n : to - (to - from) * i / n;
      // At the ends of a closed level y² comes out a rounding error below 0: it meets the axis there.
      const double y2 = level(energy, x);
      if (y2 > -1e-9) points.emplace_back(x, (upper ? 1 : -1) * std::sqrt(std::max(0.0, y2)));
    }
    return points;
  };
  // Closed curves round the centre, their arrows staggered.
  const double levels[] = {0.04, 0.1, 0.17};
  for (int l = 0; l < 3; ++l) {
    const double energy = levels[l];
    const double edge = std::sqrt(1 - std::sqrt(1 - 4 * energy));  // where the level meets y = 0
    for (bool upper : {true, false}) {
      const std::vector<QPointF> curve = half(energy, -edge, edge, upper);
      polyline(p, g, curve, kCurve, 1.3);
      arrowOn(p, g, curve, atFraction(g, curve, 0.3 + 0.2 * l), kCurve);
    }
  }
  // Outer motions: across above and below the saddles, and turning back beyond them.
  for (double energy : {0.37, 0.5}) {
    for (bool upper : {true, false}) {
      const std::vector<QPointF> pass = half(energy, -2.2, 2.2, upper);
      polyline(p, g, pass, kTrajectories, 1.1);
      arrowOn(p, g, pass, atFraction(g, pass, energy < 0.4 ? 0.3 : 0.7), kTrajectories);
    }
  }
  for (double energy : {0.12, 0.2}) {
    for (int side : {1, -1}) {
      // Beyond a saddle the point comes in under the axis on the right (over it on the left),
      // turns and leaves: x⁴/2 - x² + (2E - y²) = 0, the root beyond the saddle.
      std::vector<QPointF> turn;
      for (int i = 0; i <= 200; ++i) {
        const double y = -1.4 + 2.8 * i / 200;
        const double x2 = 1 + std::sqrt(std::max(0.0, 1 - 2 * (2 * energy - y * y)));
        turn.emplace_back(side * std::sqrt(x2), side * y);
      }
      polyline(p, g, turn, kTrajectories, 1.1);
      arrowOn(p, g, turn, atFraction(g, turn, 0.72), kTrajectories);
    }
  }
  // The separatrices through the saddles.
  for (int sign : {1, -1}) {
    std::vector<QPointF> separatrix;
    for (int i = 0; i <= 200; ++i) {
      const double x = -2.2 + 4.4 * i / 200;
      separatrix.emplace_back(x, sign * (1 - x * x) / std::sqrt(2.0));
    }
    polyline(p, g, separatrix, kInk, 1.6);
  }
  // Their arrows point the way the field x' = y, y' = -x + x³ runs.
  for (double x : {-1.65, -0.35, 1.65, 0.35}) {
    for (int sign : {1, -1}) {
      const QPointF at(x, sign * (1 - x * x) / std::sqrt(2.0));
      const QPointF way(at.y() * g.sx, -(-x + x * x * x) * g.sy);
      arrowHead(p, g.at(at) + way / std::hypot(way.x(), way.y()) * 3.5, way, kInk, 7, kHeadHalfWidth);
    }
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  for (double x : {-1.0, 1.0}) p.drawEllipse(g.at(x, 0), 2.5, 2.5);
  p.drawEllipse(g.origin, 2, 2);
  p.setBrush(Qt::NoBrush);
  // The saddles' names between their separatrices, under the outer motions.
  formula(p, kMarkC1, 10, g.at(-1, 0) + QPointF(0, -13), Qt::AlignHCenter | Qt::AlignBottom);
  formula(p, kMarkC2, 10, g.at(1, 0) + QPointF(-1, -13), Qt::AlignHCenter | Qt::AlignBottom);
  // Two of the separatrices named, in opposite corners over and under the outer motions.
  const double xs = 1.42, ys = (xs * xs - 1) / std::sqrt(2.0);
  const QRectF upper = words(p, QStringLiteral("сепаратриса"), QPointF(35, -2), Qt::AlignLeft | Qt::AlignTop, kInk, 8);
  const QRectF lower = words(p, QStringLiteral("сепаратриса"), QPointF(kLinSize.width() - 38, kLinSize.height() - 2),
                             Qt::AlignRight | Qt::AlignBottom, kInk, 8);
  p.setPen(pen(kInk, 0.8));
  p.drawLine(QPointF(upper.left() + 3, upper.bottom() + 4), g.at(-xs, ys));
  p.drawLine(QPointF(lower.right() - 3, lower.top() - 2), g.at(xs, -ys));
  return image;
}

}  // namespace

QImage lin(int i) {
  switch (i) {
    case 0:
      return restSegment();
    case 1:
    case 2:
    case 3:
      return limitCycles(i);
    case 4:
      return centreAndSaddles();
    default:
      return {};
  }
}

}  // namespace derivon::theory
