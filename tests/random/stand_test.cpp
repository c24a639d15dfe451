// Jostrel's stand driven as a student does: the initial state, the setting, the regulator's K or T,
// switch SA, the ticks and what they draw, the beams' range, the run that leaves the model's range,
// and the recording of realisations up to their processing and back.
#include <cmath>
#include <vector>

#include "forms/numeric.h"
#include "jostrel_fixture.h"
#include "labs/random/module.h"
#include "tests/common/ink.h"
#include "tests/common/page_checks.h"
#include "tests/common/window_pixels.h"

namespace jostrel_test {

namespace {

using forms::DrawOp;
using jostrel::Statst;

// The palette of the stand, as the tests see it.
const QColor kModeOn(0, 255, 0), kModeOff(192, 192, 192);
const QColor kZeroLine(0, 255, 0), kTimeMark(220, 220, 0);
const QColor kVoltageBeam(255, 255, 255), kCurrentBeam(255, 0, 0);
const QColor kWire(0, 0, 255), kPaper(255, 255, 255);
const QColor kRealisationBox(0, 0, 250), kScreen(0, 0, 255), kGrid(0, 0, 0);

const course_test::ScreenFrame kScreenFrame = course_test::kLayoutScreen;
using course_test::kFirstColumnInside;
using course_test::kLastRowInside;

class JostrelStand : public Jostrel {
 protected:
  // The stand at work for a variant, its random part fixed at `random`.
  Statst& standWithFixedLoad(int variant, float random = 0.5f, int lengthItem = 0) {
    Statst& st = openStand(variant, lengthItem);
    st.model.random = [random] { return random; };
    return st;
  }
  static void setSetting(Statst& st, int tenths) {
    st.Slider1->setValue(tenths);
    click(st, "Slider1");
  }
  static void chooseItem(Statst& st, int item) {
    click(st, "upr");
    (st.ListuprT->visible() ? st.ListuprT : st.ListuprK)->setListIndex(item);
    click(st, "vozrupr");
  }
};

TEST_F(JostrelStand, FreshStandShowsItsInitialState) {
  struct Row {
    int variant;
    const char* upr;
    const char* box;
    double boxDx;  // the box's text from its left
  };
  for (const Row& r : {Row{1, "Установка   К", " 1 ", 50}, Row{2, "Установка   Т", "0.1c", 0}}) {
    SCOPED_TRACE(r.variant);
    mod().RealU[4][9] = 3;
    Statst& st = openStand(r.variant);
    const int tip = r.variant % 2 == 0 ? 1 : 0;
    EXPECT_EQ(st.upr->caption(), QString::fromUtf8(r.upr));
    EXPECT_TRUE(st.Pf[tip]->visible());
    EXPECT_FALSE(st.Pf[1 - tip]->visible());
    const auto box = course_test::printed(st, QString::fromLatin1(r.box));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->x1, st.XUst + r.boxDx);
    EXPECT_EQ(box->y1, st.YUst + 40);
    EXPECT_EQ(box->color, QColor(Qt::black));
    EXPECT_EQ(st.XUst, 1125);
    EXPECT_EQ(st.YUst, 3140);
    // SA closed, the setting 0.00 on the green indicator, the record button grey, no number box.
    EXPECT_EQ(st.Sa[0]->picture(), st.Sa[2]->picture());
    EXPECT_EQ(st.model.Zamk, 1);
    const auto setting = course_test::printed(st, QStringLiteral("0.00"));
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->color, QColor(255, 255, 255));
    EXPECT_EQ(setting->font.points, 14);
    EXPECT_EQ(st.zap->picture(), st.z_otkl->picture());
    for (const DrawOp& op : course_test::recorded(st, DrawOp::FilledBox)) EXPECT_NE(op.color, kRealisationBox);
    EXPECT_EQ(st.Isx->backColor(), kModeOn);
    EXPECT_EQ(st.Rab->backColor(), kModeOff);
    EXPECT_FALSE(st.Timer1.enabled());
    // The stand reached from the keypad empties the realisation tables.
    EXPECT_EQ(mod().RealU[4][9], 0);
    click(st, "Com3");
  }
}

