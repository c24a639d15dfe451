// The links stand driven as a student drives it: variant on the keypad, the stand's buttons,
// slider and link switch, and the model timer's ticks; checked through its recorded drawing,
// its rendered screen and its members.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QWheelEvent>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "forms/numeric.h"
#include "labs/links/program.h"
#include "labs/links/stnd.h"
#include "labs/links/variants.h"
#include "labs/links/zvl1.h"
#include "labs/links/zvvibvar.h"
#include "tests/common/ink.h"
#include "tests/common/student.h"
#include "tests/common/window_pixels.h"

namespace {

using forms::DrawOp;
using quorrel::Program;
using quorrel::Stnd;

float f(double v) { return static_cast<float>(v); }

// The stand's screen as it is computed: a unit is 1.896 twips across and 1.359 down.
// Worked numbers: the beam starts at 3043 and wraps at 5762, the zero line lies at 1621.
constexpr int kXNach = 3043;
constexpr int kXKon = 5762;
constexpr int kYNul = 1621;
const float kX0 = f(double(f(5640 / 1.896)) + 58);
const float kY0 = f(double(f(240 / 1.359)) + 184);

// The screen's frame lies on the pixel columns 383 and 728 and rows 32 and 212 (X0 3032.68 and Y0
// 360.60 units, 2730 x 1980 units, at 0.1264 pixels a unit across and 0.0906 down).
const course_test::ScreenFrame kScreenFrame{383, 32, 728, 212};

// The stand's colours by their role.
const QColor kModeOn(0, 255, 0), kKeyOff(192, 192, 192), kSweepKeyReady(255, 255, 128), kSweepKeyEngaged(255, 0, 255);
const QColor kGeneratorKeyOn(220, 0, 0), kIndicatorText(255, 255, 255);
const QColor kScreen(0, 0, 255), kGrid(0, 0, 0), kZeroLine(0, 255, 0), kTimeMark(220, 220, 0);
const QColor kInputBeam(255, 96, 255), kOutputBeam(255, 255, 255);
const QColor kInputWire(0, 0, 255), kOutputWire(255, 0, 0), kGround(0, 0, 0);

bool isLine(const DrawOp& op, const QColor& colour) { return op.kind == DrawOp::Line && op.color == colour; }

// A time mark's ends: 20 units rising from 3.9 rows (702 units) below the zero line, stretched
// about their middle to two whole pixels (a pixel is 15 / 1.359 units down).
constexpr double kMarkMiddle = kYNul + 692.0;
constexpr double kPixelDown = 15 / 1.359;
void expectTimeMark(const DrawOp& op, double x) {
  EXPECT_TRUE(isLine(op, kTimeMark));
  EXPECT_EQ(op.x1, x);
  EXPECT_EQ(op.x2, x);
  EXPECT_NEAR(op.y1, kMarkMiddle + kPixelDown, 1e-3);
  EXPECT_NEAR(op.y2, kMarkMiddle - kPixelDown, 1e-3);
  EXPECT_EQ(op.width, 2);
}

// What one step of the sweep draws: its beam position, whether a time mark falls on it, and its
// input and output strokes.
struct StepDrawing {
  int x = 0;
  bool mark = false;
  QLineF input, output;
};

class StandTest : public ::testing::Test {
 protected:
  Program p;
  std::size_t mark_ = 0;

  void SetUp() override { p.start(); }
  void TearDown() override { p.stnd().Timer1.setEnabled(false); }

  // Lab page 16: the variant typed on the keypad and accepted, then forward.
  Stnd& atWork(int variant) {
    course_test::Student(p).standAtWork(variant);
    EXPECT_EQ(p.window().top(), &p.stnd());
    EXPECT_EQ(p.mod().NStrL, 16);
    return p.stnd();
  }

  // Lab page 4: forward from manual page 3.
  Stnd& inDescription() {
    course_test::Student(p).standDescribed();
    EXPECT_EQ(p.window().top(), &p.stnd());
    EXPECT_EQ(p.mod().NStrL, 4);
    return p.stnd();
  }

  // The slider moved by the mouse to a position.
  void slide(Stnd& s, int value) {
    s.Slider1->setValue(value);
    s.Slider1->click();
  }

  // Every drawing call since the last call of drawn() (or since the screen was cleared).
  std::vector<DrawOp> drawn() {
    const auto& r = p.stnd().recording();
    if (mark_ > r.size()) mark_ = 0;
    std::vector<DrawOp> ops(r.begin() + std::ptrdiff_t(mark_), r.end());
    mark_ = r.size();
    return ops;
  }

