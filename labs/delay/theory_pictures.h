// The pictures of Wendolt's theory book, at their designed pixel sizes (twips / 15), each on a
// white ground: the formulas Imf1..Imf5, Imf9 and the symbols Imf6(1)..Imf6(6), typeset; the
// figures Imf7 (Рис. 1) and Imf8 (Рис. 2).
#pragma once

#include <QImage>
#include <QSize>
#include <array>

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

// A typeset formula of the book, black on white.
QImage formula(const char* resource, QSize size);

// Рис. 1: the amplitude-phase characteristics without and with the delay.
QImage imf7();
// Рис. 2: finding the critical delay with the unit arc.
QImage imf8();

}  // namespace wendolt::theory_pictures
