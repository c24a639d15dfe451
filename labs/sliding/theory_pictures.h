// The pictures of the sliding-mode theory book, each at the pixel size of its image control
// (twips / 15): the figures ris(1)..ris(8) and the formula pictures formul(1)..formul(8).
//
// The figures are computed, never sketched: the relay characteristics of ris(1) and ris(2) are
// traced through the relays' laws, the phase portraits of ris(4), ris(5), ris(6) and ris(8) are
// motions of the loop X' = Y, Y' = U (two integrators after the relay) integrated from their
// starts, the relay switching by its law on E = -X or, with the derivative feedback, on
// v = -X - qY.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <vector>

namespace malvoret::theory {

// The formula pictures lie on white, and so do the figures.
inline const QColor kFormulaGround(255, 255, 255);
inline const QColor kFigureGround(255, 255, 255);
// The relay characteristics and the phase trajectories.
inline const QColor kCurve(220, 0, 0);
// The switching line v = 0 of ris(8).
inline const QColor kSwitchingLine(0, 160, 0);

// ris(k), k = 1..8: figure k of the text.
QSize risSize(int k);
QImage ris(int k);

// formul(k), k = 1..8: the typeset formula, drawn from the picture's left edge.
QSize formulSize(int k);
QImage formul(int k);

// ---- The relays and motions the figures are computed from ----

// The relays of the book, in the graph units of their figures: a and b the switching points,
// s the output level.
struct RelayLaw {
  enum Kind {
    Ideal,               // +s for e > 0, -s for e < 0 (рис. 1а)
    Hysteresis,          // to +s at e >= +a, to -s at e <= -a (рис. 1б)
    ShiftedHysteresis,   // to +s at e >= +a, to -s at e <= +b, 0 < b < a (рис. 1в)
    DeadZone,            // +s beyond +a, -s beyond -a, 0 between (рис. 2а)
    DeadZoneHysteresis,  // on at |e| >= a, off when |e| falls to b < a (рис. 2б)
  };
  Kind kind;
  double a, b, s;

  // The output for the input e after the output u; between its switching points a relay keeps u.
  double next(double u, double e) const;
};

// The relay of figure 1 or 2, part 0 (а), 1 (б) or 2 (в).
RelayLaw characteristicOf(int figure, int part);
// The pixel of that figure where the graph of its part puts the point (e, u).
QPointF characteristicPoint(int figure, int part, double e, double u);
// The input range the graph of that part spans, ±.
double characteristicRange(int figure, int part);

// The free motion of the relay loop from `start` (X, Y) with the relay's output u0 before it
// first looks at its input: X' = Y, Y' = U, the relay driven by v = -X - qY (q = 0: by E = -X),
// one point every kMotionStep of time. It runs for `time`, or until it comes within `nearOrigin`
// of the origin. On a sliding segment the relay switches at every step and the points stay on
// the switching line.
inline constexpr double kMotionStep = 0.002;
std::vector<QPointF> relayMotion(const RelayLaw& law, double q, QPointF start, double u0, double time,
                                 double nearOrigin = 0);

// A phase portrait of the book: its relay, the derivative feedback's q (0 for none) and the
// trajectories it draws.
struct Portrait {
  RelayLaw law;
  double q;
  std::vector<std::vector<QPointF>> trajectories;
};
// ris(4), ris(5), ris(6) and ris(8).
Portrait portraitOf(int k);
// The pixel of ris(k) where its plane puts the point (X, Y).
QPointF portraitPoint(int k, QPointF v);

}  // namespace malvoret::theory