  // Steps 1..count from "Пуск" (the first on the press, the others on ticks), as drawn.
  std::vector<StepDrawing> sweepSteps(Stnd& s, int count) {
    std::vector<StepDrawing> steps;
    drawn();
    for (int k = 1; k <= count; ++k) {
      if (k == 1)
        s.Pusk->click();
      else
        s.Timer1.fire();
      StepDrawing d;
      d.x = s.XLuch;
      for (const DrawOp& op : drawn()) {
        const QLineF line(op.x1, op.y1, op.x2, op.y2);
        if (isLine(op, kTimeMark)) d.mark = true;
        if (isLine(op, kInputBeam)) d.input = line;
        if (isLine(op, kOutputBeam)) d.output = line;
      }
      steps.push_back(d);
    }
    return steps;
  }
};

// ---- The bench ----

TEST_F(StandTest, WiringRunsBetweenTheTerminals) {
  Stnd& s = atWork(7);
  struct Wire {
    std::string name;
    QColor colour;
    std::vector<QPoint> points;
  };
  // GR = 2247, IL = 3291, IR = 5419, OL = 2975; YG = 4364, Y1 = 2542, YA = 4404, Y2 = 2720,
  // YB = 4494, YG0 = 4756, YL0 = 4837, YR0 = 4821, OG = 3055, YO0 = 2958.
  const std::vector<Wire> wires = {
      {"generator to link", kInputWire, {{2247, 4364}, {2447, 4364}, {2447, 4494}, {3291, 4494}}},
      {"oscilloscope 1 to link input", kInputWire, {{2975, 2542}, {2725, 2542}, {2725, 4404}, {3291, 4404}}},
      {"link output to oscilloscope 2",
       kOutputWire,
       {{2975, 2720}, {2825, 2720}, {2825, 3220}, {5519, 3220}, {5519, 4494}, {5419, 4494}}},
      {"generator ground", kGround, {{2247, 4756}, {2347, 4756}, {2347, 5056}, {2297, 5056}, {2397, 5056}}},
      {"link input ground", kGround, {{3291, 4837}, {3191, 4837}, {3191, 5137}, {3241, 5137}, {3141, 5137}}},
      {"link output ground", kGround, {{5419, 4821}, {5519, 4821}, {5519, 5121}, {5569, 5121}, {5469, 5121}}},
      {"oscilloscope ground", kGround, {{3055, 2958}, {3055, 3108}, {3005, 3108}, {3105, 3108}}},
  };
  std::vector<DrawOp> segments;
  for (const DrawOp& op : s.recording()) {
    if (op.kind == DrawOp::Line && op.width == 2) segments.push_back(op);
  }
  std::size_t at = 0;
  for (const Wire& w : wires) {
    SCOPED_TRACE(w.name);
    for (std::size_t i = 1; i < w.points.size(); ++i, ++at) {
      ASSERT_LT(at, segments.size());
      const DrawOp& op = segments[at];
      EXPECT_EQ(op.color, w.colour);
      EXPECT_EQ(QPointF(op.x1, op.y1), QPointF(w.points[i - 1])) << "segment " << i;
      EXPECT_EQ(QPointF(op.x2, op.y2), QPointF(w.points[i])) << "segment " << i;
    }
  }
  EXPECT_EQ(at, segments.size()) << "no other wide lines on a fresh stand";
}

// On the screen as the student sees it, each wire runs into a terminal lead of its device.
TEST_F(StandTest, WiresMeetTheLeadsOfTheDevicesOnTheScreen) {
  Stnd& s = atWork(7);
  const QImage screen = s.render();
  struct End {
    std::string name;
    const forms::Image* device;
    QPoint end;   // the wire's end, stand units
    QPoint into;  // direction into the device
    QColor wire;
  };
  const std::vector<End> ends = {
      {"generator output", s.Gen, {2247, 4364}, {-1, 0}, kInputWire},
      {"generator ground", s.Gen, {2247, 4756}, {-1, 0}, kGround},
      {"link input", s.iszv, {3291, 4494}, {1, 0}, kInputWire},
      {"link probe", s.iszv, {3291, 4404}, {1, 0}, kInputWire},
      {"link input ground", s.iszv, {3291, 4837}, {1, 0}, kGround},
      {"link output", s.iszv, {5419, 4494}, {-1, 0}, kOutputWire},
      {"link output ground", s.iszv, {5419, 4821}, {-1, 0}, kGround},
      {"oscilloscope input 1", s.Osc, {2975, 2542}, {1, 0}, kInputWire},
      {"oscilloscope input 2", s.Osc, {2975, 2720}, {1, 0}, kOutputWire},
      {"oscilloscope ground", s.Osc, {3055, 2958}, {0, -1}, kGround},
  };
  for (const End& e : ends) {
    SCOPED_TRACE(e.name);
    const QRect device = e.device->pixelRect();
    const QPoint wirePx(int(std::floor(e.end.x() * 1.896 / 15)), int(std::floor(e.end.y() * 1.359 / 15)));
    // The device's edge pixel on the wire's line, then 3 pixels in and 4 pixels out.
    QPoint edge = wirePx;
    if (e.into.x() > 0) edge.setX(device.left());
    if (e.into.x() < 0) edge.setX(device.right());
    if (e.into.y() < 0) edge.setY(device.bottom());
    const QPoint inside = edge + e.into * 3, outside = edge - e.into * 4;
    EXPECT_LT(qGray(screen.pixel(inside)), 80) << "no lead at " << inside.x() << "," << inside.y();
    EXPECT_EQ(QColor(screen.pixel(outside)), e.wire) << "no wire at " << outside.x() << "," << outside.y();
  }
}

TEST_F(StandTest, OscilloscopeScreenHasItsGeometryAndGrid) {
  Stnd& s = atWork(7);
  EXPECT_EQ(s.X0, kX0);
  EXPECT_EQ(s.Y0, kY0);
  EXPECT_EQ(s.ShX, 130.0f);
  EXPECT_EQ(s.ShY, 180.0f);
  EXPECT_EQ(s.XNach, kXNach);
  EXPECT_EQ(s.XLuch, kXNach);
  EXPECT_EQ(s.XKon, kXKon);
  EXPECT_EQ(s.YNul, kYNul);

  // The last clearing of the stand's entry: blue screen, frame, 21 columns and 11 rows of grid.
  const auto& ops = s.recording();
  std::size_t fill = ops.size();
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].kind == DrawOp::FilledBox && ops[i].color == kScreen) fill = i;
  }
  ASSERT_LT(fill + 33, ops.size());
  EXPECT_EQ(QRectF(QPointF(ops[fill].x1, ops[fill].y1), QPointF(ops[fill].x2, ops[fill].y2)),
            QRectF(QPointF(kX0 + 1.0, kY0 + 1.0), QPointF(kX0 + 2728.0, kY0 + 1978.0)));
  EXPECT_EQ(ops[fill + 1].kind, DrawOp::Box);
  for (int i = 0; i <= 20; ++i) {
    const DrawOp& op = ops[fill + 2 + i];
    EXPECT_TRUE(isLine(op, kGrid));
    EXPECT_EQ(op.x1, f(kX0 + 130.0 * i));
    EXPECT_EQ(op.x2, op.x1);
    EXPECT_EQ(op.y1, kY0);
    EXPECT_EQ(op.y2, f(kY0 + 1980.0));
  }
  for (int j = 0; j <= 10; ++j) {
    const DrawOp& op = ops[fill + 23 + j];
    EXPECT_TRUE(isLine(op, kGrid));
    EXPECT_EQ(op.y1, f(kY0 + 180.0 * j));
    EXPECT_EQ(op.y2, op.y1);
  }

  // And the screen shows it blue between the grid lines.
  const QImage screen = s.render();
  const QPoint cell(int((kX0 + 65) * 1.896 / 15), int((kY0 + 90) * 1.359 / 15));
  EXPECT_EQ(QColor(screen.pixel(cell)), kScreen);
}

