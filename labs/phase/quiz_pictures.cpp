#include "labs/phase/quiz_pictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "forms/fonts.h"
#include "forms/formula.h"
#include "labs/phase/formulas.h"
#include "shell/drawing.h"
#include "shell/plane.h"

namespace derivon::pictures {

QPointF flow(const LinearSystem& s, QPointF start, double t) {
  // With tau half the trace and B = A - tau I, B^2 = (tau^2 - det) I, so
  // e^(At) = e^(tau t) (C(t) I + S(t) B) with C, S the cosh/sinh, cos/sin or 1/t pair.
  const double tau = (s.a + s.d) / 2;
  const double delta = tau * tau - (s.a * s.d - s.b * s.c);
  double c = 1, sn = t;
  if (delta > 0) {
    const double r = std::sqrt(delta);
    c = std::cosh(r * t);
    sn = std::sinh(r * t) / r;
  } else if (delta < 0) {
    const double w = std::sqrt(-delta);
    c = std::cos(w * t);
    sn = std::sin(w * t) / w;
  }
  const double x = start.x(), y = start.y();
  const double bx = (s.a - tau) * x + s.b * y;
  const double by = s.c * x + (s.d - tau) * y;
  const double e = std::exp(tau * t);
  return {e * (c * x + sn * bx), e * (c * y + sn * by)};
}

namespace {

using std::numbers::pi;

// The pictures' palette, by role.
const QColor kTrajectory(255, 0, 0);       // trajectories, the representing point
const QColor kOutgoing(0, 0, 255);         // the saddle's outgoing separatrix, a single trajectory
const QColor kOtherTrajectory(0, 160, 0);  // the saddle's hyperbolas, the centre's ellipses
const QColor kAnswerGround(192, 192, 192);
const QColor kProjection(255, 0, 255);  // the point's coordinates at t0
const QColor kCaption(0, 0, 255);

// Systems in phase variables (y = dx/dt) of x'' + a1 x' + a0 x = 0.
constexpr LinearSystem phaseVariables(double a1, double a0) { return {0, 1, -a0, -a1}; }

// Damping of the foci (2 zeta, zeta = 0.2): a turn shrinks or grows the spiral about 3.6 times,
// so two or three turns are seen.
constexpr double kFocusDamping = 0.4;

std::vector<Trajectory> trajectoriesFrom(const std::vector<QPointF>& starts, double from, double to,
                                         const QColor& colour, std::vector<double> arrows) {
  std::vector<Trajectory> all;
  for (const QPointF& s : starts) all.push_back({s, from, to, colour, arrows});
  return all;
}

using shell::drawing::arrowHead;
using shell::drawing::blank;

// How one picture draws its portrait: line width, arrow size, type size of the axis names.
struct Look {
  QColor axes = Qt::black;
  double width = 1.2;
  double arrowLength = 5;
  double arrowHalfWidth = 2;
  double em = 13;
  bool markOrigin = false;
  QColor recolour;  // when valid, every trajectory is drawn in it
  // Where y stands against its arrowhead, and how far it is moved from there where a curve
  // passes under that place.
  shell::plane::NameSide ySide = shell::plane::NameSide::Right;
  QPointF yShift;
};

// Where "0" goes beside the origin: where the portrait's trajectories leave room near it (the
// nodes' trajectories all touch their slow line there, which leaves the sides of it open). The
// saddle's separatrices and hyperbolas leave no open place near the origin: its 0 stands between
// the incoming separatrix and the axis, over the nearest hyperbola, where it touches the least
// of their ink.
void markOrigin(QPainter& p, Portrait which, QPointF o, const Look& look) {
  QPointF at(o.x() - 3.5, o.y() + 3.5);
  Qt::Alignment align = Qt::AlignRight | Qt::AlignTop;
  if (which == Portrait::UnstableNode) {
    at = QPointF(o.x() + 2.5, o.y() + 2.5);
    align = Qt::AlignLeft | Qt::AlignTop;
  } else if (which == Portrait::Saddle) {
    at = QPointF(o.x() + 1.5, o.y() + 6);
    align = Qt::AlignLeft | Qt::AlignTop;
  }
  shell::plane::mark(p, kQuizZero, look.em * 0.85, at, align, look.axes);
}

// The axes through the origin across the layout's axes box, with arrow heads, named x and y.
void axes(QPainter& p, const PortraitLayout& l, const Look& look) {
  using shell::plane::NameSide;
  const int ox = int(std::floor(l.origin.x())), oy = int(std::floor(l.origin.y()));
  const QRectF r = l.axes;
  const double head = look.arrowLength + 1, halfWidth = look.arrowHalfWidth + 0.5;
  shell::plane::pixelAxes(p, QPoint(ox, oy), {r.left(), r.right(), r.bottom(), r.top()}, look.axes, head, halfWidth,
                          head - 1);
  shell::plane::axisName(p, kQuizX, look.em, {QPointF(r.right(), oy + 0.5), true, halfWidth}, NameSide::Below,
                         look.axes);
  const QRectF y = shell::plane::axisNameBox(shell::plane::markSize(kQuizY, look.em),
                                             {QPointF(ox + 0.5, r.top()), false, halfWidth}, look.ySide);
  shell::plane::mark(p, kQuizY, look.em, y.topLeft() + look.yShift, Qt::AlignLeft | Qt::AlignTop, look.axes);
}

// The trajectory sampled finely enough for a smooth curve, in pixels.
QPolygonF sampled(const LinearSystem& s, const Trajectory& t, const PortraitLayout& l) {
  QPolygonF points;
  const double step = 0.005;
  for (double time = t.from; time <= t.to + 1e-9; time += step) points << l.toPixel(flow(s, t.start, time));
  return points;
}

// The runs of consecutive samples that lie inside the plot.
std::vector<QPolygonF> visibleRuns(const QPolygonF& points, const QRectF& plot) {
  std::vector<QPolygonF> runs(1);
  for (const QPointF& p : points) {
    if (plot.contains(p)) {
      runs.back() << p;
    } else if (!runs.back().isEmpty()) {
      runs.emplace_back();
    }
  }
  if (runs.back().isEmpty()) runs.pop_back();
  return runs;
}

double length(const QPolygonF& run) {
  double total = 0;
  for (int i = 1; i < run.size(); ++i) total += std::hypot(run[i].x() - run[i - 1].x(), run[i].y() - run[i - 1].y());
  return total;
}

// The trajectory whole inside the plot, whatever names stand near it.
void drawTrajectory(QPainter& p, const LinearSystem& s, const Trajectory& t, const PortraitLayout& l,
                    const Look& look) {
  const QColor colour = look.recolour.isValid() ? look.recolour : t.colour;
  const std::vector<QPolygonF> runs = visibleRuns(sampled(s, t, l), l.plot);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setClipRect(l.plot);
  QPen pen(colour, look.width);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  double total = 0;
  for (const QPolygonF& run : runs) {
    p.drawPolyline(run);
    total += length(run);
  }
  p.restore();
  // Arrow heads at fractions of the visible length, their tips just ahead along the motion.
  for (double fraction : t.arrows) {
    double left = fraction * total;
    for (const QPolygonF& run : runs) {
      const double runLength = length(run);
      if (left > runLength) {
        left -= runLength;
        continue;
      }
      for (int i = 1; i < run.size(); ++i) {
        const QPointF d = run[i] - run[i - 1];
        const double segment = std::hypot(d.x(), d.y());
        if (left <= segment || i + 1 == run.size()) {
          const QPointF at = run[i - 1] + (segment > 0 ? d * (left / segment) : QPointF());
          // The direction of motion there, from the system itself.
          const QPointF pixelDirection = l.pixelDirection(s.velocity(l.unitsAt(at)));
          const double n = std::hypot(pixelDirection.x(), pixelDirection.y());
          if (n > 0) {
            arrowHead(p, at + pixelDirection / n * (look.arrowLength / 2), pixelDirection, colour, look.arrowLength,
                      look.arrowHalfWidth);
          }
          break;
        }
        left -= segment;
      }
      break;
    }
  }
}

void drawPortrait(QPainter& p, Portrait which, const PortraitLayout& l, const Look& look) {
  axes(p, l, look);
  if (look.markOrigin) markOrigin(p, which, l.origin, look);
  const LinearSystem s = portraitSystem(which);
  for (const Trajectory& t : portraitTrajectories(which)) drawTrajectory(p, s, t, l, look);
}

// A caption line of an explanation picture, centred at the bottom.
void caption(QPainter& p, QSize size, const QString& text, const QColor& colour) {
  const QFont font = forms::font(forms::kSansSerif, 8.25, true);
  const QFontMetricsF m(font);
  shell::plane::label([&] {
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRectF(0, size.height() - m.height() - 1, size.width(), m.height()), Qt::AlignCenter, text);
  });
}

// The axes across the picture (less the caption's strip), the origin in the middle, and the
// plotted range ending short of the axes' ends: `side` pixels at the right and left, `top` pixels
// at the top and half that at the bottom.
PortraitLayout layoutIn(QSize size, double captionHeight, double sx, double sy, double side, double top) {
  PortraitLayout l;
  l.size = size;
  l.axes = QRectF(1, 1, size.width() - 2, size.height() - 2 - captionHeight);
  l.origin = QPointF(std::floor(l.axes.center().x()) + 0.5, std::floor(l.axes.center().y()) + 0.5);
  l.plot = l.axes.adjusted(side, top, -side, -top / 2);
  l.sx = sx;
  l.sy = sy;
  return l;
}

// ---- The phase plane with a representing point ----

QImage phasePlane() {
  const QSize size = voprSize(1);
  QImage image = blank(size, Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QColor axes(0, 128, 0);

  // Green axes, y = dx/dt named left of the vertical one's head.
  PortraitLayout l;
  l.size = size;
  l.origin = QPointF(58.5, 84.5);
  l.sx = 90;
  l.sy = 56;
  l.axes = QRectF(6, 18, 202, 106);
  l.plot = l.axes;
  const int ox = 58, oy = 84;
  shell::plane::pixelAxes(p, QPoint(ox, oy), {l.axes.left(), l.axes.right(), l.axes.bottom(), l.axes.top()}, axes, 7,
                          2.5, 6);
  using shell::plane::NameSide;
  shell::plane::axisName(p, kQuizX, 14, {QPointF(l.axes.right(), oy + 0.5), true, 2.5}, NameSide::Below, axes);
  // y = dx/dt a pixel over its place beside the arrowhead, clear of the name y(t0) under it.
  const QRectF y = shell::plane::axisNameBox(shell::plane::markSize(kQuizYDxDt, 12),
                                             {QPointF(ox + 0.5, l.axes.top()), false, 2.5}, NameSide::Left);
  shell::plane::mark(p, kQuizYDxDt, 12, y.topLeft() - QPointF(0, 1), Qt::AlignLeft | Qt::AlignTop, axes);

  // A damped motion from the vertical axis: a trajectory of a stable focus.
  const LinearSystem s = phaseVariables(0.5, 1);
  const Trajectory t{QPointF(0, 0.95), 0, 3.3, kOutgoing, {0.8}};
  Look look;
  look.width = 1.6;
  look.arrowLength = 6;
  look.arrowHalfWidth = 2.2;
  drawTrajectory(p, s, t, l, look);

  // The representing point at t0 and its projections onto the axes.
  const QPointF m = l.toPixel(flow(s, t.start, 0.55));
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(kProjection, 1, Qt::DashLine));
  p.drawLine(QPointF(m.x(), m.y()), QPointF(m.x(), oy));
  p.drawLine(QPointF(m.x(), m.y()), QPointF(ox, m.y()));
  shell::plane::mark(p, kQuizXT0, 12, QPointF(m.x() - 3, oy + 4), Qt::AlignRight | Qt::AlignTop, kProjection);
  shell::plane::mark(p, kQuizYT0, 12, QPointF(ox - 3, m.y()), Qt::AlignRight | Qt::AlignVCenter, kProjection);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(kTrajectory);
  p.drawEllipse(m, 3, 3);

  // The heading, and the names of the point and of the trajectory with their leaders.
  const auto text = [&p](const QFont& font, auto&&... where) {
    shell::plane::label([&] {
      p.setFont(font);
      p.setPen(Qt::black);
      p.drawText(where...);
    });
  };
  text(forms::font(forms::kSansSerif, 8.25, true), QRectF(70, 1, 142, 14), Qt::AlignRight | Qt::AlignVCenter,
       QStringLiteral("Фазовая плоскость"));
  const QFont small = forms::font(forms::kSansSerif, 7);
  const QFontMetricsF metrics(small);
  p.setPen(QPen(Qt::black, 1));
  const QPointF pointLabel(m.x() + 16, m.y() - 14);
  p.drawLine(QPointF(m.x() + 3, m.y() - 3), pointLabel + QPointF(-3, 3));
  text(small, QPointF(pointLabel.x(), pointLabel.y() + metrics.ascent() / 2 - 1), QStringLiteral("изображающая точка"));
  // The trajectory's name in two lines left of the vertical axis, its leader to the last arc.
  const QPointF onCurve = l.toPixel(flow(s, t.start, 3.0));
  const double nameTop = 98;
  text(small, QPointF(4, nameTop + metrics.ascent()), QStringLiteral("фазовая"));
  text(small, QPointF(4, nameTop + metrics.height() + metrics.ascent()), QStringLiteral("траектория"));
  const double nameRight = 4 + metrics.horizontalAdvance(QStringLiteral("траектория"));
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(QPointF(nameRight + 4, nameTop + metrics.height()), onCurve + QPointF(-2, 1));
  return image;
}

QImage explained(Portrait which, int i, double sx, double sy, const QString& text, const QColor& textColour,
                 const QColor& curves) {
  const QSize size = voprSize(i);
  QImage image = blank(size, Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  Look look;
  look.em = 14;
  look.width = 1.4;
  look.arrowLength = 6;
  look.arrowHalfWidth = 2.3;
  look.markOrigin = which == Portrait::StableNode;
  look.recolour = curves;
  // The outer ellipse of the centre passes a pixel under the name's place: y right of its flat
  // top and down off the picture's top edge, which the result panel shows against its own ground.
  if (which == Portrait::Centre) look.yShift = QPointF(29, 2);
  drawPortrait(p, which, layoutIn(size, 15, sx, sy, 10, 10), look);
  caption(p, size, text, textColour);
  return image;
}

// Start points of a node's trajectories, outside the plot: `radius` times (cos f, sin f) in the
// coordinates along the slow and the fast eigenvector, at angles f spread round the circle.
std::vector<QPointF> fromOutside(QPointF slow, QPointF fast, double radius) {
  slow /= std::hypot(slow.x(), slow.y());
  fast /= std::hypot(fast.x(), fast.y());
  std::vector<QPointF> points;
  for (double degrees : {0, 45, 90, 130, 180, 225, 270, 310}) {
    const double f = degrees * pi / 180;
    points.push_back(radius * (std::cos(f) * slow + std::sin(f) * fast));
  }
  return points;
}

}  // namespace

LinearSystem portraitSystem(Portrait portrait) {
  switch (portrait) {
    case Portrait::StableFocus:
      return phaseVariables(kFocusDamping, 1);
    case Portrait::UnstableFocus:
      return phaseVariables(-kFocusDamping, 1);
    case Portrait::StableNode:
      return phaseVariables(4, 3);  // roots -1 and -3
    case Portrait::UnstableNode:
      return phaseVariables(-4, 3);  // roots 1 and 3
    case Portrait::Centre:
      return phaseVariables(0, 1);  // roots +-j
    case Portrait::Saddle:
      return phaseVariables(0, -1);  // roots -1 and 1
  }
  return {};
}

std::vector<Trajectory> portraitTrajectories(Portrait portrait) {
  switch (portrait) {
    case Portrait::StableFocus:
      // Two spirals from opposite sides, winding in.
      return trajectoriesFrom({{1.05, 0}, {-1.05, 0}}, 0, 16, kTrajectory, {0.1, 0.45});
    case Portrait::UnstableFocus:
      return trajectoriesFrom({{0.04, 0}, {-0.04, 0}}, 0, 18, kTrajectory, {0.6, 0.88});
    case Portrait::Centre: {
      std::vector<Trajectory> all;
      for (double r : {0.35, 0.7, 1.05}) all.push_back({{r, 0}, 0, 2 * pi + 0.02, kTrajectory, {0.12, 0.62}});
      return all;
    }
    case Portrait::StableNode:
      // From outside into the origin, all but the two straight ones (on y = -3x) touching the
      // slow line y = -x there.
      return trajectoriesFrom(fromOutside({1, -1}, {1, -3}, 2.2), 0, 12, kTrajectory, {0.45});
    case Portrait::UnstableNode:
      // Out of the origin, leaving along the slow line y = x, the straight ones on y = 3x;
      // traced back in time from outside the plot.
      return trajectoriesFrom(fromOutside({1, 1}, {1, 3}, 2.2), -12, 0, kTrajectory, {0.55});
    case Portrait::Saddle: {
      const QPointF in = QPointF(1, -1) / std::sqrt(2.0), out = QPointF(1, 1) / std::sqrt(2.0);
      std::vector<Trajectory> all{
          // The separatrices: in along y = -x, out along y = x.
          {2 * in, 0, 10, kTrajectory, {0.5}},
          {-2 * in, 0, 10, kTrajectory, {0.5}},
          {0.002 * out, 0, 10, kOutgoing, {0.6}},
          {-0.002 * out, 0, 10, kOutgoing, {0.6}},
      };
      // Hyperbolas x^2 - y^2 = const in the four sectors, each drawn both ways from its vertex.
      for (double a : {1.0, -1.0})
        for (double b : {1.0, -1.0})
          for (double c : {0.35, 0.7}) all.push_back({c * (a * in + b * out), -6, 6, kOtherTrajectory, {0.5}});
      return all;
    }
  }
  return {};
}

PortraitLayout portraitLayout(Portrait portrait) {
  // The saddle's asymptotes cross at a wider angle than the nodes' eigenlines would show them.
  if (portrait == Portrait::Saddle) return layoutIn(kPortraitSize, 0, 36, 30, 7, 8);
  return layoutIn(kPortraitSize, 0, 40, 22, 7, 8);
}

QImage portrait(Portrait which) {
  QImage image = blank(kPortraitSize, kAnswerGround);
  QPainter p(&image);
  Look look;
  look.markOrigin = which == Portrait::StableNode || which == Portrait::UnstableNode || which == Portrait::Saddle;
  // y on the side of its arrowhead that the trajectories leave open: the unstable node's leave
  // upwards to the right. The centre's outer ellipse runs close under the arrowhead on both
  // sides, so its y stands further right, past the flat top of the ellipse. Both stand three rows
  // down from the top edge, which on a quiz page lies against the last button's highlight.
  if (which == Portrait::UnstableNode) {
    look.ySide = shell::plane::NameSide::Left;
    look.yShift = QPointF(0, 2);
  }
  if (which == Portrait::Centre) look.yShift = QPointF(26, 2);
  drawPortrait(p, which, portraitLayout(which), look);
  return image;
}

QSize voprSize(int i) { return i == 2 ? QSize(179, 119) : QSize(214, 126); }

QImage vopr(int i) {
  switch (i) {
    case 1:
      return phasePlane();
    case 2:
      return explained(Portrait::StableFocus, 2, 62, 34, QStringLiteral("Особая точка - устойчивый фокус"), kCaption,
                       kTrajectory);
    case 3:
      return explained(Portrait::StableNode, 3, 80, 44, QStringLiteral("Особая точка - устойчивый узел"), kCaption,
                       kTrajectory);
    case 4:
      return explained(Portrait::Centre, 4, 80, 40, QStringLiteral("Особая точка - центр"), Qt::black,
                       kOtherTrajectory);
    default:
      return {};
  }
}

}  // namespace derivon::pictures
