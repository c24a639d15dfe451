// The delay-system stand driven through its controls: the initial state of every entry, the
// model kept running by the timer while the stand is hidden, the loop's run against its
// recurrence, the stand against the theory's critical delay, the frames, the modes, the
// oscilloscope's plot and sweeps, and a run stopped at the bound.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "forms/numeric.h"
#include "tests/common/ink.h"
#include "tests/common/loop_stand_checks.h"
#include "tests/common/page_checks.h"
#include "wendolt_fixture.h"
#include "wendolt_student.h"
#include "worked_values.h"

namespace wendolt_test {

namespace {

using course_test::linesOf;
using forms::DrawOp;

float f(double v) { return static_cast<float>(v); }

// The output of a P loop on the object Kob / (Tob p + 1) delayed by n ticks, tick by tick:
// the lag's output taken n ticks late, 0 before it arrives.
std::vector<float> proportionalLoop(float K, float kob, float tob, float zad, int n, int ticks) {
  std::vector<float> lag, out;
  float x = 0, y = 0;
  for (int k = 0; k < ticks; ++k) {
    const float u = f(double(K) * f(double(zad) - y));
    x = f(x + (double(kob) * u - x) / tob * 0.05);
    lag.push_back(x);
    y = k >= n ? lag[k - n] : 0.0f;
    out.push_back(y);
  }
  return out;
}

const QColor kOutputTrace(255, 0, 0);
const QColor kSetpointTrace(0, 0, 128);
const QColor kTimeMark(0, 0, 0);
const QColor kScreen(0, 255, 255);
const QColor kGrid(0, 0, 255);

const course_test::ScreenFrame kScreenFrame = course_test::kLayoutScreen;
using course_test::kFirstColumnInside;

class WendoltStand : public Wendolt {
 protected:
  // The stand at work on an object, its setpoint set, the work mode on (the timer runs).
  wendolt::Sulst& running(const QString& object, int setpoint) {
    wendolt::Sulst& st = openStand(object);
    setSetpoint(st, setpoint);
    click(st, "VibReg");
    return st;
  }
  // `count` ticks of the timer; the outputs after each.
  std::vector<float> ticks(wendolt::Sulst& st, int count) {
    std::vector<float> y;
    for (int k = 0; k < count; ++k) {
      st.Timer1.fire();
      y.push_back(st.model.Y);
    }
    return y;
  }
  QString setpointReading(const wendolt::Sulst& st) { return course_test::settingDisplay(st); }
};

TEST_F(WendoltStand, EveryEntryPutsTheStandInItsInitialStateAndKeepsTheParameters) {
  wendolt::Sulst& st = openStand("03");
  click(st, "UstVr");
  st.UstTz->setListIndex(4);  // tau 2
  setSetpoint(st, 7);
  click(st, "VibReg");
  click(st, "VozvTz");  // the delay frame closes at work too
  click(st, "SA");
  ticks(st, 50);
  click(st, "VibReg");
  chooseRegulator(st, wendolt::kPI, {{st.T1U, 3}, {st.T2U, 5}});
  click(st, "UstPar");  // left open

  // Back to the keypad and forward again: a new entry.
  click(st, "Pict2");
  click(program.sulv(), "Pict1");
  ASSERT_EQ(top(), &st);
  EXPECT_EQ(st.RabRezh, 0);
  EXPECT_FALSE(st.Timer1.enabled());
  EXPECT_TRUE(st.Info->visible());
  EXPECT_FALSE(st.Info2->visible());
  EXPECT_EQ(st.model.TipReg, wendolt::kP);
  EXPECT_TRUE(st.Fr1->visible());
  EXPECT_FALSE(st.Fr2->visible() || st.Fr3->visible() || st.fr4->visible());
  EXPECT_EQ(st.Nepr, 1);
  EXPECT_EQ(st.Regim->picture(), st.Regosv->picture());
  EXPECT_EQ(st.model.Razomk, 0);
  EXPECT_TRUE(st.SA->visible());
  EXPECT_FALSE(st.Sa2->visible());
  EXPECT_EQ(st.model.Zad, 0);
  EXPECT_EQ(st.Slider1->value(), 0);
  EXPECT_EQ(setpointReading(st), "0.00");
  for (float v : {st.model.U, st.model.Integ, st.model.Xob, st.model.Y, st.ZadPr, st.YPr}) EXPECT_EQ(v, 0);
  for (int i = 1; i <= wendolt::kBufZapLast; ++i) ASSERT_EQ(mod().BufZap[i], 0) << i;
  for (forms::ListBox* list : {st.UstTz, st.KU, st.T1U, st.T2U, st.KU2, st.TU2})
    EXPECT_EQ(list->listIndex(), 0) << qPrintable(list->name());
  // The parameters keep what the frames last read, whatever the lists show now.
  EXPECT_EQ(st.model.T1, 2);
  EXPECT_EQ(st.model.T2, 6);
  EXPECT_EQ(st.model.Tau, 2);

  // The sweep's geometry is set by the entry itself: the screen's corner and steps, the sweep's
  // start and end and the zero line six steps down.
  EXPECT_NEAR(st.X0, 2738.23, 0.01);
  EXPECT_EQ(st.Y0, 180);
  EXPECT_EQ(st.ShX, 130.3125f);
  EXPECT_EQ(st.ShY, 181.25f);
  EXPECT_EQ(st.XNach, 2740);
  EXPECT_EQ(st.XKon, 4813);
  EXPECT_EQ(st.YNul, 1268);
  EXPECT_EQ(st.XLuch, st.XNach);
}

TEST_F(WendoltStand, TimerKeepsTheModelRunningWhileTheStandIsHiddenUntilTheNextEntry) {
  wendolt::Sulst& st = running("03", 5);
  ticks(st, 10);
  click(st, "Pict1");  // the report page; the stand is hidden and keeps running
  ASSERT_EQ(top(), &program.sul1());
  ASSERT_FALSE(st.shown());
  ASSERT_TRUE(st.Timer1.enabled());
  const std::vector<float> hidden = ticks(st, 90);
  const std::vector<float> loop = proportionalLoop(1, 1, 1.5f, 5, 0, 100);
  EXPECT_EQ(hidden, std::vector<float>(loop.begin() + 10, loop.end()));
  EXPECT_EQ(st.SchTakt, 100);
  EXPECT_EQ(top(), &program.sul1()) << "the ticks draw on the hidden stand only";

  // The quiz and back to the keypad through the contents: the entry from the keypad resets it.
  click(program.sul1(), "Pict3");
  student.openLabPage(19);
  EXPECT_TRUE(st.Timer1.enabled());
  student.typeDigits("03");
  click(program.sulv(), "Pict1");
  EXPECT_FALSE(st.Timer1.enabled());
  EXPECT_EQ(st.model.Y, 0);
  EXPECT_EQ(st.model.Xob, 0);
}

TEST_F(WendoltStand, LoopRunsAsItsRecurrenceWithTheWorkedValues) {
  // Object 3 (Kob 1, Tob 1.5), setpoint 5, P with K 1: first without delay, then tau 0.5, which
  // is 10 ticks of the delay line.
  struct Worked {
    int tick;
    const char* y;
  };
  {
    wendolt::Sulst& st = running("03", 5);
    const std::vector<float> y = ticks(st, 100);
    EXPECT_EQ(y, proportionalLoop(1, mod().Kob, mod().Tob, 5, 0, 100));
    for (const Worked& w : {Worked{1, "0.1666667"}, Worked{2, "0.3222222"}, Worked{3, "0.4674074"},
                            Worked{10, "1.2459704"}, Worked{100, "2.4974785"}})
      EXPECT_EQ(asPrinted(y[w.tick - 1], w.y), w.y) << "tick " << w.tick;
  }
  {
    wendolt::Sulst& st = openStand("03");
    chooseDelay(st, 1);
    setSetpoint(st, 5);
    click(st, "VibReg");
    const std::vector<float> y = ticks(st, 19);
    EXPECT_EQ(y, proportionalLoop(1, 1, 1.5f, 5, 10, 19));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(y[k - 1], 0) << "tick " << k;
    EXPECT_EQ(asPrinted(y[10], "0.1666667"), "0.1666667");
    EXPECT_EQ(asPrinted(y[18], "1.3148031"), "1.3148031");
  }
}

TEST_F(WendoltStand, EveryRegulatorRunsOnTheListsFirstItemsBeforeItsFrameIsOpened) {
  // Object 3, setpoint 5, tau 0; the type chosen with "Установка W(p)" alone.
  for (const RegulatorFirstTicks& w : kRegulatorFirstTicks) {
    wendolt::Sulst& st = openStand("03");
    for (int k = 1; k < w.type; ++k) click(st, "UstW");
    ASSERT_EQ(st.model.TipReg, w.type);
    setSetpoint(st, 5);
    click(st, "VibReg");
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(testing::Message() << "type " << w.type << ", tick " << k + 1);
      st.Timer1.fire();
      EXPECT_EQ(asPrinted(st.model.U, w.u[k]), w.u[k]);
      if (w.integ[k]) {
        EXPECT_EQ(asPrinted(st.model.Integ, w.integ[k]), w.integ[k]);
      }
      EXPECT_EQ(asPrinted(st.model.Y, w.y[k]), w.y[k]);
    }
    st.Timer1.setEnabled(false);
  }
}

TEST_F(WendoltStand, LoopSettlesBelowTheTheorysCriticalDelayAndGrowsAboveIt) {
  // Object 3 with K 2: |W(jw)| = 1 at w = sqrt((K Kob)^2 - 1) / Tob, and the delay that uses up
  // the phase margin pi - atan(Tob w) there is (pi - atan(Tob w)) / w, 1.81: between the delay
  // list's items 1.5 and 2.
  const double gain = 2.0 * 1.0, tob = 1.5;
  const double w = std::sqrt(gain * gain - 1) / tob;
  const double critical = (std::numbers::pi - std::atan(tob * w)) / w;
  ASSERT_GT(critical, 1.5);
  ASSERT_LT(critical, 2.0);
  const double steady = 5 * gain / (1 + gain);
  const auto swing = [steady](const std::vector<float>& y, int from, int to) {
    double largest = 0;
    for (int k = from; k < to; ++k) largest = std::max(largest, std::fabs(y[k] - steady));
    return largest;
  };
  struct Case {
    int delayItem;  // 3: "1.5", 4: "2"
    bool settles;
  };
  for (const Case c : {Case{3, true}, Case{4, false}}) {
    SCOPED_TRACE(c.delayItem);
    wendolt::Sulst& st = openStand("03");
    chooseGain(st, 4);
    chooseDelay(st, c.delayItem);
    setSetpoint(st, 5);
    click(st, "VibReg");
    const std::vector<float> y = ticks(st, 2400);
    if (c.settles) {
      EXPECT_LT(swing(y, 1600, 2400), 0.8 * swing(y, 800, 1600));
      EXPECT_NEAR(y.back(), steady, 0.5);
    } else {
      EXPECT_GT(swing(y, 1600, 2400), 1.25 * swing(y, 800, 1600));
    }
    st.Timer1.setEnabled(false);
  }
}

TEST_F(WendoltStand, ParameterFramesOpenInTheInitialModeAndReadTheirLists) {
  wendolt::Sulst& st = openStand("03");
  struct Frame {
    int type;
    const char* caption;
    std::vector<forms::Control*> shown;
  };
  const Frame frames[] = {
      {wendolt::kP, "Установите   К", {st.KU}},
      {wendolt::kPI, "Установите Т1 и Т2", {st.T1U, st.T2U, st.T1_T2}},
      {wendolt::kPD, "Установите   K  и   T", {st.KU2, st.TU2, st.K_T}},
      {wendolt::kI, "Установите      T", {st.TU2}},
  };
  for (const Frame& fr : frames) {
    SCOPED_TRACE(fr.type);
    ASSERT_EQ(st.model.TipReg, fr.type);
    click(st, "UstPar");
    EXPECT_TRUE(st.VvodPar->visible() && st.VozvReg->visible());
    EXPECT_EQ(st.VvodPar->caption(), fr.caption);
    for (forms::Control* c : fr.shown) EXPECT_TRUE(c->visible()) << qPrintable(c->name());
    click(st, "VozvReg");
    for (forms::Control* c : {static_cast<forms::Control*>(st.VvodPar), static_cast<forms::Control*>(st.KU),
                              static_cast<forms::Control*>(st.TU2), static_cast<forms::Control*>(st.T1_T2)})
      EXPECT_FALSE(c->visible()) << qPrintable(c->name());
    click(st, "UstW");
  }
  EXPECT_EQ(st.model.TipReg, wendolt::kP) << "four steps come round";

  // Opening reads the shown lists at once; another type's lists still shown stay shown.
  st.KU->setListIndex(0);
  click(st, "UstPar");
  click(st, "UstW");
  st.T1U->setListIndex(9);
  st.T2U->setListIndex(19);
  click(st, "UstPar");
  EXPECT_EQ(st.model.T1, 5);
  EXPECT_EQ(st.model.T2, 20);
  EXPECT_TRUE(st.KU->visible());
  // "возврат" reads all five lists and marks the sweep's start on the zero line (inside the frame).
  st.KU->setListIndex(12);
  st.KU2->setListIndex(9);
  st.TU2->setListIndex(19);
  click(st, "VozvReg");
  EXPECT_EQ(st.model.K, 4);
  EXPECT_EQ(st.model.K2, 10);
  EXPECT_EQ(st.model.T, 20);
  const DrawOp mark = course_test::recorded(st, DrawOp::Point).back();
  EXPECT_NEAR(st.toPixelX(mark.x1), kFirstColumnInside, 1e-9);
  EXPECT_EQ(mark.y1, st.YNul);
  EXPECT_EQ(mark.color, QColor(240, 240, 240));

  // At work the type, the parameters and the delay cannot be set; an open delay frame still
  // closes and its delay applies at once.
  click(st, "UstVr");
  st.UstTz->setListIndex(20);
  click(st, "VibReg");
  for (const char* button : {"UstW", "UstPar", "UstVr"}) click(st, button);
  EXPECT_EQ(st.model.TipReg, wendolt::kPI);
  EXPECT_FALSE(st.VvodPar->visible());
  click(st, "VozvTz");
  EXPECT_FALSE(st.Zap->visible());
  EXPECT_EQ(st.model.Tau, 10);
  EXPECT_EQ(wendolt::delayTicks(st.model.Tau), 200);
}

TEST_F(WendoltStand, SetpointAndLoopSwitch) {
  wendolt::Sulst& st = openStand("03");
  setSetpoint(st, 10);
  EXPECT_EQ(st.model.Zad, 10);
  EXPECT_EQ(setpointReading(st), "10.00");
  // The slider's keys move it without taking the setpoint: only its click does.
  st.Slider1->pressKey(37);
  EXPECT_EQ(st.Slider1->value(), 9);
  EXPECT_EQ(st.model.Zad, 10);

  click(st, "VibReg");
  st.Timer1.fire();
  const std::vector<DrawOp> setpoint = linesOf(st, kSetpointTrace);
  ASSERT_FALSE(setpoint.empty());
  EXPECT_EQ(setpoint.back().y2, st.YNul - 360);

  // Opened during work: from the next tick the regulator sees the setpoint alone.
  ticks(st, 30);
  click(st, "SA");
  EXPECT_NE(st.model.Razomk, 0);
  EXPECT_TRUE(st.Sa2->visible());
  EXPECT_FALSE(st.SA->visible());
  st.Timer1.fire();
  EXPECT_EQ(st.model.Osh, 10);
  EXPECT_EQ(st.model.U, 10);
  click(st, "Sa2");
  EXPECT_EQ(st.model.Razomk, 0);
  EXPECT_TRUE(st.SA->visible());
}

TEST_F(WendoltStand, ModeSwitchAlternatesAndBackToTheInitialModeClearsAndResets) {
  wendolt::Sulst& st = openStand("03");
  setSetpoint(st, 5);
  click(st, "VibReg");
  EXPECT_TRUE(st.Timer1.enabled());
  EXPECT_TRUE(st.Info2->visible());
  EXPECT_FALSE(st.Info->visible());
  EXPECT_EQ(st.model.Y, 0) << "the first tick comes with the timer";
  ticks(st, 20);
  click(st, "VibReg");
  EXPECT_FALSE(st.Timer1.enabled());
  EXPECT_TRUE(st.Info->visible());
  EXPECT_EQ(st.model.Y, 0);
  EXPECT_EQ(st.YPr, 0);
  EXPECT_EQ(st.model.Zad, 5) << "the setpoint stays";
  EXPECT_EQ(course_test::recorded(st, DrawOp::FilledBox).back().color, kScreen);
  EXPECT_EQ(st.NTakt, 0);
}

TEST_F(WendoltStand, PlotMarksEachSecondAndPinsTheOutputAtTheScreensEdges) {
  wendolt::Sulst& st = running("08", 10);  // Kob 1.5: the output heads for 6 V
  chooseGain(st, 0);
  ticks(st, 40);
  // A time mark every 20 ticks, rising from the bottom edge inside the frame (two pixel rows
  // above it), the counter restarting.
  std::vector<DrawOp> marks;
  for (const DrawOp& op : linesOf(st, kTimeMark))
    if (op.x1 == op.x2 && op.y1 > st.YNul && op.y1 < st.Y0 + 1450) marks.push_back(op);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].x1, st.XNach + 20 * 5);
  EXPECT_EQ(marks[1].x1, st.XNach + 40 * 5);
  const QImage screen = st.render();
  const int markColumn = int(std::floor(st.toPixelX(marks[0].x1)));
  for (int row : {kScreenFrame.bottom - 2, kScreenFrame.bottom - 1})
    EXPECT_EQ(QColor(screen.pixel(markColumn, row)), kTimeMark) << row;
  EXPECT_EQ(QColor(screen.pixel(markColumn, kScreenFrame.bottom)), kGrid) << "the frame";

  // Outputs beyond 30 and below -10 are drawn at the edges, within two pixel rows of the frame and
  // never on it; the next stroke starts there.
  const int column = int(std::floor(st.toPixelX(st.XLuch)));
  auto redIn = [&](const QImage& screen, int from, int to) {
    bool red = false;
    for (int row = from; row <= to; ++row) red |= QColor(screen.pixel(column, row)) == kOutputTrace;
    return red;
  };
  st.model.Y = 45;
  st.Vivod();
  EXPECT_TRUE(redIn(st.render(), kScreenFrame.top + 1, kScreenFrame.top + 2));
  st.model.Y = -20;
  st.Vivod();
  const std::vector<DrawOp> output = linesOf(st, kOutputTrace);
  ASSERT_GE(output.size(), 2u);
  EXPECT_EQ(output.back().y1, output[output.size() - 2].y2);
  const QImage pinned = st.render();
  EXPECT_TRUE(redIn(pinned, kScreenFrame.bottom - 2, kScreenFrame.bottom - 1));
  for (int row : {kScreenFrame.top, kScreenFrame.bottom}) EXPECT_EQ(QColor(pinned.pixel(column, row)), kGrid) << row;
  EXPECT_EQ(st.YPr, -20) << "the previous output is kept as it was";
}