TEST_F(StandTest, EnteringTheStandGivesTheInitialPanel) {
  Stnd& s = atWork(7);
  EXPECT_EQ(s.StupVkl, forms::True);
  EXPECT_EQ(s.link.ImpVkl, forms::False);
  EXPECT_EQ(s.Delit, 10.0f);
  EXPECT_EQ(s.Vkl, 1);
  EXPECT_EQ(s.Masht, 90);
  EXPECT_EQ(s.link.TipZv, 0);
  EXPECT_EQ(s.Slider1->value(), 0);
  EXPECT_TRUE(s.Slider1->enabled());
  EXPECT_EQ(s.stup->backColor(), kGeneratorKeyOn);
  EXPECT_EQ(s.imp->backColor(), kKeyOff);
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(s.Pf[i]->visible(), i == 0) << i;

  // The indicator: a green window at (Gen.Left + 800, Gen.Top + 180) rounded, 520 x 260, and
  // the amplitude printed in it, white, 14 point, not bold.
  const float genTop = f(5040 / 1.359);
  const auto& ops = s.recording();
  auto print = std::find_if(ops.rbegin(), ops.rend(), [](const DrawOp& op) { return op.kind == DrawOp::Print; });
  ASSERT_NE(print, ops.rend());
  EXPECT_EQ(print->text, QStringLiteral("0.00"));
  EXPECT_EQ(print->x1, 1356.0);
  EXPECT_EQ(print->y1, double(genTop) + 180);
  EXPECT_EQ(print->color, kIndicatorText);
  EXPECT_EQ(print->font.points, 14.0);
  EXPECT_FALSE(print->font.bold);
  const DrawOp& window = *(print + 1);
  EXPECT_EQ(window.kind, DrawOp::FilledBox);
  EXPECT_EQ(window.color, QColor(0, 128, 0));
  EXPECT_EQ(QRectF(QPointF(window.x1, window.y1), QPointF(window.x2, window.y2)), QRectF(1306, 3889, 520, 260));
}

// ---- Modes ----

struct Mode {
  const char* name;
  std::int16_t working, sweeping;  // RabRezh, Razv
  QColor isx, rab, pusk, ostanov;
  bool timer;
};
const Mode kInitial{"initial", 0, 0, kModeOn, kKeyOff, kSweepKeyReady, kSweepKeyEngaged, false};
const Mode kArmed{"armed", -1, 0, kKeyOff, kModeOn, kSweepKeyReady, kSweepKeyEngaged, false};
const Mode kRunning{"running", -1, -1, kKeyOff, kModeOn, kSweepKeyEngaged, kSweepKeyReady, true};
const Mode kPaused{"paused", -1, 0, kKeyOff, kModeOn, kSweepKeyReady, kSweepKeyEngaged, true};

void expectMode(const Stnd& s, const Mode& m) {
  SCOPED_TRACE(m.name);
  EXPECT_EQ(s.RabRezh, m.working);
  EXPECT_EQ(s.Razv, m.sweeping);
  EXPECT_EQ(s.Isx->backColor(), m.isx);
  EXPECT_EQ(s.Rab->backColor(), m.rab);
  EXPECT_EQ(s.Pusk->backColor(), m.pusk);
  EXPECT_EQ(s.Ostanov->backColor(), m.ostanov);
  EXPECT_EQ(s.Timer1.enabled(), m.timer);
}

