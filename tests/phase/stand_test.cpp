// The phase-plane stand driven through its controls: its panel and wiring on arrival, the element
// table on the voltmeter, the loop's run against its recurrence, its scales, and what its element
// does on going back to setup and in description view. What the layout's loop stand does for every
// program (setting, frames, modes, the oscilloscope's views and sweeps) is tested in tests/layout2.
#include <vector>

#include "derivon_fixture.h"
#include "forms/numeric.h"
#include "tests/common/loop_stand_checks.h"

namespace derivon_test {

namespace {

using course_test::chooseElement;
using course_test::chooseGain;
using course_test::linesOf;
using course_test::setSetting;
using course_test::settingDisplay;
using forms::DrawOp;

float f(double v) { return static_cast<float>(v); }

const QColor kScaleBar(255, 255, 0);  // the 10 V bar

class DerivonStand : public Derivon {
 protected:
  QString voltmeter(const derivon::Sun1st& st) { return course_test::voltmeterReading(st); }
  void tick(derivon::Sun1st& st) { st.Timer1.fire(); }

  // The stand at work with the relay with hysteresis at 5 V, in the time view or the phase view, its
  // setting and view changed and changed back.
  void expectWindowShowsTheStandWhole(bool timeView) {
    derivon::Sun1st& st = openStand("07");
    chooseElement(st, 2);
    setSetting(st, 50);
    if (timeView) click(st, "VK_Raz");
    click(st, "VibReg");
    course_test::expectWindowShowsEveryTick(program.window(), st.Timer1, course_test::loopStandChangedAndBack(st, 50));
  }
};

TEST_F(DerivonStand, ArrivalGivesTheInitialStateAtTheDesignedPlaces) {
  derivon::Sun1st& st = openStand("13");
  ASSERT_EQ(top(), &st);
  EXPECT_EQ(mod().NStrL, 20);
  course_test::expectLoopStandOnArrival(st);
  EXPECT_EQ(st.element.TipNE, 1);
  EXPECT_EQ(st.Regim->picture(), st.Regosv->picture());
  EXPECT_EQ(st.XInd, 300);
  EXPECT_EQ(st.YInd, 798);
  EXPECT_EQ(st.ShX, 130.3125f);
  EXPECT_EQ(st.ShY, 181.25f);
}

TEST_F(DerivonStand, LoopWiresEndAtTheDevicesTerminals) {
  derivon::Sun1st& st = openStand("13");
  const QColor loop(255, 0, 0), oscilloscopeWire(255, 0, 255), voltmeterLead(0, 170, 0);
  const std::vector<course_test::Wire> wires = {
      {"into the amplifier's upper input", 162, 3460, 404, 3460, loop, 3},
      {"amplifier to element", 1232, 3460, 1812, 3460, loop, 3},
      {"element to plant", 2622, 3460, 3202, 3460, loop, 3},
      {"feedback into the lower input", 162, 3674, 412, 3674, loop, 3},
      {"Y to dx/dt", 4708, 3107, 4628, 3107, oscilloscopeWire, 2},
      {"X to x", 4818, 3377, 4638, 3377, oscilloscopeWire, 2},
      {"voltmeter to the element's output", 2768, 3283, 2668, 3283, voltmeterLead, 2},
  };
  course_test::expectWiresDrawn(st, wires);
  for (const DrawOp& op : linesOf(st, loop)) EXPECT_EQ(op.width, 3);
}

TEST_F(DerivonStand, ElementTableOnTheVoltmeterInSetupMode) {
  // Variant 13 (b 3, c 13.5) with Ku 2: each element from its choice at setting 0, then the
  // setting in tenths of a volt and the voltmeter's reading after each move.
  struct Move {
    int tenths;
    const char* reading;
  };
  struct Case {
    int type;
    const char* afterChoice;
    std::vector<Move> moves;
  };
  const Case cases[] = {
      {1, "0.00", {{10, "9.00"}, {-10, "-9.00"}, {20, "13.50"}}},
      {4, "0.00", {{15, "0.00"}, {16, "13.50"}, {-15, "0.00"}, {-16, "-13.50"}}},
      {5, "0.00", {{14, "0.00"}, {15, "13.50"}, {8, "13.50"}, {7, "0.00"}, {-15, "-13.50"}, {-7, "0.00"}}},
      {2, "13.50", {{-14, "13.50"}, {-15, "-13.50"}, {0, "-13.50"}, {14, "-13.50"}, {15, "13.50"}}},
      {3, "13.50", {{-1, "-13.50"}, {0, "13.50"}}},
      {6, "0.00", {{15, "0.00"}, {20, "3.00"}, {-25, "-6.00"}}},
      {7, "0.00", {{20, "2.00"}, {100, "13.50"}}},
      {8, "0.00", {{30, "3.00"}, {10, "3.00"}, {0, "3.00"}, {-10, "1.00"}, {-30, "-3.00"}, {0, "-3.00"}}},
  };
  derivon::Sun1st& st = openStand("13");
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "type " << k.type);
    // A fresh arrival (back to the keypad and forward again) resets the stand.
    click(st, "Pict2");
    click(program.sun1v(), "Pict1");
    ASSERT_EQ(top(), &st);
    chooseGain(st, 2);
    chooseElement(st, k.type);
    EXPECT_EQ(voltmeter(st), k.afterChoice);
    for (const Move& m : k.moves) {
      setSetting(st, m.tenths);
      EXPECT_EQ(voltmeter(st), m.reading) << "at " << m.tenths / 10.0 << " V";
    }
  }
}

