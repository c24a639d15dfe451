// The pictures of Wendolt's laboratory manual, at their designed pixel sizes (twips / 15).
#pragma once

#include <QImage>
#include <QSize>

namespace wendolt::manual_pictures {

inline constexpr QSize kVirag1Size{194, 23};  // 2910 x 345 twips

// The formula line of the task's item 3: δ = f(τ); tр = f(τ). on light cyan.
QImage virag1();

}  // namespace wendolt::manual_pictures