TEST_F(StandTest, ModeButtonsFollowTheirStateTable) {
  struct Case {
    const Mode* from;
    const char* button;
    const Mode* to;
    int beamSteps;  // steps the beam makes on the press
  };
  const std::vector<Case> cases = {
      {&kInitial, "Isx", &kInitial, 0},     {&kInitial, "Rab", &kArmed, 0},    {&kInitial, "Pusk", &kInitial, 0},
      {&kInitial, "Ostanov", &kInitial, 0}, {&kArmed, "Isx", &kInitial, 0},    {&kArmed, "Rab", &kArmed, 0},
      {&kArmed, "Pusk", &kRunning, 1},      {&kArmed, "Ostanov", &kArmed, 0},  {&kRunning, "Isx", &kInitial, 0},
      {&kRunning, "Rab", &kRunning, 0},     {&kRunning, "Pusk", &kRunning, 1}, {&kRunning, "Ostanov", &kPaused, 0},
      {&kPaused, "Isx", &kInitial, 0},      {&kPaused, "Rab", &kPaused, 0},    {&kPaused, "Pusk", &kRunning, 1},
      {&kPaused, "Ostanov", &kPaused, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from->name) + " + " + c.button);
    Stnd& s = atWork(48);
    slide(s, 10);
    if (c.from != &kInitial) s.Rab->click();
    if (c.from == &kRunning || c.from == &kPaused) s.Pusk->click();
    if (c.from == &kPaused) s.Ostanov->click();
    expectMode(s, *c.from);

    const int beam = s.XLuch;
    ASSERT_TRUE(s.control(c.button)->click());
    expectMode(s, *c.to);
    if (c.to == &kInitial) {
      EXPECT_EQ(s.XLuch, kXNach);
      EXPECT_EQ(s.link.Vyhod, 0.0f);
      EXPECT_EQ(s.link.NMetok, 0);
    } else {
      EXPECT_EQ(s.XLuch, beam + 5 * c.beamSteps);
    }
    // A tick moves the beam only while the sweep runs.
    const int before = s.XLuch;
    s.Timer1.fire();
    EXPECT_EQ(s.XLuch, before + (c.to == &kRunning ? 5 : 0));
    s.Timer1.setEnabled(false);
  }
}

TEST_F(StandTest, DescriptionViewAnswersOnlyTheResetButton) {
  Stnd& s = inDescription();
  expectMode(s, kInitial);
  drawn();
  for (const char* name : {"Rab", "Pusk", "Ostanov", "stup", "imp", "ustzven"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(s.control(name)->click());
    expectMode(s, kInitial);
  }
  // The slider moves, the amplitude and the indicator stay.
  s.Slider1->pressKey(39);
  slide(s, 60);
  EXPECT_EQ(s.Slider1->value(), 60);
  EXPECT_EQ(s.link.Napr, 0.0f);
  EXPECT_EQ(s.StupVkl, forms::True);
  EXPECT_EQ(s.link.TipZv, 0);
  EXPECT_TRUE(s.Pf[0]->visible());
  EXPECT_TRUE(drawn().empty()) << "nothing drawn, no indicator printed";

  // "Исходное положение" clears the oscilloscope screen.
  ASSERT_TRUE(s.Isx->click());
  const std::vector<DrawOp> ops = drawn();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.front().kind, DrawOp::FilledBox);
  EXPECT_EQ(ops.front().color, kScreen);
  expectMode(s, kInitial);
}

TEST_F(StandTest, ComingBackShowsTheStandAtRestWhateverItWasLeftIn) {
  Stnd& s = atWork(7);
  s.imp->click();
  slide(s, 55);
  s.ustzven->click();
  s.Rab->click();
  s.Pusk->click();
  for (int i = 0; i < 20; ++i) s.Timer1.fire();

  s.arrows.forward->click();  // report page: the stand is put at rest
  EXPECT_FALSE(s.Timer1.enabled());
  EXPECT_EQ(s.RabRezh, forms::False);
  for (forms::Image* pf : s.Pf) EXPECT_FALSE(pf->visible());

  p.zvl1().arrows.back->click();  // from the report back to the keypad, and forward again
  ASSERT_EQ(p.window().top(), &p.zvVibVar());
  p.zvVibVar().Com[0]->click();
  p.zvVibVar().Com[7]->click();
  p.zvVibVar().vvodvar->click();
  p.zvVibVar().arrows.forward->click();
  ASSERT_EQ(p.window().top(), &s);

  expectMode(s, kInitial);  // "Пуск" and "Останов" too
  EXPECT_EQ(s.StupVkl, forms::True);
  EXPECT_EQ(s.link.ImpVkl, forms::False);
  EXPECT_EQ(s.link.TipZv, 0);
  EXPECT_TRUE(s.Pf[0]->visible());
  EXPECT_EQ(s.Slider1->value(), 0);
  EXPECT_EQ(s.link.Napr, 0.0f);
  EXPECT_EQ(s.printedTexts().last(), QStringLiteral("0.00"));
  EXPECT_EQ(s.link.Vyhod, 0.0f);
  EXPECT_EQ(s.link.Sost2, 0.0f);
  EXPECT_EQ(s.link.NMetok, 0);
  EXPECT_EQ(s.XLuch, kXNach);
}

// ---- Generator ----

TEST_F(StandTest, GeneratorSetsAmplitudeScaleAndIndicator) {
  struct Case {
    const char* name;
    std::vector<const char*> keys;  // generator keys pressed after entering the stand
    int slider;
    QString shown;
    float amplitude;  // Napr
    int masht;
    QColor stup, imp;
  };
  const std::vector<Case> cases = {
      {"step full", {}, 100, "10.00", 10.0f, 90, kGeneratorKeyOn, kKeyOff},
      {"step 3.7 V", {}, 37, "3.70", f(37 / 10.0), 90, kGeneratorKeyOn, kKeyOff},
      {"impulse full", {"imp"}, 100, "100.00", 100.0f, 9, kKeyOff, kGeneratorKeyOn},
      {"impulse 37 V", {"imp"}, 37, "37.00", 37.0f, 9, kKeyOff, kGeneratorKeyOn},
      {"step off", {"stup"}, 100, "0.00", 0.0f, 90, kKeyOff, kKeyOff},
      {"impulse on and off", {"imp", "imp"}, 100, "0.00", 0.0f, 9, kKeyOff, kKeyOff},
      {"impulse, then step", {"imp", "stup"}, 80, "8.00", 8.0f, 90, kGeneratorKeyOn, kKeyOff},
      {"both off, step again", {"stup", "stup"}, 5, "0.50", 0.5f, 90, kGeneratorKeyOn, kKeyOff},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stnd& s = atWork(7);
    for (const char* key : c.keys) ASSERT_TRUE(s.control(key)->click());
    slide(s, c.slider);
    EXPECT_EQ(s.printedTexts().last(), c.shown);
    EXPECT_EQ(s.link.Napr, c.amplitude);
    EXPECT_EQ(s.Masht, c.masht);
    EXPECT_EQ(s.stup->backColor(), c.stup);
    EXPECT_EQ(s.imp->backColor(), c.imp);
  }
}

