// Derivon's own picture: the title art, drawn at the pixel size of the title screen's picture.
// The bench of its stand is the second layout's (labs/layout2/bench_pictures.h).
#pragma once

#include <QImage>
#include <QSize>

namespace derivon::pictures {

inline constexpr QSize kTitleSize{644, 442};

QImage title();

}  // namespace derivon::pictures