// An unstable loop at the largest setpoint, through a sweep's wrap, until it stops at the bound:
// the zero line, the time marks, the setpoint and the output pinned at the top and the bottom
// of the screen all stay inside its frame, and a clearing leaves nothing of them.
TEST_F(WendoltStand, PlotStaysInsideTheScreen) {
  wendolt::Sulst& st = openStand("01");
  chooseGain(st, 12);  // K 4
  chooseDelay(st, 1);  // tau 0.5
  setSetpoint(st, 10);
  click(st, "VibReg");
  click(st, "VibReg");  // back to the initial mode: a cleared screen
  const QImage fresh = st.render();
  click(st, "VibReg");
  int delivered = 0;
  for (; st.Timer1.enabled() && delivered < 5000; ++delivered) st.Timer1.fire();
  ASSERT_TRUE(st.model.pastBound());
  EXPECT_GT(delivered, 415) << "a wrap on the way";
  const std::vector<QPoint> outside = course_test::drawnOutsideScreen(fresh, st.render(), kScreenFrame);
  EXPECT_TRUE(outside.empty()) << course_test::listedPoints(outside);
  click(st, "VibReg");  // work anew, from a cleared screen
  const std::vector<QPoint> left = course_test::differingPixels(fresh, st.render(), kScreenFrame.around());
  EXPECT_TRUE(left.empty()) << course_test::listedPoints(left);
}

