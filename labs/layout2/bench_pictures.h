// The bench of the second layout's loop stand: setting device, amplifier, nonlinear element,
// plant, voltmeter, oscilloscope, the buttons' looks and the mode labels, each drawn at the pixel
// size of its control (twips / 15). The manuals show some of them too.
//
// The stand draws its wires itself; each picture carries its terminals where those wires end.
// Positions below are pixels from the picture's top left.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <initializer_list>

#include "labs/layout2/loop_stand.h"

namespace layout2::pictures {

inline constexpr QSize kZadustrSize{142, 112};  // 2130 x 1680 twips
inline constexpr QSize kVoltSize{85, 53};       // 1274 x 802
inline constexpr QSize kBlockSize{119, 105};    // US and NE: 1785 x 1575
inline constexpr QSize kObjectSize{186, 104};   // 2790 x 1560
inline constexpr QSize kOscSize{298, 180};      // 4470 x 2700
inline constexpr QSize kToggleSize{13, 12};     // KN_pl, KN_mi: 195 x 180
inline constexpr QSize kRoundKeySize{9, 9};     // KH_PU, KH_PV: 135 x 135
inline constexpr QSize kModeKeySize{43, 16};    // Regosu, Regosv: 645 x 240
inline constexpr QSize kLupaSize{15, 15};       // 225 x 225
inline constexpr QSize kInfoSize{81, 33};       // Info, Info2: 1215 x 495

// Terminals (where the stand's wires end) and windows (where the stand prints).
// Setting device: the output at the bottom's middle, the ground near the right corner.
inline constexpr QPoint kZadustrOutput{71, 111};
inline constexpr QPoint kZadustrGround{130, 111};
inline constexpr QRect kZadustrWindow{38, 16, 64, 24};  // the setting, 500 x 260 units
inline constexpr QRect kZadustrSlider{8, 48, 113, 34};  // under Slider1
inline constexpr QPoint kZadustrSign{109, 91};          // under KN
// Amplifier: inputs for the setting (upper) and the feedback (lower), output, ground.
inline constexpr QPoint kUsInputSetting{3, 65};
inline constexpr QPoint kUsInputFeedback{4, 85};
inline constexpr QPoint kUsOutput{108, 65};
inline constexpr QPoint kBlockGround{110, 104};    // US and NE
inline constexpr QRect kUsWindow{35, 29, 40, 23};  // the gain Ku
// Nonlinear element: input; output clamp taking the wire to the plant and the voltmeter's lead.
inline constexpr QPoint kNeInput{5, 65};
inline constexpr QPoint kNeOutput{107, 65};
inline constexpr QPoint kNeVoltmeter{113, 49};
inline constexpr QRect kNeWindow{51, 31, 32, 23};  // the element type
// Plant: input; outputs dx/dt (upper) and x (lower, the oscilloscope's and the feedback's); ground.
inline constexpr QPoint kObjectInput{5, 65};
inline constexpr QPoint kObjectDxDt{185, 33};
inline constexpr QPoint kObjectXScope{185, 58};
inline constexpr QPoint kObjectXLoop{185, 65};
inline constexpr QPoint kObjectGround{176, 103};
// Voltmeter: its two terminals; the window where the reading is printed.
inline constexpr QPoint kVoltGround{18, 50};
inline constexpr QPoint kVoltLead{63, 50};
inline constexpr QRect kVoltWindow{8, 12, 64, 22};
// Oscilloscope: the screen, the inputs Y, X and 0, the ground, and the panel's places. The screen
// is framed on its pixel column 273 and row 147 (as the stand draws its frame on them), in a bezel
// 3 pixels wide all round.
inline constexpr QRect kOscScreen{10, 16, 263, 131};
inline constexpr QPoint kOscInputY{13, 177};
inline constexpr QPoint kOscInputX{26, 177};
inline constexpr QPoint kOscInputZero{41, 177};
inline constexpr QPoint kOscGround{280, 179};
inline constexpr QPoint kOscLupa{62, 159};
inline constexpr QPoint kOscRegim{90, 158};
inline constexpr QPoint kOscLamp{143, 158};  // upper lamp; the lower lies 12 pixels below
inline constexpr QPoint kOscStart{200, 166};
inline constexpr QPoint kOscSweep{259, 160};

// The bench's formula pictures, typeset from tools/typeset/layout2.formulas.
inline constexpr const char* kNeFu = ":/layout2/formulas/ne_fu.svg";        // F(u)
inline constexpr const char* kObjLag = ":/layout2/formulas/obj_lag.svg";    // Ko/(To p+1)
inline constexpr const char* kObjInt = ":/layout2/formulas/obj_int.svg";    // 1/p
inline constexpr const char* kObjDxDt = ":/layout2/formulas/obj_dxdt.svg";  // dx/dt
inline constexpr const char* kObjX = ":/layout2/formulas/obj_x.svg";        // x

// An input of the amplifier on its left edge: the row the stand's wire comes in on, and its sign.
struct AmplifierInput {
  int row;
  bool negative;  // marked − (a feedback), else + (the setting)
};

// ---- Pieces of the fronts, also for a program's own devices ----

// A block of the bench: a raised panel with a darker border inside its edge and, when the block
// prints it there, its name at the top, `nameHeight` pixels high.
QImage block(QSize size, const QColor& face, const QString& name = {}, int nameHeight = 16);
// A white window in a border 2 pixels wide, where the stand prints a value.
void window(QPainter& p, const QRect& inner, const QColor& border);
// An input on the left edge: a lead from the edge to a signal post at x 9.
void input(QPainter& p, int row);
// A ground terminal at the picture's bottom edge: a lead up from the edge to a post at `postY`.
void groundPost(QPainter& p, QPoint terminal, int postY);

// ---- The bench ----

// The setting device: its reading's window with the quantity's name before it ("x =" for the
// loop's setting; none when empty) and the unit after it, the slider's bed, and the sign switch's
// place unless the device has none.
QImage zadustr(const QString& quantity = QStringLiteral("x ="), bool signSwitch = true);
QImage volt();
QImage us();  // inputs: the setting (+) at kUsInputSetting, the feedback (−) at kUsInputFeedback
QImage us(std::initializer_list<AmplifierInput> inputs);
// The element names its characteristic beside the window of its type: F(u) on the bench, or
// the formula picture a program gives (a resource path).
QImage ne(const char* characteristic = kNeFu);
QImage object();
QImage osc();

// The front of an oscilloscope like this bench's, for another stand: its size, its screen's colour
// and grid, the names of its three inputs, where its ground terminal's post stands (a lead runs
// from it down to the bottom edge), and whether it has the scale button's and the sweep switch's
// places. The bench's own is the default.
struct OscFront {
  QSize size = kOscSize;
  QColor screen = QColor(0, 0, 255);
  QColor grid = QColor(0, 0, 0);
  std::array<const char*, 3> inputs = {"Y", "X", "0"};
  QPoint groundPost = QPoint(kOscGround.x(), 172);
  bool scaleButton = true;
  bool sweepSwitch = true;
};
QImage osc(const OscFront& front);
QImage knPl();    // raised
QImage knMi();    // sunken
QImage khPu();    // pressed
QImage khPv();    // released
QImage regosu();  // "режим" sunken
QImage regosv();  // "режим" raised
QImage lupa();
QImage info();   // "Исходное положение"
QImage info2();  // "РАБОТА"

// All the stand's pictures together.
StandPictures stand();

// The oscilloscope's case without its inputs and panel, for a stand that wires its own: the name
// over the screen with its grid, and the ground terminal.
QImage oscilloscopeCase(const OscFront& front = {});

}  // namespace layout2::pictures