TEST_F(JostrelStand, SettingFollowsTheSliderAlsoDuringWork) {
  Statst& st = standWithFixedLoad(3);
  setSetting(st, 73);
  EXPECT_FLOAT_EQ(st.model.Zad, 7.3f);
  EXPECT_TRUE(course_test::printed(st, QStringLiteral("7.30")));
  click(st, "Rab");
  EXPECT_EQ(st.RabRezh, forms::True);
  st.Slider1->pressKey(39);
  EXPECT_FLOAT_EQ(st.model.Zad, 7.4f);
  // In work the switch and the regulator's setting refuse clicks.
  const QImage closed = st.Sa[0]->picture();
  click(st, "Sa(0)");
  EXPECT_EQ(st.model.Zamk, 1);
  EXPECT_EQ(st.Sa[0]->picture(), closed);
  click(st, "upr");
  EXPECT_FALSE(st.Frupr->visible());
  click(st, "Isx");
  EXPECT_FALSE(st.Timer1.enabled());
  EXPECT_EQ(st.Isx->backColor(), kModeOn);
  click(st, "Sa(0)");
  EXPECT_EQ(st.model.Zamk, 0);
}

TEST_F(JostrelStand, RegulatorSettingTakesTheChosenKOrT) {
  Statst& p = openStand(9);
  click(p, "upr");
  EXPECT_TRUE(p.Frupr->visible() && p.ListuprK->visible() && p.vozrupr->visible());
  EXPECT_EQ(p.Frupr->caption(), "Установите  К");
  EXPECT_EQ(p.ListuprK->listIndex(), 0);
  p.ListuprK->setListIndex(6);
  click(p, "vozrupr");
  EXPECT_FALSE(p.Frupr->visible());
  EXPECT_EQ(p.model.Kreg, 75);
  EXPECT_TRUE(course_test::printed(p, QStringLiteral(" 75 ")));
  click(p, "upr");
  EXPECT_EQ(p.ListuprK->listIndex(), 0) << "the list opens at its first item every time";
  click(p, "Com3");

  Statst& pi = openStand(10);
  click(pi, "upr");
  EXPECT_EQ(pi.Frupr->caption(), "Установите  T,c");
  EXPECT_TRUE(pi.ListuprT->visible());
  pi.ListuprT->setListIndex(4);
  click(pi, "vozrupr");
  EXPECT_FLOAT_EQ(pi.model.Treg, 0.5f);
  EXPECT_EQ(pi.TekstT, "0.5c");
  EXPECT_TRUE(course_test::printed(pi, QStringLiteral("0.5c")));
  pi.ListuprT->setListIndex(18);
  click(pi, "upr");
  pi.ListuprT->setListIndex(18);
  click(pi, "vozrupr");
  EXPECT_FLOAT_EQ(pi.model.Treg, 10);
}

// With the P regulator SA changes its picture and the loop; with the PI regulator the wiring
// is redrawn: the path left in white, the path made in blue.
TEST_F(JostrelStand, SwitchRedrawsTheWiringOnlyForThePiRegulator) {
  Statst& p = openStand(1);
  p.clearRecording();
  click(p, "Sa(0)");
  EXPECT_EQ(p.Sa[0]->picture(), p.Sa[1]->picture());
  EXPECT_EQ(p.model.Zamk, 0);
  EXPECT_TRUE(course_test::recorded(p, DrawOp::Line).empty());
  click(p, "Com3");

  Statst& pi = openStand(2);
  const double x = 562, y = 1874;  // the setting's output
  pi.clearRecording();
  click(pi, "Sa(0)");
  std::vector<DrawOp> lines = course_test::recorded(pi, DrawOp::Line);
  ASSERT_EQ(lines.size(), 7u + 6u);  // the closed path's 7 strokes taken away, the open path's 6 drawn
  for (int i = 0; i < 7; ++i) EXPECT_EQ(lines[i].color, kPaper) << i;
  for (int i = 7; i < 13; ++i) EXPECT_EQ(lines[i].color, kWire) << i;
  // The setting goes past the regulator to the rectifier; the regulator's lower lead is grounded.
  EXPECT_EQ(lines[7].x1, x);
  EXPECT_EQ(lines[7].y1, y);
  EXPECT_EQ(lines[9].x2, x + 1100);
  EXPECT_EQ(lines[9].y2, y + 1600);
  EXPECT_EQ(lines[10].y1, y + 2240);
  EXPECT_EQ(lines[10].y2, y + 2400);
  pi.clearRecording();
  click(pi, "Sa(0)");
  lines = course_test::recorded(pi, DrawOp::Line);
  ASSERT_EQ(lines.size(), 6u + 7u);
  EXPECT_EQ(lines[0].color, kPaper);
  EXPECT_EQ(lines[12].color, kWire);
  EXPECT_EQ(pi.model.Zamk, 1);
}