TEST_F(DerivonStand, LoopRunsAsItsRecurrence) {
  // Variant 01 (b 1, c 12), the relay with hysteresis chosen at setting 0 (preset +12),
  // setting 5 V, then work: the first tick runs at once, the rest on the timer.
  derivon::Sun1st& st = openStand("01");
  chooseElement(st, 2);
  EXPECT_EQ(st.loop.Une, 12);
  setSetting(st, 50);
  click(st, "VibReg");
  ASSERT_TRUE(st.Timer1.enabled());
  EXPECT_TRUE(st.Info2->visible());
  EXPECT_EQ(st.loop.Proizv, f(0.024));
  EXPECT_EQ(st.loop.Vyh, f(0.024));

  float u = 12, v = 0, y = 0;
  std::vector<int> switches;
  for (int n = 1; n <= 100; ++n) {
    if (n > 1) tick(st);
    const float e = f((5.0 - y) * 1.0);
    const float before = u;
    if (u > 0) {
      if (e <= -1.0f) u = -12;
    } else if (e >= 1.0f) {
      u = 12;
    }
    if (u != before) switches.push_back(n);
    v = f(v + (double(0.8f) * u - v) / 2 * 0.005);
    y = f(double(v) + y);
    ASSERT_EQ(st.loop.Une, u) << "tick " << n;
    ASSERT_EQ(st.loop.Proizv, v) << "tick " << n;
    ASSERT_EQ(st.loop.Vyh, y) << "tick " << n;
  }
  EXPECT_EQ(switches, (std::vector<int>{24, 72}));
  EXPECT_NEAR(st.loop.Vyh, -3.2416, 1e-4);
  EXPECT_EQ(voltmeter(st), "12.00");
}

TEST_F(DerivonStand, ScaleButtonCyclesEachViewsScales) {
  derivon::Sun1st& st = openStand("01");
  auto bar = [&st] { return linesOf(st, kScaleBar).back(); };
  std::vector<std::pair<int, int>> phase;
  for (int i = 0; i < 3; ++i) {
    click(st, "lupa");
    phase.push_back({st.MasX, st.MasY});
    EXPECT_EQ(bar().x2 - bar().x1, 10 * st.MasX);
  }
  EXPECT_EQ(phase, (std::vector<std::pair<int, int>>{{30, 500}, {45, 750}, {15, 250}}));
  click(st, "lupa");  // 30, 500; to the time view and back keeps MasX and resets MasY
  click(st, "VK_Raz");
  EXPECT_EQ(st.MasY, 36);
  EXPECT_EQ(bar().y2 - bar().y1, 360);
  std::vector<int> time;
  for (int i = 0; i < 3; ++i) {
    click(st, "lupa");
    time.push_back(st.MasY);
  }
  EXPECT_EQ(time, (std::vector<int>{72, 108, 36}));
  click(st, "VK_Raz");
  EXPECT_EQ(st.MasX, 30);
  EXPECT_EQ(st.MasY, 250);
  click(st, "lupa");
  EXPECT_EQ(std::pair(int(st.MasX), int(st.MasY)), std::pair(45, 500));
  click(st, "lupa");
  EXPECT_EQ(std::pair(int(st.MasX), int(st.MasY)), std::pair(15, 250));
}

