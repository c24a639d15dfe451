// The stand of the second layout: a closed loop drawn as a laboratory bench (a setting device
// with a slider and a sign switch, an amplifier with gain Ku, a nonlinear element, a plant of a
// first-order lag and an integrator, a voltmeter on the element's output) and an oscilloscope
// that shows the time response (sweep on) or the phase trajectory (sweep off).
//
// Written once for every stand of this kind: the panel and its controls, the setting, the
// voltmeter, the gain and element frames, setup and work, the tick, the plant, the model reset,
// the oscilloscope's frame, screen, plotting and sweep controls. The loop's numbers live in its
// model (`loop`, labs/layout2/loop_model.h). Each program supplies its element rule (plugged into
// the model) and the element frame's "возврат" (VozvrNE_Click), its drawing of the bench and
// initial state (Stend, Isx1), its scales (lupa_Click, viewSwitched, timeScale) and its lists.
//
// Coordinates are the stand's units: the client area of 9480 x 6795 twips is 5000 x 5000 units,
// 1.896 twips a unit across and 1.359 down.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QStringList>
#include <cstdint>
#include <initializer_list>

#include "labs/layout2/loop_model.h"
#include "labs/layout2/mode_switch.h"
#include "labs/layout2/setpoint_slider.h"
#include "labs/layout2/sweep_controls.h"
#include "shell/screen_inside.h"
#include "shell/screens.h"

namespace layout2 {

// A control's place as the layout's stands read it: 32-bit floats in the stand's units, taken
// into double-precision expressions.
double leftOf(const forms::Control& c);
double topOf(const forms::Control& c);
double widthOf(const forms::Control& c);
double heightOf(const forms::Control& c);

// The ground symbol of the layout's stands at (x, y): a stem `stem` units down and a bar
// 100 units wide across its foot, at the current line width.
void drawGroundSymbol(forms::Canvas& stand, double x, double y, double stem, const QColor& colour);

// The reading of the setting device Zadustr of the layout's stands: its window, 500 x 260 units at
// (300, 180) in the device, filled with `window`, and the setting as "0.00" in 14-point `ink` at
// (350, 180), in the current weight. Returns the window's top left corner.
QPoint showSettingReading(forms::Canvas& stand, const forms::Control& zadustr, float setting, const QColor& window,
                          const QColor& ink);

// How the oscilloscope's screen of a stand of the layout looks: its colour, its grid's colour
// and how far the grid's lines reach from (X0, Y0) (units; the screen's frame lies at 2085, 1450).
struct ScreenLook {
  QColor screen = QColor(0, 0, 255);
  QColor grid = QColor(0, 0, 0);
  double gridRight = 2083;
  double gridBottom = 1449;
};

// The screen in the oscilloscope's picture `osc`: its top left corner 80 and 180 units into the
// picture goes into X0 and Y0 (32-bit), and its frame, 2085 x 1450 units, is drawn at line width 1
// in the grid's colour.
void drawScreenFrame(forms::Canvas& stand, const forms::Control& osc, float& X0, float& Y0,
                     const ScreenLook& look = {});

// The grid on the screen, at line width 1: 16 columns and 8 rows, whose steps go into ShX and ShY.
void drawScreenGrid(forms::Canvas& stand, float X0, float Y0, float& ShX, float& ShY, const ScreenLook& look = {});

// The screen cleared, at line width 1: its colour from (X0 + 1, Y0 + 1) to (X0 + 2083, Y0 + 1449),
// then its frame and the grid. The fill reaches the pixels of the frame (two units are a quarter
// of a pixel), so the frame is drawn again over it.
void clearScreenWithGrid(forms::Canvas& stand, float X0, float Y0, float& ShX, float& ShY, const ScreenLook& look = {});

// Where the oscilloscope may draw on the screen whose frame drawScreenFrame drew at (X0, Y0):
// inside that frame (shell/screen_inside.h).
shell::ScreenInside screenInside(const forms::Canvas& stand, float X0, float Y0);

// The pictures of the bench, each at its designed size in pixels (twips / 15).
struct StandPictures {
  QImage zadustr;  // setting device, 142 x 112
  QImage volt;     // voltmeter, 85 x 53
  QImage us;       // amplifier, 119 x 105
  QImage ne;       // nonlinear element, 119 x 105
  QImage object;   // plant, 186 x 104
  QImage osc;      // oscilloscope, 298 x 180
  QImage knPl;     // raised square toggle: plus sign, sweep on
  QImage knMi;     // sunken square toggle: minus sign, sweep off
  QImage lupa;     // magnifier: the scale button
  QImage info;     // "Исходное положение"
  QImage info2;    // "РАБОТА"
  SweepLooks sweep;
};

// Where the main loop's wires run on a bench, in units from Z, the point under the setting
// device's output: the setting's wire turns down at x - 400 and ends in the amplifier's setting
// input at (settingEnd, settingRow); the amplifier, the element and the plant are joined on row
// 1586; the plant's output x returns along returnRow and ends in the amplifier's feedback input
// at (feedbackEnd, feedbackRow).
struct LoopWiring {
  double settingRow, settingEnd;
  double returnRow;
  double feedbackRow, feedbackEnd;
};

struct PanelDesign {
  shell::ArrowsDesign arrows;                     // Pict2, Pict3, Pict1 on the top row
  QStringList gainItems;                          // ListKU
  QStringList elementItems;                       // ListNE
  forms::Twips elementList{120, 240, 615, 1035};  // ListNE's place inside FrNE
  StandPictures pictures;                         // the bench's (labs/layout2/bench_pictures.h), or a program's own
};

class LoopStand : public shell::VirtStend, public SetpointSlider, public SweepControls, public ModeSwitch {
 public:
  LoopStand(shell::Course& course, const forms::ScreenDesign& design, const PanelDesign& panel);

