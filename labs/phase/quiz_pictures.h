// The pictures of Derivon's quiz: the six phase portraits offered as answers and the four
// pictures of the explanations (Vopr(1..4)).
//
// Every portrait is the phase plane (x across, y = dx/dt up) of a linear second-order system
// x'' + a1 x' + a0 x = 0, whose trajectories are drawn from the exact solution of the system
// (the matrix exponential in closed form), each with arrows pointing the way the state moves.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <vector>

#include "shell/plane.h"

namespace derivon::pictures {

// dx/dt = a x + b y, dy/dt = c x + d y.
struct LinearSystem {
  double a, b, c, d;
  QPointF velocity(QPointF p) const { return {a * p.x() + b * p.y(), c * p.x() + d * p.y()}; }
};

// The state reached from `start` after time t (t may be negative): e^(At) start.
QPointF flow(const LinearSystem& system, QPointF start, double t);

enum class Portrait { StableFocus, UnstableFocus, StableNode, UnstableNode, Centre, Saddle };
inline constexpr Portrait kPortraits[] = {Portrait::StableFocus,  Portrait::UnstableFocus, Portrait::StableNode,
                                          Portrait::UnstableNode, Portrait::Centre,        Portrait::Saddle};

// One drawn trajectory: the solution from `start` over the times from..to, in its colour, with
// arrow heads at the given fractions of the length that lies inside the picture's plot.
struct Trajectory {
  QPointF start;
  double from, to;
  QColor colour;
  std::vector<double> arrows;
};

// How a portrait maps the phase plane onto its pixels.
// The plane of a portrait (origin: the pixel of x = y = 0; sx, sy: pixels per unit of x and y).
struct PortraitLayout : shell::plane::Plane {
  QSize size;
  QRectF axes;  // the axes run across this rectangle; their names lie at its edges
  QRectF plot;  // the plotted range: trajectories end at its edges, short of the axes' ends
  QPointF toPixel(QPointF p) const { return at(p); }
};

// The system a portrait shows and the trajectories drawn of it.
LinearSystem portraitSystem(Portrait portrait);
std::vector<Trajectory> portraitTrajectories(Portrait portrait);

// The answer pictures: grey ground, black axes x and y with arrow heads, red trajectories (the
// saddle: its incoming separatrix red, the outgoing one blue, the other trajectories green),
// the origin marked 0 on nodes and the saddle.
inline constexpr QSize kPortraitSize{105, 65};
PortraitLayout portraitLayout(Portrait portrait);
QImage portrait(Portrait portrait);

// The explanation pictures, white ground:
//   1 (214 x 126): the phase plane with a phase trajectory and its representing point;
//   2 (179 x 119): a stable focus; 3 (214 x 126): a stable node; 4 (214 x 126): a centre.
QSize voprSize(int i);
QImage vopr(int i);

}  // namespace derivon::pictures