// At 5 V and 10 V, the settings the manual asks for, the setpoint's trace lies on a grid line: it
// shows in its own darker blue in every pixel column the beam has passed, over a grid whose lines
// are one pixel wide from the first sweep on.
TEST_F(WendoltStand, SetpointShowsOverTheGridAtFiveAndTenVolts) {
  for (int setpoint : {5, 10}) {
    SCOPED_TRACE(testing::Message() << setpoint << " V");
    wendolt::Sulst& st = running("03", setpoint);
    ticks(st, 200);
    const QImage screen = st.render();
    const int row = int(std::lround(st.toPixelY(st.YNul - 36.0 * setpoint)));
    const int gridRow = int(std::floor(st.toPixelY(st.Y0 + (6 - setpoint / 5) * double(st.ShY))));
    EXPECT_LE(std::abs(row - gridRow), 1) << "on the grid line";
    const int first = int(std::ceil(st.toPixelX(st.XNach + 5.0))), last = int(std::floor(st.toPixelX(st.XLuch)));
    for (int x = first + 1; x < last; ++x) {
      int shown = 0;
      for (int y = row - 2; y <= row + 2; ++y) shown += QColor(screen.pixel(x, y)) == kSetpointTrace;
      EXPECT_GE(shown, 2) << "pixel column " << x;
    }
    // Right of the beam, where nothing is drawn yet: every grid line one pixel wide.
    auto isGrid = [&screen](int x, int y) { return QColor(screen.pixel(x, y)) == kGrid; };
    const QRect ahead(QPoint(last + 8, kScreenFrame.top + 1), QPoint(kScreenFrame.right - 1, kScreenFrame.bottom - 1));
    for (int y = ahead.top(); y < ahead.bottom(); ++y)
      EXPECT_FALSE(isGrid(ahead.right(), y) && isGrid(ahead.right(), y + 1)) << "rows " << y << ", " << y + 1;
    for (int x = ahead.left(); x < ahead.right(); ++x)
      EXPECT_FALSE(isGrid(x, kScreenFrame.top + 4) && isGrid(x + 1, kScreenFrame.top + 4))
          << "columns " << x << ", " << x + 1;
    st.Timer1.setEnabled(false);
  }
}

