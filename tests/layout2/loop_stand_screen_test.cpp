// The loop stand's oscilloscope screen, on the smallest stand of the layout: the loop stand with
// the bench's pictures and an element that puts out what the test sets, on the shell's skeleton
// course. Whatever the output does (held beyond each scale's bounds, swinging, not a number,
// running away), at every scale of both views nothing is drawn outside the screen's frame, and a
// clearing leaves the screen as a fresh one; the frame closes the screen on every side.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "forms/numeric.h"
#include "labs/layout2/bench_pictures.h"
#include "labs/layout2/loop_stand.h"
#include "labs/layout2/screens.h"
#include "shell/lab_program.h"
#include "tests/common/ink.h"
#include "tests/common/student.h"
#include "tests/shell/skeleton.h"

namespace {

using course_test::listedPoints;
using course_test::tryClick;

// The smallest stand of the layout. The scales are the test's: its scale button only clears the
// screen for the scale set.
class Stand : public layout2::LoopStand {
 public:
  explicit Stand(shell::Course& course)
      : LoopStand(course,
                  layout2::screenDesign(QStringLiteral("Stand"), layout2::kStandScale, QColor(255, 255, 255),
                                        QStringLiteral("Стенд")),
                  panel()) {
    loop.element = &source;
  }

  void Stend() override {
    Oscil();
    Razv = forms::False;
    RabRezh = forms::False;
    Isx1();
    setSweepGeometry();
    Oshist();
  }
  void Isx1() override {
    loop.start();
    MasX = 15;
    MasY = 250;
    Nepr = 1;
    startPanel();
  }
  void VozvrNE_Click() override { takeElementChoice(); }
  void lupa_Click() override { Oshist(); }
  void viewSwitched() override { MasY = Razv ? 36 : 250; }

  // An element that puts out a set level: under it the plant's output runs away.
  struct Source : layout2::ElementRule {
    float level = 0;
    float output(const layout2::LoopModel&) override { return level; }
  } source;

 private:
  static layout2::PanelDesign panel() {
    layout2::PanelDesign d;
    d.arrows = layout2::pictArrows(0, 1320, 735, 0, 615, 600, 735);
    d.gainItems << QStringLiteral("1");
    d.elementItems << QStringLiteral("1");
    d.pictures = layout2::pictures::stand();
    return d;
  }
};

class Program : public shell::LabProgram<Program, shell::Module, skeleton::Title, skeleton::Manual, skeleton::Theory,
                                         skeleton::LabContents, skeleton::TheoryContents, Stand, skeleton::Keypad,
                                         skeleton::Quiz> {
 public:
  Program() : LabProgram(skeleton::pagePlan()) {}
  Stand& standScreen() { return LabProgram::standScreen(); }
};

// The screen with the designed places (X0 2738.23 and Y0 180 units, 2085 x 1450 units, at 0.1264
// pixels a unit across and 0.0906 down): framed on the pixel columns 346 and 609 and rows 16 and
// 147.
const course_test::ScreenFrame kScreen{346, 16, 609, 147};
const QColor kFrame(0, 0, 0), kBezel(24, 24, 24), kScaleBar(255, 255, 0);

// What the test holds the output at, 20 ticks each: far beyond the top and the bottom of every
// scale, swinging between them, beyond every bound, and not a number.
const float kExtremes[] = {1e3f, -1e3f, 1e30f, -1e30f, 0, INFINITY, -INFINITY, NAN};

class LoopStandScreen : public ::testing::Test {
 protected:
  void TearDown() override { program.standScreen().Timer1.setEnabled(false); }

  Stand& standAtWork() {
    course_test::Student(program).standAtWork(1);
    Stand& st = program.standScreen();
    EXPECT_EQ(program.window().top(), &st);
    return st;
  }
  static void click(Stand& st, const char* name) { EXPECT_TRUE(tryClick(st, QString::fromLatin1(name))) << name; }