TEST_F(StandTest, SliderMovesOnlyByMouseAndTheArrowKeys) {
  Stnd& s = atWork(7);
  QWidget* w = s.Slider1->widget();
  auto key = [w](int qtKey) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
  };
  for (int i = 0; i < 3; ++i) key(Qt::Key_Right);
  EXPECT_EQ(s.Slider1->value(), 3);
  EXPECT_EQ(s.printedTexts().last(), QStringLiteral("0.30"));
  key(Qt::Key_Left);
  EXPECT_EQ(s.Slider1->value(), 2);
  EXPECT_EQ(s.printedTexts().last(), QStringLiteral("0.20"));
  EXPECT_EQ(s.link.Napr, f(0.2));

  for (int other : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End}) {
    key(other);
    EXPECT_EQ(s.Slider1->value(), 2) << "key " << other;
  }
  QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(0, 120), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(w, &wheel);
  EXPECT_EQ(s.Slider1->value(), 2);
  EXPECT_EQ(s.printedTexts().last(), QStringLiteral("0.20"));
}

TEST_F(StandTest, AmplitudeReachesTheInputOnlyAtWork) {
  Stnd& s = atWork(48);  // K = 1, T = 1
  s.ustzven->click();    // the first-order lag
  slide(s, 20);
  s.Rab->click();
  EXPECT_EQ(s.link.Vhod, 2.0f);
  slide(s, 90);  // moved after "Работа": indicator and amplitude only
  EXPECT_EQ(s.printedTexts().last(), QStringLiteral("9.00"));
  EXPECT_EQ(s.link.Napr, 9.0f);
  s.Pusk->click();
  EXPECT_EQ(s.link.Vhod, 2.0f);
  EXPECT_EQ(s.link.Vyhod, f(0 + (1.0 * 2.0 - 0) * 0.05 / 1));
}

// ---- Link switch ----

TEST_F(StandTest, LinkSwitchCyclesThePicturesAndKeepsTheModelRunning) {
  Stnd& s = atWork(7);  // K = 2
  slide(s, 10);         // 1 V
  s.Rab->click();
  s.Pusk->click();
  for (int i = 1; i <= 10; ++i) {
    ASSERT_TRUE(s.ustzven->click());
    EXPECT_EQ(s.link.TipZv, i % 11);
  }
  ASSERT_TRUE(s.ustzven->click());
  EXPECT_EQ(s.link.TipZv, 0);
  ASSERT_TRUE(s.ustzven->click());
  EXPECT_EQ(s.link.TipZv, 1);
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(s.Pf[i]->visible(), i == 1) << i;

  // Proportional to integrator (5) during the run: no reset, integrating from 2.
  for (int i = 0; i < 10; ++i) s.ustzven->click();  // 1 -> 0
  s.Timer1.fire();
  EXPECT_EQ(s.link.Vyhod, 2.0f);
  for (int i = 0; i < 5; ++i) s.ustzven->click();
  EXPECT_EQ(s.link.TipZv, 5);
  s.Timer1.fire();
  EXPECT_EQ(s.link.Vyhod, f(2.0 + 2.0 * 1.0 * 0.05));
  EXPECT_EQ(s.Razv, forms::True);
}

// ---- Sweep and plotting ----