// The oscilloscope's case and its ground symbol lie inside the window (5000 units across), as
// every other device and wire does.
TEST_F(WendoltStand, OscilloscopeLiesInsideTheWindow) {
  course_test::expectDrawnInsideTheWindow(openStand("03"));
}

// The parameter and delay frames open below the regulator's and the object's names, which show
// whole over them.
TEST_F(WendoltStand, FramesLeaveTheDevicesNamesWhole) {
  wendolt::Sulst& st = openStand("03");
  const QColor name(0, 0, 96);
  // The name's ink in the top 24 pixel rows of the device, above its window and formula.
  auto namePixels = [&](const forms::Control& device) {
    const QImage screen = st.render();
    const QRect r =
        QRectF(st.toPixelX(device.Left()), st.toPixelY(device.Top()), st.toPixelX(device.Width()), 24).toAlignedRect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += QColor(screen.pixel(x, y)) == name;
    return n;
  };
  const int regulator = namePixels(*st.Reg), object = namePixels(*st.Object);
  EXPECT_GT(regulator, 20);
  EXPECT_GT(object, 40);
  click(st, "UstPar");
  click(st, "UstVr");
  ASSERT_TRUE(st.VvodPar->visible() && st.Zap->visible());
  EXPECT_EQ(namePixels(*st.Reg), regulator);
  EXPECT_EQ(namePixels(*st.Object), object);
}

