// The pictures of the sliding-mode theory book, each at the pixel size of its image control
// (twips / 15): the figures ris(1)..ris(8) and the formula pictures formul(1)..formul(8).
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace malvoret::theory {

// The formula pictures lie on white.
inline const QColor kFormulaGround(255, 255, 255);

// ris(k), k = 1..8: figure k of the text.
QSize risSize(int k);
QImage ris(int k);

// formul(k), k = 1..8: the typeset formula, drawn from the picture's left edge.
QSize formulSize(int k);
QImage formul(int k);

}  // namespace malvoret::theory
