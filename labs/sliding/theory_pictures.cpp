#include "labs/sliding/theory_pictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

#include "forms/formula.h"
#include "labs/sliding/formulas.h"
#include "shell/drawing.h"
#include "shell/plane.h"

namespace malvoret::theory {

namespace {

// The designed sizes (index 0 unused). formul(2) is drawn 12 pixels wider than designed, so
// that its type is as large as the others'.
constexpr std::array<QSize, 9> kRisSizes{{
    {0, 0},
    {551, 157},
    {374, 178},
    {503, 153},
    {215, 129},
    {215, 129},
    {215, 129},
    {503, 155},
    {277, 199},
}};
constexpr std::array<QSize, 9> kFormulSizes{{
    {0, 0},
    {248, 106},
    {249, 63},
    {458, 83},
    {302, 63},
    {509, 118},
    {380, 126},
    {163, 81},
    {95, 28},
}};

const QColor kInk(0, 0, 0);
const QColor kGuide(0, 0, 200);        // dashed construction lines and switching lines
const QColor kRestSegment(0, 0, 200);  // the rest segment of ris(5)
const QColor kBlock(0, 0, 160);        // the blocks and summing points of the diagrams

using shell::drawing::aligned;
using shell::drawing::arrow;
using shell::drawing::arrowHead;
using shell::drawing::blank;
using shell::drawing::pen;
using shell::drawing::smooth;
using shell::plane::atFraction;
using shell::plane::Plane;
using shell::plane::polyline;

constexpr double kHeadHalfWidth = 2.8;  // every arrowhead of the figures
constexpr double kMarkEm = 15;          // the marks of the large figures, pixels to the em
constexpr double kSmallMarkEm = 14;     // the marks of the small portraits

QRectF mark(QPainter& p, const char* resource, QPointF anchor, Qt::Alignment align, double em = kMarkEm,
            const QColor& ink = kInk) {
  return shell::plane::mark(p, resource, em, anchor, align, ink);
}

// Words of a figure (its caption, the letters of its parts), placed like a mark.
void words(QPainter& p, const QString& text, QPointF anchor, Qt::Alignment align, const QFont& font) {
  const QFontMetricsF m(font);
  const QRectF box = aligned(anchor, QSizeF(m.horizontalAdvance(text) + 2, m.height()), align);
  shell::plane::label([&] { shell::drawing::text(p, box, Qt::AlignCenter, text, font, kInk); });
}

QFont captionFont() { return shell::drawing::serif(10, true, true); }
QFont partFont() { return shell::drawing::serif(11, false, true); }

void arrowOn(QPainter& p, const Plane& g, const std::vector<QPointF>& points, std::size_t i, const QColor& colour) {
  shell::plane::arrowOn(p, g, points, i, colour, kHeadHalfWidth);
}

// Axes through the plane's origin, `left`, `right`, `down` and `up` pixels long, named by two
// marks at their arrowheads (the horizontal one's below it, or above it when `nameAbove`).
void axes(QPainter& p, const Plane& g, double left, double right, double down, double up, const char* across,
          const char* upward, double em, bool nameAbove = false) {
  using shell::plane::NameSide;
  const QPointF o = g.origin;
  shell::plane::axes(p, o, {o.x() - left, o.x() + right, o.y() + down, o.y() - up}, kInk, 1, kHeadHalfWidth);
  shell::plane::axisName(p, across, em, {o + QPointF(right, 0), true, kHeadHalfWidth},
                         nameAbove ? NameSide::Above : NameSide::Below, kInk);
  shell::plane::axisName(p, upward, em, {o + QPointF(0, -up), false, kHeadHalfWidth}, NameSide::Right, kInk);
}

// A dashed line between two points of the plane.
void guide(QPainter& p, const Plane& g, QPointF from, QPointF to) {
  p.setPen(pen(kGuide, 1, Qt::DashLine, {3, 3}));
  p.drawLine(g.at(from), g.at(to));
}

// The points of a trajectory at least `pixels` apart on the picture (its ends kept), so that
// the chatter of a relay about its switching line neither shows nor turns the arrowheads.
std::vector<QPointF> thinned(const Plane& g, const std::vector<QPointF>& points, double pixels) {
  std::vector<QPointF> kept;
  for (const QPointF& v : points) {
    if (!kept.empty()) {
      const QPointF d = g.at(v) - g.at(kept.back());
      if (std::hypot(d.x(), d.y()) < pixels) continue;
    }
    kept.push_back(v);
  }
  if (!points.empty() && kept.back() != points.back()) kept.push_back(points.back());
  return kept;
}

// ---- ris(1), ris(2): relay characteristics U(E) ----

// One part of a figure of characteristics: its relay and where its graph lies.
struct CharacteristicPart {
  RelayLaw law;
  Plane plane;
  double range;  // ± input the graph spans
};

CharacteristicPart partOf(int figure, int part) {
  if (figure == 1) {
    const Plane g{QPointF(92.5 + 183 * part, 66.5), 38, 38};
    switch (part) {
      case 0:
        return {{RelayLaw::Ideal, 0, 0, 1}, g, 2.0};
      case 1:
        return {{RelayLaw::Hysteresis, 1.0, 0, 1}, g, 2.0};
      default:
        return {{RelayLaw::ShiftedHysteresis, 1.5, 0.75, 1}, g, 2.0};
    }
  }
  const Plane g{QPointF(96.5 + 187 * part, 76.5), 40, 42};
  if (part == 0) return {{RelayLaw::DeadZone, 0.8, 0, 1}, g, 2.0};
  return {{RelayLaw::DeadZoneHysteresis, 1.4, 0.6, 1}, g, 2.0};
}

// The graph of a relay swept up from -range and back down from +range: each branch a polyline
// through samples that take in both sides of every switching point.
std::vector<QPointF> sweep(const RelayLaw& law, double range, bool rising) {
  std::vector<double> es;
  const int n = 200;
  for (int i = 0; i <= n; ++i) es.push_back(-range + 2 * range * i / n);
  const double eps = 1e-6;
  for (double t : {-law.a, -law.b, 0.0, law.b, law.a})
    if (std::fabs(t) < range)
      for (double e : {t - eps, t, t + eps}) es.push_back(e);
  std::sort(es.begin(), es.end());
  if (!rising) std::reverse(es.begin(), es.end());
  std::vector<QPointF> points;
  double u = rising ? -law.s : law.s;
  for (double e : es) {
    u = law.next(u, e);
    points.emplace_back(e, u);
  }
  return points;
}

void characteristic(QPainter& p, int figure, int part) {
  const CharacteristicPart c = partOf(figure, part);
  const Plane& g = c.plane;
  const RelayLaw& law = c.law;
  const double s = law.s, a = law.a, b = law.b;

  // Dashed lines from the levels to the U axis where the graph does not reach it.
  switch (law.kind) {
    case RelayLaw::ShiftedHysteresis:
      guide(p, g, {0, s}, {b, s});
      break;
    case RelayLaw::DeadZone:
      guide(p, g, {0, s}, {a, s});
      guide(p, g, {0, -s}, {-a, -s});
      break;
    case RelayLaw::DeadZoneHysteresis:
      guide(p, g, {0, s}, {b, s});
      guide(p, g, {0, -s}, {-b, -s});
      break;
    default:
      break;
  }

  const double reach = c.range * g.sx;
  // E above its axis in figure 1, where the marks of the switching points stand below it.
  axes(p, g, reach + 8, reach + 10, 1.3 * s * g.sy, 1.45 * s * g.sy, kMarkE, kMarkU, kMarkEm, figure == 1);

  const std::vector<QPointF> up = sweep(law, c.range, true), down = sweep(law, c.range, false);
  polyline(p, g, up, kCurve, 2);
  if (law.kind != RelayLaw::Ideal && law.kind != RelayLaw::DeadZone) polyline(p, g, down, kCurve, 2);

  // The way the loops are run: up where the relay switches on rising, down where it switches
  // falling; an arrow across the whole height stands halfway between the axis and its end.
  const auto jump = [&](double e, double from, double to) {
    const double middle = from + to == 0 ? to / 2 : (from + to) / 2;
    const QPointF tip = g.at(e, middle) + QPointF(0, to > from ? -4 : 4);
    arrowHead(p, tip, QPointF(0, to > from ? -1 : 1), kCurve, 7, kHeadHalfWidth);
  };
  switch (law.kind) {
    case RelayLaw::Hysteresis:
      jump(a, -s, s);
      jump(-a, s, -s);
      break;
    case RelayLaw::ShiftedHysteresis:
      jump(a, -s, s);
      jump(b, s, -s);
      break;
    case RelayLaw::DeadZoneHysteresis:
      jump(a, 0, s);
      jump(b, s, 0);
      jump(-a, 0, -s);
      jump(-b, -s, 0);
      break;
    default:
      break;
  }

  // The levels; the switching points below the axis on the right and above it on the left,
  // beside the jumps where a jump runs through the point.
  const Qt::Alignment below = Qt::AlignHCenter | Qt::AlignTop, above = Qt::AlignHCenter | Qt::AlignBottom;
  if (figure == 1) {
    // Inside the levels, which in б) run across the U axis over +S and under -S; +S below its
    // level, so that it stands apart from the name U at the axis's arrowhead. The marks keep two
    // clear pixels from the red lines two pixels wide beside them.
    mark(p, kMarkPlusS, g.at(0, s) + QPointF(-5, 4), Qt::AlignRight | Qt::AlignTop);
    mark(p, kMarkMinusS, g.at(0, -s) + QPointF(5, 4), Qt::AlignLeft | Qt::AlignTop);
    mark(p, kMark0, g.origin + QPointF(-5, 4), Qt::AlignRight | Qt::AlignTop);
    if (law.kind == RelayLaw::Hysteresis) {
      mark(p, kMarkPlusA, g.at(a, 0) + QPointF(5, 6), Qt::AlignLeft | Qt::AlignTop);
      mark(p, kMarkMinusA, g.at(-a, 0) + QPointF(-5, -4), Qt::AlignRight | Qt::AlignBottom);
    } else if (law.kind == RelayLaw::ShiftedHysteresis) {
      mark(p, kMarkPlusB, g.at(b, 0) + QPointF(-5, -4), Qt::AlignRight | Qt::AlignBottom);
      mark(p, kMarkPlusA, g.at(a, 0) + QPointF(5, 6), Qt::AlignLeft | Qt::AlignTop);
    }
  } else {
    mark(p, kMarkPlusS, g.at(0, s) + QPointF(-3, 0), Qt::AlignRight | Qt::AlignVCenter);
    mark(p, kMarkMinusS, g.at(0, -s) + QPointF(3, 0), Qt::AlignLeft | Qt::AlignVCenter);
    // Clear of the output's zero, which runs along the axis two pixels wide.
    mark(p, kMarkPlusA, g.at(a, 0) + QPointF(0, 4), below);
    mark(p, kMarkMinusA, g.at(-a, 0) + QPointF(0, -4), above);
    if (law.kind == RelayLaw::DeadZoneHysteresis) {
      mark(p, kMarkPlusB, g.at(b, 0) + QPointF(0, 4), below);
      mark(p, kMarkMinusB, g.at(-b, 0) + QPointF(0, -4), above);
    }
  }

  static const QString letters[] = {QStringLiteral("а)"), QStringLiteral("б)"), QStringLiteral("в)")};
  words(p, letters[part], QPointF(g.origin.x() - reach - 8, 2), Qt::AlignLeft | Qt::AlignTop, partFont());
}

QImage characteristics(int figure) {
  const QSize size = kRisSizes[figure];
  QImage image = blank(size, kFigureGround);
  QPainter p(&image);
  smooth(p);
  const int parts = figure == 1 ? 3 : 2;
  for (int part = 0; part < parts; ++part) characteristic(p, figure, part);
  const QString caption = figure == 1 ? QStringLiteral("Рис. 1.  Характеристики двухпозиционных реле")
                                      : QStringLiteral("Рис. 2.  Характеристики трехпозиционных реле");
  words(p, caption, QPointF(size.width() / 2.0, size.height() - 1), Qt::AlignHCenter | Qt::AlignBottom, captionFont());
  return image;
}

// ---- ris(3), ris(7): the loop's structural diagrams ----

// A block with its mark inside.
QRectF block(QPainter& p, QRectF box, const char* resource) {
  p.setPen(pen(kBlock, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawRect(box);
  mark(p, resource, box.center(), Qt::AlignCenter);
  return box;
}

// A summing point: a circle crossed by its diagonals, with a minus in the quarter where the
// subtracted signal comes in (below it).
void summer(QPainter& p, QPointF c, double r) {
  p.setPen(pen(kBlock, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
  p.setPen(pen(kBlock, 1));
  const double d = r * std::sqrt(0.5);
  p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
  p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
  words(p, QStringLiteral("−"), c + QPointF(r + 1, r - 1), Qt::AlignLeft | Qt::AlignTop,
        shell::drawing::sans(11, true));
}

void branchPoint(QPainter& p, QPointF at) {
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(at, 2.4, 2.4);
  p.setBrush(Qt::NoBrush);
}

// The relay loop of рис. 3 and, with the local feedback of the derivative Y through q ahead of the
// relay, of рис. 7.
QImage loopDiagram(bool derivativeFeedback) {
  const QSize size = kRisSizes[derivativeFeedback ? 7 : 3];
  QImage image = blank(size, kFigureGround);
  QPainter p(&image);
  smooth(p);
  const double y = derivativeFeedback ? 42 : 48;  // the signal line
  const double r = 10;
  const double w = 1.3;  // the signal lines' width
  const auto signal = [&](QPointF from, QPointF to) { arrow(p, from, to, kInk, w, kHeadHalfWidth); };
  const auto wire = [&](const QPolygonF& path) {
    p.setPen(pen(kInk, w));
    p.drawPolyline(path);
  };
  const auto name = [&](const char* resource, double x0, double x1) {
    mark(p, resource, QPointF((x0 + x1) / 2, y - 3), Qt::AlignHCenter | Qt::AlignBottom);
  };

  const QPointF sum(78, y);
  summer(p, sum, r);
  signal(QPointF(8, y), sum - QPointF(r, 0));
  mark(p, kMarkXIn, QPointF(10, y - 3), Qt::AlignLeft | Qt::AlignBottom);

  // E, then in рис. 7 the second summing point forming v = E - qY.
  double x = sum.x() + r;
  QPointF local;
  if (derivativeFeedback) {
    local = QPointF(142, y);
    summer(p, local, r);
    signal(QPointF(x, y), local - QPointF(r, 0));
    name(kMarkE, x, local.x() - r);
    x = local.x() + r;
  }
  const QRectF relay = block(p, derivativeFeedback ? QRectF(188, y - 21, 66, 42) : QRectF(140, y - 21, 74, 42),
                             derivativeFeedback ? kMarkFV : kMarkFE);
  signal(QPointF(x, y), QPointF(relay.left(), y));
  name(derivativeFeedback ? kMarkV : kMarkE, x, relay.left());

  const double integratorWidth = 34;
  const double gap = derivativeFeedback ? 58 : 62;
  const QRectF first = block(p, QRectF(relay.right() + gap, y - 25, integratorWidth, 50), kMarkInt);
  const QRectF second = block(p, QRectF(first.right() + gap, y - 25, integratorWidth, 50), kMarkInt);
  signal(QPointF(relay.right(), y), QPointF(first.left(), y));
  name(kMarkU, relay.right(), first.left());
  signal(QPointF(first.right(), y), QPointF(second.left(), y));
  // In рис. 7 Y is taken off just ahead of the second integrator.
  const double tap = second.left() - 16;
  name(kMarkY, first.right(), derivativeFeedback ? tap : second.left());
  const double output = second.right() + 36;
  signal(QPointF(second.right(), y), QPointF(size.width() - 8, y));
  name(kMarkX, second.right(), output);

  // The main feedback of X, and in рис. 7 the local one of Y through q.
  const double mainY = derivativeFeedback ? 118 : 112;
  branchPoint(p, QPointF(output, y));
  wire(QPolygonF({QPointF(output, y), QPointF(output, mainY), QPointF(sum.x(), mainY)}));
  signal(QPointF(sum.x(), mainY), sum + QPointF(0, r));
  if (derivativeFeedback) {
    const double localY = 86;
    branchPoint(p, QPointF(tap, y));
    const QRectF q = block(p, QRectF(relay.center().x() - 17, localY - 13, 34, 26), kMarkQ);
    wire(QPolygonF({QPointF(tap, y), QPointF(tap, localY), QPointF(q.right(), localY)}));
    p.setPen(pen(kInk, w));
    p.drawLine(QPointF(q.left(), localY), QPointF(local.x(), localY));
    signal(QPointF(local.x(), localY), local + QPointF(0, r));
  }

  const QString caption = derivativeFeedback
                              ? QStringLiteral("Рис. 7.  Структурная схема системы с обратной связью по производной")
                              : QStringLiteral("Рис. 3.  Структурная схема релейной системы");
  words(p, caption, QPointF(size.width() / 2.0, size.height() - 1), Qt::AlignHCenter | Qt::AlignBottom, captionFont());
  return image;
}

// ---- ris(4), ris(5), ris(6), ris(8): phase portraits ----

Plane planeOf(int k) {
  switch (k) {
    // Across, the widest swing keeps clear of the X that names the axis at its right end; up,
    // of the Y at the top.
    case 4:
      return {QPointF(107.5, 69.5), 36, 24};
    case 5:
      return {QPointF(107.5, 65.5), 36, 25};
    case 6:
      return {QPointF(107.5, 62.5), 33, 24};
    default:
      return {QPointF(138.5, 99.5), 38, 38};
  }
}

// How long each motion is followed.
constexpr double kPeriods = 1.02;

QImage portrait(int k) {
  const QSize size = kRisSizes[k];
  QImage image = blank(size, kFigureGround);
  QPainter p(&image);
  smooth(p);
  p.setClipRect(QRect(QPoint(0, 0), size));
  const Plane g = planeOf(k);
  const Portrait portrait = portraitOf(k);
  const RelayLaw& law = portrait.law;
  const double top = -g.origin.y(), bottom = size.height() - g.origin.y();
  const double em = k == 8 ? kMarkEm : kSmallMarkEm;

  // Switching lines first, under everything else.
  // A switching line X = x, stopping short of the mark at its end (top or bottom).
  const auto vertical = [&](double x, bool markOnTop) {
    p.setPen(pen(kGuide, 1, Qt::DashLine, {3, 3}));
    const double from = markOnTop ? 15 : 0, to = markOnTop ? size.height() : size.height() - 15;
    p.drawLine(QPointF(g.at(x, 0).x(), from), QPointF(g.at(x, 0).x(), to));
  };
  if (k == 5) {
    vertical(-law.a, false);
    vertical(law.a, false);
  } else if (k == 6) {
    for (double x : {-law.a, law.a}) vertical(x, true);
    for (double x : {-law.b, law.b}) vertical(x, false);
  } else if (k == 8) {
    // v = -X - qY = 0: Y = -X / q across the picture; the sliding segment A-B on it, thicker.
    const double reach = 6, s = law.s, q = portrait.q;
    p.setPen(pen(kSwitchingLine, 1.4));
    p.drawLine(g.at(-reach, reach / q), g.at(reach, -reach / q));
    p.setPen(pen(kSwitchingLine, 3.2));
    p.drawLine(g.at(-q * q * s, q * s), g.at(q * q * s, -q * s));
  }

  const double left = g.origin.x() - 4, right = size.width() - g.origin.x() - 5;
  axes(p, g, left, right, bottom - 3, -top - 4, kMarkX, kMarkY, em);

  if (k == 5) {  // the rest segment: every point of it is an equilibrium
    p.setPen(pen(kRestSegment, 3.5));
    p.drawLine(g.at(-law.a, 0), g.at(law.a, 0));
  }

  if (k == 6) {  // where the diverging motion starts
    p.setPen(Qt::NoPen);
    p.setBrush(kCurve);
    p.drawEllipse(g.at(portrait.trajectories.front().front()), 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
  }
  for (const std::vector<QPointF>& t : portrait.trajectories) {
    const std::vector<QPointF> drawn = thinned(g, t, 0.8);
    polyline(p, g, drawn, kCurve, 1.5);
    const int arrows = k == 6 ? 5 : k == 8 ? 3 : 2;
    for (int i = 1; i <= arrows; ++i) {
      const double f = k == 8 ? 0.2 + 0.25 * (i - 1) : (i - 0.55) / arrows;
      arrowOn(p, g, drawn, atFraction(g, drawn, f), kCurve);
    }
  }

  // Marks: the switching points at the ends of their lines, the sliding segment's ends.
  const auto atTop = [&](const char* resource, double x) {
    mark(p, resource, QPointF(g.at(x, 0).x(), 1), Qt::AlignHCenter | Qt::AlignTop, em);
  };
  const auto atBottom = [&](const char* resource, double x) {
    mark(p, resource, QPointF(g.at(x, 0).x(), size.height() - 1), Qt::AlignHCenter | Qt::AlignBottom, em);
  };
  QString caption = QStringLiteral("Рис. %1").arg(k);
  switch (k) {
    case 4:
      mark(p, kMark0, g.origin + QPointF(-4, 4), Qt::AlignRight | Qt::AlignTop, em);
      break;
    case 5:
      atBottom(kMarkMinusA, -law.a);
      atBottom(kMarkPlusA, law.a);
      break;
    case 6:
      atTop(kMarkMinusA, -law.a);
      atTop(kMarkPlusA, law.a);
      atBottom(kMarkMinusB, -law.b);
      atBottom(kMarkPlusB, law.b);
      break;
    default: {
      const double s = law.s, q = portrait.q;
      mark(p, kMark0, g.origin + QPointF(-4, 4), Qt::AlignRight | Qt::AlignTop, em);
      mark(p, kMarkA, g.at(-q * q * s, q * s) + QPointF(-4, 2), Qt::AlignRight | Qt::AlignTop, em, kSwitchingLine);
      mark(p, kMarkB, g.at(q * q * s, -q * s) + QPointF(4, -2), Qt::AlignLeft | Qt::AlignBottom, em, kSwitchingLine);
      mark(p, kMarkV0, g.at(2.0, -2.0 / q) + QPointF(8, -5), Qt::AlignLeft | Qt::AlignVCenter, em, kSwitchingLine);
      break;
    }
  }
  words(p, caption, QPointF(2, 1), Qt::AlignLeft | Qt::AlignTop, captionFont());
  return image;
}

}  // namespace

// ---- The relays and their motions ----

double RelayLaw::next(double u, double e) const {
  switch (kind) {
    case Ideal:
      return e > 0 ? s : e < 0 ? -s : u;
    case Hysteresis:
      return e >= a ? s : e <= -a ? -s : u;
    case ShiftedHysteresis:
      return e >= a ? s : e <= b ? -s : u;
    case DeadZone:
      return e > a ? s : e < -a ? -s : 0;
    case DeadZoneHysteresis:
      if (e >= a) return s;
      if (e <= -a) return -s;
      if (u > 0) return e >= b ? s : 0;
      if (u < 0) return e <= -b ? -s : 0;
      return 0;
  }
  return u;
}

RelayLaw characteristicOf(int figure, int part) { return partOf(figure, part).law; }

QPointF characteristicPoint(int figure, int part, double e, double u) { return partOf(figure, part).plane.at(e, u); }

double characteristicRange(int figure, int part) { return partOf(figure, part).range; }

std::vector<QPointF> relayMotion(const RelayLaw& law, double q, QPointF start, double u0, double time,
                                 double nearOrigin) {
  const double h = kMotionStep;
  const auto input = [q](QPointF v) { return -v.x() - q * v.y(); };
  const auto arrived = [nearOrigin](QPointF v) { return std::hypot(v.x(), v.y()) < nearOrigin; };
  std::vector<QPointF> path{start};
  double u = law.next(u0, input(start));
  int steps = int(std::lround(time / h));
  // Between switchings U is constant, so each piece is a parabola arc the integrator follows
  // exactly; a piece ends at the first point where the relay switches.
  while (steps > 0 && !arrived(path.back())) {
    const std::vector<QPointF> piece =
        shell::plane::trajectoryUntil([u](QPointF v) { return QPointF(v.y(), u); }, path.back(), h, steps,
                                      [&](QPointF v) { return law.next(u, input(v)) != u || arrived(v); });
    if (piece.size() < 2) break;
    path.insert(path.end(), piece.begin() + 1, piece.end());
    steps -= int(piece.size()) - 1;
    u = law.next(u, input(path.back()));
  }
  return path;
}

Portrait portraitOf(int k) {
  Portrait portrait{{RelayLaw::Ideal, 0, 0, 1}, 0, {}};
  // A closed motion of the loop without the derivative feedback, once round from (-amplitude, 0),
  // where it starts right: Y' = +S until X reaches the first switching point. The period of
  // the relay with a band |X| <= a of zero output: four parabola arcs and two crossings of the band.
  const auto closed = [&](double amplitude) {
    const double s = portrait.law.s, a = portrait.law.kind == RelayLaw::DeadZone ? portrait.law.a : 0;
    const double arc = std::sqrt(2 * (amplitude - a) / s), cross = 2 * a / (s * arc);
    const double period = 4 * arc + 2 * cross;
    portrait.trajectories.push_back(relayMotion(portrait.law, 0, QPointF(-amplitude, 0), s, kPeriods * period));
  };
  switch (k) {
    case 4:
      for (double amplitude : {0.7, 1.45, 2.3}) closed(amplitude);
      break;
    case 5:
      portrait.law = {RelayLaw::DeadZone, 0.6, 0, 1};
      for (double amplitude : {1.15, 1.7, 2.35}) closed(amplitude);
      break;
    case 6:
      // From X = 1.1 with the relay on (-S): every half swing ends a - b further out.
      portrait.law = {RelayLaw::DeadZoneHysteresis, 1.0, 0.4, 1};
      portrait.trajectories.push_back(relayMotion(portrait.law, 0, QPointF(1.1, 0), -1, 13));
      break;
    case 8:
      // The ideal relay on v = -X - qY: two motions that cross the switching line beyond A or
      // B and come back to it, two that reach the segment A-B at once; all slide to the origin.
      portrait.q = 1;
      for (const QPointF start : {QPointF(3.0, 0), QPointF(-3.0, 0), QPointF(-1.3, 2.2), QPointF(1.3, -2.2)})
        portrait.trajectories.push_back(relayMotion(portrait.law, portrait.q, start, 0, 20, 0.03));
      break;
    default:
      break;
  }
  return portrait;
}

QPointF portraitPoint(int k, QPointF v) { return planeOf(k).at(v); }

// ---- The pictures ----

QSize risSize(int k) { return k >= 1 && k <= 8 ? kRisSizes[k] : QSize(); }

QImage ris(int k) {
  switch (k) {
    case 1:
    case 2:
      return characteristics(k);
    case 3:
      return loopDiagram(false);
    case 7:
      return loopDiagram(true);
    case 4:
    case 5:
    case 6:
    case 8:
      return portrait(k);
    default:
      return {};
  }
}

QSize formulSize(int k) { return k >= 1 && k <= 8 ? kFormulSizes[k] : QSize(); }

QImage formul(int k) {
  if (k < 1 || k > 8) return {};
  return forms::renderFormula(kFormul[k], kFormulSizes[k], kFormulaGround, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace malvoret::theory
