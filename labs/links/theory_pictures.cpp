#include "labs/links/theory_pictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "forms/fonts.h"
#include "forms/formula.h"
#include "labs/links/formulas.h"
#include "shell/drawing.h"
#include "shell/plane.h"

namespace quorrel::theory {

namespace {

const QColor kInk(0, 0, 0);
const QColor kConstruction(0, 0, 220);  // construction lines
const QColor kLevel(0, 144, 0);         // levels and asymptotes
const QColor kTitle(0, 0, 156);         // link names in the tables

constexpr double kPi = std::numbers::pi;

using shell::drawing::arrow;
using shell::drawing::pen;
using shell::drawing::smooth;

// The arrowheads' half width on the axes, the deltas and the block diagrams.
constexpr double kHeadHalfWidth = 3;

// The tables' pictures stand on the book's paper.
QImage blank(QSize size) { return shell::drawing::blank(size, kPaper); }

// A dimension line with small arrowheads.
void dimension(QPainter& p, QPointF a, QPointF b, const QColor& color) {
  shell::drawing::dimension(p, a, b, color, 5, 2.2);
}

// How far a dimension line runs past its ends where its arrowheads point in from outside.
constexpr double kOutsideHead = 9;

// ---- Typeset formulas ----

// The box a typeset picture takes when its top left corner is at `at`.
QRectF boxAt(const formulas::FormulaPicture& f, QPointF at) { return QRectF(at, QSizeF(f.width, f.height)); }

// A mark of the graphs (lab_<name>.svg) placed by one of its sides or corners at `anchor`:
// `align` says which side of the mark touches the anchor (AlignRight: the mark ends there).
const formulas::FormulaPicture& markPicture(const QString& name) {
  const QString resource = QStringLiteral(":/links/formulas/lab_%1.svg").arg(name);
  for (const auto& m : formulas::kTableMarks)
    if (resource == QLatin1String(m.resource)) return m;
  qFatal("no mark %s", qPrintable(name));
}

void mark(QPainter& p, const QString& name, QPointF anchor, Qt::Alignment align, const QColor& ink = kInk) {
  const formulas::FormulaPicture& m = markPicture(name);
  const QRectF box = shell::drawing::aligned(anchor, QSizeF(m.width, m.height), align);
  shell::plane::label([&] { forms::paintFormula(p, m.resource, box, Qt::AlignCenter, ink); });
}

// The name of an axis whose arrowhead ends at `end`, on `side` of it.
void axisName(QPainter& p, const QString& name, const shell::plane::AxisEnd& end, shell::plane::NameSide side) {
  const formulas::FormulaPicture& m = markPicture(name);
  const QRectF box = shell::plane::axisNameBox(QSizeF(m.width, m.height), end, side);
  mark(p, name, box.topLeft(), Qt::AlignLeft | Qt::AlignTop, kAxisColor);
}

// A formula of the tables centred across `width` with its top at `top`; returns its bottom.
double centredFormula(QPainter& p, const formulas::FormulaPicture& f, double width, double top,
                      const QColor& ink = kInk) {
  const QRectF box = boxAt(f, QPointF((width - f.width) / 2.0, top));
  shell::plane::label([&] { forms::paintFormula(p, f.resource, box, Qt::AlignCenter, ink); });
  return box.bottom();
}

// ---- Plots ----

// A graph area: times t0..t1 across and values y0..y1 up, laid onto a pixel box.
struct Plot {
  QRectF box;
  double t0, t1, y0, y1;

