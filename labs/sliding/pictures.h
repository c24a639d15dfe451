// Malvoret's own pictures, each drawn at the pixel size of its control (twips / 15): the title art
// and the devices of its stand that differ from the second layout's bench
// (labs/layout2/bench_pictures.h): the amplifier with three inputs, the relay element named as
// the theory book names it, the plant with its derivative tap, the local feedback's element Кс and
// the looks of the switch SA.
//
// The stand draws its wires itself; each picture carries its terminals where those wires end.
// The stand's unit is 1.896 twips across and 1.359 down and a pixel is 15 twips, so d units are
// d * 0.1264 pixels across and d * 0.0906 down. With the designed places (units: US 379.75,
// 2737.31; object 3164.56, 2737.31; obrsv 1898.73, 4061.81; Sa(0) 3037.97, 4326.71) the wires end:
//   US:     the setting (404, 3444): 3.1, 64.0; the main feedback (372, 3634): the left edge,
//           81.2; the derivative's feedback (399, 3812): 2.4, 97.4; the output as on the bench.
//   object: the derivative's tap (4002, 3882): 105.9, the bottom edge; the rest as on the bench.
//   obrsv:  in from SA (2549, 4562): the right edge, 45.3; out to the amplifier (1899, 4562): the
//           left edge, 45.3; ground 2465: x 71.6 at the bottom; Кс printed at (2059, 4182): 20.2, 10.9.
//   Sa(0):  in (3019, 4562): 2.4 pixels left of the left edge, 21.3; out (3362, 4562): the right
//           edge, 21.3.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

namespace malvoret::pictures {

inline constexpr QSize kTitleSize{632, 453};
inline constexpr QSize kObrsvSize{81, 53};  // 1215 x 795 twips
inline constexpr QSize kSaSize{41, 49};     // 615 x 735: all three looks at Sa(0)'s size

// The amplifier's inputs: the setting (+), the main feedback (−), the derivative's feedback (−).
inline constexpr int kUsSettingRow = 64;
inline constexpr int kUsFeedbackRow = 81;
inline constexpr int kUsDerivativeRow = 97;
// The plant's derivative tap at its bottom edge.
inline constexpr QPoint kObjectTap{106, 103};
// The feedback element's terminals (left and right edge), its ground and the window of Кс.
inline constexpr int kObrsvRow = 45;
inline constexpr QPoint kObrsvGround{72, 52};
// SA's terminals on its left and right edges.
inline constexpr int kSaRow = 21;

QImage title();
QImage us();
QImage ne();  // the bench's element, its characteristic F(E): the book writes the relay U = F(E)
QImage object();
QImage obrsv();
QImage saOpen();    // Sa(1): the blade lifted
QImage saClosed();  // Sa(2): the blade down on its contact

}  // namespace malvoret::pictures
