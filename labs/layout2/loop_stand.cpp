/*
 * Builds and drives the second layout's loop stand. The constructor places the device pictures,
 * the buttons, the slider and the two hidden setting frames. The drawing helpers wire, ground and
 * label the devices on the form in twips, and Rabota runs one timer tick of the LoopModel and
 * plots it on the oscilloscope. Positions computed once are kept in fields that later drawing
 * reads. startPanel fixes the reading places that Voltm and VozvrKU reuse. Oscil fixes the screen
 * origin X0, Y0 that the sweep and the plotting start from. VibReg_Click and VK_Raz_Click toggle
 * the run and the view, and each recomputes the sweep geometry and clears the screen.
 */
#include "labs/layout2/loop_stand.h"

#include <cmath>

#include "forms/numbers.h"
#include "forms/numeric.h"

namespace layout2 {

using forms::single;
using forms::toInt16;

namespace {

// The stand's palette, by role.
const QColor kInk(0, 0, 0);           // readings, grid, frame and ground symbols
const QColor kPaper(255, 255, 255);   // the bench: boxes under readings, wires taken away
const QColor kWire(255, 0, 255);      // the oscilloscope's input wires
const QColor kInputStub(0, 255, 0);   // X's stub left in the time view
const QColor kScaleBar(255, 255, 0);  // the 10 V bar and the zero line
const QColor kTimeMark(220, 220, 0);
const QColor kTrace(255, 255, 255);  // the time view's trace, the trajectory's head
const QColor kTrajectory(220, 220, 220);

}  // namespace

LoopStand::LoopStand(shell::Course& course, const forms::ScreenDesign& design, const PanelDesign& panel)
    : shell::VirtStend(course, design, panel.arrows) {
  static_cast<forms::PictureBox*>(arrows.forward)->setBackColor(QColor(192, 192, 192));
  const StandPictures& pictures = panel.pictures;

  // Pictures, bottom first: the devices, then the buttons that lie on them.
  Osc = add<forms::Image>("Osc", 5040, 0, pictures.osc);
  Zadustr = add<forms::Image>("Zadustr", 0, 840, pictures.zadustr);
  object = add<forms::Image>("object", 6000, 3720, pictures.object);
  NE = add<forms::Image>("NE", 3360, 3720, pictures.ne);
  US = add<forms::Image>("US", 720, 3720, pictures.us);
  Volt = add<forms::Image>("Volt", 2400, 2640, pictures.volt);
  // KN is the visible sign switch and starts with the raised look. KN_pl and KN_mi stay hidden:
  // they only lend their pictures to KN and VK_Raz.
  KN = add<forms::Image>("KN", 1631, 2202, pictures.knPl);
  KN_pl = add<forms::Image>("KN_pl", 2280, 1440, pictures.knPl);
  KN_mi = add<forms::Image>("KN_mi", 2280, 1680, pictures.knMi);
  KN_pl->setVisible(false);
  KN_mi->setVisible(false);
  addSweepControls(*this, pictures.sweep);
  // VK_Raz starts sunken, which is the look of the phase view that Oscil also sets.
  VK_Raz = add<forms::Image>("VK_Raz", 8930, 2400, pictures.knMi);
  lupa = add<forms::Image>("lupa", 5972, 2378, pictures.lupa);
  KN->onClick = [this] { KN_Click(); };
  VK_Raz->onClick = [this] { VK_Raz_Click(); };
  lupa->onClick = [this] { lupa_Click(); };

  // The mode label, setup shown, and the mode switch under it.
  addModeSwitch(*this, pictures.info, pictures.info2);

  addSetpointSlider(*this, forms::Twips{120, 1560, 1695, 510});

  UstKU = add<forms::Button>("UstKU", forms::Twips{1080, 4680, 975, 495}, QStringLiteral("Установка Ку"));
  UstNE = add<forms::Button>("UstNE", forms::Twips{3720, 4680, 975, 495}, QStringLiteral("Установка НЭ"));
  UstKU->onClick = [this] { UstKU_Click(); };
  UstNE->onClick = [this] { UstNE_Click(); };

  // The two frames lie over the buttons that open them.
  FrUS = add<forms::Frame>("FrUS", forms::Twips{720, 3840, 1695, 1455}, QStringLiteral("Установите  Ку"));
  ListKU = add<forms::ListBox>("ListKU", forms::Twips{120, 240, 615, 1035}, forms::FontSpec{}, FrUS);
  VozvrKU = add<forms::Button>("VozvrKU", forms::Twips{840, 600, 735, 255}, QStringLiteral("возврат"),
                               forms::FontSpec{}, FrUS);
  FrNE = add<forms::Frame>("FrNE", forms::Twips{3360, 3840, 1695, 1455}, QStringLiteral("Установите   эл-т"));
  ListNE = add<forms::ListBox>("ListNE", panel.elementList, forms::FontSpec{}, FrNE);
  VozvrNE = add<forms::Button>("VozvrNE", forms::Twips{840, 600, 735, 255}, QStringLiteral("возврат"),
                               forms::FontSpec{}, FrNE);
  // The list items' leading numbers are later read as Ku and as the element type.
  for (const QString& item : panel.gainItems) ListKU->addItem(item);
  for (const QString& item : panel.elementItems) ListNE->addItem(item);
  // The frames stay hidden until UstKU or UstNE opens them in setup mode.
  for (forms::Control* c : std::initializer_list<forms::Control*>{FrUS, ListKU, VozvrKU, FrNE, ListNE, VozvrNE})
    c->setVisible(false);
  VozvrKU->onClick = [this] { VozvrKU_Click(); };
  VozvrNE->onClick = [this] { VozvrNE_Click(); };
}

// ---- Drawing helpers ----

double leftOf(const forms::Control& c) { return single(c.Left()); }
double topOf(const forms::Control& c) { return single(c.Top()); }
double widthOf(const forms::Control& c) { return single(c.Width()); }
double heightOf(const forms::Control& c) { return single(c.Height()); }

// Draws a stem of `stem` twips down from (x, y), then a bar 100 twips wide centred under it.
void drawGroundSymbol(forms::Canvas& stand, double x, double y, double stem, const QColor& colour) {
  stand.polyline({{x, y}, {x, y + stem}, {x - 50, y + stem}, {x + 50, y + stem}}, colour);
}

// Fills a 500 × 260 box at 300, 180 from the device's corner, then prints the setting 50 twips
// further right. For Zadustr at (0, 840), the box spans x 300..800 and y 1020..1280. Returns the
// box's corner.
QPoint showSettingReading(forms::Canvas& stand, const forms::Control& zadustr, float setting, const QColor& window,
                          const QColor& ink) {
  const QPoint corner(toInt16(leftOf(zadustr) + 300), toInt16(topOf(zadustr) + 180));
  stand.fillBox(corner.x(), corner.y(), corner.x() + 500, corner.y() + 260, window);
  stand.CurrentX = leftOf(zadustr) + 350;
  stand.CurrentY = topOf(zadustr) + 180;
  stand.setFontSize(14);
  stand.ForeColor = ink;
  stand.print(forms::format00(setting));
  return corner;
}

// Keeps the last ground's position in XZaz, YZaz. groundsAndVoltmeterLead uses YZaz from the
// voltmeter's ground, drawn just before, as the row its lead starts on.
void LoopStand::groundSymbol(std::int16_t gx, std::int16_t gy, double stem) {
  XZaz = gx;
  YZaz = gy;
  drawGroundSymbol(*this, gx, gy, stem, kInk);
}

// Places the ground on the device's bottom edge, `inset` twips left of its right edge.
void LoopStand::groundUnder(const forms::Control& device, double inset) {
  groundSymbol(toInt16(double(leftOf(device)) + widthOf(device) - inset),
               toInt16(double(topOf(device)) + heightOf(device)), 100);
}

// The oscilloscope's Y and X inputs lie 100 and 210 twips right of its left edge, on a row 30
// twips above its bottom. With Osc at 5040, they fall at x 5140 and 5250.
std::int16_t LoopStand::inputY() const { return toInt16(double(leftOf(*Osc)) + 100); }
std::int16_t LoopStand::inputX() const { return toInt16(double(leftOf(*Osc)) + 210); }
std::int16_t LoopStand::inputRow() const { return toInt16(double(topOf(*Osc)) + heightOf(*Osc) - 30); }

// In the phase view, Y's wire goes down 460, right 1950, and down to t + 1150. X's wire goes down
// 360, right 1950, and down to t + 1420. Both end a little left of that column, so Y reaches dx/dt
// and X reaches x.
void LoopStand::wireInputsForPhaseView() {
  const double yx = inputY(), xx = inputX(), t = inputRow();
  polyline({{yx, t}, {yx, t + 460}, {yx + 1950, t + 460}, {yx + 1950, t + 1150}, {yx + 1870, t + 1150}}, kWire);
  polyline({{xx, t}, {xx, t + 360}, {xx + 1950, t + 360}, {xx + 1950, t + 1420}, {xx + 1770, t + 1420}}, kWire);
}

// Bold is switched off again after printing, so later prints come out plain.
void LoopStand::printOnDevice(double x, double y, double value) {
  CurrentX = x;
  CurrentY = y;
  setFontSize(12);
  setBold(true);
  ForeColor = kInk;
  print(forms::plainNumber(value));
  setBold(false);
}

// The window's corner is kept in XInd, YInd.
void LoopStand::showSetting() {
  setBold(false);
  const QPoint window = showSettingReading(*this, *Zadustr, loop.Zad, kPaper, kInk);
  XInd = toInt16(window.x());
  YInd = toInt16(window.y());
}

// The wiring is measured from XPr, YPr, 20 twips below the middle of the setting device's bottom.
// The first wire turns 400 left and runs to the row the LoopWiring gives for the setting input.
// The last wire comes back along returnRow to the feedback row. The pen is left 3 wide.
void LoopStand::drawMainLoop(const LoopWiring& w, const QColor& colour) {
  XPr = toInt16(leftOf(*Zadustr) + widthOf(*Zadustr) / 2);
  YPr = toInt16(topOf(*Zadustr) + heightOf(*Zadustr) + 20);
  const double X = XPr, Y = YPr;
  DrawWidth = 3;
  polyline(
      {{X, Y}, {X, Y + 340}, {X - 400, Y + 340}, {X - 400, Y + w.settingRow}, {X + w.settingEnd, Y + w.settingRow}},
      colour);
  line(X + 670, Y + 1586, X + 1250, Y + 1586, colour);
  line(X + 2060, Y + 1586, X + 2640, Y + 1586, colour);
  polyline({{X + 4085, Y + 1578},
            {X + 4250, Y + 1578},
            {X + 4250, Y + w.returnRow},
            {X - 400, Y + w.returnRow},
            {X - 400, Y + w.feedbackRow},
            {X + w.feedbackEnd, Y + w.feedbackRow}},
           colour);
}

void LoopStand::groundsAndVoltmeterLead(std::initializer_list<const forms::Control*> blocks, const QColor& lead) {
  ForeColor = kInk;
  // Grounds are drawn in order: the setting device (95 in), each given block (75), the
  // oscilloscope (140), and the voltmeter last, so that YZaz holds the voltmeter terminal's row.
  groundSymbol(toInt16(leftOf(*Zadustr) + widthOf(*Zadustr) - 95), toInt16(topOf(*Zadustr) + heightOf(*Zadustr)), 100);
  for (const forms::Control* block : blocks) groundUnder(*block, 75);
  groundUnder(*Osc, 140);
  groundSymbol(toInt16(leftOf(*Volt) + 146), toInt16(topOf(*Volt) + 550), 150);

  // The voltmeter's second terminal to the element's output.
  const double vx = toInt16(leftOf(*Volt) + widthOf(*Volt) - 170);
  const double vy = YZaz;
  polyline({{vx, vy}, {vx, vy + 150}, {vx + 1000, vy + 150}, {vx + 1000, vy + 790}, {vx + 900, vy + 790}}, lead);
}

// Sets up the panel at the start. Both lists go back to their first item, Ku and the element type
// are read from those items' leading numbers and printed, the slider goes to 0, setup mode is
// shown with the timer stopped, and the voltmeter is drawn. Returns the element type read.
std::int16_t LoopStand::startPanel() {
  US->refresh();
  ListKU->setListIndex(0);
  XKu = toInt16(leftOf(*US) + 355);
  YKu = toInt16(topOf(*US) + 384);
  loop.Ku = single(forms::leadingNumber(ListKU->item(ListKU->listIndex())));
  printOnDevice(XKu, YKu - 20, loop.Ku);

  NE->refresh();
  ListNE->setListIndex(0);
  XTip = toInt16(leftOf(*NE) + 450);
  YTip = toInt16(topOf(*NE) + 410);
  const std::int16_t type = toInt16(forms::leadingNumber(ListNE->item(ListNE->listIndex())));
  printOnDevice(XTip, YTip - 20, type);

  Slider1->setValue(0);
  loop.Zad = single(Slider1->value());
  showSetting();

  showMode(false);
  Timer1.setEnabled(false);
  // XVolt, YVolt are the corner of the voltmeter's window, which Voltm repaints every time.
  XVolt = toInt16(leftOf(*Volt) + 60);
  YVolt = toInt16(topOf(*Volt) + 130);
  Voltm();
  return type;
}

// Hides the element frame, refreshes NE's picture and prints the chosen type 6 twips left of where
// startPanel prints it. Returns that type.
std::int16_t LoopStand::takeElementChoice() {
  for (forms::Control* c : std::initializer_list<forms::Control*>{FrNE, ListNE, VozvrNE}) c->setVisible(false);
  NE->refresh();
  XTip = toInt16(leftOf(*NE) + 450);
  YTip = toInt16(topOf(*NE) + 410);
  const std::int16_t type = toInt16(forms::leadingNumber(ListNE->item(ListNE->listIndex())));
  printOnDevice(XTip - 6, YTip - 20, type);
  return type;
}

// ---- Arrows and tick ----

void LoopStand::Sbros() { Timer1.setEnabled(false); }

// In the time view, the beam moves 5 twips a tick. With X0 = 5120, it starts at 5122 and passes
// XKon = 7195 on tick 415. A single sweep (Nepr 0) then stops the timer. A repeating one (Nepr 1)
// clears the screen and starts again at XNach.
void LoopStand::Rabota() {
  DrawWidth = 2;
  if (Razv) {
    XLuch = toInt16(XLuch + 5.0);
    if (Nepr == 0) {
      if (XLuch > XKon) Timer1.setEnabled(false);  // this tick still completes
    } else if (Nepr == 1 && XLuch >= XKon) {
      Oshist();
      XLuch = XNach;
    }
  }
  // The model's tick (element, then plant) shows the element's output as Nelem does.
  loop.tick(descriptionView());
  Voltm();
  Vivod();
}

// Each element evaluation also refreshes the voltmeter.
void LoopStand::Nelem() {
  loop.Nelem();
  Voltm();
}

void LoopStand::Obekt() {
  if (!descriptionView()) loop.Obekt();
}

// PredVyh is set to 0 so the next time trace starts from zero. Nelem then shows the element's
// output for the reset state.
void LoopStand::Isx2() {
  loop.Isx2();
  PredVyh = 0;
  Nelem();
}

// ---- Setting, voltmeter, frames ----

void LoopStand::ZadNapr() {
  // The slider counts tenths of a volt: 25 gives 2.5 V, and with Znak set, -2.5 V. In description
  // view, the element is not evaluated.
  loop.Zad = single(Slider1->value() / 10.0);
  if (Znak) loop.Zad = single(loop.Zad * -1.0);
  showSetting();
  if (!descriptionView()) Nelem();
}

void LoopStand::KN_Click() {
  Znak = forms::truth(!Znak);
  // A negative sign shows KN_mi's sunken look, a positive one KN_pl's raised look. The setting is
  // then read again with the new sign.
  KN->setPicture(Znak ? KN_mi->picture() : KN_pl->picture());
  ZadNapr();
}

void LoopStand::Voltm() {
  // Clears a 510 × 240 box before printing, so the old reading does not show through.
  fillBox(XVolt, YVolt, XVolt + 510, YVolt + 240, kPaper);
  CurrentX = XVolt + 100;
  CurrentY = YVolt + 15;
  setFontSize(12);
  setBold(false);
  ForeColor = kInk;
  print(forms::format00(loop.Une));
}

void LoopStand::UstKU_Click() {
  // The setting frames open only in setup mode. While running, the click is ignored.
  if (RabRezh) return;
  for (forms::Control* c : std::initializer_list<forms::Control*>{FrUS, ListKU, VozvrKU}) c->setVisible(true);
}

void LoopStand::UstNE_Click() {
  if (RabRezh) return;
  for (forms::Control* c : std::initializer_list<forms::Control*>{FrNE, ListNE, VozvrNE}) c->setVisible(true);
}

// Hides the gain frame, redraws US, and takes Ku from the selected item's leading number. Ku is
// printed 6 twips left of startPanel's place.
void LoopStand::VozvrKU_Click() {
  for (forms::Control* c : std::initializer_list<forms::Control*>{FrUS, ListKU, VozvrKU}) c->setVisible(false);
  US->refresh();
  XKu = toInt16(double(leftOf(*US)) + 355);
  YKu = toInt16(double(topOf(*US)) + 384);
  loop.Ku = single(forms::leadingNumber(ListKU->item(ListKU->listIndex())));
  printOnDevice(XKu - 6, YKu - 20, loop.Ku);
}

// ---- Modes ----

void LoopStand::setSweepGeometry() {
  // X0 is the same origin drawScreenFrame sets. XKon lies 10 twips inside the frame's right edge
  // at X0 + 2085.
  X0 = single(double(leftOf(*Osc)) + 80);
  XKon = toInt16(double(X0) + 2075);
  if (Razv) {
    // Time view: the zero line is 5 of the 8 rows down (ShY 181.25, so about Y0 + 906), and the
    // beam starts 2 twips inside the left edge.
    YNul = toInt16(double(Y0) + 5.0 * ShY);
    XNach = XLuch = toInt16(double(X0) + 2);
  } else {
    // Phase view: the origin is at the screen's middle row and near its middle column, and the
    // trajectory's previous and current points start there.
    YNul = toInt16(double(Y0) + 4.0 * ShY);
    XNach = XLuch = TochX = PredX = toInt16(double(X0) + 1038);
    TochY = PredY = YNul;
  }
}

void LoopStand::VibReg_Click() {
  // Ignored in description view. Otherwise toggles the run. Stopping shows setup, halts the timer,
  // clears the screen and resets the model. Starting shows the run and draws its first tick at
  // once.
  if (descriptionView()) return;
  RabRezh = forms::truth(!RabRezh);
  // The geometry of the view comes first, so that the run's first tick starts where the view does.
  setSweepGeometry();
  if (!RabRezh) {
    showMode(false);
    Timer1.setEnabled(false);
    Oshist();
    Isx2();
  } else {
    showMode(true);
    Timer1.setEnabled(true);
    Rabota();
  }
}

// Toggles the view and redraws the oscilloscope's input wiring. XPr, YPr take the pen's position
// after the last wire drawn. The stand is then always put back in setup, with the timer stopped,
// the screen cleared, the model reset and the sweep geometry recomputed.
void LoopStand::VK_Raz_Click() {
  Razv = forms::truth(!Razv);
  DrawWidth = 2;
  const double yx = inputY(), xx = inputX(), t = inputRow();
  if (!Razv) {
    // Phase view: the join erased, Y to dx/dt and X to x again.
    VK_Raz->setPicture(KN_mi->picture());
    // Erases the 110-twip join that tied Y to X's wire in the time view.
    line(yx, t + 360, yx + 110, t + 360, kPaper);
    polyline({{yx, t}, {yx, t + 460}, {yx + 1950, t + 460}, {yx + 1950, t + 1150}, {yx + 1870, t + 1150}}, kWire);
    line(xx, t, xx, t + 360, kWire);
  } else {
    // Time view: Y's own wire erased, X left with a short stub, Y joined to the wire to x.
    VK_Raz->setPicture(KN_pl->picture());
    polyline({{yx, t}, {yx, t + 460}, {yx + 1950, t + 460}, {yx + 1950, t + 1150}, {yx + 1870, t + 1150}}, kPaper);
    // X keeps a 40-twip green stub. lineTo then erases the rest of X's lead, down to t + 360, from
    // that stub's end.
    line(xx, t, xx, t + 40, kInputStub);
    lineTo(xx, t + 360, kPaper);
    // Y now runs down to t + 360 and 110 right onto the wire that went to x, so the trace shows x
    // against time.
    polyline({{yx, t}, {yx, t + 360}, {yx + 110, t + 360}}, kWire);
  }
  XPr = toInt16(CurrentX);
  YPr = toInt16(CurrentY);
  viewSwitched();
  RabRezh = forms::False;
  showMode(false);
  Timer1.setEnabled(false);
  Oshist();
  Isx2();
  setSweepGeometry();
}

// ---- Oscilloscope ----

void LoopStand::Oscil() {
  // Oscil sets X0, Y0, clears the screen, grounds the oscilloscope 324 twips from its left edge
  // with a 200-twip stem, and resets the sweep controls' looks. VK_Raz is shown sunken for the
  // phase view.
  drawScreenFrame(*this, *Osc, X0, Y0);
  Oshist();
  DrawWidth = 2;
  ForeColor = kInk;
  const std::int16_t g = toInt16(double(leftOf(*Osc)) + 324);
  const std::int16_t h = toInt16(double(topOf(*Osc)) + heightOf(*Osc) - 30);
  groundSymbol(g, h, 200);
  resetSweepLooks(toInt16(double(leftOf(*Osc)) + 1131), toInt16(double(topOf(*Osc)) + heightOf(*Osc) - 247));
  VK_Raz->setPicture(KN_mi->picture());
}

namespace {

// The frame is 2085 × 1450 twips from (X0, Y0), drawn in the grid colour.
void frameBox(forms::Canvas& stand, float X0, float Y0, const ScreenLook& look) {
  stand.box(X0, Y0, X0 + 2085.0, Y0 + 1450.0, look.grid);
}

}  // namespace

// X0 and Y0 are returned through the references, and every screen helper then takes them as its
// origin.
void drawScreenFrame(forms::Canvas& stand, const forms::Control& osc, float& X0, float& Y0, const ScreenLook& look) {
  stand.DrawWidth = 1;
  X0 = single(leftOf(osc) + 80);
  Y0 = single(topOf(osc) + 180);
  frameBox(stand, X0, Y0, look);
}

void drawScreenGrid(forms::Canvas& stand, float X0, float Y0, float& ShX, float& ShY, const ScreenLook& look) {
  stand.DrawWidth = 1;
  // The grid has 16 columns and 8 rows: ShX = 130.3125 and ShY = 181.25 twips. Column 16 and the
  // frame's right edge coincide, so only 0..15 are drawn.
  ShX = single(2085.0 / 16);
  ShY = single(1450.0 / 8);
  for (int i = 0; i <= 15; ++i)
    stand.line(X0 + i * double(ShX), Y0, X0 + i * double(ShX), Y0 + look.gridBottom, look.grid);
  for (int j = 0; j <= 8; ++j)
    stand.line(X0, Y0 + j * double(ShY), X0 + look.gridRight, Y0 + j * double(ShY), look.grid);
}

void clearScreenWithGrid(forms::Canvas& stand, float X0, float Y0, float& ShX, float& ShY, const ScreenLook& look) {
  stand.DrawWidth = 1;
  // The fill stays 1 twip inside the frame, then the frame and the grid are redrawn over it. ShX
  // and ShY are recomputed on every clear.
  stand.fillBox(X0 + 1.0, Y0 + 1.0, X0 + 2083.0, Y0 + 1449.0, look.screen);
  frameBox(stand, X0, Y0, look);
  drawScreenGrid(stand, X0, Y0, ShX, ShY, look);
}

// The frame's rectangle gives the ScreenInside through which screenStroke maps its points.
shell::ScreenInside screenInside(const forms::Canvas& stand, float X0, float Y0) {
  return shell::ScreenInside(stand, X0, Y0, X0 + 2085.0, Y0 + 1450.0);
}

void LoopStand::Oshist() {
  clearScreenWithGrid(*this, X0, Y0, ShX, ShY);
  // NTakt restarts, so the time marks count from the new sweep.
  NTakt = 0;
  if (!Razv) {
    // Phase view: a horizontal bar 10 × MasX twips long, at row 7.5 of 8.
    const std::int16_t length = toInt16(10.0 * MasX);
    line(X0 + 2.0, Y0 + 7.5 * ShY, X0 + 2.0 + length, Y0 + 7.5 * ShY, kScaleBar);
  } else {
    // Time view: a vertical bar 10 × timeScale twips long, 25 twips inside the left edge.
    const std::int16_t length = toInt16(10.0 * timeScale());
    DrawWidth = 2;
    line(X0 + 25.0, Y0 + 2.0, X0 + 25.0, Y0 + 2.0 + length, kScaleBar);
    DrawWidth = 1;
  }
}

// Both ends are mapped through the screen's inside, and the stroke is 2 wide.
void LoopStand::screenStroke(double x1, double y1, double x2, double y2, const QColor& colour) {
  const shell::ScreenInside inside = screenInside(*this, X0, Y0);
  DrawWidth = 2;
  line(inside.x(x1), inside.y(y1), inside.x(x2), inside.y(y2), colour);
}

void LoopStand::Vivod() {
  if (Razv) {
    DrawWidth = 1;
    // Time view: each tick plots one point of the zero line at the beam's column. Every 15 ticks
    // (75 twips of travel), a 20-twip mark rises from 3 rows below the zero line.
    pset(screenInside(*this, X0, Y0).x(XLuch), YNul, kScaleBar);  // the zero line, one point a tick
    DrawWidth = 2;
    NTakt = toInt16(NTakt + 1.0);
    if (NTakt == 15) {
      const double bottom = YNul + 3.0 * ShY;
      screenStroke(XLuch, bottom, XLuch, bottom - 20, kTimeMark);
      NTakt = 0;
    }
    // The trace stays within 900 units above and 540 below the zero line, and on the screen.
    const std::int16_t scale = timeScale();
    float a = loop.Vyh;
    // With timeScale 100, Vyh = 12 gives 1200 > 900, so a becomes 9, drawn 900 twips above the
    // zero line. The lower limit works the same way at 540.
    if (single(double(scale) * a) > 900) a = single(forms::roundHalfEven(900.0 / scale));
    if (single(double(scale) * PredVyh) > 900) PredVyh = single(forms::roundHalfEven(900.0 / scale));
    if (single(double(scale) * a) < -540) a = single(forms::roundHalfEven(-540.0 / scale));
    if (single(double(scale) * PredVyh) < -540) PredVyh = single(forms::roundHalfEven(-540.0 / scale));
    // The stroke is skipped when either value is not finite, for example when the plant's output
    // has run away.
    if (std::isfinite(a) && std::isfinite(PredVyh)) {
      screenStroke(XLuch, YNul - double(scale) * PredVyh, XLuch, YNul - double(scale) * a, kTrace);
    }
    // The clamped value is kept, so the next stroke starts where this one ended.
    PredVyh = a;
  } else {
    DrawWidth = 2;
    // x to the left of the origin, dx/dt downwards; beyond the screen, on its nearest edge.
    TochX = toInt16(std::floor(XLuch - double(MasX) * loop.Vyh));
    TochY = toInt16(std::floor(double(MasY) * loop.Proizv + YNul));
    if (single(double(X0) + 2) > TochX) TochX = toInt16(double(X0) + 2);
    if (TochX > XKon) TochX = XKon;
    if (single(double(Y0) + 1) > TochY) TochY = toInt16(double(Y0) + 1);
    if (single(double(Y0) + 1448) < TochY) TochY = toInt16(double(Y0) + 1448);
    screenStroke(PredX, PredY, TochX, TochY, kTrajectory);
    // The head is a one-point stroke in the trace colour. The next tick's grey segment starts on
    // it and covers it, so only the newest point shows white.
    screenStroke(TochX, TochY, TochX, TochY, kTrace);  // the white head, covered by the next segment
    PredX = TochX;
    PredY = TochY;
  }
}

}  // namespace layout2
