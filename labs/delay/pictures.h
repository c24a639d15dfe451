// Wendolt's own pictures, each at the pixel size of its control (twips / 15): the title art.
#pragma once

#include <QImage>
#include <QSize>

namespace wendolt::pictures {

inline constexpr QSize kTitleSize{632, 453};  // the whole client area, 9480 x 6795 twips

QImage title();

}  // namespace wendolt::pictures
