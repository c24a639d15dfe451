// Jostrel's own pictures, each drawn at the pixel size of its control (twips / 15): the title
// art, the devices of the stand that the loop bench has no counterpart for (regulator, its two
// transfer functions, the rectifier with its load, switch SA, the two-beam oscilloscope and its
// record button) and the headings of the processing screen's columns. The setting device is the
// bench's (labs/layout2/bench_pictures.h), without the sign switch.
//
// The stand draws its wires itself; each picture carries its terminals where those wires end.
// Positions below are pixels from the picture's top left.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace jostrel::pictures {

inline constexpr QSize kTitleSize{632, 453};  // 9480 x 6795 twips

// ---- The stand ----
inline constexpr QSize kRegulSize{159, 138};  // 2385 x 2070
inline constexpr QSize kPfSize{58, 38};       // 870 x 570
inline constexpr QSize kViprSize{397, 182};   // 5955 x 2730
inline constexpr QSize kSaSize{34, 38};       // 510 x 570
inline constexpr QSize kRecordSize{13, 12};   // 195 x 180
inline constexpr QSize kRuiSize{279, 51};     // 4185 x 765

// Regulator: the setting's input above the feedback's on the left, the output above the common
// lead on the right (the common lead and the ground are one post), and the places of the transfer
// function Pf(i) and of the box in which the stand prints K or T.
inline constexpr int kRegulSettingRow = 95;
inline constexpr int kRegulFeedbackRow = 125;
inline constexpr int kRegulOutputRow = 95;
inline constexpr int kRegulCommonRow = 125;
inline constexpr int kRegulGroundX = 150;
inline constexpr QRect kRegulPf{38, 37, 58, 38};
inline constexpr QRect kRegulBox{102, 36, 40, 39};
// Rectifier with its load: the control input Uу and its common lead on the left, the
// oscilloscope's terminals U and I on the top edge, the feedback lead Uос to SA along the bottom.
inline constexpr int kViprControlRow = 67;
inline constexpr int kViprCommonRow = 107;
inline constexpr int kViprVoltageX = 286;
inline constexpr int kViprCurrentX = 296;
inline constexpr int kViprFeedbackRow = 180;
// Switch SA: its two terminals on the row of the feedback lead.
inline constexpr int kSaRow = 21;
// Oscilloscope: the inputs of the voltage and current beams and the common terminal under the
// screen, and the record button's place (zap).
inline constexpr int kOscVoltageX = 13;
inline constexpr int kOscCurrentX = 35;
inline constexpr int kOscCommonX = 56;
inline constexpr QPoint kOscRecord{249, 161};

QImage title();

QImage zadustr();
QImage regul();
QImage pf(int i);  // 0: proportional K, 1: proportional-integral (2Tp + 1) / Tp
QImage vipr();
QImage saOpen();
QImage saClosed();
QImage osc();
QImage recordOff();  // z_otkl: released, grey
QImage recordOn();   // z_vkl: pressed, red

// ---- The processing screen ----
// Rui(0): the headings of the correlation functions' columns; Rui(1): of the centred functions'.
QImage rui(int i);

}  // namespace jostrel::pictures
