// The loop stand's oscilloscope on the skeleton: the phase view's trajectory and its edges, the
// time view's zero line, trace, marks and clamps, the continuous and the waiting sweep with the
// mode and start buttons, the sweep switch, the 10 V bar, and the bezel round the screen.
#include <cmath>
#include <utility>
#include <vector>

#include "forms/numeric.h"
#include "tests/common/loop_stand_checks.h"
#include "tests/layout2/skeleton_fixture.h"

namespace layout2_test {

namespace {

using course_test::chooseElement;
using course_test::lineDrawn;
using course_test::linesOf;
using course_test::screenCleared;
using course_test::setSetting;
using forms::DrawOp;

float f(double v) { return static_cast<float>(v); }

const QColor kTrajectory(220, 220, 220);
const QColor kTrace(255, 255, 255);   // the time view's trace, the trajectory's head
const QColor kPaper(255, 255, 255);   // the bench under a wire taken away
const QColor kWire(255, 0, 255);      // the oscilloscope's inputs
const QColor kScaleBar(255, 255, 0);  // the 10 V bar and the zero line
const QColor kTimeMark(220, 220, 0);

class Sweep : public Skeleton {
 protected:
  void tick(layout2_skeleton::Stand& st) { st.Timer1.fire(); }

  // The stand at work's page for variant 01 (b 1, c 12) with the relay chosen and 5 V set: the
  // relay is up at +12, so the first tick gives dx/dt = x = 0.005 x 0.8 x 12 / 2 = 0.024.
  layout2_skeleton::Stand& relayAtFiveVolts() {
    layout2_skeleton::Stand& st = openStand(1);
    chooseElement(st, 2);
    setSetting(st, 50);
    return st;
  }
};

// The first segment runs from the screen's origin (3776, 905) to the first tick's point, x to the
// left and dx/dt downwards at 15 and 250 units, 2 pixels wide with a white head; the segments
// join into one chain.
TEST_F(Sweep, PhaseTrajectoryStartsAtTheOriginAndIsOneChain) {
  layout2_skeleton::Stand& st = relayAtFiveVolts();
  click(st, "VibReg");
  const auto segments = linesOf(st, kTrajectory);
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(segments[0].x1, 3776);
  EXPECT_EQ(segments[0].y1, 905);
  EXPECT_EQ(segments[0].x2, std::floor(3776 - 15 * double(f(0.024))));
  EXPECT_EQ(segments[0].y2, std::floor(250 * double(f(0.024)) + 905));
  EXPECT_EQ(segments[0].width, 2);
  EXPECT_TRUE(lineDrawn(st, segments[0].x2, segments[0].y2, segments[0].x2, segments[0].y2, kTrace));
  for (int n = 0; n < 199; ++n) tick(st);
  const auto all = linesOf(st, kTrajectory);
  ASSERT_EQ(all.size(), 200u);
  for (std::size_t i = 1; i < all.size(); ++i) {
    ASSERT_EQ(all[i].x1, all[i - 1].x2) << i;
    ASSERT_EQ(all[i].y1, all[i - 1].y2) << i;
  }
  EXPECT_EQ(all.back().x2, st.TochX);
  EXPECT_EQ(st.TochX, std::floor(3776 - 15 * double(st.loop.Vyh)));
}

// A point beyond the screen (2740..4813 across, 181..1628 down) lies on its nearest edge, and a
// value that is not a number draws nothing that is not a number.
TEST_F(Sweep, PhasePointsBeyondTheScreenLieOnItsEdge) {
  layout2_skeleton::Stand& st = openStand(1);
  struct Point {
    float output, derivative;  // Vyh, Proizv
    int x, y;
  };
  const Point points[] = {
      {0, 0, 3776, 905},     {100, 0, 2740, 905},   {-100, 0, 4813, 905},
      {0, 5, 3776, 1628},    {0, -5, 3776, 181},    {1e30f, -1e30f, 2740, 181},
      {-1, 0.1f, 3791, 930}, {NAN, NAN, 2740, 181}, {INFINITY, INFINITY, 2740, 1628},
  };
  for (const Point& p : points) {
    st.loop.Vyh = p.output;
    st.loop.Proizv = p.derivative;
    st.Vivod();
    EXPECT_EQ(st.TochX, p.x) << p.output << ", " << p.derivative;
    EXPECT_EQ(st.TochY, p.y) << p.output << ", " << p.derivative;
  }
  for (const DrawOp& op : st.recording())
    EXPECT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) && std::isfinite(op.y2));
}

