// The pictures of Wendolt's theory book, at their designed pixel sizes (twips / 15), each on a
// white ground: the formulas Imf1..Imf5, Imf9 and the symbols Imf6(1)..Imf6(6), typeset; the
// figures Imf7 (Рис. 1) and Imf8 (Рис. 2), computed from the loop hodographs::kBookLoop.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <array>

#include "shell/plane.h"

namespace wendolt::theory_pictures {

inline constexpr QSize kImf1Size{143, 40};
inline constexpr QSize kImf2Size{52, 19};
inline constexpr QSize kImf3Size{234, 67};
inline constexpr QSize kImf4Size{289, 74};
inline constexpr QSize kImf5Size{235, 74};
inline constexpr std::array<QSize, 7> kImf6Size{{{0, 0}, {39, 16}, {22, 17}, {66, 21}, {24, 18}, {17, 19}, {29, 19}}};
inline constexpr QSize kImf7Size{278, 201};
inline constexpr QSize kImf8Size{290, 206};
inline constexpr QSize kImf9Size{102, 48};

// The figures' colours by their role.
inline const QColor kWithoutDelay(0, 0, 255);  // W0(jω)
inline const QColor kWithDelay(255, 0, 0);     // W(jω) on Рис. 1
inline const QColor kUnitArc(255, 0, 0);       // the arc of unit radius on Рис. 2
inline const QColor kVector(0, 128, 128);      // vectors and the line through the crossing
inline const QColor kTurn(255, 0, 255);        // the arc of the turn ωτ, the angle φ
inline const QColor kAxesOfFigure1(128, 0, 128);
inline const QColor kAxesOfFigure2(128, 128, 128);

// A typeset formula of the book, black on white.
QImage formula(const char* resource, QSize size);

// Рис. 1: the amplitude-phase characteristics without and with the delay.
QImage imf7();
// Рис. 2: finding the critical delay with the unit arc.
QImage imf8();

// Рис. 1 draws W(jω) up to this frequency, a radius of 1/8 (about 8 pixels), where the turns
// of its spiral still stand apart; W0(jω) is drawn up to kHalfCircleLastFrequency.
inline constexpr double kSpiralLastFrequency = 16;
inline constexpr double kHalfCircleLastFrequency = 200;

// How each figure lays the complex plane (Re across, Im up) on its pixels.
shell::plane::Plane imf7Plane();
shell::plane::Plane imf8Plane();

}  // namespace wendolt::theory_pictures