// The lag of variant 48 (K = 1, T = 1) on a 1 V step, plotted step by step: the zero line,
// the marks every 20 steps, the strokes from the previous values to the new ones, the wrap.
TEST_F(StandTest, SweepPlotsEveryStepWhereItBelongs) {
  Stnd& s = atWork(48);
  s.ustzven->click();
  ASSERT_EQ(s.link.TipZv, 1);
  slide(s, 10);
  drawn();
  s.Rab->click();
  std::vector<DrawOp> start = drawn();
  ASSERT_EQ(start.size(), 1u);
  expectTimeMark(start[0], kXNach);

  float y = 0, yPrev = 0, uPrev = 0;
  const float u = 1.0f;
  int marks = 0, sinceMark = 0;
  for (int k = 1; k <= 600; ++k) {
    SCOPED_TRACE("step " + std::to_string(k));
    if (k == 1)
      s.Pusk->click();
    else
      s.Timer1.fire();
    std::vector<DrawOp> ops = drawn();

    const bool wrap = k == 544;
    const int beam = wrap || k > 544 ? kXNach + 5 * (k - 544) : kXNach + 5 * k;
    ASSERT_EQ(s.XLuch, beam);
    // The sweep's last step, at 5758, would light the frame's pixel column 728: it is drawn on the
    // last column inside, 727.
    const double x = k == 543 ? s.fromPixelX(727) : beam;
    if (wrap) {
      // A clean blue screen with its grid, then the step at the sweep's start.
      ASSERT_GE(ops.size(), 34u);
      EXPECT_EQ(ops[0].kind, DrawOp::FilledBox);
      EXPECT_EQ(ops[0].color, kScreen);
      ops.erase(ops.begin(), ops.begin() + 34);
      sinceMark = 0;
    }
    y = f(y + (1.0 * u - y) * 0.05 / 1.0);
    const bool mark = ++sinceMark == 20;
    if (mark) {
      sinceMark = 0;
      ++marks;
    }

    ASSERT_EQ(ops.size(), mark ? 4u : 3u);
    EXPECT_EQ(ops[0].kind, DrawOp::Point);
    EXPECT_EQ(ops[0].color, kZeroLine);
    EXPECT_EQ(QPointF(ops[0].x1, ops[0].y1), QPointF(x, kYNul));
    std::size_t i = 1;
    if (mark) {
      expectTimeMark(ops[i], x);
      ++i;
    }
    EXPECT_TRUE(isLine(ops[i], kInputBeam));
    EXPECT_EQ(QLineF(ops[i].x1, ops[i].y1, ops[i].x2, ops[i].y2),
              QLineF(x, f(kYNul - 90.0 * uPrev), x, f(kYNul - 90.0 * u)));
    EXPECT_TRUE(isLine(ops[i + 1], kOutputBeam));
    EXPECT_EQ(QLineF(ops[i + 1].x1, ops[i + 1].y1, ops[i + 1].x2, ops[i + 1].y2),
              QLineF(x, f(kYNul - 90.0 * yPrev), x, f(kYNul - 90.0 * y)));
    EXPECT_EQ(ops[i + 1].width, 2);
    ASSERT_EQ(s.link.Vyhod, y);
    EXPECT_EQ(s.link.NMetok, marks);
    if (k == 20) {
      EXPECT_NEAR(y, 0.6415141, 1e-7);
    }
    if (k == 100) {
      EXPECT_NEAR(y, 0.9940795, 1e-7);
    }
    yPrev = y;
    uPrev = u;
  }
  EXPECT_EQ(marks, 27 + 2);  // 27 marks in the first sweep, then at 563 and 583
}

TEST_F(StandTest, OutputIsClippedToTheScreenAndSoIsTheInputStroke) {
  // Proportional link, K = 2, on a 10 V step: the value is 20, the trace stops 20 units below
  // the screen's top edge; the input, 900 units above the zero line, fits.
  Stnd& s = atWork(7);
  slide(s, 100);
  s.Rab->click();
  drawn();
  s.Pusk->click();
  std::vector<DrawOp> ops = drawn();
  EXPECT_EQ(s.link.Vyhod, 20.0f);
  EXPECT_EQ(s.VyhodTek, f(1240.0 / 90));
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[1].y2, kYNul - 900.0);
  EXPECT_EQ(ops[2].y2, f(kYNul - 90.0 * f(1240.0 / 90)));
  EXPECT_NEAR(ops[2].y2, kYNul - 1240.0, 1e-3);

  // An impulse of 100 V seen on the step scale: the step key ends the impulse mode but not the
  // input, which stays 100 V; its stroke runs along the screen's top edge, not over the bench.
  Stnd& t = atWork(7);
  t.imp->click();
  slide(t, 100);
  t.Rab->click();
  t.Pusk->click();
  t.stup->click();
  EXPECT_EQ(t.Masht, 90);
  drawn();
  for (int i = 0; i < 40; ++i) {
    t.Timer1.fire();
    EXPECT_EQ(t.link.Vhod, 100.0f);
    EXPECT_EQ(t.VhodTek, 100.0f);
  }
  // Held on the first pixel row inside the frame's row 32: 34 pixels down.
  for (const DrawOp& op : drawn()) {
    if (!isLine(op, kInputBeam)) continue;
    EXPECT_NEAR(t.toPixelY(op.y1), 34, 1e-9);
    EXPECT_NEAR(t.toPixelY(op.y2), 34, 1e-9);
  }
}

// Every link on an impulse of 15 V seen on the step scale, the input just above the screen, up to
// the sweep's last step (at the frame's pixel column) and on through its wrap: the zero line, the
// marks and both beams (the input held at the top, the output clipped above and below, the
// integrators' outputs running away) stay inside the screen's frame, and "Исходное положение"
// leaves a screen as fresh as on arrival.
TEST_F(StandTest, BeamsStayInsideTheScreen) {
  for (int type = 0; type <= 10; ++type) {
    SCOPED_TRACE("type " + std::to_string(type));
    Stnd& s = atWork(7);
    for (int i = 0; i < type; ++i) s.ustzven->click();
    const QImage fresh = s.render();
    s.imp->click();
    slide(s, 15);
    s.Rab->click();
    s.Pusk->click();
    s.stup->click();
    int step = 1;  // "Пуск" made the first
    for (const int upTo : {543, 560}) {
      SCOPED_TRACE("up to step " + std::to_string(upTo));
      for (; step < upTo; ++step) s.Timer1.fire();
      const std::vector<QPoint> outside = course_test::drawnOutsideScreen(fresh, s.render(), kScreenFrame);
      EXPECT_TRUE(outside.empty()) << course_test::listedPoints(outside);
    }
    EXPECT_EQ(s.XLuch, kXNach + 5 * 16);
    s.Isx->click();
    const std::vector<QPoint> left = course_test::differingPixels(fresh, s.render(), kScreenFrame.around());
    EXPECT_TRUE(left.empty()) << course_test::listedPoints(left);
  }
}

// ---- Time marks: one every 20 steps, one unit of model time ----

