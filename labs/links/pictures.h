// Quorrel's pictures: the title art and the fronts of the stand's three devices, drawn at the
// pixel sizes their image controls have.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace quorrel::pictures {

inline constexpr QSize kTitleSize{750, 550};
inline constexpr QSize kOscSize{374, 252};   // Osc: 5610 x 3780 twips
inline constexpr QSize kGenSize{220, 113};   // Gen: 3300 x 1695 twips
inline constexpr QSize kIszvSize{269, 138};  // iszv: 4035 x 2070 twips

// Where the stand's wires meet the pictures, in pixels from each picture's top left: the row
// (or, for the oscilloscope's ground, the column) of the wire's end at the picture's edge.
// Each terminal's lead covers that pixel and the one on either side of it.
inline constexpr QPoint kGenOutput{219, 59};       // Gen.Top + 655 units, right edge
inline constexpr QPoint kGenGround{219, 95};       // Gen.Top + Gen.Height - 200
inline constexpr QPoint kIszvProbe{0, 87};         // iszv.Top + 960, left edge (oscilloscope input 1)
inline constexpr QPoint kIszvInput{0, 95};         // Gen.Top + 655 + 130, left edge (generator)
inline constexpr QPoint kIszvOutput{268, 95};      // iszv.Top + 1050, right edge
inline constexpr QPoint kIszvGroundIn{0, 126};     // iszv.Top + iszv.Height - 130
inline constexpr QPoint kIszvGroundOut{268, 125};  // iszv.Top + iszv.Height - 146
inline constexpr QPoint kOscInput1{0, 214};        // Osc.Top + Osc.Height - 416, left edge
inline constexpr QPoint kOscInput2{0, 230};        // Osc.Top + Osc.Height - 238
inline constexpr QPoint kOscGround{10, 251};       // Osc.Left + 80, bottom edge

// Windows the stand draws into or covers with controls, in picture pixels.
inline constexpr QRect kOscScreen{7, 16, 346, 181};       // X0 = Osc.Left + 58, Y0 = Osc.Top + 184
inline constexpr QRect kGenIndicator{101, 16, 66, 24};    // Gen.Left + 800, Gen.Top + 180, 520 x 260
inline constexpr QRect kGenStepButton{8, 16, 17, 17};     // stup
inline constexpr QRect kGenImpulseButton{8, 48, 17, 17};  // imp
inline constexpr QRect kGenSlider{80, 48, 110, 34};       // Slider1
inline constexpr QRect kIszvFormula{76, 37, 143, 51};     // holds every Pf(i)
inline constexpr QRect kIszvKey{64, 104, 169, 25};        // ustzven

// A time mark of the oscilloscope, in the stand's units: a stroke 2 pixels wide rising 20 units
// (1.8 pixels) from 3.9 rows below the zero line. Stretched about its middle to the 2 whole
// pixels it nearly covers, it lights two pixel rows wherever it falls, not one.
struct TimeMarkEnds {
  float bottom;
  float top;
};
TimeMarkEnds timeMarkEnds(int yNul, float rowHeight);

// The title screen's background: plaque, emblem, topic title and the two door frames.
QImage titleArt();
// The two-beam oscilloscope, the signal generator and the link block of the stand.
QImage osc();
QImage gen();
QImage iszv();

}  // namespace quorrel::pictures
