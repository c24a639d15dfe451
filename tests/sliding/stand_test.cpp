// The sliding-mode stand driven through its controls: its initial state and wiring, the relay's
// static characteristics on the voltmeter, the Кс frame and SA, the loop's run against its
// recurrence, the sliding mode on the oscilloscope, its scales and its time view's trace at them.
// What the layout's loop stand does for every program (setting, frames, modes, the oscilloscope's
// views and sweeps) is tested in tests/layout2.
#include <cmath>
#include <vector>

#include "forms/numeric.h"
#include "malvoret_fixture.h"
#include "tests/common/loop_stand_checks.h"

namespace malvoret_test {

namespace {

using course_test::chooseElement;
using course_test::chooseGain;
using course_test::lineDrawn;
using course_test::linesOf;
using course_test::printedAt;
using course_test::screenCleared;
using course_test::setSetting;
using course_test::settingDisplay;

float f(double v) { return static_cast<float>(v); }

const QColor kLoop(255, 0, 0);
const QColor kWire(255, 0, 255);  // the oscilloscope's inputs
const QColor kTrajectory(220, 220, 220);
const QColor kTrace(255, 255, 255);   // the time view's trace
const QColor kScaleBar(255, 255, 0);  // the 10 V bar and the zero line

class MalvoretStand : public Malvoret {
 protected:
  QString voltmeter(const malvoret::Sun1st& st) { return course_test::voltmeterReading(st); }
  void chooseKc(malvoret::Sun1st& st, int kc) { course_test::chooseInFrame(st, "UstKc", st.ListKc, kc, "VozvrKc"); }
  void tick(malvoret::Sun1st& st) { st.Timer1.fire(); }