  // From setup mode, a run of work whose output the test holds at each extreme in turn (`hold`
  // sets it before each tick), then runs away under the element's `level` from rest; the screen
  // beyond its inside stays as it was. Back in setup mode the screen is cleared, and nothing the
  // run drew is left on it.
  template <class Hold>
  void expectRunInsideTheScreen(Stand& st, Hold hold, float level) {
    click(st, "lupa");  // cleared at the scale set
    const QImage fresh = st.render();
    click(st, "VibReg");
    for (int n = 2; n <= 200; ++n) {
      hold(st, kExtremes[(n / 20) % std::size(kExtremes)]);
      st.Timer1.fire();
    }
    st.loop.Vyh = st.loop.Proizv = 0;
    st.source.level = level;
    for (int n = 201; n <= 440; ++n) st.Timer1.fire();  // past the sweep's end at 415
    st.source.level = 0;
    EXPECT_GT(std::fabs(st.loop.Vyh), 1e4f) << "the output ran away";
    const std::vector<QPoint> outside = course_test::drawnOutsideScreen(fresh, st.render(), kScreen);
    EXPECT_TRUE(outside.empty()) << listedPoints(outside);
    if (st.RabRezh) click(st, "VibReg");
    const std::vector<QPoint> left = course_test::differingPixels(fresh, st.render(), kScreen.around());
    EXPECT_TRUE(left.empty()) << "after the clearing: " << listedPoints(left);
  }

  Program program;
};

TEST_F(LoopStandScreen, TimeViewDrawsInsideTheScreenAtEveryScale) {
  Stand& st = standAtWork();
  click(st, "VK_Raz");
  ASSERT_TRUE(st.Razv);
  for (const std::int16_t scale : {36, 72, 108}) {
    for (const bool waiting : {false, true}) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << (waiting ? ", waiting sweep" : ", continuous sweep"));
      st.MasY = scale;
      if ((st.Nepr == 0) != waiting) click(st, "Regim");
      expectRunInsideTheScreen(
          st, [](Stand& s, float output) { s.loop.Vyh = output; }, waiting ? -1000.0f : 1000.0f);
    }
  }
}

TEST_F(LoopStandScreen, PhaseViewDrawsInsideTheScreenAtEveryScale) {
  Stand& st = standAtWork();
  ASSERT_FALSE(st.Razv);
  // The eight directions from the origin, each far beyond the screen's edges.
  const std::pair<float, float> directions[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  int tick = 0;
  for (const auto& [masX, masY] : {std::pair(15, 250), std::pair(45, 750), std::pair(75, 1250)}) {
    SCOPED_TRACE(testing::Message() << "scales " << masX << ", " << masY);
    st.MasX = std::int16_t(masX);
    st.MasY = std::int16_t(masY);
    expectRunInsideTheScreen(
        st,
        [&](Stand& s, float extreme) {
          const auto& [x, derivative] = directions[tick++ % std::size(directions)];
          s.loop.Vyh = x * extreme;
          s.loop.Proizv = derivative * extreme;
        },
        masX == 45 ? -1000.0f : 1000.0f);
  }
}

// The frame closes the screen on every side, its right column and bottom row included, from the
// first drawing on and after every clearing; the grid's rows run up to it; round it lies the
// bezel (the picture's screen is no larger than the drawn one). Only the 10 V bar starts on it.
TEST_F(LoopStandScreen, FrameClosesTheScreenAndTheGridMeetsIt) {
  Stand& st = standAtWork();
  auto expectFramed = [&st](const char* when) {
    SCOPED_TRACE(when);
    const QImage screen = st.render();
    for (const QPoint& gap : course_test::frameGaps(screen, kScreen, kFrame))
      EXPECT_EQ(QColor(screen.pixel(gap)), kScaleBar) << gap.x() << ", " << gap.y();
    for (int j = 1; j < 8; ++j) {
      const int row = int(std::floor(st.toPixelY(st.Y0 + j * double(st.ShY))));
      EXPECT_EQ(QColor(screen.pixel(kScreen.right - 1, row)), kFrame) << "grid row " << j;
    }
    for (int y = kScreen.top; y <= kScreen.bottom; ++y) {
      EXPECT_EQ(QColor(screen.pixel(kScreen.left - 1, y)), kBezel) << y;
      EXPECT_EQ(QColor(screen.pixel(kScreen.right + 1, y)), kBezel) << y;
    }
    for (int x = kScreen.left; x <= kScreen.right; ++x) {
      EXPECT_EQ(QColor(screen.pixel(x, kScreen.top - 1)), kBezel) << x;
      EXPECT_EQ(QColor(screen.pixel(x, kScreen.bottom + 1)), kBezel) << x;
    }
  };
  expectFramed("on arrival");
  click(st, "VK_Raz");
  click(st, "VibReg");
  for (int n = 2; n <= 420; ++n) st.Timer1.fire();  // past the wrap's clearing
  expectFramed("after the sweep's wrap");
}

}  // namespace