// The lag of variant 48 (K = 1, T = 1) on a 1 V step: the output reaches 1 - 1/e = 0.632 V of
// its final 1 V one time constant after the start, and the first time mark after the start mark
// falls there. Then the marks go on every 100 units, one unit of model time apart.
TEST_F(StandTest, TimeMarksReadTheTimeConstantOfTheLag) {
  Stnd& s = atWork(48);
  s.ustzven->click();
  slide(s, 10);
  s.Rab->click();
  const std::vector<StepDrawing> steps = sweepSteps(s, 100);

  // The recurrence y <- y + (K u - y) h / T, every store a float.
  std::vector<float> y(1, 0.0f);
  for (int k = 1; k <= 100; ++k) y.push_back(f(y.back() + (1.0 * 1.0 - y.back()) * 0.05 / 1.0));
  const double level = 1 - std::exp(-1.0);
  ASSERT_LT(y[19], level);
  ASSERT_GT(y[20], level);

  int crossing = 0;
  for (int k = 1; k <= 100; ++k) {
    SCOPED_TRACE("step " + std::to_string(k));
    const StepDrawing& d = steps[k - 1];
    EXPECT_EQ(d.x, kXNach + 5 * k);
    EXPECT_EQ(d.mark, k % 20 == 0);
    EXPECT_EQ(d.output, QLineF(d.x, f(kYNul - 90.0 * y[k - 1]), d.x, f(kYNul - 90.0 * y[k])));
    const double levelY = kYNul - 90 * level;
    if (std::min(d.output.y1(), d.output.y2()) <= levelY && levelY <= std::max(d.output.y1(), d.output.y2()))
      crossing = k;
  }
  EXPECT_EQ(crossing, 20) << "the trace passes 0.632 V at the first mark after the start mark";
  EXPECT_EQ(s.link.NMetok, 5);

  // On the screen: a mark every 100 units (12.6 pixels), each 2 pixels wide and 2 tall.
  const QImage screen = s.render();
  const int markRow = int(std::floor(kMarkMiddle * 1.359 / 15));
  for (int j = 0; j <= 5; ++j) {
    SCOPED_TRACE("mark " + std::to_string(j));
    const int column = int(std::floor((kXNach + 100 * j) * 1.896 / 15));
    int rows = 0, columns = 0;
    for (int dy = -3; dy <= 3; ++dy) rows += QColor(screen.pixel(column, markRow + dy)) == kTimeMark;
    for (int dx = -3; dx <= 3; ++dx) columns += QColor(screen.pixel(column + dx, markRow)) == kTimeMark;
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(columns, 2);
  }
}

// An impulse of 50 V on the proportional link (K = 1): the input holds the amplitude for 20
// steps, one unit of model time, up to the first time mark, and falls to 0 at step 21, a
// tenth as high per volt as a step's.
TEST_F(StandTest, ImpulseLastsOneUnitOfModelTime) {
  Stnd& s = atWork(48);
  s.imp->click();
  slide(s, 50);
  s.Rab->click();
  EXPECT_EQ(s.link.Impuls, 1);
  const std::vector<StepDrawing> steps = sweepSteps(s, 40);
  for (int k = 1; k <= 40; ++k) {
    SCOPED_TRACE("step " + std::to_string(k));
    const double before = k == 1 || k > 21 ? 0 : 50, now = k <= 20 ? 50 : 0;
    const StepDrawing& d = steps[k - 1];
    EXPECT_EQ(d.mark, k == 20 || k == 40);
    EXPECT_EQ(d.input, QLineF(d.x, kYNul - 9 * before, d.x, kYNul - 9 * now));
  }
  EXPECT_EQ(steps[20].x, kXNach + 105);
  EXPECT_EQ(s.link.Vhod, 0.0f);
  EXPECT_EQ(s.link.Impuls, 0);
}

TEST_F(StandTest, OscillatoryLinkOvershootsAndSettles) {
  // Variant 7 (K = 2, T = 2, Ksi = 0.25) on a 3 V step: the highest point is 8.659078 at step
  // 129, and by the end of the sweep the output has settled to within 4% of K u = 6.
  Stnd& s = atWork(7);
  slide(s, 30);
  for (int i = 0; i < 3; ++i) s.ustzven->click();
  ASSERT_EQ(s.link.TipZv, 3);
  s.Rab->click();
  s.Pusk->click();
  float peak = s.link.Vyhod;
  int peakStep = 1;
  for (int k = 2; k <= 543; ++k) {
    s.Timer1.fire();
    if (s.link.Vyhod > peak) peak = s.link.Vyhod, peakStep = k;
  }
  EXPECT_NEAR(peak, 8.659078, 1e-6);
  EXPECT_EQ(peakStep, 129);
  EXPECT_NEAR(s.link.Vyhod, 6.0, 0.24);
}

// The pure delay of variant 7 (Tau = 4) on a 6 V step: the output is 0 through the fourth time
// mark after the start, four units of model time, and follows the input from the step after it.
TEST_F(StandTest, PureDelayAnswersTheStepAfterItsTauthMark) {
  Stnd& s = atWork(7);
  ASSERT_EQ(p.mod().Tau, 4.0f);
  slide(s, 60);
  for (int i = 0; i < 10; ++i) s.ustzven->click();
  s.Rab->click();
  const std::vector<StepDrawing> steps = sweepSteps(s, 120);
  int marks = 0;
  for (int k = 1; k <= 120; ++k) {
    SCOPED_TRACE("step " + std::to_string(k));
    const StepDrawing& d = steps[k - 1];
    marks += d.mark;
    // The model is stepped before the step's mark is counted: the output sees the Tau-th mark on
    // the step after it.
    const int marksSeen = marks - d.mark;
    const double before = k - 1 >= 81 ? 6 : 0, now = marksSeen >= 4 ? 6 : 0;
    EXPECT_EQ(now, k >= 81 ? 6 : 0);
    EXPECT_EQ(d.output, QLineF(d.x, kYNul - 90 * before, d.x, kYNul - 90 * now));
  }
  EXPECT_TRUE(steps[79].mark);
  EXPECT_EQ(steps[80].x, kXNach + 405);
  EXPECT_EQ(steps[80].output, QLineF(kXNach + 405, kYNul, kXNach + 405, kYNul - 540.0));
}

