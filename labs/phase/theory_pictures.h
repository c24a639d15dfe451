// The pictures of the phase-plane theory book, each drawn at the pixel size of its image control
// (twips / 15): the block diagram of a nonlinear system (рис. 1), the ten typical nonlinear
// characteristics with their typeset formulas (Рис. 2 to 11), the phase plane (Рис. 12), a phase
// portrait (Рис. 13), the saddle and the singular lines. Graphs and trajectories are computed
// from the characteristics' rules and from representative systems, never sketched.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

namespace derivon::theory {

// Grounds: the formula pictures lie on white, the saddle and the singular lines on the page.
inline const QColor kFigureGround(255, 255, 255);
inline const QColor kPaper(255, 255, 192);
// The graph of every characteristic.
inline const QColor kCurve(220, 0, 0);

inline constexpr QSize kImf1Size{409, 96};
inline constexpr QSize kRis12nSize{326, 138};
inline constexpr QSize kRis13nSize{225, 128};
inline constexpr QSize kSedloSize{225, 143};
inline constexpr QSize kLin0Size{217, 134};
inline constexpr QSize kLinSize{219, 135};  // Lin(1)..Lin(4)

QImage imf1();
// Imf2(k), k = 1..10: characteristic k (Рис. k + 1).
QSize imf2Size(int k);
QImage imf2(int k);
QImage ris12n();
QImage ris13n();
QImage sedlo();
// Lin(0) the rest segment, Lin(1) the stable and Lin(2) the unstable limit cycle, Lin(3) both,
// Lin(4) a centre between two saddles.
QImage lin(int i);

// ---- The characteristics as their pictures draw them ----

// The parameters each picture is drawn with: thresholds a and b and level s, in the graph's
// own units, and the slope k its formula gives (0 where it has none).
struct CharacteristicParameters {
  double a, b, s, k;
};
CharacteristicParameters parameters(int k);

// u of characteristic k at input x; `rising` picks the branch of a loop (dx/dt > 0).
// Characteristics without memory ignore it.
double characteristic(int k, double x, bool rising);

// The pixel of Imf2(k) where the graph puts the point (x, u).
QPointF graphPoint(int k, double x, double u);
// The input range the graph of characteristic k spans.
double graphHalfRange(int k);

}  // namespace derivon::theory