TEST_F(WendoltStand, SweepsRestartOrWaitAtTheScreensEnd) {
  const int perSweep = 415;  // ticks until the beam passes XKon, 5 units a tick from XNach
  {
    wendolt::Sulst& st = running("03", 5);
    ticks(st, perSweep);
    EXPECT_EQ(st.XLuch, st.XNach) << "continuous: back to the start";
    EXPECT_EQ(course_test::recorded(st, DrawOp::FilledBox).back().color, kScreen);
    EXPECT_TRUE(st.Timer1.enabled());
  }
  {
    wendolt::Sulst& st = openStand("03");
    setSetpoint(st, 5);
    click(st, "Regim");
    EXPECT_EQ(st.Nepr, 0);
    click(st, "VibReg");
    int delivered = 0;
    while (st.Timer1.enabled() && delivered < 1000) {
      st.Timer1.fire();
      ++delivered;
    }
    EXPECT_EQ(delivered, perSweep);
    EXPECT_GT(st.XLuch, st.XKon);
    // The start key clears the screen and goes on from the model's present state (settled at
    // 2.5 V), here towards a new setpoint.
    const float y = st.model.Y;
    EXPECT_NEAR(y, 2.5, 1e-3);
    setSetpoint(st, 8);
    click(st, "KH_P");
    EXPECT_EQ(st.KH_P->picture(), st.KH_PU->picture());
    EXPECT_EQ(st.XLuch, st.XNach);
    ASSERT_TRUE(st.Timer1.enabled());
    st.Timer1.fire();
    EXPECT_GT(st.model.Y, y);
    EXPECT_LT(st.model.Y, y + 0.2);
    st.Timer2.fire();
    EXPECT_EQ(st.KH_P->picture(), st.KH_PV->picture());
  }
}