// The regulator's output and its lower lead reach the rectifier's two inputs on arrival, and stay
// joined to them whichever way SA switches the PI regulator's wiring.
TEST_F(JostrelStand, WiringReachesTheRectifiersInputs) {
  const double x = 562, y = 1874;  // the setting's output
  const QPointF leads[] = {{x + 1150, y + 1600}, {x + 1100, y + 2140}, {x + 1150, y + 2040}};
  const auto wireAt = [](Statst& st, QPointF at) {
    const QImage shown = st.render();
    const QPointF pixel(at.x() * st.scale().twipsPerUnitX / 15, at.y() * st.scale().twipsPerUnitY / 15);
    return course_test::colourNear(shown, pixel, [](const QColor& c) { return c == kWire; });
  };
  for (int variant : {1, 2}) {
    SCOPED_TRACE(variant);
    Statst& st = openStand(variant);
    for (int switching = 0; switching < 3; ++switching) {
      SCOPED_TRACE(switching);
      for (const QPointF& at : leads) EXPECT_TRUE(wireAt(st, at)) << at.x() << ", " << at.y();
      click(st, "Sa(0)");
    }
    click(st, "Com3");
  }
}

// The oscilloscope's case, its ground and every other device and wire lie inside the window, for
// either regulator.
TEST_F(JostrelStand, StandLiesInsideTheWindow) {
  for (int variant : {1, 2}) {
    SCOPED_TRACE(variant);
    course_test::expectDrawnInsideTheWindow(openStand(variant));
  }
}

// The worked first ticks through the stand: the variant from the keypad, K or T from the list,
// the setting from the slider and the first tick at "Работа".
TEST_F(JostrelStand, FirstTicksOfBothRegulators) {
  struct Tick {
    float Uy, Integ, Ev, Un, In;
  };
  struct Row {
    int variant;
    Tick first, second;
  };
  const Row rows[] = {
      {1, {10, 0, 2, 2, 2}, {9.9f, 0, 3.96f, 2.96f, 2.96f}},
      {2, {20, 1, 4, 4, 4}, {20.6f, 1.98f, 8.08f, 6.08f, 6.08f}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.variant);
    Statst& st = standWithFixedLoad(r.variant);
    setSetting(st, 100);
    click(st, "Rab");
    EXPECT_TRUE(st.Timer1.enabled());
    for (const Tick& t : {r.first, r.second}) {
      EXPECT_FLOAT_EQ(st.model.Uy, t.Uy);
      EXPECT_FLOAT_EQ(st.model.Integ, t.Integ);
      EXPECT_FLOAT_EQ(st.model.Ev, t.Ev);
      EXPECT_FLOAT_EQ(st.model.Un, t.Un);
      EXPECT_FLOAT_EQ(st.model.In, t.In);
      st.Timer1.fire();
    }
    click(st, "Com3");
  }
}

