// The picture of the random-processes theory book, drawn at the pixel size of its picture box
// (twips / 15): Рис. 6, a typical correlation function of a stationary random process,
// R(τ) = D e^(−βτ) for τ ≥ 0, with its initial value D, the level 0,1D and the correlation time
// τк at which the curve falls below that level.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

namespace jostrel::theory {

// 3180 x 1980 twips: a little lower than designed (2205), so that its caption under it clears the
// line of text that runs on below the picture.
inline constexpr QSize kPic1Size{212, 132};

inline const QColor kFigureGround(255, 255, 255);
inline const QColor kAxes(0, 128, 0);
inline const QColor kCurve(220, 0, 0);

// The curve in the picture's pixels: R(τ) at τ pixels right of the origin, R in pixels up.
inline constexpr QPointF kOrigin{26, 110};
inline constexpr double kVarianceHeight = 82;        // D
inline constexpr double kCorrelationTimeWidth = 70;  // τк, where R = 0,1D
double correlationHeight(double tau);                // R(τ) in pixels
inline constexpr double kCurveEnd = 150;             // the last τ drawn, pixels right of the origin

QImage pic1();

}  // namespace jostrel::theory