// The sweep switch turns the time view on: the sweep from 2740 to 4813 on the zero line 1086.
// Work's first tick puts the zero line's point and the trace's first stroke at 2745 (36 units a
// volt), on the frame's pixel column, so held on the first column inside it; after 30 ticks a time
// mark stands at every 15th, rising from the screen's lower edge (held on the last row inside) to
// 20 units above it.
TEST_F(Sweep, TimeViewStartsAtTheLeftWithZeroLineTraceAndMarks) {
  layout2_skeleton::Stand& st = relayAtFiveVolts();
  click(st, "VK_Raz");
  EXPECT_EQ(st.Razv, forms::True);
  EXPECT_EQ(st.VK_Raz->picture(), st.KN_pl->picture());
  EXPECT_EQ(st.XNach, 2740);
  EXPECT_EQ(st.XKon, 4813);
  EXPECT_EQ(st.YNul, 1086);
  click(st, "VibReg");
  EXPECT_EQ(st.XLuch, 2745);
  const double x = st.fromPixelX(course_test::kFirstColumnInside);
  bool zeroPoint = false;
  for (const DrawOp& op : st.recording())
    zeroPoint |= op.kind == DrawOp::Point && op.x1 == x && op.y1 == 1086 && op.color == kScaleBar;
  EXPECT_TRUE(zeroPoint);
  EXPECT_TRUE(lineDrawn(st, x, 1086, x, 1086 - 36 * double(f(0.024)), kTrace));
  for (int n = 2; n <= 30; ++n) tick(st);
  const auto marks = linesOf(st, kTimeMark);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].x1, 2740 + 5 * 15);
  EXPECT_EQ(marks[1].x1, 2740 + 5 * 30);
  EXPECT_NEAR(st.toPixelY(marks[0].y1), course_test::kLastRowInside, 1e-9);
  EXPECT_EQ(marks[0].y2, 1086 + 3 * 181.25 - 20);
}

// The trace stays within 900 units above and 540 below the zero line: beyond them it is drawn at
// 900 / scale and -540 / scale volts rounded, halves to even; a value that is not a number is not
// drawn. A stroke that would reach the frame's top or bottom pixel row (16 or 147), or pass it (-8 V
// at 72 is 576 units down, 32 under the screen), is held on the first row inside (18 at the top, 146
// at the bottom).
TEST_F(Sweep, TimeViewClampsTheTraceAtItsScale) {
  layout2_skeleton::Stand& st = openStand(1);
  click(st, "VK_Raz");
  ASSERT_EQ(st.YNul, 1086);
  struct Case {
    std::int16_t scale;  // units a volt
    float output;        // Vyh
    double drawn;        // volts
    int heldOnRow;       // the pixel row the stroke's end is held on; 0 where it is not held
  };
  const int top = 18, bottom = int(course_test::kLastRowInside);
  const Case cases[] = {
      {36, 5, 5, 0},          {36, 25, 25, top},      {36, 30, 25, top},          {36, -20, -15, bottom},
      {72, 12.5f, 12.5f, top}, {72, 13, 12, 0},        {72, 30, 12, 0},            {72, -10, -8, bottom},
      {72, -7.5f, -7.5f, bottom}, {108, 9, 8, 0},     {108, -6, -5, bottom},      {108, INFINITY, 8, 0},
  };
  st.XLuch = 3500;  // mid-screen
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.output << " V at " << k.scale);
    st.MasY = k.scale;
    st.PredVyh = 0;
    st.loop.Vyh = k.output;
    st.Vivod();
    const double end = k.heldOnRow ? st.fromPixelY(k.heldOnRow) : 1086 - k.scale * k.drawn;
    EXPECT_TRUE(lineDrawn(st, 3500, 1086, 3500, end, kTrace));
    EXPECT_EQ(st.PredVyh, f(k.drawn));
  }
  st.clearRecording();
  st.loop.Vyh = NAN;
  st.Vivod();
  EXPECT_TRUE(linesOf(st, kTrace).empty());
}