TEST_F(JostrelStand, TickDrawsTheZeroLineBeamsTimeMarksAndRestartsTheSweep) {
  Statst& st = standWithFixedLoad(1);
  setSetting(st, 100);
  st.clearRecording();
  click(st, "Rab");
  EXPECT_EQ(st.XNach, 2740);
  EXPECT_EQ(st.XKon, 4813);
  EXPECT_EQ(st.YNul, 1449);
  // The first tick: at XNach + 5 (on the frame's column, so held inside it), U and I of 2 drawn
  // from the zero line 10 units up.
  EXPECT_EQ(st.XLuch, 2745);
  const auto points = course_test::recorded(st, DrawOp::Point);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_NEAR(st.toPixelX(points[0].x1), kFirstColumnInside, 1e-9);
  EXPECT_EQ(points[0].y1, 1449);
  EXPECT_EQ(points[0].color, kZeroLine);
  for (const QColor& beam : {kVoltageBeam, kCurrentBeam}) {
    const auto strokes = course_test::linesOf(st, beam);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_NEAR(st.toPixelX(strokes[0].x1), kFirstColumnInside, 1e-9);
    EXPECT_EQ(strokes[0].y1, 1449);
    EXPECT_EQ(strokes[0].y2, 1449 - 10);
    EXPECT_EQ(strokes[0].width, 2);
  }
  // Time marks every 16 ticks, a stroke up from the screen's lower edge (held inside the frame) to
  // 20 units above it.
  for (int tick = 2; tick <= 48; ++tick) st.Timer1.fire();
  const auto marks = course_test::linesOf(st, kTimeMark);
  ASSERT_EQ(marks.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(marks[k].x1, 2740 + 80 * (k + 1));
    EXPECT_NEAR(st.toPixelY(marks[k].y1), kLastRowInside, 1e-9);
    EXPECT_NEAR(marks[k].y2, 1449 + 181.25 - 20, 1e-9);
  }
  // The 415th tick restarts the sweep: the screen cleared, the stroke at XNach.
  for (int tick = 49; tick < 415; ++tick) st.Timer1.fire();
  EXPECT_EQ(st.XLuch, 4810);
  st.clearRecording();
  st.Timer1.fire();
  EXPECT_EQ(st.XLuch, 2740);
  const auto cleared = course_test::recorded(st, DrawOp::FilledBox);
  ASSERT_FALSE(cleared.empty());
  EXPECT_EQ(cleared[0].color, kScreen);
  EXPECT_NEAR(st.toPixelX(course_test::linesOf(st, kVoltageBeam).at(0).x1), kFirstColumnInside, 1e-9);
}

// Above 250 V or A a beam is drawn at the 250 mark; below the zero line it reaches down to the
// screen's lower edge, one grid row below it (-36 V or A), there held on the last row inside the
// frame, and no further.
TEST_F(JostrelStand, BeamsStayOnTheScreen) {
  struct Row {
    float value;
    double drawnAt;  // units above the zero line; the lower edge's -180 is held on the row inside
  };
  const Row rows[] = {{100, 500}, {260, 1250}, {1e12f, 1250}, {-10, -50}, {-36, -180}, {-37, -180}, {-1e12f, -180}};
  Statst& st = standWithFixedLoad(1);
  click(st, "Rab");
  click(st, "Isx");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.value);
    st.model.Un = r.value;
    st.model.In = r.value;
    st.clearRecording();
    st.Vivod(jostrel::TickOutcome{true, false, false});
    for (const QColor& beam : {kVoltageBeam, kCurrentBeam}) {
      const auto strokes = course_test::linesOf(st, beam);
      ASSERT_EQ(strokes.size(), 1u);
      if (r.drawnAt == -180) {
        EXPECT_NEAR(st.toPixelY(strokes[0].y2), kLastRowInside, 1e-9);
      } else {
        EXPECT_EQ(strokes[0].y2, st.YNul - r.drawnAt);
      }
    }
  }
}

// A sweep through its wrap at the largest setting, then a run that swings ever wider until it
// stops at the model's bound while recording: the zero line, the marks, both beams and the
// realisation's number stay inside the screen's frame, which closes the screen on every side,
// and a clearing leaves nothing of them.
TEST_F(JostrelStand, DrawingStaysInsideTheScreenUpToTheBound) {
  for (const int variant : {1, 47}) {
    SCOPED_TRACE(testing::Message() << "variant " << variant);
    Statst& st = standWithFixedLoad(variant);
    if (variant == 47) chooseItem(st, 6);  // K 75: the run swings up to the bound
    setSetting(st, 100);
    click(st, "Rab");
    click(st, "Isx");  // a cleared screen
    const QImage fresh = st.render();
    const std::vector<QPoint> gaps = course_test::frameGaps(fresh, kScreenFrame, kGrid);
    EXPECT_TRUE(gaps.empty()) << course_test::listedPoints(gaps);
    click(st, "Rab");
    click(st, "zap");
    for (int tick = 2; tick <= 1000 && st.Timer1.enabled(); ++tick) st.Timer1.fire();
    EXPECT_EQ(st.model.withinBound(), variant == 1);
    const QImage after = st.render();
    const std::vector<QPoint> outside = course_test::drawnOutsideScreen(fresh, after, kScreenFrame);
    EXPECT_TRUE(outside.empty()) << course_test::listedPoints(outside);
    click(st, "Isx");
    const std::vector<QPoint> left = course_test::differingPixels(fresh, st.render(), kScreenFrame.around());
    EXPECT_TRUE(left.empty()) << course_test::listedPoints(left);
  }
}