  // ---- What each program supplies ----
  // Stend (draw the bench and reset it) comes from VirtStend; the element rule is plugged into
  // `loop` by the program's stand.
  virtual void Isx1() = 0;           // the initial state
  virtual void VozvrNE_Click() = 0;  // the element frame's "возврат"
  virtual void lupa_Click() = 0;     // the scale button
  // The time view's vertical scale, screen units per volt (the 10 V bar and the plot).
  virtual std::int16_t timeScale() const { return MasY; }
  // After the sweep switch changed the view, before the screen is cleared: the scales.
  virtual void viewSwitched() {}

  // ---- The shared stand ----
  void Sbros() override;    // leaving by an arrow: the model timer off
  void Rabota() override;   // one tick: beam, element, plant, plot
  void Nelem();             // the element's output for the present state, then Voltm
  void Obekt();             // one plant step (not in description view)
  virtual void Vivod();     // the tick's plot in the current view
  virtual void Oscil();     // oscilloscope frame, screen, ground, lamps and button looks
  virtual void Oshist();    // the screen cleared: blue, grid, the 10 V bar; NTakt = 0
  virtual void Isx2();      // model reset: plant and drawn output 0, the element's output kept
  void ZadNapr() override;  // the setting from the slider and the sign
  virtual void Voltm();     // the element's output on the voltmeter
  void KN_Click();
  void UstKU_Click();
  void UstNE_Click();
  virtual void VozvrKU_Click();
  void VibReg_Click() override;
  virtual void VK_Raz_Click();
  // The sweep's start and end, the zero line and the phase origin for the current view.
  void setSweepGeometry();

  // ---- Controls ----
  forms::Frame* FrNE;
  forms::ListBox* ListNE;
  forms::Button* VozvrNE;
  forms::Frame* FrUS;
  forms::ListBox* ListKU;
  forms::Button* VozvrKU;
  forms::Button* UstNE;
  forms::Button* UstKU;
  forms::Image* lupa;
  forms::Image* VK_Raz;
  forms::Image* KN_mi;
  forms::Image* KN_pl;
  forms::Image* KN;
  forms::Image* Volt;
  forms::Image* US;
  forms::Image* NE;
  forms::Image* object;
  forms::Image* Zadustr;
  forms::Image* Osc;