TEST_F(WendoltStand, StartKeyBeforeAnyModeSwitchRunsOnTheScreen) {
  wendolt::Sulst& st = openStand("03");
  click(st, "KH_P");
  ASSERT_TRUE(st.Timer1.enabled());
  st.Timer1.fire();
  EXPECT_EQ(st.XLuch, st.XNach + 5);
  const DrawOp zero = course_test::recorded(st, DrawOp::Point).back();
  EXPECT_NEAR(st.toPixelX(zero.x1), kFirstColumnInside, 1e-9);
  EXPECT_EQ(zero.y1, st.YNul);
}

TEST_F(WendoltStand, UnstableRunStopsAtTheBoundWithItsTraceAndValuesKept) {
  // Object 1 with K 4 and tau 0.5 grows without end: the run stops once a value passes 1e15.
  wendolt::Sulst& st = openStand("01");
  chooseGain(st, 12);
  chooseDelay(st, 1);
  setSetpoint(st, 5);
  click(st, "VibReg");
  int delivered = 0;
  while (st.Timer1.enabled() && delivered < 5000) {
    st.Timer1.fire();
    ++delivered;
  }
  EXPECT_LT(delivered, 5000);
  EXPECT_TRUE(st.model.pastBound());
  for (float v : {st.model.U, st.model.Xob, st.model.Y}) EXPECT_TRUE(std::isfinite(v));
  // The stand says it is back in its initial mode; the trace stays pinned on the edge's row inside
  // the frame (18 pixels down at the top, 146 at the bottom).
  EXPECT_EQ(st.RabRezh, forms::False);
  EXPECT_TRUE(st.Info->visible());
  EXPECT_FALSE(st.Info2->visible());
  const double pinned = st.toPixelY(linesOf(st, kOutputTrace).back().y2);
  EXPECT_TRUE(std::fabs(pinned - 18) < 1e-6 || std::fabs(pinned - 146) < 1e-6) << pinned;

  // The start key cannot push it further: its tick stops the timer again, nothing moves.
  const float y = st.model.Y, u = st.model.U;
  click(st, "KH_P");
  st.Timer1.fire();
  EXPECT_FALSE(st.Timer1.enabled());
  EXPECT_EQ(st.model.Y, y);
  EXPECT_EQ(st.model.U, u);
  EXPECT_EQ(st.RabRezh, forms::False);
  // Work again: the run starts anew from rest on a cleared screen.
  click(st, "VibReg");
  EXPECT_TRUE(st.Info2->visible());
  EXPECT_FALSE(st.model.pastBound());
  EXPECT_EQ(st.model.Y, 0);
  EXPECT_EQ(course_test::recorded(st, DrawOp::FilledBox).back().color, kScreen);
  st.Timer1.fire();
  EXPECT_TRUE(st.Timer1.enabled());
  EXPECT_FALSE(st.model.pastBound());
}