// The frame of the regulator's setting lies over the regulator's whole width: its inputs, its
// outputs and their label Uу are hidden whole while it is open, none of them cut at its edges.
TEST_F(JostrelStand, SettingFrameHidesTheRegulatorsTerminalsWhole) {
  Statst& st = openStand(1);
  const QColor signalRing(220, 0, 0), groundRing(40, 40, 40), label(0, 0, 128);
  auto pixelsOf = [&st](const forms::Control& c) {
    return QRectF(st.toPixelX(c.Left()), st.toPixelY(c.Top()), st.toPixelX(c.Width()), st.toPixelY(c.Height()))
        .toAlignedRect();
  };
  // The terminals' and the label's pixels on the regulator, but for those the frame lies over.
  auto terminalPixels = [&] {
    const QImage screen = st.render();
    const QRect r = pixelsOf(*st.regul), frame = st.Frupr->visible() ? pixelsOf(*st.Frupr) : QRect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = screen.pixel(x, y);
        n += !frame.contains(x, y) && (c == signalRing || c == groundRing || c == label);
      }
    return n;
  };
  EXPECT_GT(terminalPixels(), 40);
  click(st, "upr");
  ASSERT_TRUE(st.Frupr->visible());
  EXPECT_EQ(terminalPixels(), 0);
}

// Variant 47 at K 75 with the random part at 0.5: U and I alternate with growing amplitude until
// a value passes the model's range; the run stops by itself, drawn and recorded values all finite.
TEST_F(JostrelStand, RunStopsCleanlyAtTheBoundAndAStopCanBeUndone) {
  Statst& st = standWithFixedLoad(47);
  chooseItem(st, 6);
  ASSERT_EQ(st.model.Kreg, 75);
  setSetting(st, 100);
  click(st, "Rab");
  click(st, "zap");
  int ticks = 1;
  float previous = st.model.Un;
  int signChanges = 0;
  for (; ticks < 5000 && st.Timer1.enabled(); ++ticks) {
    st.Timer1.fire();
    if ((st.model.Un < 0) != (previous < 0)) ++signChanges;
    previous = st.model.Un;
  }
  EXPECT_LT(ticks, 1000);
  EXPECT_GT(signChanges, 50);
  EXPECT_FALSE(st.Timer1.enabled());
  EXPECT_EQ(st.RabRezh, forms::False);
  EXPECT_EQ(st.Isx->backColor(), kModeOn);
  EXPECT_EQ(st.Rab->backColor(), kModeOff);
  // The recording ended with the points it had; nothing beyond the range was stored or drawn.
  EXPECT_EQ(st.recorder.Zapis, forms::False);
  EXPECT_EQ(st.zap->picture(), st.z_otkl->picture());
  for (int p = 0; p < jostrel::kMaxPoints; ++p) {
    ASSERT_TRUE(forms::withinModelBound(mod().RealU[0][p])) << p;
    ASSERT_TRUE(forms::withinModelBound(mod().RealI[0][p])) << p;
  }
  EXPECT_NE(mod().RealU[0][3], 0);
  for (const QColor& beam : {kVoltageBeam, kCurrentBeam}) {
    for (const DrawOp& op : course_test::linesOf(st, beam)) {
      ASSERT_TRUE(std::isfinite(op.y1) && std::isfinite(op.y2));
      ASSERT_GE(std::min(op.y1, op.y2), st.YNul - 1250);
      ASSERT_LE(std::max(op.y1, op.y2), st.YNul + 180);
    }
  }
  // The model keeps its values beyond the range; "Работа" again stops at once and moves nothing.
  EXPECT_FALSE(st.model.withinBound());
  const float kept = st.model.Un;
  const std::size_t drawn = st.recording().size();
  click(st, "Rab");
  EXPECT_FALSE(st.Timer1.enabled());
  EXPECT_EQ(st.model.Un, kept);
  EXPECT_EQ(st.recording().size(), drawn);
  // "Исходное положение" resets the model and the run goes again.
  click(st, "Isx");
  EXPECT_TRUE(st.model.withinBound());
  click(st, "Rab");
  EXPECT_TRUE(st.Timer1.enabled());
  EXPECT_NE(st.model.Un, 0);
}