  // ---- Members ----
  // The loop: setting Zad, gain Ku, element output Une, plant Proizv and Vyh, Kob and Tob.
  LoopModel loop;
  std::int16_t XPr = 0, YPr = 0;      // wiring cursor
  std::int16_t RabRezh = 0;           // work mode ("Работа")
  std::int16_t NTakt = 0;             // ticks since the last time mark
  float PredVyh = 0;                  // output last drawn in the time view
  std::int16_t XInd = 0, YInd = 0;    // setting display box
  std::int16_t XKu = 0, YKu = 0;      // printed gain
  std::int16_t XTip = 0, YTip = 0;    // printed element type
  std::int16_t XVolt = 0, YVolt = 0;  // voltmeter display box
  std::int16_t XZaz = 0, YZaz = 0;    // ground-symbol cursor
  std::int16_t XLuch = 0;             // beam x (time view), origin x (phase view)
  std::int16_t XKon = 0;              // right end of the sweep
  std::int16_t XNach = 0;             // start of the sweep
  std::int16_t YNul = 0;              // zero line y
  float X0 = 0, Y0 = 0;               // top left of the oscilloscope screen
  float ShX = 0, ShY = 0;             // grid steps
  std::int16_t Znak = 0;              // the setting is negative
  std::int16_t Razv = 0;              // sweep on: time view; off: phase view
  std::int16_t TochX = 0, TochY = 0;  // current phase point
  std::int16_t PredX = 0, PredY = 0;  // previous phase point
  std::int16_t MasX = 0, MasY = 0;    // display gains

 protected:
  // Drawing helpers of the bench (current line width, in the stand's units).
  // A ground symbol: a stem of length L down from (gx, gy), then a bar 100 wide.
  void groundSymbol(std::int16_t gx, std::int16_t gy, double stem);
  // Ground under a device: at (right edge - inset, bottom edge), stem 100.
  void groundUnder(const forms::Control& device, double inset);
  // The oscilloscope's inputs wired for the phase view: Y to dx/dt, X to x.
  void wireInputsForPhaseView();
  // A number printed plainly (" 1 ") in bold 12 point black at (x, y), then bold off.
  void printOnDevice(double x, double y, double value);
  // The white box over the setting and the setting printed through "0.00".
  void showSetting();
  // Z (XPr, YPr) and the main loop, 3 pixels wide in `colour`.
  void drawMainLoop(const LoopWiring& w, const QColor& colour);
  // The ground symbols under the setting device, the given blocks (at right edge - 75), the
  // oscilloscope and the voltmeter, then the voltmeter's lead to the element's output, in `lead`.
  void groundsAndVoltmeterLead(std::initializer_list<const forms::Control*> blocks, const QColor& lead);
  // The panel's first choices, each printed on its device: the gain and the element type at their
  // lists' first items, the setting 0; setup mode shown, the model timer off, the voltmeter's
  // reading. Returns the element type.
  std::int16_t startPanel();
  // The element frame's choice: the frame hidden, the element's picture repainted and the chosen
  // type printed on it. Returns the type.
  std::int16_t takeElementChoice();

  // A stroke of the oscilloscope from (x1, y1) to (x2, y2), 2 pixels wide, its ends held inside the
  // screen's frame.
  void screenStroke(double x1, double y1, double x2, double y2, const QColor& colour);

  // The terminals of the oscilloscope's inputs Y and X and the wires' turning row.
  std::int16_t inputY() const;
  std::int16_t inputX() const;
  std::int16_t inputRow() const;

  // SweepControls
  bool sweepInert() const override { return descriptionView(); }
  void clearOscilloscope() override { Oshist(); }
  void restartSweep() override { XLuch = XNach; }
  forms::Timer& modelTimer() override { return Timer1; }
};

}  // namespace layout2
