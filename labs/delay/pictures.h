// Wendolt's own pictures, each at the pixel size of its control (twips / 15): the title art and
// the bench of the stand (setpoint device, regulator with its four transfer functions, object,
// loop switch, oscilloscope, and the labels of the parameter frames). The mode labels and the
// oscilloscope's keys are the second layout's (labs/layout2/bench_pictures.h).
//
// The stand draws its wires itself; each picture carries its terminals where those wires end.
// Positions below are pixels from the picture's top left: the stand's unit is 1.896 twips across
// and 1.359 down and a pixel is 15 twips, so d units are d * 0.1264 pixels across and d * 0.0906
// down.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "labs/delay/model.h"

namespace wendolt::pictures {

inline constexpr QSize kTitleSize{632, 453};  // the whole client area, 9480 x 6795 twips

QImage title();

// ---- The bench ----

inline constexpr QSize kZadustrSize{142, 112};  // 2130 x 1680 twips
inline constexpr QSize kRegSize{214, 144};      // 3210 x 2160
inline constexpr QSize kObjectSize{214, 145};   // 3210 x 2175
inline constexpr QSize kSaSize{61, 48};         // 915 x 720
inline constexpr QSize kOscSize{296, 180};      // 4440 x 2700: to the window's right edge
inline constexpr QSize kFrSize{147, 44};        // 2205 x 660, in the regulator's window
inline constexpr QSize kT1T2Size{18, 59};       // 270 x 885
inline constexpr QSize kKTSize{15, 55};         // 225 x 825
inline constexpr QSize kTauSize{15, 14};        // b1, 225 x 210
inline constexpr QSize kSecondsSize{22, 10};    // b2, 330 x 150

// Setpoint device: the output at the bottom a quarter across, the ground post near the right.
inline constexpr QPoint kZadustrOutput{43, 104};
inline constexpr QPoint kZadustrGround{136, 103};
inline constexpr QRect kZadustrWindow{38, 16, 64, 24};  // the setpoint, 500 x 260 units
inline constexpr QRect kZadustrSlider{8, 48, 113, 34};  // under Slider1
// Regulator: the setpoint's (+) and the feedback's (−) inputs on the left edge, the output and
// the ground near the right edge, the window of the transfer function (Fr1..fr4 lie on it).
inline constexpr QPoint kRegSetpoint{6, 57};
inline constexpr QPoint kRegFeedback{6, 95};
inline constexpr QPoint kRegOutput{208, 59};
inline constexpr QPoint kRegGround{208, 135};
inline constexpr QRect kRegWindow{24, 32, 147, 44};
// The regulator's and the object's names stand in their top 16 rows, above the parameter frame
// and the delay frame that open over them (both 16 pixels below the pictures' tops).
inline constexpr int kNameHeight = 12;
// Object: input on the left, output and ground near the right.
inline constexpr QPoint kObjectInput{6, 59};
inline constexpr QPoint kObjectOutput{208, 59};
inline constexpr QPoint kObjectGround{208, 136};
// Loop switch: its two terminals on the edges.
inline constexpr int kSaRow = 25;
// Oscilloscope: the ground post near the right corner (its inputs and panel are the layout's).
inline constexpr QPoint kOscGroundPost{286, 171};

QImage zadustr();
QImage reg();
QImage object();
QImage sa();   // closed
QImage sa2();  // open
QImage osc();
// The regulator's transfer function of a type 1..4 (Fr1, Fr2, Fr3, fr4).
QImage regulatorFormula(RegulatorType type);
QImage t1T2();     // T1 over T2, beside the PI regulator's lists
QImage kT();       // K over T, beside the PD regulator's lists
QImage tau();      // b1, τ beside the delay frame's caption
QImage seconds();  // b2, "сек" under the delay list

}  // namespace wendolt::pictures
