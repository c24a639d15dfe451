// The pictures of the random-processes laboratory's manual that its code draws, each at the pixel
// size of its image (twips / 15): the block diagram of the controlled object (CxemOb) and those
// of the two regulators (CxemReg), with their typeset labels and their captions. The third
// picture of the manual, the arrow keys r_KL, is the course's (shell::drawing::arrowKeys).
#pragma once

#include <QImage>
#include <QSize>

namespace jostrel::manual_pictures {

inline constexpr QSize kCxemObSize{290, 159};  // 4350 x 2385 twips
inline constexpr QSize kCxemRegSize{403, 92};  // 6045 x 1380

// The object: Uу into the rectifier Kв/(Твp + 1), its output Ud into a summing point that
// subtracts the drop across Rв of the current I, the output U, and the feedback Kос giving Uос.
QImage cxemOb();
// The regulators: а) Uз − Uос into K giving Uу; б) the same into (2Tp + 1)/(Tp).
QImage cxemReg();

}  // namespace jostrel::manual_pictures
