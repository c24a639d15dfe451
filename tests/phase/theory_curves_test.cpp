// The curves of the theory book's figures against the equations their pages give, computed here:
// followed sample by sample on the pictures as drawn, every trajectory whole up to the point it
// runs into (the saddle's separatrices into the saddle, the nodes' trajectories into the node, the
// rest segment's half turns onto the segment), every closed curve closed, and every curve where
// its equation puts it, to the pixel.
#include <QImage>
#include <QPointF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "drawn_curves.h"
#include "labs/phase/theory_pictures.h"
#include "theory_book.h"

namespace derivon_test {

namespace {

constexpr double kPi = std::numbers::pi;

std::string number(double v) { return QString::number(v).toStdString(); }

// Graph units on a picture's pixels: the origin's pixel and the pixels a unit across and up.
struct Units {
  QPointF origin;
  double across, up;
  QPointF operator()(double x, double y) const { return {origin.x() + x * across, origin.y() - y * up}; }
  QPointF operator()(QPointF v) const { return (*this)(v.x(), v.y()); }
};

// A curve in graph units put on the picture.
ExpectedCurve curve(const std::string& name, Hue hue, double width, const Units& u, const std::vector<QPointF>& points,
                    bool followed = true) {
  ExpectedCurve c{name, hue, width, {}, followed};
  for (const QPointF& v : points) c.points.push_back(u(v));
  return c;
}

// Points of (x(s), y(s)) for s from `from` to `to`.
std::vector<QPointF> traced(const std::function<QPointF(double)>& at, double from, double to, int n = 2000) {
  std::vector<QPointF> points;
  for (int i = 0; i <= n; ++i) points.push_back(at(from + (to - from) * i / n));
  return points;
}

// A closed curve round the origin given by its distance from it at each angle, once round.
std::vector<QPointF> closedCurve(const std::function<double(double)>& distance) {
  return traced([&](double a) { return distance(a) * QPointF(std::cos(a), std::sin(a)); }, 0, 2 * kPi);
}

// The axes of a theory picture through its origin: across from `left` to the foot of the arrowhead
// at `right`, up from `bottom` to the foot of the one at `top` (pixels).
std::vector<ExpectedCurve> axes(QPointF origin, double left, double right, double bottom, double top) {
  return {{"the x axis", Hue::Black, 1, {QPointF(left, origin.y()), QPointF(right, origin.y())}},
          {"the y axis", Hue::Black, 1, {QPointF(origin.x(), bottom), QPointF(origin.x(), top)}}};
}

// The axes as the book's portraits draw them: across from 4 pixels inside the left edge to the
// arrowhead 5 inside the right one, up from 3 pixels inside the bottom edge to the arrowhead 4
// inside the top one, each arrowhead 7 pixels long.
std::vector<ExpectedCurve> portraitAxes(QPointF origin, QSize size) {
  return axes(origin, 4, size.width() - 5 - 7, size.height() - 3, 4 + 7);
}

// A trajectory of x' = f(x) from `start` by fourth-order Runge-Kutta steps of h until `done`: the
// test's own integration, so that a drawn curve is held against its equation and not against the
// integrator that drew it.
std::vector<QPointF> integrated(const std::function<QPointF(QPointF)>& f, QPointF start,
                                const std::function<bool(QPointF)>& done, double h = 0.01, int steps = 20000) {
  std::vector<QPointF> points{start};
  QPointF v = start;
  for (int i = 0; i < steps && !done(v); ++i) {
    const QPointF k1 = f(v), k2 = f(v + k1 * (h / 2)), k3 = f(v + k2 * (h / 2)), k4 = f(v + k3 * h);
    v += (k1 + 2 * k2 + 2 * k3 + k4) * (h / 6);
    points.push_back(v);
  }
  return points;
}

double radius(QPointF v) { return std::hypot(v.x(), v.y()); }

// ---- The pictures ----

// Рис. 12: the undamped hardening spring x'' + x + x³/2 = 0 keeps its energy
// y²/2 + x²/2 + x⁴/8 = 1: at the angle a its trajectory lies where r²/2 + r⁴cos⁴a/8 = 1.
std::vector<ExpectedCurve> phasePlaneCurves() {
  const Units u{{62.5, 70.5}, 36, 27};
  std::vector<ExpectedCurve> curves = axes(u.origin, 62.5 - 52, 62.5 + 72 - 7, 70.5 + 62, 70.5 - 62 + 7);
  curves.push_back(curve("the closed trajectory", Hue::Red, 1.8, u, closedCurve([](double a) {
                           const double c4 = std::pow(std::cos(a), 4);
                           return std::sqrt(c4 < 1e-12 ? 2 : (-0.5 + std::sqrt(0.25 + c4 / 2)) / (c4 / 4));
                         })));
  // The representing point at x = 0.95 over it, with the dashed lines to its coordinates.
  const QPointF point(0.95, std::sqrt(2 - 0.95 * 0.95 - std::pow(0.95, 4) / 4));
  curves.push_back(curve("the representing point", Hue::Blue, 6.4, u, {point}, false));
  curves.push_back(curve("x(t0)", Hue::Blue, 1, u, {point, QPointF(point.x(), 0)}, false));
  curves.push_back(curve("y(t0)", Hue::Blue, 1, u, {point, QPointF(0, point.y())}, false));
  return curves;
}

// Рис. 13: the stable node x'' + 2.5x' + x = 0, roots -1/2 and -2: x = A e^(-t/2) + B e^(-2t),
// and the straight motions along y = -x/2 and y = -2x over them, into the node from both sides.
std::vector<ExpectedCurve> nodeCurves() {
  const Units u{{100.5, 60.5}, 26, 26};
  std::vector<ExpectedCurve> curves = portraitAxes(u.origin, derivon::theory::kRis13nSize);
  for (QPointF start : {QPointF(-3.9, 0.9), QPointF(-2.2, 2.4), QPointF(0.2, 2.4), QPointF(3.9, -0.9),
                        QPointF(2.2, -2.4), QPointF(-0.2, -2.4)}) {
    const double b = (start.y() + start.x() / 2) / -1.5, a = start.x() - b;
    curves.push_back(curve("the motion from " + number(start.x()) + "," + number(start.y()), Hue::Red, 1.3, u,
                           traced(
                               [=](double t) {
                                 return QPointF(a * std::exp(-t / 2) + b * std::exp(-2 * t),
                                                -a / 2 * std::exp(-t / 2) - 2 * b * std::exp(-2 * t));
                               },
                               0, 9)));
  }
  for (double slope : {-0.5, -2.0})
    for (double side : {-1.0, 1.0}) {
      const double x = side * 6 / std::hypot(1, slope);
      curves.push_back(curve("the line y = " + number(slope) + "x from " + (side < 0 ? "the left" : "the right"),
                             Hue::Blue, 1.4, u, {QPointF(x, slope * x), QPointF(0, 0)}));
    }
  return curves;
}

// The saddle x'' = x: the hyperbolas y² - x² = c, the motion along y = -x into the saddle and
// along y = x out of it, over them.
std::vector<ExpectedCurve> saddleCurves() {
  const Units u{{112.5, 71.5}, 30, 21};
  std::vector<ExpectedCurve> curves = portraitAxes(u.origin, derivon::theory::kSedloSize);
  for (double c : {0.3, 1.1, 2.4})
    for (double side : {1.0, -1.0}) {
      const std::string level = number(c);
      curves.push_back(curve("y² - x² = " + level + (side > 0 ? " above" : " below"), Hue::Blue, 1.2, u,
                             traced([=](double t) { return QPointF(t, side * std::sqrt(c + t * t)); }, -5, 5)));
      curves.push_back(curve("x² - y² = " + level + (side > 0 ? " right" : " left"), Hue::Blue, 1.2, u,
                             traced([=](double t) { return QPointF(side * std::sqrt(c + t * t), t); }, -5, 5)));
    }
  for (double side : {1.0, -1.0}) {
    const std::string from = side > 0 ? " right" : " left";
    curves.push_back(curve("the asymptote y = -x into the saddle from the" + from, Hue::Red, 1.6, u,
                           {QPointF(side * 4, -side * 4), QPointF(0, 0)}));
    curves.push_back(curve("the asymptote y = x out of the saddle to the" + from, Hue::Red, 1.6, u,
                           {QPointF(0, 0), QPointF(side * 4, side * 4)}));
  }
  return curves;
}

// Lin(0), the rest segment: dry friction x'' + x = -F sign(x'), F = 1/2. Above the axis the point
// moves right and the friction pulls it back: half a circle about -F; below it, about +F. The
// motion stops where a half turn ends on the segment |x| <= F.
std::vector<ExpectedCurve> restSegmentCurves() {
  const Units u{{108.5, 68.5}, 19, 15};
  const double F = 0.5;
  std::vector<ExpectedCurve> curves = portraitAxes(u.origin, derivon::theory::kLin0Size);
  for (double x : {-4.6, 4.1}) {
    for (int turn = 1; std::fabs(x) > F; ++turn) {
      const double centre = x < -F ? -F : F, r = std::fabs(x - centre), from = x < centre ? kPi : 0;
      curves.push_back(
          curve("the half turn " + std::to_string(turn) + " about " + number(centre), Hue::Blue, 1.2, u,
                traced([=](double a) { return QPointF(centre + r * std::cos(from - a), r * std::sin(from - a)); }, 0,
                       kPi, 400)));
      x = 2 * centre - x;
    }
  }
  curves.push_back(curve("the rest segment", Hue::Red, 3.5, u, {QPointF(-F, 0), QPointF(F, 0)}));
  return curves;
}

// Lin(1..3): x' = y, y' = -x - g(x² + y²)·y, whose limit cycles are the circles where g = 0.
// Each trajectory is followed until it is within 0.05 of the cycle it tends to, within 0.12 of
// the origin or 4.5 from it.
std::vector<ExpectedCurve> limitCycleCurves(int lin) {
  const Units u{{109.5, 67.5}, 25, 25};
  std::vector<ExpectedCurve> curves = portraitAxes(u.origin, derivon::theory::kLinSize);
  const auto field = [](std::function<double(double)> g) {
    return [g](QPointF v) { return QPointF(v.y(), -v.x() - g(v.x() * v.x() + v.y() * v.y()) * v.y()); };
  };
  const auto near = [](double r) { return [r](QPointF v) { return std::fabs(radius(v) - r) < 0.05; }; };
  const auto within = [](double r) { return [r](QPointF v) { return radius(v) < r; }; };
  const auto beyond = [](double r) { return [r](QPointF v) { return radius(v) > r; }; };
  const auto cycle = [](double r) { return closedCurve([r](double) { return r; }); };
  const auto trajectory = [&](const auto& f, QPointF start, const std::function<bool(QPointF)>& done) {
    curves.push_back(curve("the trajectory from " + number(start.x()) + "," + number(start.y()), Hue::Blue, 1.1, u,
                           integrated(f, start, done)));
  };
  if (lin == 1) {  // stable at r: inside it g < 0 and the point gains energy, outside it loses it
    const double r = 1.55;
    const auto f = field([r](double rr) { return 0.4 * (rr - r * r) / (rr + r * r); });
    trajectory(f, QPointF(0, 0.3), near(r));
    trajectory(f, QPointF(-3.2, 1.3), near(r));
    trajectory(f, QPointF(3.2, -1.3), near(r));
    curves.push_back(curve("the stable cycle", Hue::Red, 2, u, cycle(r)));
  } else if (lin == 2) {  // unstable at r
    const double r = 1.55;
    const auto f = field([r](double rr) { return 0.4 * (r * r - rr) / (rr + r * r); });
    trajectory(f, QPointF(0, r - 0.08), within(0.12));
    trajectory(f, QPointF(0, -(r + 0.08)), beyond(4.5));
    curves.push_back(curve("the unstable cycle", Hue::Black, 2, u, cycle(r)));
  } else {  // unstable at r1, stable at r2
    const double r1 = 0.85, r2 = 2.0;
    const auto f =
        field([=](double rr) { return 0.8 * (rr - r1 * r1) * (rr - r2 * r2) / ((rr + r1 * r1) * (rr + r2 * r2)); });
    trajectory(f, QPointF(0, r1 - 0.08), within(0.12));
    trajectory(f, QPointF(0, -(r1 + 0.08)), near(r2));
    trajectory(f, QPointF(-3.4, 1.5), near(r2));
    curves.push_back(curve("the unstable cycle", Hue::Black, 2, u, cycle(r1)));
    curves.push_back(curve("the stable cycle", Hue::Red, 2, u, cycle(r2)));
  }
  return curves;
}

// Lin(4), the soft spring x'' = -x + x³: its energy E = y²/2 + x²/2 - x⁴/4 is kept. Round the
// centre the levels E < 1/4 close; the separatrices y = ±(1 - x²)/√2, of E = 1/4, run through the
// saddles at x = ±1; beyond them the levels pass over and under the saddles or turn back.
std::vector<ExpectedCurve> centreAndSaddlesCurves() {
  const Units u{{109.5, 69.5}, 52, 52};
  std::vector<ExpectedCurve> curves = portraitAxes(u.origin, derivon::theory::kLinSize);
  for (double energy : {0.04, 0.1, 0.17}) {
    // At the angle a: r² - r⁴cos⁴a/2 = 2E, the root nearer the centre.
    curves.push_back(curve("the closed level E = " + number(energy), Hue::Red, 1.3, u, closedCurve([energy](double a) {
                             const double c4 = std::pow(std::cos(a), 4);
                             return std::sqrt(c4 < 1e-12 ? 2 * energy : (1 - std::sqrt(1 - 4 * energy * c4)) / c4);
                           })));
  }
  const auto level = [](double energy, double x) { return std::sqrt(2 * energy - x * x + x * x * x * x / 2); };
  for (double energy : {0.37, 0.5})
    for (double side : {1.0, -1.0})
      curves.push_back(curve("the level E = " + number(energy) + (side > 0 ? " above" : " below"), Hue::Blue, 1.1, u,
                             traced([=](double x) { return QPointF(x, side * level(energy, x)); }, -2.2, 2.2)));
  for (double energy : {0.12, 0.2})
    for (double side : {1.0, -1.0})
      curves.push_back(curve(
          "the level E = " + number(energy) + (side > 0 ? " right" : " left"), Hue::Blue, 1.1, u,
          traced([=](double y) { return QPointF(side * std::sqrt(1 + std::sqrt(1 - 2 * (2 * energy - y * y))), y); },
                 -1.4, 1.4)));
  for (double side : {1.0, -1.0}) {
    const auto separatrix = [side](double x) { return QPointF(x, side * (1 - x * x) / std::sqrt(2.0)); };
    const std::string which = side > 0 ? "upper" : "lower";
    curves.push_back(curve("the " + which + " separatrix into C1", Hue::Black, 1.6, u, traced(separatrix, -2.2, -1)));
    curves.push_back(
        curve("the " + which + " separatrix from C1 to C2", Hue::Black, 1.6, u, traced(separatrix, -1, 1)));
    curves.push_back(curve("the " + which + " separatrix out of C2", Hue::Black, 1.6, u, traced(separatrix, 1, 2.2)));
  }
  return curves;
}

// ---- The static portraits of pages 12 to 16 ----

// The portraits lie round the point (50, 90) of the page; `at` puts a point of the page, in its
// units, on the page's pixels.
struct PagePortrait {
  std::function<QPointF(QPointF)> at;
  ExpectedCurve path(const std::string& name, const std::vector<QPointF>& points) const {
    ExpectedCurve c{name, Hue::Red, 1, {}};
    for (const QPointF& p : points) c.points.push_back(at(QPointF(50, 90) + p));
    return c;
  }
};

// The nodes of pages 15 and 16 as the book sketches them, offsets from the node in page units, y
// down: straight trajectories through the node, each drawn into it from both ends, and those that
// come to the axis, turn and end on a straight one.
struct NodeSketch {
  std::vector<QPointF> through;  // an end of each straight one; the other is opposite
  std::vector<std::vector<QPointF>> bent;
};

NodeSketch nodeSketch(int page) {
  if (page == 15)
    return {{{8, 30}, {32, 8}, {20, 30}, {30, 30}, {30, 15}},
            {{{5, -30}, {13, 0}, {12, 2}, {10, 3}},
             {{15, -30}, {23, 0}, {23, 2}, {22, 4}, {20, 6}},
             {{-5, 30}, {-13, 0}, {-12, -2}, {-10, -3}},
             {{-15, 30}, {-23, 0}, {-23, -2}, {-22, -4}, {-20, -5}}}};
  return {{{-8, 30}, {-32, 8}, {-30, 30}, {-30, 15}},
          {{{5, 30}, {13, 0}, {12, -2}, {10, -3}},
           {{15, 30}, {23, 0}, {23, -2}, {22, -4}, {20, -5}},
           {{-5, -30}, {-13, 0}, {-12, 2}, {-10, 3}},
           {{-15, -30}, {-23, 0}, {-23, 2}, {-22, 4}, {-20, 5}}}};
}

// The curves of the portrait of page `page`, offsets from the origin in page units, y down.
std::vector<ExpectedCurve> portraitCurves(int page, const PagePortrait& portrait) {
  std::vector<ExpectedCurve> curves;
  const auto black = [&](const std::string& name, std::vector<QPointF> points) {
    curves.push_back(portrait.path(name, points));
    curves.back().hue = Hue::Black;
  };
  black("the x axis", {{-35, 0}, {32, 0}});
  black("the y axis", {{0, 30}, {0, -27}});
  switch (page) {
    case 12: {  // the centre: ellipses twice as wide as high, r across, on the page's pixels
      const QPointF o = portrait.at(QPointF(50, 90));
      for (double r : {10.0, 20.0, 30.0}) {
        const double across = portrait.at(QPointF(50 + r, 90)).x() - o.x();
        ExpectedCurve c{"the ellipse " + std::to_string(int(r)), Hue::Red, 1, {}};
        for (const QPointF& v :
             closedCurve([across](double a) { return across / std::hypot(std::cos(a), 2 * std::sin(a)); }))
          c.points.push_back(o + v);
        curves.push_back(c);
      }
      break;
    }
    case 13:
    case 14: {
      // The foci: r = A e^(g s/100) at the angle s/10, s = 0..200 (stable A = 25, g = -1; unstable
      // A = 3, g = 1), once scaled by k across and up, once turned a quarter and mirrored. The
      // unstable spirals leave the focus itself.
      const bool stable = page == 13;
      const double amplitude = stable ? 25 : 3, growth = stable ? -1 : 1, k = stable ? 0.8 : 1.25;
      std::vector<QPointF> scaled, turned;
      if (!stable) scaled = turned = {{0, 0}};
      for (int s = 0; s <= 200; ++s) {
        const double r = amplitude * std::exp(growth * s / 100), a = s / 10.0;
        scaled.emplace_back(k * r * std::sin(a), -k * r * std::cos(a));
        turned.emplace_back(r * std::cos(a), r * std::sin(a));
      }
      curves.push_back(portrait.path("the scaled spiral", scaled));
      curves.push_back(portrait.path("the turned spiral", turned));
      break;
    }
    default: {
      const NodeSketch sketch = nodeSketch(page);
      for (const QPointF& end : sketch.through) {
        const std::string line =
            "the straight one to " + std::to_string(int(end.x())) + "," + std::to_string(int(end.y()));
        curves.push_back(portrait.path(line, {end, {0, 0}}));
        curves.push_back(portrait.path(line + ", the other half", {-end, {0, 0}}));
      }
      for (const std::vector<QPointF>& points : sketch.bent)
        curves.push_back(portrait.path(
            "the bent one from " + std::to_string(int(points[0].x())) + "," + std::to_string(int(points[0].y())),
            points));
      break;
    }
  }
  return curves;
}

TEST(TheoryFigures, CurvesFollowTheirEquations) {
  namespace theory = derivon::theory;
  expectCurvesFollowed("Рис. 12", theory::ris12n(), phasePlaneCurves());
  expectCurvesFollowed("Рис. 13", theory::ris13n(), nodeCurves());
  expectCurvesFollowed("sedlo", theory::sedlo(), saddleCurves());
  expectCurvesFollowed("Lin(0)", theory::lin(0), restSegmentCurves());
  for (int i = 1; i <= 3; ++i)
    expectCurvesFollowed("Lin(" + std::to_string(i) + ")", theory::lin(i), limitCycleCurves(i));
  expectCurvesFollowed("Lin(4)", theory::lin(4), centreAndSaddlesCurves());
}

// The portraits of pages 12 to 16 as the page shows them, drawn in one-pixel lines.
TEST_F(TheoryBook, PortraitCurvesFollowTheirEquations) {
  const PagePortrait portrait{[this](QPointF v) { return QPointF(book().toPixelX(v.x()), book().toPixelY(v.y())); }};
  const QRect area(QPoint(0, 0), portrait.at(QPointF(100, 130)).toPoint());
  for (int page = 12; page <= 16; ++page) {
    open(page);
    expectCurvesFollowed("page " + std::to_string(page), book().render(), portraitCurves(page, portrait), area,
                         kPixelLines);
  }
}

// Where the node's trajectories crowd into it their pixels merge, and a run stopped short of the node
// shows no gap the pixels could tell: the page's recording shows it. Every straight trajectory is
// drawn along its line from each end into the node, every point of it within 0.05 units of a line
// the page drew in the trajectories' colour.
TEST_F(TheoryBook, NodeTrajectoriesAreDrawnIntoTheNode) {
  for (int page : {15, 16}) {
    open(page);
    std::vector<forms::DrawOp> lines = course_test::recorded(book(), forms::DrawOp::Line);
    std::erase_if(lines, [](const forms::DrawOp& op) { return op.color != QColor(220, 0, 0); });
    const auto drawn = [&](QPointF p) {
      return std::any_of(lines.begin(), lines.end(), [&](const forms::DrawOp& op) {
        const QPointF a(op.x1, op.y1), d = QPointF(op.x2, op.y2) - a;
        const double length2 = QPointF::dotProduct(d, d);
        const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0;
        const QPointF nearest = a + t * d;
        return std::hypot(p.x() - nearest.x(), p.y() - nearest.y()) <= 0.05;
      });
    };
    const QPointF node(50, 90);
    for (const QPointF& end : nodeSketch(page).through)
      for (const QPointF& from : {end, -end}) {
        // Out from the node to the end, up to the first point not drawn.
        int i = 0;
        while (i <= 400 && drawn(node + from * (i / 400.0))) ++i;
        EXPECT_GT(i, 400) << "page " << page << ": the straight trajectory from " << from.x() << "," << from.y()
                          << " is not drawn " << i / 400.0 * std::hypot(from.x(), from.y()) << " units from the node";
      }
  }
}

}  // namespace

}  // namespace derivon_test