  shell::plane::Plane plane() const { return shell::plane::Plane::onto(box, t0, t1, y0, y1); }
  QPointF at(double t, double y) const { return plane().at(t, y); }
  double x(double t) const { return at(t, 0).x(); }
  double y(double v) const { return at(0, v).y(); }
};

// Brown axes through the origin with arrow heads, "t" under the end of the time axis and the
// function's name right of the top of the value axis.
void axes(QPainter& p, const Plot& g, const QString& function) {
  const QPointF origin = g.at(0, 0);
  const QPointF right(g.box.right() + 8, origin.y()), top(origin.x(), g.box.top() - 6);
  shell::plane::axes(p, origin, {g.box.left() - 2, right.x(), g.box.bottom() + 2, top.y()}, kAxisColor, 1.5,
                     kHeadHalfWidth);
  axisName(p, "t", {right, true, kHeadHalfWidth}, shell::plane::NameSide::Below);
  axisName(p, function, {top, false, kHeadHalfWidth}, shell::plane::NameSide::Right);
}

// The curve y(t) for t from `from` to the right end of the plot.
void curve(QPainter& p, const Plot& g, const std::function<double(double)>& y, double from = 0) {
  std::vector<QPointF> points;
  const int steps = 240;
  for (int i = 0; i <= steps; ++i) {
    const double t = from + (g.t1 - from) * i / steps;
    points.emplace_back(t, y(t));
  }
  shell::plane::polyline(p, g.plane(), points, kCurveColor, 2);
}

void segment(QPainter& p, const Plot& g, double ta, double ya, double tb, double yb, const QColor& color,
             Qt::PenStyle style = Qt::SolidLine, double width = 1) {
  p.setPen(pen(color, width, style, {4, 3}));
  p.drawLine(g.at(ta, ya), g.at(tb, yb));
}

// A delta function of weight `height` (in plot values; negative points down) at time t,
// drawn by the usual convention as an arrow; `dx` shifts it sideways by pixels.
void delta(QPainter& p, const Plot& g, double t, double height, double dx = 0) {
  const QPointF base = g.at(t, 0) + QPointF(dx, 0), tip = g.at(t, height) + QPointF(dx, 0);
  arrow(p, base, tip, kCurveColor, 2.5, kHeadHalfWidth);
}

// A tick on the time axis with its mark below it, and one on the value axis with its mark left.
void timeMark(QPainter& p, const Plot& g, double t, const QString& name) {
  const QPointF at = g.at(t, 0);
  p.setPen(pen(kAxisColor, 1.5));
  p.drawLine(at + QPointF(0, -3), at + QPointF(0, 3));
  mark(p, name, at + QPointF(0, 4), Qt::AlignHCenter | Qt::AlignTop);
}

// `above` puts the mark over its tick, clear of a line that comes up to the tick from the left.
void valueMark(QPainter& p, const Plot& g, double v, const QString& name, const QColor& ink = kInk,
               bool above = false) {
  const QPointF at = g.at(0, v);
  p.setPen(pen(kAxisColor, 1.5));
  p.drawLine(at + QPointF(-3, 0), at + QPointF(3, 0));
  if (above)
    mark(p, name, at + QPointF(-5, -3), Qt::AlignRight | Qt::AlignBottom, ink);
  else
    mark(p, name, at + QPointF(-5, 0), Qt::AlignRight | Qt::AlignVCenter, ink);
}

// The plot area of a graph cell below its formula (and above its relations, if any).
// `below` is the room kept under the plot for the marks of the time axis.
Plot plotBelow(QSize cell, double top, double bottom, double t0, double t1, double y0, double y1, double below = 20) {
  // Room for the marks left of the value axis and for the arrow heads.
  const double left = t0 < 0 ? 16 : 40;
  return Plot{QRectF(QPointF(left, top + 22), QPointF(cell.width() - 22, bottom - below)), t0, t1, y0, y1};
}

// ---- The cells ----

const QStringList kLinkNames = {
    QStringLiteral("Безынерционное"),
    QStringLiteral("Апериодическое 1-го порядка"),
    QStringLiteral("Апериодическое 2-го порядка"),
    QStringLiteral("Колебательное"),
    QStringLiteral("Консервативное"),
    QStringLiteral("Чистого запаздывания"),
    QStringLiteral("Идеальное"),
    QStringLiteral("С замедлением"),
    QStringLiteral("Изодромное"),
    QStringLiteral("Идеальное дифференцирующее"),
    QStringLiteral("Дифференцирующее с замедлением"),
};

// Element 0: the link's name, then its transfer function in the middle of the space below.
void nameCell(QPainter& p, int row, QSize cell) {
  const QFont font = forms::font(forms::kSansSerif, 12, true, true);
  p.setFont(font);
  p.setPen(kTitle);
  const QRectF nameBox(4, 6, cell.width() - 8, 44);
  p.drawText(nameBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, kLinkNames.at(row - 1));
  const formulas::FormulaPicture& f = formulas::tableFormula(row, 0);
  const double top = 50 + std::max(0.0, (cell.height() - 50 - f.height) / 2.0 - 10);
  centredFormula(p, f, cell.width(), top);
}

// Tangent construction of a first-order exponential: from (0, start) to (T, end) in blue, with
// the time constant marked where it meets its target level.
void tangentToT(QPainter& p, const Plot& g, double start, double end, double T) {
  segment(p, g, 0, start, T, end, kConstruction, Qt::SolidLine, 1.2);
  if (end != 0) segment(p, g, T, end, T, 0, kConstruction, Qt::DashLine);
  timeMark(p, g, T, "tc");
}

// Graphs that stand in both columns, the h(t) of one link being the w(t) of another, with the
// value axis named `function`; k = T = 1.

// A step of height k.
void stepGraph(QPainter& p, QSize cell, double top, double bottom, const QString& function) {
  const double k = 1;
  const Plot g = plotBelow(cell, top, bottom, 0, 4, 0, 1.4);
  axes(p, g, function);
  segment(p, g, 0, 0, 0, k, kCurveColor, Qt::SolidLine, 2);
  segment(p, g, 0, k, g.t1, k, kCurveColor, Qt::SolidLine, 2);
  valueMark(p, g, k, "k");
}

// The rise k(1 − e^(−t/T)) to the level k, with its tangent at the origin.
void riseGraph(QPainter& p, QSize cell, double top, double bottom, const QString& function) {
  const double k = 1, T = 1;
  const Plot g = plotBelow(cell, top, bottom, 0, 4.5, 0, 1.35);
  axes(p, g, function);
  segment(p, g, 0, k, g.t1, k, kLevel, Qt::DashLine);
  tangentToT(p, g, 0, k, T);
  curve(p, g, [&](double t) { return k * (1 - std::exp(-t / T)); });
  valueMark(p, g, k, "k");
}

// The decay (k/T) e^(−t/T), with its tangent at the start.
void decayGraph(QPainter& p, QSize cell, double top, double bottom, const QString& function) {
  const double k = 1, T = 1;
  const Plot g = plotBelow(cell, top, bottom, 0, 4.5, 0, 1.35);
  axes(p, g, function);
  tangentToT(p, g, k / T, 0, T);
  curve(p, g, [&](double t) { return k / T * std::exp(-t / T); });
  valueMark(p, g, k / T, "k_over_t");
}

// The impulse kδ(t).
void impulseGraph(QPainter& p, QSize cell, double top, double bottom, const QString& function) {
  const double k = 1;
  const Plot g = plotBelow(cell, top, bottom, 0, 4, 0, 1.4);
  axes(p, g, function);
  delta(p, g, 0, k, 1);
  mark(p, "kdelta", g.at(0, k) + QPointF(8, 0), Qt::AlignLeft | Qt::AlignVCenter);
}

void hCell(QPainter& p, int row, QSize cell) {
  const double top = centredFormula(p, formulas::tableFormula(row, 1), cell.width(), 4);
  double bottom = cell.height();
  if (row == 3 || row == 4) bottom -= formulas::kTableRelations[row - 3].height + 2;
  const double k = 1, T = 1;
  switch (row) {
    case 1:
      stepGraph(p, cell, top, bottom, "h");
      break;
    case 2:
      riseGraph(p, cell, top, bottom, "h");
      break;
    case 3: {
      // Two time constants; the tangent at the inflection point b meets the time axis at its
      // foot and the level k a = T3 + T4 after b. The dimension c runs from 0 to the foot (the
      // formula's c = T4 is its value when T3 is much larger than T4).
      const double T3 = kTwoLagT3, T4 = kTwoLagT4;
      const auto h = [&](double t) {
        return k * (1 - T3 / (T3 - T4) * std::exp(-t / T3) + T4 / (T3 - T4) * std::exp(-t / T4));
      };
      const InflectionTangent tangent = inflectionTangent(T3, T4);
      const double b = tangent.inflection, a = T3 + T4;
      const Plot g = plotBelow(cell, top, bottom - 12, 0, 4, 0, 1.3);
      axes(p, g, "h");
      segment(p, g, 0, k, g.t1, k, kLevel, Qt::DashLine);
      segment(p, g, tangent.foot, 0, b + a, k, kConstruction, Qt::SolidLine, 1.2);
      segment(p, g, b, h(b), b, k, kConstruction, Qt::DashLine);
      segment(p, g, b, h(b), b, 0, kConstruction, Qt::DashLine);
      segment(p, g, b + a, k, b + a, 0, kConstruction, Qt::DashLine);
      curve(p, g, h);
      const double yk = g.y(k) - 8;
      dimension(p, QPointF(g.x(b), yk), QPointF(g.x(b + a), yk), kLevel);
      mark(p, "a", QPointF((g.x(b) + g.x(b + a)) / 2, yk - 4), Qt::AlignHCenter | Qt::AlignBottom);
      timeMark(p, g, b, "b");
      // c is too short for arrowheads inside it: they point in from outside, drafting-style,
      // with a thin extension down from the tangent's foot.
      const double yc = g.y(0) + 17, x0 = g.x(0), xf = g.x(tangent.foot);
      p.setPen(pen(kConstruction, 1, Qt::DashLine, {2, 2}));
      p.drawLine(QPointF(xf, g.y(0) + 2), QPointF(xf, yc - 2));
      p.setPen(pen(kLevel, 1));
      p.drawLine(QPointF(x0 - kOutsideHead, yc), QPointF(xf + kOutsideHead, yc));
      shell::drawing::arrowHead(p, QPointF(x0, yc), QPointF(1, 0), kLevel, 5, 2.2);
      shell::drawing::arrowHead(p, QPointF(xf, yc), QPointF(-1, 0), kLevel, 5, 2.2);
      mark(p, "c", QPointF((x0 + xf) / 2, yc + 4), Qt::AlignHCenter | Qt::AlignTop);
      valueMark(p, g, k, "k");
      break;
    }
    case 4: {
      // Oscillatory link with q = 1/T = 1 and ξ = 0.25: γ = ξq, λ = q√(1 − ξ²).
      const double q = 1, xi = 0.25, gamma = xi * q, lambda = q * std::sqrt(1 - xi * xi);
      const auto h = [&](double t) {
        return k * (1 - std::exp(-gamma * t) * (std::cos(lambda * t) + gamma / lambda * std::sin(lambda * t)));
      };
      const double half = kPi / lambda;
      const Plot g = plotBelow(cell, top, bottom, 0, 13, 0, 1.6);
      axes(p, g, "h");
      segment(p, g, 0, k, g.t1, k, kLevel, Qt::DashLine);
      segment(p, g, half, h(half), half, 0, kConstruction, Qt::DashLine);
      segment(p, g, 2 * half, h(2 * half), 2 * half, 0, kConstruction, Qt::DashLine);
      curve(p, g, h);
      dimension(p, g.at(half, k), g.at(half, h(half)), kConstruction);
      mark(p, "a1", g.at(half, h(half)) + QPointF(6, -4), Qt::AlignLeft | Qt::AlignBottom);
      dimension(p, g.at(2 * half, h(2 * half)), g.at(2 * half, k), kConstruction);
      mark(p, "a2", g.at(2 * half, h(2 * half)) + QPointF(6, 4), Qt::AlignLeft | Qt::AlignTop);
      const double yd = g.y(0.22);
      dimension(p, QPointF(g.x(half), yd), QPointF(g.x(2 * half), yd), kConstruction);
      mark(p, "pil", QPointF((g.x(half) + g.x(2 * half)) / 2, yd - 4), Qt::AlignHCenter | Qt::AlignBottom);
      valueMark(p, g, k, "k");
      break;
    }
    case 5: {
      const double q = 1;
      const Plot g = plotBelow(cell, top, bottom, 0, 10, 0, 2.4, 36);
      axes(p, g, "h");
      segment(p, g, 0, k, g.t1, k, kLevel, Qt::DashLine);
      segment(p, g, 0, 2 * k, g.t1, 2 * k, kLevel, Qt::DashLine);
      segment(p, g, kPi / q, 2 * k, kPi / q, 0, kConstruction, Qt::DashLine);
      curve(p, g, [&](double t) { return k * (1 - std::cos(q * t)); });
      timeMark(p, g, kPi / q, "piq");
      valueMark(p, g, k, "k");
      valueMark(p, g, 2 * k, "2k");
      break;
    }
    case 6: {
      const double tau = 1.2;
      const Plot g = plotBelow(cell, top, bottom, 0, 4, 0, 1.4);
      axes(p, g, "h");
      segment(p, g, 0, 0, tau, 0, kCurveColor, Qt::SolidLine, 2);
      segment(p, g, tau, 0, tau, 1, kCurveColor, Qt::SolidLine, 2);
      segment(p, g, tau, 1, g.t1, 1, kCurveColor, Qt::SolidLine, 2);
      timeMark(p, g, tau, "tau");
      valueMark(p, g, 1, "1");
      break;
    }
    case 7: {
      const Plot g = plotBelow(cell, top, bottom, 0, 4, 0, 4.4);
      axes(p, g, "h");
      segment(p, g, 1, 0, 1, k, kConstruction, Qt::DashLine);
      segment(p, g, 0, k, 1, k, kConstruction, Qt::DashLine);
      curve(p, g, [&](double t) { return k * t; });
      timeMark(p, g, 1, "1");
      valueMark(p, g, k, "k");
      break;
    }
    case 8: {
      const Plot g = plotBelow(cell, top, bottom, 0, 5, 0, 4.4);
      axes(p, g, "h");
      segment(p, g, T, 0, g.t1, k * (g.t1 - T), kLevel, Qt::DashLine, 1.2);
      curve(p, g, [&](double t) { return k * (t - T * (1 - std::exp(-t / T))); });
      timeMark(p, g, T, "tc");
      mark(p, "kts", g.at(g.t1, k * (g.t1 - T)) + QPointF(-22, 0), Qt::AlignRight | Qt::AlignTop, kLevel);
      break;
    }
    case 9: {
      // Isodromic link, k = 1 and k1 = 1 (T = k1/k = 1): the ramp continued back meets the
      // time axis at -T.
      const double k1 = 1;
      const Plot g = plotBelow(cell, top, bottom, -1.6, 3.6, 0, 4.8);
      axes(p, g, "h");
      segment(p, g, -k1 / k, 0, 0, k1, kLevel, Qt::DashLine, 1.2);
      segment(p, g, 0, 0, 0, k1, kCurveColor, Qt::SolidLine, 2);
      curve(p, g, [&](double t) { return k * t + k1; });
      const double yd = g.y(0) + 9;
      dimension(p, QPointF(g.x(-k1 / k), yd), QPointF(g.x(0), yd), kConstruction);
      // Under its dimension, left of the value axis that runs on below the time axis.
      mark(p, "tc", QPointF((g.x(-k1 / k) + g.x(0)) / 2 - 3, yd + 4), Qt::AlignHCenter | Qt::AlignTop);
      valueMark(p, g, k1, "k1", kInk, true);
      break;
    }
    case 10:
      impulseGraph(p, cell, top, bottom, "h");
      break;
    case 11:
      decayGraph(p, cell, top, bottom, "h");
      break;
    default:
      break;
  }
  if (row == 3 || row == 4) {
    const formulas::FormulaPicture& r = formulas::kTableRelations[row - 3];
    centredFormula(p, r, cell.width(), cell.height() - r.height - 2, kConstruction);
  }
}

void wCell(QPainter& p, int row, QSize cell) {
  const double top = centredFormula(p, formulas::tableFormula(row, 2), cell.width(), 4);
  const double bottom = cell.height();
  const double k = 1, T = 1;
  switch (row) {
    case 1:
      impulseGraph(p, cell, top, bottom, "w");
      break;
    case 2:
      decayGraph(p, cell, top, bottom, "w");
      break;
    case 3: {
      const double T3 = 1, T4 = 0.4;
      const double b = T3 * T4 / (T3 - T4) * std::log(T3 / T4);
      const auto w = [&](double t) { return k / (T3 - T4) * (std::exp(-t / T3) - std::exp(-t / T4)); };
      const Plot g = plotBelow(cell, top, bottom, 0, 4, 0, 0.65);
      axes(p, g, "w");
      segment(p, g, b, w(b), b, 0, kConstruction, Qt::DashLine);
      curve(p, g, w);
      timeMark(p, g, b, "b");
      break;
    }
    case 4: {
      const double q = 1, xi = 0.25, gamma = xi * q, lambda = q * std::sqrt(1 - xi * xi);
      const double half = kPi / lambda;
      const Plot g = plotBelow(cell, top, bottom, 0, 13, -0.6, 0.9);
      axes(p, g, "w");
      curve(p, g, [&](double t) { return k * q * q / lambda * std::exp(-gamma * t) * std::sin(lambda * t); });
      // Between these zeros the curve lies below the axis: the half period is marked above it.
      const double yd = g.y(0) - 8;
      dimension(p, QPointF(g.x(half), yd), QPointF(g.x(2 * half), yd), kConstruction);
      mark(p, "pil", QPointF((g.x(half) + g.x(2 * half)) / 2, yd - 4), Qt::AlignHCenter | Qt::AlignBottom);
      break;
    }
    case 5: {
      const double q = 1;
      const Plot g = plotBelow(cell, top, bottom, 0, 10, -1.25, 1.35);
      axes(p, g, "w");
      segment(p, g, 0, k * q, kPi / (2 * q), k * q, kConstruction, Qt::DashLine);
      curve(p, g, [&](double t) { return k * q * std::sin(q * t); });
      const double yd = g.y(0) - 9;
      dimension(p, QPointF(g.x(kPi / q), yd), QPointF(g.x(2 * kPi / q), yd), kConstruction);
      mark(p, "piq", QPointF((g.x(kPi / q) + g.x(2 * kPi / q)) / 2, yd - 4), Qt::AlignHCenter | Qt::AlignBottom);
      valueMark(p, g, k * q, "kq");
      break;
    }
    case 6: {
      const double tau = 1.2;
      const Plot g = plotBelow(cell, top, bottom, 0, 4, 0, 1.4);
      axes(p, g, "w");
      delta(p, g, tau, 1);
      mark(p, "deltatau", g.at(tau, 1) + QPointF(8, 0), Qt::AlignLeft | Qt::AlignVCenter);
      timeMark(p, g, tau, "tau");
      break;
    }
    case 7:
      stepGraph(p, cell, top, bottom, "w");
      break;
    case 8:
      riseGraph(p, cell, top, bottom, "w");
      break;
    case 9: {
      const double k1 = 2;
      const Plot g = plotBelow(cell, top, bottom, 0, 4, 0, 2.7);
      axes(p, g, "w");
      segment(p, g, 0, k, g.t1, k, kCurveColor, Qt::SolidLine, 2);
      delta(p, g, 0, k1, 1);
      mark(p, "k1delta", g.at(0, k1) + QPointF(8, 4), Qt::AlignLeft | Qt::AlignVCenter);
      valueMark(p, g, k, "k");
      break;
    }
    case 10: {
      // The derivative of the delta function: an upward arrow just before t = 0 and a
      // downward one just after it.
      const Plot g = plotBelow(cell, top, bottom, 0, 4, -1.3, 1.3);
      axes(p, g, "w");
      delta(p, g, 0, 1, -4);
      delta(p, g, 0, -1, 4);
      // Beside the arrow down, clear of the name w(t) over the arrow up.
      mark(p, "kddelta", g.at(0, -0.7) + QPointF(12, 0), Qt::AlignLeft | Qt::AlignVCenter);
      break;
    }
    case 11: {
      const Plot g = plotBelow(cell, top, bottom, 0, 4.5, -1.2, 1.4, 4);
      axes(p, g, "w");
      segment(p, g, 0, -k / (T * T), T, 0, kConstruction, Qt::SolidLine, 1.2);
      curve(
          p, g, [&](double t) { return -k / (T * T) * std::exp(-t / T); }, 0.0);
      delta(p, g, 0, 1.1, 1);
      mark(p, "k_t_delta", g.at(0, 0.7) + QPointF(8, 0), Qt::AlignLeft | Qt::AlignVCenter);
      valueMark(p, g, -k / (T * T), "mk_t2");
      // The curve lies under the time axis: T is marked above it.
      const QPointF atT = g.at(T, 0);
      p.setPen(pen(kAxisColor, 1.5));
      p.drawLine(atT + QPointF(0, -3), atT + QPointF(0, 3));
      mark(p, "tc", atT + QPointF(0, -6), Qt::AlignHCenter | Qt::AlignBottom);
      break;
    }
    default:
      break;
  }
}

// One of the two graphs of txar12: a response settling exponentially from `start` to `end`
// with T = 1, the level start + 0,63 (end - start) read at t = T.
void timeConstantGraph(QPainter& p, QRectF area, bool rising) {
  const double T = 1;
  const Plot g{QRectF(area.left() + 78, area.top() + 20, area.width() - 102, area.height() - 38), 0, 4.5, 0, 1.25};
  axes(p, g, "h");
  const auto h = [&](double t) { return rising ? 1 - std::exp(-t / T) : std::exp(-t / T); };
  const double level = h(T);
  if (rising) segment(p, g, 0, 1, g.t1, 1, kLevel, Qt::SolidLine, 1.5);
  segment(p, g, 0, level, T, level, kConstruction, Qt::DashLine, 1.2);
  segment(p, g, T, level, T, 0, kConstruction, Qt::DashLine, 1.2);
  curve(p, g, h);
  timeMark(p, g, T, "tc");
  if (rising) {
    valueMark(p, g, 1, "hinf", kLevel);
    valueMark(p, g, level, "h063", kConstruction);
  } else {
    valueMark(p, g, 1, "h0");
    valueMark(p, g, level, "h037", kConstruction);
  }
}

}  // namespace

InflectionTangent inflectionTangent(double T3, double T4) {
  // h(t) = 1 - T3/(T3-T4) e^(-t/T3) + T4/(T3-T4) e^(-t/T4); h'' = 0 where e^(-t/T3)/T3 = e^(-t/T4)/T4.
  const double b = T3 * T4 / (T3 - T4) * std::log(T3 / T4);
  const double hb = 1 - T3 / (T3 - T4) * std::exp(-b / T3) + T4 / (T3 - T4) * std::exp(-b / T4);
  const double slope = (std::exp(-b / T3) - std::exp(-b / T4)) / (T3 - T4);
  return {b, hb, slope, b - hb / slope};
}

QImage pft(int i) {
  const formulas::FormulaPicture& f = formulas::pft(i);
  QImage image = blank(QSize(f.width, f.height));
  QPainter p(&image);
  smooth(p);
  const QFont labelFont = forms::font(forms::kSansSerif, 10);
  const QFontMetricsF metrics(labelFont);
  const double side = 46;  // length of each arrow, room for its label

  // One block with its arrows in a band of the picture.
  const auto block = [&](QRectF band, const char* resource) {
    const double mid = std::round(band.center().y()) + 0.5;
    const QRectF box(band.left() + side, band.top() + 3, band.width() - 2 * side, band.height() - 6);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(box);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(kInk, 2));
    p.drawRect(box);
    arrow(p, QPointF(band.left() + 1, mid), QPointF(box.left() - 1, mid), kInk, 1.5, kHeadHalfWidth);
    arrow(p, QPointF(box.right() + 1, mid), QPointF(band.right() - 1, mid), kInk, 1.5, kHeadHalfWidth);
    p.setFont(labelFont);
    p.setPen(kInk);
    const QString in = QStringLiteral("Хвх"), out = QStringLiteral("Хвых");
    p.drawText(QPointF(band.left() + (side - metrics.horizontalAdvance(in)) / 2, mid - 4), in);
    p.drawText(QPointF(box.right() + (side - metrics.horizontalAdvance(out)) / 2, mid - 4), out);
    // The transfer function at one type size in every block, smaller only where it must be.
    const QRectF inner = box.adjusted(4, 3, -4, -3);
    QSizeF natural = forms::formulaSize(resource, 19);
    if (natural.height() < 20) natural = forms::formulaSize(resource, 24);  // one line, no fraction
    if (natural.width() > inner.width() || natural.height() > inner.height()) natural = inner.size();
    const QRectF formula(inner.center() - QPointF(natural.width() / 2, natural.height() / 2), natural);
    forms::paintFormula(p, resource, formula);
  };