// Before any variant the parameters are 0: no link divides by zero and every drawing call
// gets finite coordinates.
TEST_F(StandTest, LinksWithoutParametersDrawOnlyFiniteStrokes) {
  Stnd& s = atWork(7);
  p.mod().K = p.mod().T = p.mod().T1 = p.mod().T2 = p.mod().Ksi = p.mod().Tau = 0;
  for (bool impulse : {false, true}) {
    if (impulse) s.imp->click();
    slide(s, 100);
    for (int tip = 0; tip <= 10; ++tip) {
      SCOPED_TRACE("type " + std::to_string(tip) + (impulse ? " impulse" : " step"));
      s.Isx->click();
      s.Rab->click();
      s.Pusk->click();
      for (int k = 0; k < 40; ++k) s.Timer1.fire();
      EXPECT_TRUE(std::isfinite(s.link.Vyhod));
      if (tip != 10) {
        EXPECT_EQ(s.link.Vyhod, 0.0f);
      }
      for (const DrawOp& op : drawn()) {
        ASSERT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) && std::isfinite(op.y2));
      }
      s.ustzven->click();
    }
  }
}

}  // namespace

namespace {

// The traces on the screen as the student sees them: one white pixel at least in every pixel
// column the beam has passed, however slowly the output changes.
TEST_F(StandTest, TracesAreContinuousOnTheScreen) {
  Stnd& s = atWork(7);
  slide(s, 30);
  for (int i = 0; i < 3; ++i) s.ustzven->click();  // oscillatory: steep, then nearly flat
  s.Rab->click();
  s.Pusk->click();
  for (int k = 2; k <= 540; ++k) s.Timer1.fire();
  const QImage screen = s.render();
  const int top = int(std::ceil((kY0 + 2) * 1.359 / 15)), bottom = int((kY0 + 1977) * 1.359 / 15);
  const int first = int(std::ceil((kXNach + 5) * 1.896 / 15)), last = int((kXNach + 5 * 540) * 1.896 / 15);
  for (int x = first; x <= last; ++x) {
    int output = 0, input = 0;
    for (int y = top; y <= bottom; ++y) {
      output += QColor(screen.pixel(x, y)) == kOutputBeam;
      input += QColor(screen.pixel(x, y)) == kInputBeam;
    }
    EXPECT_GT(output, 0) << "output broken at pixel column " << x;
    EXPECT_GT(input, 0) << "input broken at pixel column " << x;
  }
}

// A tick repaints the narrow strip at the beam, not the screen.
class PaintWatch : public QObject {
 public:
  QRegion painted;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
};

TEST_F(StandTest, TickRepaintsOnlyTheStripItDrew) {
  Stnd& s = atWork(7);
  slide(s, 30);
  for (int i = 0; i < 3; ++i) s.ustzven->click();
  s.Rab->click();
  s.Pusk->click();
  for (int k = 2; k <= 100; ++k) s.Timer1.fire();
  QCoreApplication::processEvents();
  PaintWatch watch;
  s.installEventFilter(&watch);
  for (int k = 101; k <= 116; ++k) {  // a time mark among them
    watch.painted = QRegion();
    s.Timer1.fire();
    QCoreApplication::processEvents();
    const int beam = int(s.XLuch * 1.896 / 15);
    int area = 0;
    ASSERT_FALSE(watch.painted.isEmpty()) << "step " << k;
    for (const QRect& r : watch.painted) {
      EXPECT_LE(r.width(), 12) << "step " << k;
      EXPECT_LE(std::abs(r.center().x() - beam), 6) << "step " << k;
      area += r.width() * r.height();
    }
    EXPECT_LT(area, 600) << "step " << k;  // the oscilloscope screen is 347 x 181 pixels
  }
  s.removeEventFilter(&watch);
}

// The stand at work on variant 7 with the oscillatory link on a 3 V step, its generator set
// and set back, its sweep stopped and started, then the next link: after every tick the window
// shows what a repaint of the whole window gives.
TEST_F(StandTest, WindowShowsTheStandWholeTickAfterTick) {
  Stnd& s = atWork(7);
  for (int i = 0; i < 3; ++i) s.ustzven->click();
  slide(s, 30);
  s.Rab->click();
  s.Pusk->click();
  auto generator = [&](int value) { return [&s, this, value] { slide(s, value); }; };
  course_test::expectWindowShowsEveryTick(p.window(), s.Timer1,
                                          {{"the sweep running", {}, 40},
                                           {"the generator set to 5 V", generator(50), 20},
                                           {"the generator set back", generator(30), 20},
                                           {"the sweep stopped", [&s] { s.Ostanov->click(); }, 10},
                                           {"the sweep started again", [&s] { s.Pusk->click(); }, 20},
                                           {"the next link at work",
                                            [&s] {
                                              s.Isx->click();
                                              s.ustzven->click();
                                              s.Rab->click();
                                              s.Pusk->click();
                                            },
                                            30}});
}

}  // namespace