// The beam moves 5 units a tick from 2740. The continuous sweep clears the screen on the tick that
// reaches the end (4813) and plots that tick at the start; the waiting sweep plots the tick past
// the end and stops there, the model frozen with it.
TEST_F(Sweep, ContinuousSweepWrapsAndWaitingSweepStopsAtTheEnd) {
  struct Case {
    const char* what;
    bool waiting;
    int ticks;
    int beam;  // XLuch after the ticks
    bool running;
  };
  const Case cases[] = {
      {"continuous, before the end", false, 414, 2740 + 5 * 414, true},
      {"continuous, wrapped at the end", false, 415, 2740, true},
      {"continuous, after the wrap", false, 416, 2745, true},
      {"waiting, before the end", true, 414, 4810, true},
      {"waiting, past the end", true, 415, 4815, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    layout2_skeleton::Stand& st = openStand(1);
    setSetting(st, 50);
    if (k.waiting) click(st, "Regim");
    click(st, "VK_Raz");
    click(st, "VibReg");  // tick 1
    for (int n = 2; n < k.ticks; ++n) tick(st);
    st.clearRecording();
    tick(st);
    EXPECT_EQ(st.XLuch, k.beam);
    EXPECT_EQ(st.Timer1.enabled(), k.running);
    EXPECT_EQ(screenCleared(st), k.beam == 2740);
    EXPECT_EQ(linesOf(st, kTrace).size(), 1u) << "the tick plots";
    if (!k.running) {
      const float frozen = st.loop.Vyh;
      tick(st);
      EXPECT_EQ(st.loop.Vyh, frozen);
    }
    click(st, "Pict3");
  }
}

// The start button, after a waiting sweep stopped: pressed, the screen cleared, the beam back at
// the start and the model going on from where it stopped; 250 ms later it springs back.
TEST_F(Sweep, StartButtonGoesOnFromTheStoppedSweep) {
  layout2_skeleton::Stand& st = relayAtFiveVolts();
  click(st, "Regim");
  click(st, "VK_Raz");
  click(st, "VibReg");
  for (int n = 2; n <= 415; ++n) tick(st);
  ASSERT_FALSE(st.Timer1.enabled());
  ASSERT_EQ(st.XLuch, 4815);
  const float frozen = st.loop.Vyh;
  st.clearRecording();
  click(st, "KH_P");
  EXPECT_EQ(st.KH_P->picture(), st.KH_PU->picture());
  EXPECT_TRUE(st.Timer2.enabled());
  EXPECT_TRUE(screenCleared(st));
  EXPECT_EQ(st.XLuch, 2740);
  EXPECT_TRUE(st.Timer1.enabled());
  tick(st);
  EXPECT_EQ(st.XLuch, 2745);
  EXPECT_NE(st.loop.Vyh, frozen);
  EXPECT_NE(st.loop.Vyh, 0);
  st.Timer2.fire();
  EXPECT_EQ(st.KH_P->picture(), st.KH_PV->picture());
  EXPECT_FALSE(st.Timer2.enabled());
}

// The start button in setup mode runs the model while the label still says "Исходное положение";
// work then restarts the sweep and plots its first tick at the start, the model going on.
TEST_F(Sweep, StartButtonRunsSetupModeAndWorkStartsItsSweepAnew) {
  layout2_skeleton::Stand& st = relayAtFiveVolts();
  click(st, "VK_Raz");
  click(st, "KH_P");
  EXPECT_TRUE(st.Timer1.enabled());
  EXPECT_TRUE(st.Info->visible());
  for (int n = 0; n < 40; ++n) tick(st);
  EXPECT_EQ(st.XLuch, 2740 + 5 * 40);
  ASSERT_NE(st.loop.Vyh, 0);
  const float before = st.loop.Vyh;
  click(st, "VibReg");
  EXPECT_EQ(st.XLuch, 2745);
  EXPECT_NE(st.loop.Vyh, before);
  EXPECT_NE(st.loop.Vyh, f(0.024));
  EXPECT_TRUE(st.Info2->visible());
}

// The sweep-mode button swaps the lamps: continuous lights the upper one red, waiting the lower;
// on the screen each lamp shows its colour alone, as wide as on arrival.
TEST_F(Sweep, ModeButtonSwapsTheLamps) {
  layout2_skeleton::Stand& st = openStand(1);
  auto lampColours = [&st] {
    QColor upper, lower;
    for (const DrawOp& op : st.recording()) {
      if (op.kind != DrawOp::FilledBox || op.x1 != st.XSvet) continue;
      if (op.y1 == st.YSvet) upper = op.color;
      if (op.y1 == st.YSvet + 131) lower = op.color;
    }
    return std::pair{upper, lower};
  };
  auto lampColumns = [&st](double top, const QColor& colour) {
    const QImage screen = st.render();
    const int row = int(std::floor(st.toPixelY(top + 8)));
    int n = 0;
    for (int x = int(st.toPixelX(st.XSvet)) - 4; x <= int(st.toPixelX(st.XSvet + 30)) + 4; ++x)
      n += QColor(screen.pixel(x, row)) == colour;
    return n;
  };
  const QColor on(255, 0, 0), off(180, 180, 180);
  EXPECT_EQ(lampColours(), std::pair(on, off));
  const int width = lampColumns(st.YSvet, on);
  EXPECT_GE(width, 4);
  EXPECT_EQ(lampColumns(st.YSvet + 131, off), width);
  for (int press = 1; press <= 3; ++press) {
    SCOPED_TRACE(press);
    click(st, "Regim");
    const bool waiting = press % 2 == 1;
    EXPECT_EQ(st.Nepr, waiting ? 0 : 1);
    EXPECT_EQ(st.Regim->picture(), waiting ? st.Regosu->picture() : st.Regosv->picture());
    EXPECT_EQ(lampColours(), waiting ? std::pair(off, on) : std::pair(on, off));
    const double lit = waiting ? st.YSvet + 131 : st.YSvet, dark = waiting ? st.YSvet : st.YSvet + 131;
    EXPECT_EQ(lampColumns(lit, on), width);
    EXPECT_EQ(lampColumns(lit, off), 0);
    EXPECT_EQ(lampColumns(dark, off), width);
    EXPECT_EQ(lampColumns(dark, on), 0);
  }
}

// The sweep switch during work returns the stand to setup with the plant reset and the screen
// cleared, and rewires the inputs: to the time view Y's own wire is erased, X keeps a short stub
// and Y is joined to X's wire; back, the join is erased and both wires run again. The phase view's
// scale across is kept.
TEST_F(Sweep, SweepSwitchRewiresTheInputsAndReturnsToSetup) {
  layout2_skeleton::Stand& st = relayAtFiveVolts();
  click(st, "lupa");
  ASSERT_EQ(st.MasX, 30);
  click(st, "VibReg");
  for (int n = 0; n < 30; ++n) tick(st);
  ASSERT_NE(st.loop.Vyh, 0);
  st.clearRecording();
  click(st, "VK_Raz");
  course_test::expectSetupWithThePlantReset(st);
  const double yx = 2758, xx = 2868, t = 1957;
  EXPECT_TRUE(lineDrawn(st, yx + 1950, t + 1150, yx + 1870, t + 1150, kPaper));
  EXPECT_TRUE(lineDrawn(st, xx, t, xx, t + 40, QColor(0, 255, 0)));
  EXPECT_TRUE(lineDrawn(st, yx, t + 360, yx + 110, t + 360, kWire));
  click(st, "VK_Raz");
  EXPECT_EQ(st.Razv, 0);
  EXPECT_EQ(st.VK_Raz->picture(), st.KN_mi->picture());
  EXPECT_TRUE(lineDrawn(st, yx, t + 360, yx + 110, t + 360, kPaper));
  EXPECT_TRUE(lineDrawn(st, yx + 1950, t + 1150, yx + 1870, t + 1150, kWire));
  EXPECT_TRUE(lineDrawn(st, xx, t, xx, t + 360, kWire));
  EXPECT_EQ(st.MasX, 30);
  EXPECT_EQ(st.XLuch, 3776);
  EXPECT_EQ(st.YNul, 905);
}

// The screen's clearing draws the 10 V bar of the present scale: across the lowest row from the
// left in the phase view (10 MasX long), down from the top 2 pixels wide in the time view
// (10 units a volt long).
TEST_F(Sweep, TenVoltBarShowsTheScaleOfTheView) {
  layout2_skeleton::Stand& st = openStand(1);
  auto bar = [&st] { return linesOf(st, kScaleBar).back(); };
  struct Step {
    const char* control;
    bool across;
    double length;
  };
  const Step steps[] = {{"lupa", true, 300}, {"lupa", true, 150}, {"VK_Raz", false, 360}, {"lupa", false, 720}};
  EXPECT_EQ(bar().x2 - bar().x1, 150);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.control);
    click(st, s.control);
    const DrawOp b = bar();
    if (s.across) {
      EXPECT_EQ(b.x1, st.X0 + 2.0);
      EXPECT_EQ(b.y1, st.Y0 + 7.5 * st.ShY);
      EXPECT_EQ(b.y2, b.y1);
      EXPECT_EQ(b.x2 - b.x1, s.length);
    } else {
      EXPECT_EQ(b.x1, st.X0 + 25.0);
      EXPECT_EQ(b.y1, st.Y0 + 2.0);
      EXPECT_EQ(b.x2, b.x1);
      EXPECT_EQ(b.y2 - b.y1, s.length);
      EXPECT_EQ(b.width, 2);
    }
  }
}

