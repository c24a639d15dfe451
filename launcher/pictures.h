// The launcher's pictures, drawn by our own code at the pixel sizes they are shown at.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace korvath::pictures {

// The title screen's background covers its client area: 11880 x 8595 twips.
inline constexpr QSize kTitleSize{792, 573};
// The door buttons stand on it (Cmd1 at 1560, 4440 and Cmd2 at 1560, 5640 twips, 3135 x 975).
inline constexpr QRect kDoor1{104, 296, 209, 65};
inline constexpr QRect kDoor2{104, 376, 209, 65};
// The author credit is printed over its top right from 50 units across, 3 down.
inline constexpr QRect kCreditArea{316, 10, 466, 84};

// The step response on the plaque, with its axes ω and t.
inline constexpr QRect kStepResponseBox{380, 300, 370, 190};

// The course's title picture: the plaque with the course's name, its emblem (a speed loop
// of a DC drive), a step response and the panel the two doors stand in.
QImage title();
// The program's icon.
QImage icon();

}  // namespace korvath::pictures