  if (i == 1) {
    const double band = 62;
    block(QRectF(0, 0, f.width, band), f.resource);
    block(QRectF(0, f.height - band, f.width, band), formulas::kPft1Lower);
    p.setFont(labelFont);
    p.setPen(kInk);
    p.drawText(QRectF(0, band, f.width, f.height - 2 * band), Qt::AlignCenter, QStringLiteral("или"));
  } else {
    block(QRectF(0, 0, f.width, f.height), f.resource);
  }
  return image;
}

QImage formdel(int i) {
  const formulas::FormulaPicture& f = formulas::formdel(i);
  const QColor ink = (i == 0 || i == 2) ? QColor(220, 0, 0) : i == 1 ? kConstruction : kInk;
  QImage image = forms::renderFormula(f.resource, QSize(f.width, f.height), kPaper, Qt::AlignCenter, ink);
  return image.convertToFormat(QImage::Format_RGB32);
}

QSize cellSize(int row) {
  switch (row) {
    case 3:
    case 4:
      return {245, 328};  // 3675 x 4920 twips
    case 5:
    case 8:
    case 9:
      return {245, 270};  // 3675 x 4050 twips
    default:
      return {245, 200};  // 3675 x 3000 twips
  }
}

QImage txar(int row, int element) {
  const QSize size = cellSize(row);
  QImage image = blank(size);
  if (row < 1 || row > 11) return image;
  QPainter p(&image);
  smooth(p);
  if (element == 0)
    nameCell(p, row, size);
  else if (element == 1)
    hCell(p, row, size);
  else if (element == 2)
    wCell(p, row, size);
  return image;
}

QImage txar12() {
  QImage image = blank(kTxar12Size);
  QPainter p(&image);
  smooth(p);
  const double half = kTxar12Size.width() / 2.0;
  timeConstantGraph(p, QRectF(0, 0, half, kTxar12Size.height()), true);
  timeConstantGraph(p, QRectF(half, 0, half, kTxar12Size.height()), false);
  return image;
}

}  // namespace quorrel::theory