TEST_F(JostrelStand, LargerRandomLoadLetsTheSameRunRecover) {
  Statst& st = standWithFixedLoad(47, 0.7f);
  chooseItem(st, 6);
  setSetting(st, 100);
  click(st, "Rab");
  // The swing the small load of the first ticks set off dies away; the run goes on.
  float early = 0;
  for (int tick = 2; tick <= 1500; ++tick) {
    st.Timer1.fire();
    if (tick == 500) early = std::fabs(st.model.Un);
  }
  EXPECT_TRUE(st.Timer1.enabled());
  EXPECT_TRUE(st.model.withinBound());
  EXPECT_LT(std::fabs(st.model.Un), early / 2);
}

// With N = 100, a recording switched on during work stores 101 points, 8 ticks apart, and its
// button turns grey in tick 809; the number box shows the realisation and comes back with every
// clearing of the screen while recording.
TEST_F(JostrelStand, RecordingStoresPointsEveryEighthTickAndGreysItsButtonAtTheEnd) {
  Statst& st = standWithFixedLoad(3);
  setSetting(st, 80);
  click(st, "Rab");
  st.clearRecording();
  click(st, "zap");
  EXPECT_EQ(st.zap->picture(), st.z_vkl->picture());
  const auto number = course_test::printed(st, QStringLiteral(" 0 "));
  ASSERT_TRUE(number);
  EXPECT_EQ(number->color, QColor(255, 255, 255));
  EXPECT_EQ(number->font.points, 8);
  EXPECT_TRUE(number->font.bold);

  std::vector<float> voltage{0}, current{0};  // by tick, from tick 1 after the switch-on
  int greyAt = 0;
  bool boxRedrawn = false;
  for (int tick = 1; tick <= 900; ++tick) {
    st.clearRecording();
    st.Timer1.fire();
    voltage.push_back(st.model.Un);
    current.push_back(st.model.In);
    for (const DrawOp& op : course_test::recorded(st, DrawOp::FilledBox))
      boxRedrawn = boxRedrawn || op.color == kRealisationBox;
    if (greyAt == 0 && st.zap->picture() == st.z_otkl->picture()) greyAt = tick;
  }
  EXPECT_EQ(greyAt, 809);
  EXPECT_TRUE(boxRedrawn) << "the sweep's restart redraws the number box";
  for (int p = 0; p <= 100; ++p) {
    ASSERT_EQ(mod().RealU[0][p], voltage[8 * p + 8]) << p;
    ASSERT_EQ(mod().RealI[0][p], current[8 * p + 8]) << p;
  }
  EXPECT_EQ(mod().RealU[0][101], 0);
  EXPECT_EQ(st.recorder.NTochki, 0);
  EXPECT_EQ(st.recorder.Zapis, forms::False);

  // The next recording is number 1; after number 7 the numbers start again at 0.
  for (int k = 1; k <= 8; ++k) {
    st.clearRecording();
    click(st, "zap");
    EXPECT_TRUE(course_test::printed(st, forms::plainNumber(k % 8))) << k;
    click(st, "zap");
  }
}

