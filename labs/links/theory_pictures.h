// The pictures of the links theory book: the link blocks of the list of typical links, the
// formula pictures of the delta function and the transforms, the cells of the tables of time
// characteristics and the picture of reading a time constant off a step response. Each is drawn
// at the pixel size of its image control, on the page's colour.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace quorrel::theory {

// The colour of the book's pages, which every picture of the book is drawn on.
inline const QColor kPaper(255, 255, 192);

// pft(0..10): the block of link type i (its transfer function typeset inside) between an input
// arrow labelled "Хвх" and an output arrow labelled "Хвых"; pft(1) holds two such blocks.
QImage pft(int i);

// formdel(0..7): δ(t) = d1(t)/dt and the label δ(t) in red, the unit area of δ(t) in blue,
// the relation of w(t) to h(t) and the Laplace, Carson and inverse transforms in black.
QImage formdel(int i);

// The three cells of row 1..11 of the tables of time characteristics (txar1..txar11): element 0
// names the link and gives its transfer function, element 1 plots h(t), element 2 plots w(t),
// each with its formula.
QSize cellSize(int row);
QImage txar(int row, int element);

// The h(t) cell of the two-time-constant link (row 3) is drawn with k = 1 and these constants.
inline constexpr double kTwoLagT3 = 1;
inline constexpr double kTwoLagT4 = 0.4;
// Its construction: the inflection point of h(t) = 1 - T3/(T3-T4) e^(-t/T3) + T4/(T3-T4) e^(-t/T4)
// (T3 > T4), the value and slope there, and the foot of the tangent there on the time axis, where
// the cell's dimension c ends.
struct InflectionTangent {
  double inflection;
  double value;
  double slope;
  double foot;
};
InflectionTangent inflectionTangent(double T3, double T4);

// txar12: a rising and a falling step response, each with its time constant read at the
// 0,63 and the 0,37 level.
inline constexpr QSize kTxar12Size{480, 125};
QImage txar12();

// The colours of the plots, for whoever checks them.
inline const QColor kCurveColor(220, 0, 0);
inline const QColor kAxisColor(128, 64, 0);

}  // namespace quorrel::theory
