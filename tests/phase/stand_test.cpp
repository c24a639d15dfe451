// The phase-plane stand driven through its controls: the panel, the element table on the
// voltmeter, the loop's run against its recurrence, and the oscilloscope's views and sweeps.
#include <cmath>
#include <optional>
#include <vector>

#include "derivon_fixture.h"
#include "forms/numeric.h"
#include "tests/common/loop_stand_checks.h"

namespace derivon_test {

namespace {

using course_test::chooseElement;
using course_test::chooseGain;
using course_test::linesOf;
using course_test::printedAt;
using course_test::setSetting;
using course_test::settingDisplay;
using forms::DrawOp;

float f(double v) { return static_cast<float>(v); }

const QColor kTrajectory(220, 220, 220);
const QColor kTrace(255, 255, 255);   // the time view's trace
const QColor kPaper(255, 255, 255);   // the bench under a wire taken away
const QColor kScaleBar(255, 255, 0);  // the 10 V bar and the zero line

class DerivonStand : public Derivon {
 protected:
  QString voltmeter(const derivon::Sun1st& st) { return course_test::voltmeterReading(st); }
  void tick(derivon::Sun1st& st) { st.Timer1.fire(); }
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
  // The loop (width 3), the oscilloscope's inputs in the phase view and the voltmeter's lead.
  EXPECT_TRUE(course_test::lineDrawn(st, 162, 3460, 404, 3460, loop));    // into the amplifier's upper input
  EXPECT_TRUE(course_test::lineDrawn(st, 1232, 3460, 1812, 3460, loop));  // amplifier to element
  EXPECT_TRUE(course_test::lineDrawn(st, 2622, 3460, 3202, 3460, loop));  // element to plant
  EXPECT_TRUE(course_test::lineDrawn(st, 162, 3674, 412, 3674, loop));    // feedback into the lower input
  EXPECT_TRUE(course_test::lineDrawn(st, 4708, 3107, 4628, 3107, oscilloscopeWire));  // Y to dx/dt
  EXPECT_TRUE(course_test::lineDrawn(st, 4818, 3377, 4638, 3377, oscilloscopeWire));  // X to x
  EXPECT_TRUE(course_test::lineDrawn(st, 2768, 3283, 2668, 3283, voltmeterLead));  // voltmeter to the element's output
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

TEST_F(DerivonStand, SettingDisplayFollowsSliderAndSign) {
  derivon::Sun1st& st = openStand("01");
  setSetting(st, 50);
  EXPECT_EQ(st.loop.Zad, 5);
  EXPECT_EQ(settingDisplay(st), "5.00");
  click(st, "KN");
  EXPECT_EQ(st.KN->picture(), st.KN_mi->picture());
  EXPECT_EQ(st.loop.Zad, -5);
  EXPECT_EQ(settingDisplay(st), "-5.00");
  EXPECT_EQ(voltmeter(st), "-12.00");  // saturation of variant 01 re-evaluated at once
  // The left and right keys set it; another key that moved the slider does not.
  st.Slider1->pressKey(37);
  EXPECT_EQ(st.loop.Zad, f(-4.9));
  EXPECT_EQ(settingDisplay(st), "-4.90");
  st.Slider1->setValue(30);
  st.Slider1_KeyUp(38, 0);
  EXPECT_EQ(st.loop.Zad, f(-4.9));
}

TEST_F(DerivonStand, FramesOpenOnlyInSetupModeAndTakeTheChoice) {
  derivon::Sun1st& st = openStand("13");
  click(st, "UstKU");
  EXPECT_TRUE(st.FrUS->visible() && st.ListKU->visible() && st.VozvrKU->visible());
  st.ListKU->setListIndex(6);
  click(st, "VibReg");  // work: the open frame stays and still takes the choice
  EXPECT_TRUE(st.FrUS->visible());
  click(st, "VozvrKU");
  EXPECT_EQ(st.loop.Ku, 7);
  EXPECT_FALSE(st.FrUS->visible());
  EXPECT_EQ(printedAt(st, st.XKu - 6, st.YKu - 20), forms::plainNumber(7));
  click(st, "UstKU");
  EXPECT_FALSE(st.FrUS->visible());
  click(st, "UstNE");
  EXPECT_FALSE(st.FrNE->visible());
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

TEST_F(DerivonStand, PhaseTrajectoryStartsAtTheOriginAndIsOneChain) {
  derivon::Sun1st& st = openStand("01");
  chooseElement(st, 2);
  setSetting(st, 50);
  click(st, "VibReg");
  // First segment from the screen's origin to (floor(3776 - 15 y), floor(250 v + 905)).
  const auto segments = linesOf(st, kTrajectory);
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(segments[0].x1, 3776);
  EXPECT_EQ(segments[0].y1, 905);
  EXPECT_EQ(segments[0].x2, std::floor(3776 - 15 * double(f(0.024))));
  EXPECT_EQ(segments[0].y2, std::floor(250 * double(f(0.024)) + 905));
  EXPECT_EQ(segments[0].width, 2);
  EXPECT_TRUE(course_test::lineDrawn(st, segments[0].x2, segments[0].y2, segments[0].x2, segments[0].y2, kTrace));
  for (int n = 0; n < 199; ++n) tick(st);
  const auto all = linesOf(st, kTrajectory);
  ASSERT_EQ(all.size(), 200u);
  for (size_t i = 1; i < all.size(); ++i) {
    ASSERT_EQ(all[i].x1, all[i - 1].x2) << i;
    ASSERT_EQ(all[i].y1, all[i - 1].y2) << i;
  }
  EXPECT_EQ(all.back().x2, st.TochX);
  EXPECT_EQ(st.TochX, std::floor(3776 - 15 * double(st.loop.Vyh)));
}

TEST_F(DerivonStand, PhasePointsBeyondTheScreenLieOnItsEdge) {
  derivon::Sun1st& st = openStand("01");
  course_test::expectPhasePoints(st, course_test::kPhasePointsAtFirstScale);
}

TEST_F(DerivonStand, TimeViewPlotsFromTheLeftWithZeroLineAndMarks) {
  derivon::Sun1st& st = openStand("01");
  chooseElement(st, 2);
  setSetting(st, 50);
  click(st, "VK_Raz");
  EXPECT_EQ(st.Razv, -1);
  EXPECT_EQ(st.MasY, 36);
  EXPECT_EQ(st.VK_Raz->picture(), st.KN_pl->picture());
  EXPECT_EQ(st.XNach, 2740);
  EXPECT_EQ(st.YNul, 1086);
  course_test::expectTimeViewStartsWithZeroLineTraceAndMarks(st, f(0.024));
}

TEST_F(DerivonStand, TimeViewClampsTheTraceAtItsScale) {
  derivon::Sun1st& st = openStand("01");
  click(st, "VK_Raz");
  click(st, "lupa");
  ASSERT_EQ(st.MasY, 72);
  struct Case {
    float output;  // Vyh
    double drawn;  // volts
  };
  // 900 / 72 = 12.5 and -540 / 72 = -7.5 round to the even 12 and -8. The strokes to 12.5 V and
  // -7.5 V, 900 units above and 540 below the zero line, end within the frame's top and bottom
  // pixel rows, and the one to -8 V, 576 units below it, 32 units under the screen: they are held
  // on the first and the last pixel rows inside the frame, 18 and 146.
  const Case cases[] = {{5, 5}, {12.5f, 12.5f}, {13, 12}, {-7.5f, -7.5f}, {-10, -8}, {30, 12}};
  st.XLuch = 3500;  // mid-screen
  for (const Case& k : cases) {
    st.PredVyh = 0;
    st.loop.Vyh = k.output;
    st.Vivod();
    const double end = k.drawn == 12.5   ? st.fromPixelY(18)
                       : k.drawn <= -7.5 ? st.fromPixelY(course_test::kLastRowInside)
                                         : 1086 - 72 * k.drawn;
    EXPECT_TRUE(course_test::lineDrawn(st, 3500, 1086, 3500, end, kTrace)) << k.output;
    EXPECT_EQ(st.PredVyh, f(k.drawn)) << k.output;
  }
}

TEST_F(DerivonStand, ContinuousSweepWrapsEvery415Ticks) {
  derivon::Sun1st& st = openStand("01");
  click(st, "VK_Raz");
  click(st, "VibReg");  // tick 1 at 2745
  for (int n = 2; n <= 414; ++n) tick(st);
  EXPECT_EQ(st.XLuch, 2740 + 5 * 414);
  st.clearRecording();
  tick(st);  // 4815 >= 4813: the screen is cleared and this tick plots at the start
  EXPECT_EQ(st.XLuch, 2740);
  EXPECT_TRUE(course_test::screenCleared(st));
  EXPECT_TRUE(st.Timer1.enabled());
  tick(st);
  EXPECT_EQ(st.XLuch, 2745);
}

TEST_F(DerivonStand, WaitingSweepStopsAtTheEndUntilTheStartButton) {
  derivon::Sun1st& st = openStand("01");
  chooseElement(st, 2);
  setSetting(st, 50);
  click(st, "Regim");
  EXPECT_EQ(st.Nepr, 0);
  EXPECT_EQ(st.Regim->picture(), st.Regosu->picture());
  click(st, "VK_Raz");
  click(st, "VibReg");
  for (int n = 2; n <= 414; ++n) tick(st);
  EXPECT_TRUE(st.Timer1.enabled());
  tick(st);  // beyond the end: this tick still plots, then no more
  EXPECT_EQ(st.XLuch, 4815);
  EXPECT_FALSE(st.Timer1.enabled());
  const float frozen = st.loop.Vyh;
  tick(st);
  EXPECT_EQ(st.loop.Vyh, frozen);

  click(st, "KH_P");
  EXPECT_EQ(st.KH_P->picture(), st.KH_PU->picture());
  EXPECT_TRUE(st.Timer2.enabled());
  EXPECT_EQ(st.XLuch, 2740);
  EXPECT_TRUE(st.Timer1.enabled());
  tick(st);  // the model goes on from where it stopped
  EXPECT_EQ(st.XLuch, 2745);
  EXPECT_NE(st.loop.Vyh, 0);
  EXPECT_NE(st.loop.Vyh, frozen);
  st.Timer2.fire();
  EXPECT_EQ(st.KH_P->picture(), st.KH_PV->picture());
  EXPECT_FALSE(st.Timer2.enabled());
}

TEST_F(DerivonStand, StartButtonRunsSetupModeAndWorkStartsItsSweepAnew) {
  derivon::Sun1st& st = openStand("01");
  chooseElement(st, 2);
  setSetting(st, 50);
  click(st, "VK_Raz");
  click(st, "KH_P");  // setup mode: the model runs, the label still says so
  EXPECT_TRUE(st.Timer1.enabled());
  EXPECT_TRUE(st.Info->visible());
  for (int n = 0; n < 40; ++n) tick(st);
  EXPECT_EQ(st.XLuch, 2740 + 5 * 40);
  EXPECT_NE(st.loop.Vyh, 0);
  // Work restarts the sweep and plots its first tick at the start; the model goes on.
  const float before = st.loop.Vyh;
  click(st, "VibReg");
  EXPECT_EQ(st.XLuch, 2745);
  EXPECT_NE(st.loop.Vyh, before);
  EXPECT_NE(st.loop.Vyh, f(0.024));
  EXPECT_TRUE(st.Info2->visible());
}

TEST_F(DerivonStand, ModeButtonSwapsTheLamps) {
  derivon::Sun1st& st = openStand("01");
  auto lampColours = [&st] {
    QColor upper, lower;
    for (const DrawOp& op : st.recording()) {
      if (op.kind != DrawOp::FilledBox || op.x1 != st.XSvet) continue;
      if (op.y1 == st.YSvet) upper = op.color;
      if (op.y1 == st.YSvet + 131) lower = op.color;
    }
    return std::pair{upper, lower};
  };
  const QColor on(255, 0, 0), off(180, 180, 180);
  EXPECT_EQ(lampColours(), std::pair(on, off));
  // On the screen: each lamp shows its colour alone, as wide as on arrival (the swap leaves no
  // column of the colour it had).
  auto lampColumns = [&st](double top, const QColor& colour) {
    const QImage screen = st.render();
    const int row = int(std::floor(st.toPixelY(top + 8)));
    int n = 0;
    for (int x = int(st.toPixelX(st.XSvet)) - 4; x <= int(st.toPixelX(st.XSvet + 30)) + 4; ++x)
      n += QColor(screen.pixel(x, row)) == colour;
    return n;
  };
  const int width = lampColumns(st.YSvet, on);
  EXPECT_GE(width, 4);
  EXPECT_EQ(lampColumns(st.YSvet + 131, off), width);
  click(st, "Regim");
  EXPECT_EQ(lampColours(), std::pair(off, on));
  for (int pass = 0; pass < 2; ++pass) {
    const double lit = pass == 0 ? st.YSvet + 131 : st.YSvet, dark = pass == 0 ? st.YSvet : st.YSvet + 131;
    EXPECT_EQ(lampColumns(lit, on), width);
    EXPECT_EQ(lampColumns(lit, off), 0);
    EXPECT_EQ(lampColumns(dark, off), width);
    EXPECT_EQ(lampColumns(dark, on), 0);
    click(st, "Regim");
  }
  EXPECT_EQ(lampColours(), std::pair(off, on));
  click(st, "Regim");
  EXPECT_EQ(lampColours(), std::pair(on, off));
  EXPECT_EQ(st.Nepr, 1);
}

// The strokes on the screen's edges (the time view's sweep start after a wrap, its trace held at
// the top or the bottom of its scale, the phase view's trajectory held on any edge) stay off the
// bezel round the screen, which no clearing of the screen wipes.
TEST_F(DerivonStand, StrokesOnTheScreensEdgesLeaveTheBezelAsItWas) {
  derivon::Sun1st& st = openStand("01");
  // The ring of pixels just outside the screen's frame.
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

  click(st, "VK_Raz");  // the time view
  click(st, "VibReg");
  for (int n = 2; n <= 420; ++n) {               // past the wrap at tick 415, which plots at the start
    st.loop.Vyh = n % 200 < 100 ? 1e3f : -1e3f;  // held at the top, then at the bottom
    tick(st);
  }
  EXPECT_EQ(bezel(), untouched) << "time view";

  click(st, "VK_Raz");  // the phase view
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

TEST_F(DerivonStand, SweepSwitchReturnsToSetupWithTheModelReset) {
  derivon::Sun1st& st = openStand("01");
  chooseElement(st, 2);
  setSetting(st, 50);
  click(st, "VibReg");
  for (int n = 0; n < 30; ++n) tick(st);
  ASSERT_NE(st.loop.Vyh, 0);
  click(st, "VK_Raz");
  EXPECT_EQ(st.RabRezh, 0);
  EXPECT_FALSE(st.Timer1.enabled());
  EXPECT_TRUE(st.Info->visible());
  EXPECT_EQ(st.loop.Vyh, 0);
  EXPECT_EQ(st.loop.Proizv, 0);
  EXPECT_EQ(st.PredVyh, 0);
  // The inputs rewired: Y's own wire erased, Y joined to X's wire, X left with a stub.
  const double yx = 2758, xx = 2868, t = 1957;
  EXPECT_TRUE(course_test::lineDrawn(st, yx + 1950, t + 1150, yx + 1870, t + 1150, kPaper));
  EXPECT_TRUE(course_test::lineDrawn(st, xx, t, xx, t + 40, QColor(0, 255, 0)));
  EXPECT_TRUE(course_test::lineDrawn(st, yx, t + 360, yx + 110, t + 360, QColor(255, 0, 255)));
  click(st, "VK_Raz");
  EXPECT_TRUE(course_test::lineDrawn(st, yx, t + 360, yx + 110, t + 360, kPaper));
  EXPECT_TRUE(course_test::lineDrawn(st, xx, t, xx, t + 360, QColor(255, 0, 255)));
}

TEST_F(DerivonStand, BackToSetupResetsThePlantAndEvaluatesTheKeptOutput) {
  derivon::Sun1st& st = openStand("01");
  chooseElement(st, 2);
  setSetting(st, 50);
  click(st, "VibReg");
  for (int n = 2; n <= 30; ++n) tick(st);
  ASSERT_EQ(st.loop.Une, -12);  // switched down on tick 24
  st.clearRecording();
  click(st, "VibReg");
  EXPECT_FALSE(st.Timer1.enabled());
  EXPECT_TRUE(st.Info->visible());
  EXPECT_FALSE(st.Info2->visible());
  EXPECT_EQ(st.loop.Vyh, 0);
  EXPECT_EQ(st.loop.Proizv, 0);
  EXPECT_EQ(st.PredVyh, 0);
  // From the kept -12 with y = 0: e = 5 >= b switches the relay up again.
  EXPECT_EQ(st.loop.Une, 12);
  EXPECT_EQ(voltmeter(st), "12.00");
  EXPECT_TRUE(course_test::screenCleared(st));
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

TEST_F(DerivonStand, DescriptionViewKeepsTheModelStill) {
  derivon::Sun1st& st = openDescription();
  ASSERT_EQ(mod().NStrL, 4);
  ASSERT_EQ(top(), &st);
  click(st, "VibReg");
  EXPECT_EQ(st.RabRezh, 0);
  click(st, "KH_P");
  EXPECT_FALSE(st.Timer1.enabled());
  EXPECT_EQ(st.KH_P->picture(), st.KH_PV->picture());
  auto voltmeterPrints = [&st] {
    int n = 0;
    for (const DrawOp& op : st.recording()) n += op.kind == DrawOp::Print && op.x1 == st.XVolt + 100;
    return n;
  };
  const int before = voltmeterPrints();
  setSetting(st, 50);
  EXPECT_EQ(settingDisplay(st), "5.00");
  EXPECT_EQ(voltmeterPrints(), before);  // the setting alone does not evaluate the element here
  st.Obekt();
  EXPECT_EQ(st.loop.Vyh, 0);
  // No variant yet: the saturation's output stays 0, also through the sweep switch's reset and
  // the element frame's preset.
  click(st, "VK_Raz");
  EXPECT_EQ(st.loop.Une, 0);
  EXPECT_EQ(voltmeter(st), "0.00");
  chooseElement(st, 1);
  EXPECT_EQ(voltmeter(st), "0.00");
  click(st, "Regim");
  EXPECT_EQ(st.Nepr, 0);
  click(st, "Pict2");
  EXPECT_EQ(top(), &program.sunl1());
  EXPECT_EQ(mod().NStrL, 3);
}

}  // namespace

}  // namespace derivon_test