// Back to setup evaluates the relay's kept output again for the plant at rest (what else it
// stops and resets is the layout's: tests/layout2).
TEST_F(DerivonStand, BackToSetupEvaluatesTheKeptOutputForThePlantAtRest) {
  derivon::Sun1st& st = openStand("01");
  chooseElement(st, 2);
  setSetting(st, 50);
  click(st, "VibReg");
  for (int n = 2; n <= 30; ++n) tick(st);
  ASSERT_EQ(st.loop.Une, -12);  // switched down on tick 24
  click(st, "VibReg");
  EXPECT_EQ(st.loop.Vyh, 0);
  // From the kept -12 with y = 0: e = 5 >= b switches the relay up again.
  EXPECT_EQ(st.loop.Une, 12);
  EXPECT_EQ(voltmeter(st), "12.00");
}

TEST_F(DerivonStand, ArrowsStopTheTimerAndTheNextArrivalResets) {
  derivon::Sun1st& st = openStand("01");
  chooseGain(st, 4);
  setSetting(st, 30);
  click(st, "VK_Raz");
  click(st, "lupa");  // time view at 72 units a volt when the stand is left
  click(st, "VibReg");
  ASSERT_TRUE(st.Timer1.enabled());
  click(st, "Pict1");
  EXPECT_FALSE(st.Timer1.enabled());
  EXPECT_EQ(top(), &program.sunl1());
  EXPECT_EQ(mod().NStrL, 21);
  click(program.sunl1(), "Pict2");  // to the keypad; forward again resets the stand
  click(program.sun1v(), "Pict1");
  EXPECT_EQ(top(), &st);
  EXPECT_EQ(st.RabRezh, 0);
  EXPECT_EQ(st.loop.Ku, 1);
  EXPECT_EQ(st.loop.Zad, 0);
  EXPECT_EQ(st.loop.Vyh, 0);
  EXPECT_EQ(st.Slider1->value(), 0);
  EXPECT_EQ(settingDisplay(st), "0.00");
  // The screen shows the phase view's 10 V bar at the first scale, not the time view's.
  EXPECT_EQ(st.Razv, 0);
  const DrawOp bar = linesOf(st, kScaleBar).back();
  EXPECT_EQ(bar.y1, bar.y2);
  EXPECT_EQ(bar.x2 - bar.x1, 150);
}

// Lab page 4 before any variant: the saturation's output stays 0 through the sweep switch's model
// reset and the element frame's preset (that the page keeps the model still is the layout's:
// tests/layout2).
TEST_F(DerivonStand, DescriptionViewWithoutAVariantGivesNoOutput) {
  derivon::Sun1st& st = openDescription();
  ASSERT_EQ(mod().NStrL, 4);
  setSetting(st, 50);
  EXPECT_EQ(settingDisplay(st), "5.00");
  click(st, "VK_Raz");
  EXPECT_EQ(st.loop.Une, 0);
  EXPECT_EQ(voltmeter(st), "0.00");
  chooseElement(st, 1);
  EXPECT_EQ(voltmeter(st), "0.00");
}

// The stand at work in either view, its setting and view changed and changed back: after every
// tick the window shows what a repaint of the whole window gives.
TEST_F(DerivonStand, WindowShowsTheStandWholeInTheTimeView) { expectWindowShowsTheStandWhole(true); }
TEST_F(DerivonStand, WindowShowsTheStandWholeInThePhaseView) { expectWindowShowsTheStandWhole(false); }

}  // namespace

}  // namespace derivon_test