  // The stand at work with Ku 2 at 5 V and SA closed (the sliding mode), in the time view or the
  // phase view, its setting and view changed and changed back.
  void expectWindowShowsTheStandWhole(bool timeView) {
    malvoret::Sun1st& st = openStand(1);
    chooseGain(st, 2);
    setSetting(st, 50);
    st.Sa[0]->click();
    if (timeView) click(st, "VK_Raz");
    click(st, "VibReg");
    course_test::expectWindowShowsEveryTick(program.window(), st.Timer1, course_test::loopStandChangedAndBack(st, 50));
  }
};

TEST_F(MalvoretStand, ArrivalGivesTheInitialStateAtTheDesignedPlaces) {
  malvoret::Sun1st& st = openStand(13);
  EXPECT_EQ(mod().NStrL, 20);
  course_test::expectLoopStandOnArrival(st);
  EXPECT_EQ(st.MasT, 36);
  EXPECT_EQ(st.relay.TipNE, 1);
  EXPECT_EQ(st.relay.Kc, 1);
  EXPECT_EQ(st.relay.VklSA, 0);
  EXPECT_EQ(st.relay.Zamk, 0);
  EXPECT_FALSE(st.FrKc->visible());
  EXPECT_EQ(st.Sa[0]->picture(), st.Sa[1]->picture());
  EXPECT_EQ(printedAt(st, 2059, 4182), forms::plainNumber(1));  // Кс
}

TEST_F(MalvoretStand, WiresRunAsDesigned) {
  malvoret::Sun1st& st = openStand(13);
  const std::vector<course_test::Wire> wires = {
      {"into the amplifier's setting input", 162, 3444, 404, 3444, kLoop, 3},
      {"amplifier to relay", 1232, 3460, 1812, 3460, kLoop, 3},
      {"relay to plant", 2622, 3460, 3202, 3460, kLoop, 3},
      {"main feedback along the bottom", 4812, 4874, 162, 4874, kLoop, 3},
      {"into the amplifier's main feedback input", 162, 3634, 372, 3634, kLoop, 3},
      {"from Кс to the left", 1899, 4562, 299, 4562, kLoop, 2},
      {"into the amplifier's derivative input", 299, 3812, 399, 3812, kLoop, 2},
      {"from Кс towards SA", 2549, 4562, 3019, 4562, kLoop, 2},
      {"from SA under the plant", 3362, 4562, 4002, 4562, kLoop, 2},
      {"up to the plant's derivative tap", 4002, 4562, 4002, 3882, kLoop, 2},
      {"oscilloscope's Y to dx/dt", 4708, 3107, 4628, 3107, kWire, 2},
      {"oscilloscope's X to x", 4818, 3377, 4638, 3377, kWire, 2},
      {"voltmeter to the relay's output", 2768, 3283, 2668, 3283, QColor(0, 170, 0), 2},
  };
  course_test::expectWiresDrawn(st, wires);
  // A ground under the feedback element too: a stem from its bottom edge.
  EXPECT_TRUE(lineDrawn(st, 2465, 4647, 2465, 4747, QColor(0, 0, 0)));
}

TEST_F(MalvoretStand, StaticCharacteristicsReadOnTheVoltmeterInSetupMode) {
  // From the initial state of each arrival (output 0, Ku 1): the characteristic left as it is
  // (type 0) or chosen, then the setting in tenths of a volt and the voltmeter after each move.
  struct Move {
    int tenths;
    const char* reading;
  };
  struct Case {
    int variant, type;
    const char* afterChoice;
    std::vector<Move> moves;
  };
  const Case cases[] = {
      {37, 0, "0.00", {{19, "0.00"}, {20, "16.50"}, {19, "16.50"}, {-19, "16.50"}, {-20, "-16.50"}}},
      {5, 4, "0.00", {{49, "0.00"}, {50, "14.00"}, {26, "14.00"}, {25, "0.00"}, {-50, "-14.00"}, {-25, "0.00"}}},
      // Chosen at setting 0: the two-position relays go to c at once.
      {1, 2, "12.00", {{-1, "-12.00"}, {0, "12.00"}, {-1, "-12.00"}}},
      {1, 1, "12.00", {{-9, "12.00"}, {-10, "-12.00"}}},
      // The dead zone: exactly b gives 0, beyond it c.
      {3, 3, "0.00", {{30, "0.00"}, {31, "13.00"}, {-30, "0.00"}, {-31, "-13.00"}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "variant " << k.variant << " type " << k.type);
    malvoret::Sun1st& st = openStand(k.variant);
    if (k.type) chooseElement(st, k.type);
    EXPECT_EQ(voltmeter(st), k.afterChoice);
    for (const Move& m : k.moves) {
      setSetting(st, m.tenths);
      EXPECT_EQ(voltmeter(st), m.reading) << "at " << m.tenths / 10.0 << " V";
      if (m.tenths == 0) {
        EXPECT_EQ(settingDisplay(st), "0.00");  // also for the negative zero of the sign switch
      }
    }
  }
}

TEST_F(MalvoretStand, ElementChoicePresetsOnlyWhatItsRuleSays) {
  malvoret::Sun1st& st = openStand(1);  // b 1, c 12
  setSetting(st, 50);
  setSetting(st, 5);
  ASSERT_EQ(voltmeter(st), "12.00");  // 0.5 V: characteristic 1 stays up
  chooseElement(st, 3);               // |Ku x| < b: the dead zone's 0 at once
  EXPECT_EQ(voltmeter(st), "0.00");
  EXPECT_EQ(printedAt(st, st.XTip - 6, st.YTip - 20), forms::plainNumber(3));
  chooseElement(st, 2);  // a setting other than 0: the output is kept until it is evaluated
  EXPECT_EQ(st.loop.Une, 0);
  setSetting(st, 50);
  EXPECT_EQ(voltmeter(st), "12.00");
  chooseElement(st, 4);  // never preset
  EXPECT_EQ(st.loop.Une, 12);
}

TEST_F(MalvoretStand, KcIsChosenInSetupModeOnlyAndSaSwitchesAnyTime) {
  malvoret::Sun1st& st = openStand(1);
  chooseKc(st, 7);
  EXPECT_EQ(st.relay.Kc, 7);
  EXPECT_FALSE(st.FrKc->visible());
  EXPECT_EQ(printedAt(st, 2059, 4182), forms::plainNumber(7));
  // SA closed in setup mode: the voltmeter shows what it shows with SA open.
  setSetting(st, 50);
  click(st, "Sa(0)");
  EXPECT_EQ(st.relay.VklSA, -1);
  EXPECT_EQ(st.relay.Zamk, 1);
  EXPECT_EQ(st.Sa[0]->picture(), st.Sa[2]->picture());
  setSetting(st, 49);
  EXPECT_EQ(st.relay.Xnel, f(4.9));
  click(st, "VibReg");
  click(st, "UstKc");  // at work the frame stays shut
  EXPECT_FALSE(st.FrKc->visible());
  // At work the relay's input takes the derivative through Кс while SA is closed ...
  tick(st);
  float y = st.loop.Vyh, v = st.loop.Proizv;
  tick(st);
  EXPECT_EQ(st.relay.Xnel, f(1 * (double(f(4.9)) - y - 1.0 * 7 * v * 10)));
  // ... and without it from the next tick after SA opens.
  click(st, "Sa(0)");
  EXPECT_EQ(st.relay.Zamk, 0);
  EXPECT_EQ(st.Sa[0]->picture(), st.Sa[1]->picture());
  y = st.loop.Vyh;
  tick(st);
  EXPECT_EQ(st.relay.Xnel, f(1 * (double(f(4.9)) - y)));
}

TEST_F(MalvoretStand, LoopRunsAsItsRecurrence) {
  // Variant 1 (b 1, c 12), Ku 2, Кс 1, setting 5 V with SA closed: the setting switched the relay
  // up in setup mode; work runs its first tick at once and the rest on the timer.
  malvoret::Sun1st& st = openStand(1);
  chooseGain(st, 2);
  setSetting(st, 50);
  click(st, "Sa(0)");
  ASSERT_EQ(st.loop.Une, 12);
  click(st, "VibReg");
  ASSERT_TRUE(st.Timer1.enabled());
  EXPECT_TRUE(st.Info2->visible());

  float u = 12, v = 0, y = 0, low = 1e9f, high = -1e9f;
  int switches = 0;
  for (int n = 1; n <= 3000; ++n) {
    if (n > 1) tick(st);
    const float x = f((5.0 - y - 1.0 * 1.0 * v * 10) * 2);
    const float before = u;
    if (u > 0) {
      if (x <= -1.0f) u = -12;
    } else if (x >= 1.0f) {
      u = 12;
    }
    switches += u != before;
    v = f(v + (double(0.8f) * u - v) / 2 * 0.005);
    y = f(double(v) + y);
    ASSERT_EQ(st.relay.Xnel, x) << "tick " << n;
    ASSERT_EQ(st.loop.Une, u) << "tick " << n;
    ASSERT_EQ(st.loop.Proizv, v) << "tick " << n;
    ASSERT_EQ(st.loop.Vyh, y) << "tick " << n;
    if (n >= 2000) {
      low = std::min(low, y);
      high = std::max(high, y);
    }
  }
  // Sliding: the relay chatters and the output stays close to the setting.
  EXPECT_GT(switches, 500);
  EXPECT_GT(low, 4.7f);
  EXPECT_LT(high, 5.1f);
  EXPECT_EQ(voltmeter(st), u > 0 ? "12.00" : "-12.00");
}

TEST_F(MalvoretStand, FirstTicksOfWork) {
  // Variant 1, characteristic 1, Ku 1, setting 5 V, SA open.
  malvoret::Sun1st& st = openStand(1);
  setSetting(st, 50);
  click(st, "VibReg");
  const double expected[][2] = {{0.024, 0.024}, {0.04794, 0.07194}, {0.0718201548, 0.14376016}};
  for (const auto& e : expected) {
    EXPECT_NEAR(st.loop.Proizv, e[0], 1e-8);
    EXPECT_NEAR(st.loop.Vyh, e[1], 2e-8);
    tick(st);
  }
}

TEST_F(MalvoretStand, SlidingModeOnThePhaseView) {
  // Variant 1, Ku 2, Кс 1, setting 5 V, SA closed: the point leaves the origin downwards (dx/dt
  // grows), meets the switching line 5 - x - 10 dx/dt = 0 and slides along it towards x = 5, where
  // it stays.
  malvoret::Sun1st& st = openStand(1);
  chooseGain(st, 2);
  setSetting(st, 50);
  click(st, "Sa(0)");
  click(st, "VibReg");
  for (int n = 2; n <= 600; ++n) tick(st);
  const auto trajectory = linesOf(st, kTrajectory);
  ASSERT_EQ(trajectory.size(), 600u);
  EXPECT_EQ(trajectory.front().x1, 3776);
  EXPECT_EQ(trajectory.front().y1, 905);
  for (size_t i = 1; i < trajectory.size(); ++i) {
    ASSERT_EQ(trajectory[i].x1, trajectory[i - 1].x2) << i;
    ASSERT_EQ(trajectory[i].y1, trajectory[i - 1].y2) << i;
  }
  // Once on the line, every point stays in a narrow band around it: |5 - x - 10 v| read off the
  // screen stays below 1.1 (the relay's band b / Ku, the lag's overshoot and a unit of the screen).
  int reached = -1;
  for (int n = 0; n < 600; ++n) {
    const double x = (3776 - trajectory[n].x2) / 15.0, v = (trajectory[n].y2 - 905) / 250.0;
    const double off = std::fabs(5 - x - 10 * v);
    if (reached < 0 && off < 0.6) reached = n;
    if (reached >= 0) {
      EXPECT_LT(off, 1.1) << "tick " << n + 1;
    }
  }
  EXPECT_GE(reached, 0);
  EXPECT_LT(reached, 50);
  EXPECT_NEAR(st.loop.Vyh, 5, 0.25);
}

TEST_F(MalvoretStand, ScaleButtonCyclesEachViewsScales) {
  malvoret::Sun1st& st = openStand(1);
  auto bar = [&st] { return linesOf(st, kScaleBar).back(); };
  const std::pair<int, int> phase[] = {{30, 500}, {45, 750}, {60, 1000}, {75, 1250}, {15, 250}};
  for (const auto& expected : phase) {
    click(st, "lupa");
    EXPECT_EQ(std::pair(int(st.MasX), int(st.MasY)), expected);
    EXPECT_EQ(bar().x2 - bar().x1, 10 * st.MasX);
    EXPECT_EQ(bar().y1, bar().y2);
  }
  click(st, "lupa");  // (30, 500), kept through the time view and back
  click(st, "VK_Raz");
  EXPECT_EQ(st.MasT, 36);
  EXPECT_EQ(bar().y2 - bar().y1, 360);
  for (const int expected : {72, 108, 36, 72}) {
    click(st, "lupa");
    EXPECT_EQ(st.MasT, expected);
    EXPECT_EQ(bar().y2 - bar().y1, 10 * expected);
    EXPECT_TRUE(screenCleared(st));
  }
  click(st, "VK_Raz");
  EXPECT_EQ(std::pair(int(st.MasX), int(st.MasY)), std::pair(30, 500));
  click(st, "VK_Raz");
  EXPECT_EQ(st.MasT, 72);
}

// The time view draws the trace at its own scale MasT, whatever the phase view's MasY: 5 V is
// 5 MasT units up at each of its scales, and 9 V at 108 is held at 900 / 108 rounded, 8 V (at
// MasY it would be 900 / 250, 4 V). Where the layout holds the trace, for every scale and on the
// screen's edges: tests/layout2/sweep_test.cpp.
TEST_F(MalvoretStand, TimeViewDrawsTheTraceAtItsOwnScale) {
  malvoret::Sun1st& st = openStand(1);
  click(st, "VK_Raz");
  ASSERT_EQ(st.YNul, 1086);
  ASSERT_EQ(st.MasY, 250);
  struct Case {
    int scale;     // MasT
    float output;  // Vyh
    double drawn;  // volts
  };
  const Case cases[] = {{36, 5, 5}, {72, 5, 5}, {108, 5, 5}, {108, 9, 8}};
  st.XLuch = 3500;  // mid-screen
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.output << " V at " << k.scale);
    while (st.MasT != k.scale) click(st, "lupa");
    st.PredVyh = 0;
    st.loop.Vyh = k.output;
    st.Vivod();
    EXPECT_TRUE(lineDrawn(st, 3500, 1086, 3500, 1086 - k.scale * k.drawn, kTrace));
    EXPECT_EQ(st.PredVyh, f(k.drawn));
  }
}

TEST_F(MalvoretStand, SweepGeometryIsReadyOnArrival) {
  // Work and the waiting sweep's start button right after arrival run from the phase view's
  // origin, never from a geometry of 0.
  malvoret::Sun1st& st = openStand(1);
  setSetting(st, 50);
  click(st, "Regim");
  click(st, "KH_P");
  EXPECT_TRUE(st.Timer1.enabled());
  EXPECT_EQ(st.XLuch, 3776);
  tick(st);
  const auto first = linesOf(st, kTrajectory).front();
  EXPECT_EQ(first.x1, 3776);
  EXPECT_EQ(first.y1, 905);
  click(st, "Pict3");
  malvoret::Sun1st& again = openStand(1);
  click(again, "VibReg");
  EXPECT_EQ(linesOf(again, kTrajectory).front().x1, 3776);
}

// The sweep switch's model reset evaluates the relay's kept output again without the local
// feedback (what else the switch rewires and resets is the layout's: tests/layout2).
TEST_F(MalvoretStand, SweepSwitchEvaluatesTheKeptOutputWithoutTheFeedback) {
  malvoret::Sun1st& st = openStand(1);
  setSetting(st, 50);
  click(st, "Sa(0)");
  chooseGain(st, 2);
  click(st, "VibReg");
  for (int n = 0; n < 200 && st.loop.Une > 0; ++n) tick(st);
  ASSERT_EQ(st.loop.Une, -12);
  click(st, "VK_Raz");
  EXPECT_EQ(st.RabRezh, 0);
  EXPECT_EQ(st.loop.Vyh, 0);
  // The kept -12 evaluated again without the feedback: x = 10 switches it up.
  EXPECT_EQ(st.loop.Une, 12);
  EXPECT_EQ(voltmeter(st), "12.00");
}

TEST_F(MalvoretStand, ArrowsStopTheTimerAndTheNextArrivalResets) {
  malvoret::Sun1st& st = openStand(1);
  chooseKc(st, 5);
  click(st, "Sa(0)");
  click(st, "VK_Raz");
  click(st, "lupa");
  click(st, "VibReg");
  ASSERT_TRUE(st.Timer1.enabled());
  click(st, "Pict1");
  EXPECT_FALSE(st.Timer1.enabled());
  EXPECT_EQ(mod().NStrL, 21);
  click(program.sunl1(), "Pict2");  // the keypad; forward again resets the stand
  click(program.sun1v(), "Pict1");
  EXPECT_EQ(top(), &st);
  EXPECT_EQ(st.relay.Kc, 1);
  EXPECT_EQ(st.relay.Zamk, 0);
  EXPECT_EQ(st.Sa[0]->picture(), st.Sa[1]->picture());
  EXPECT_EQ(st.MasT, 36);
  EXPECT_EQ(st.Razv, 0);
  EXPECT_EQ(st.RabRezh, 0);
}

// Lab page 4 before any variant: the Кс frame, SA and the element frame still act, and the relay
// gives 0 whatever the setting (here evaluated by the sweep switch's model reset). That the page
// keeps the model still is the layout's: tests/layout2.
TEST_F(MalvoretStand, DescriptionViewWithoutAVariantGivesNoOutput) {
  malvoret::Sun1st& st = openDescription();
  ASSERT_EQ(mod().NStrL, 4);
  EXPECT_EQ(mod().Zona, 0);
  setSetting(st, 50);
  chooseKc(st, 3);
  EXPECT_EQ(st.relay.Kc, 3);
  click(st, "Sa(0)");
  EXPECT_EQ(st.relay.Zamk, 1);
  chooseElement(st, 2);
  EXPECT_EQ(st.relay.TipNE, 2);
  click(st, "VK_Raz");
  EXPECT_EQ(st.Razv, -1);
  EXPECT_EQ(voltmeter(st), "0.00");
}

// The stand at work in either view, its setting and view changed and changed back: after every
// tick the window shows what a repaint of the whole window gives.
TEST_F(MalvoretStand, WindowShowsTheStandWholeInTheTimeView) { expectWindowShowsTheStandWhole(true); }
TEST_F(MalvoretStand, WindowShowsTheStandWholeInThePhaseView) { expectWindowShowsTheStandWhole(false); }

}  // namespace

}  // namespace malvoret_test