// Processing and back: the stand resumes with its realisations, its K and its setting; recording
// is off and goes on with the next number. The stand reached from the keypad starts anew.
TEST_F(JostrelStand, ResumeAfterProcessingKeepsTheTablesAndTheKeypadEmptiesThem) {
  Statst& st = standWithFixedLoad(3);
  chooseItem(st, 2);
  setSetting(st, 60);
  click(st, "Rab");
  click(st, "zap");
  for (int tick = 0; tick < 400; ++tick) st.Timer1.fire();
  ASSERT_EQ(st.recorder.Zapis, forms::True);
  const jostrel::RealisationTable recorded = mod().RealU;
  const float rsl = st.model.Rsl;
  click(st, "Obr");
  EXPECT_EQ(top(), &program.statobr());
  click(program.statobr(), "Com2");
  ASSERT_EQ(top(), &st);
  EXPECT_EQ(mod().RealU, recorded);
  EXPECT_EQ(st.recorder.Zapis, forms::False);
  EXPECT_EQ(st.recorder.NTochki, 0);
  EXPECT_EQ(st.recorder.NTaktZ, 0);
  EXPECT_EQ(st.recorder.NReal, 0);
  EXPECT_EQ(st.zap->picture(), st.z_otkl->picture());
  EXPECT_EQ(st.model.Un, 0);
  EXPECT_EQ(st.model.Rsl, rsl);
  EXPECT_EQ(st.model.Kreg, 20);
  EXPECT_TRUE(course_test::printed(st, QStringLiteral(" 20 ")));
  EXPECT_FLOAT_EQ(st.model.Zad, 6);
  EXPECT_EQ(st.Isx->backColor(), kModeOn);
  click(st, "zap");
  EXPECT_EQ(st.recorder.NReal, 1);

  click(st, "Com2");  // to the keypad, and forward again
  click(program.statvibvar(), "Comm1");
  EXPECT_EQ(top(), &st);
  for (const jostrel::Realisation& row : mod().RealU)
    for (float v : row) ASSERT_EQ(v, 0);
  EXPECT_EQ(st.recorder.NReal, -1);
}

// Left for processing, the stand keeps its transfer function shown; reached from the keypad
// with a variant of the other regulator, it shows that regulator's alone.
TEST_F(JostrelStand, InitialStateShowsTheTransferFunctionOfTheVariantAlone) {
  Statst& st = openStand(1);
  click(st, "Obr");
  click(program.statobr(), "Com3");
  openStand(2);
  EXPECT_TRUE(st.Pf[1]->visible());
  EXPECT_FALSE(st.Pf[0]->visible());
}

// Lab page 4: "Работа" only sets the work flag, so the ticks never run; SA and the setting then
// refuse clicks until an arrow leaves; "Исходное положение" does nothing.
TEST_F(JostrelStand, DescriptionViewNeverTicks) {
  student.standDescribed();
  Statst& st = program.statst();
  ASSERT_EQ(mod().NStrL, 4);
  click(st, "Rab");
  EXPECT_EQ(st.RabRezh, forms::True);
  EXPECT_FALSE(st.Timer1.enabled());
  EXPECT_EQ(st.Rab->backColor(), kModeOff);
  click(st, "upr");
  EXPECT_FALSE(st.Frupr->visible());
  click(st, "Isx");
  EXPECT_EQ(st.RabRezh, forms::True);
  click(st, "Com2");
  EXPECT_EQ(mod().NStrL, 3);
  EXPECT_EQ(top(), &program.statl());
  EXPECT_FALSE(st.shown());
}

// The stand at work on variant 39 (P, K 10) with realisations of 600 points, its random source
// seeded alike in every run, its setting changed and changed back: after every tick the window
// shows what a repaint of the whole window gives.
TEST_F(JostrelStand, WindowShowsTheStandWholeTickAfterTick) {
  forms::pinRandomSeed(1u);
  Statst& st = openStand(39, 5);
  chooseItem(st, 1);
  setSetting(st, 50);
  click(st, "Rab");
  auto setting = [&st](int tenths) { return [&st, tenths] { setSetting(st, tenths); }; };
  course_test::expectWindowShowsEveryTick(program.window(), st.Timer1,
                                          {{"the loop running", {}, 40},
                                           {"the setting lowered", setting(25), 20},
                                           {"the setting back", setting(50), 20},
                                           {"the setting a step up by the arrow key", [&st] { st.Slider1->pressKey(39); }, 20},
                                           {"and back", [&st] { st.Slider1->pressKey(37); }, 20}});
}

}  // namespace

}  // namespace jostrel_test