TEST_F(WendoltStand, DescriptionViewLeavesTheObjectAndTheModesAlone) {
  wendolt::Sulst& st = program.sulst();
  student.standDescribed();
  ASSERT_EQ(top(), &st);
  ASSERT_EQ(mod().NStrL, 4);
  click(st, "VibReg");
  EXPECT_EQ(st.RabRezh, 0);
  EXPECT_FALSE(st.Timer1.enabled());
  click(st, "KH_P");
  EXPECT_FALSE(st.Timer1.enabled());
  // Its panel still works: the setpoint, the switch, the frames.
  setSetpoint(st, 4);
  EXPECT_EQ(setpointReading(st), "4.00");
  click(st, "UstPar");
  EXPECT_TRUE(st.VvodPar->visible());
  // A tick here runs the regulator but not the object.
  st.Timer1.setEnabled(true);
  st.Timer1.fire();
  EXPECT_EQ(st.model.U, 4);
  EXPECT_EQ(st.model.Xob, 0);
  EXPECT_EQ(st.model.Y, 0);
}

// The stand at work on object 3 with the P regulator, K 2 and tau 1.5, its setpoint changed and
// changed back: after every tick the window shows what a repaint of the whole window gives.
TEST_F(WendoltStand, WindowShowsTheStandWholeTickAfterTick) {
  wendolt::Sulst& st = openStand("03");
  chooseGain(st, 4);
  chooseDelay(st, 3);
  setSetpoint(st, 5);
  click(st, "VibReg");
  auto setpoint = [&st](int volts) { return [&st, volts] { setSetpoint(st, volts); }; };
  course_test::expectWindowShowsEveryTick(program.window(), st.Timer1,
                                          {{"the loop running", {}, 40},
                                           {"the setpoint lowered", setpoint(3), 20},
                                           {"the setpoint back", setpoint(5), 20},
                                           {"the setpoint at its top", setpoint(10), 20},
                                           {"the setpoint back", setpoint(5), 20}});
}

}  // namespace

}  // namespace wendolt_test