// The strokes on the screen's edges (the time view's sweep start after a wrap, its trace held at
// the top or the bottom of its scale, the phase view's trajectory held on any edge) stay off the
// bezel round the screen, which no clearing of the screen wipes.
TEST_F(Sweep, StrokesOnTheScreensEdgesLeaveTheBezelAsItWas) {
  layout2_skeleton::Stand& st = openStand(1);
  const int left = int(std::floor(st.toPixelX(st.X0))) - 1, right = int(std::floor(st.toPixelX(st.X0 + 2085.0))) + 1;
  const int top = int(std::floor(st.toPixelY(st.Y0))) - 1, bottom = int(std::floor(st.toPixelY(st.Y0 + 1450.0))) + 1;
  auto bezel = [&] {
    const QImage screen = st.render();
    std::vector<QRgb> ring;
    for (int x = left; x <= right; ++x) ring.push_back(screen.pixel(x, top)), ring.push_back(screen.pixel(x, bottom));
    for (int y = top; y <= bottom; ++y) ring.push_back(screen.pixel(left, y)), ring.push_back(screen.pixel(right, y));
    return ring;
  };
  const std::vector<QRgb> untouched = bezel();

  click(st, "VK_Raz");
  click(st, "VibReg");
  for (int n = 2; n <= 420; ++n) {
    st.loop.Vyh = n % 200 < 100 ? 1e3f : -1e3f;
    tick(st);
  }
  EXPECT_EQ(bezel(), untouched) << "time view";

  click(st, "VK_Raz");
  click(st, "VibReg");
  st.Timer1.setEnabled(false);
  const std::pair<float, float> edges[] = {{1e3f, 0},      {1e3f, 1e3f}, {0, 1e3f},     {-1e3f, 1e3f}, {-1e3f, 0},
                                           {-1e3f, -1e3f}, {0, -1e3f},   {1e3f, -1e3f}, {1e3f, 0}};
  for (const auto& [output, derivative] : edges) {
    st.loop.Vyh = output;
    st.loop.Proizv = derivative;
    st.Vivod();
  }
  EXPECT_EQ(bezel(), untouched) << "phase view";
}

}  // namespace

}  // namespace layout2_test
