// The loop stand's oscilloscope screen, on the skeleton laboratory's stand. Whatever the output
// does (held beyond each scale's bounds, swinging, not a number, running away), at every scale
// of both views that the family's stands offer, nothing is drawn outside the screen's frame, and
// a clearing leaves the screen as a fresh one; the frame closes the screen on every side.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "labs/layout2/loop_model.h"
#include "tests/common/ink.h"
#include "tests/layout2/skeleton_fixture.h"

namespace layout2_test {

namespace {

using course_test::listedPoints;
using layout2_skeleton::Stand;

// An element that puts out a set level: under it the plant's output runs away.
struct Source : layout2::ElementRule {
  float level = 0;
  float output(const layout2::LoopModel&) override { return level; }
};

const course_test::ScreenFrame kScreen = course_test::kLayoutScreen;
const QColor kFrame(0, 0, 0), kBezel(24, 24, 24), kScaleBar(255, 255, 0);

// What the test holds the output at, 20 ticks each: far beyond the top and the bottom of every
// scale, swinging between them, beyond every bound, and not a number.
const float kExtremes[] = {1e3f, -1e3f, 1e30f, -1e30f, 0, INFINITY, -INFINITY, NAN};

class LoopStandScreen : public Skeleton {
 protected:
  void TearDown() override {
    stand().Timer1.setEnabled(false);
    Skeleton::TearDown();
  }

  // From setup mode, the screen cleared at the scales set (the family's stands offer more than
  // the skeleton's scale button), a run of work whose output the test holds at each extreme in
  // turn (`hold` sets it before each tick), then runs away from rest under an element that puts
  // out `level`; the screen beyond its inside stays as it was. Back in setup mode the screen is
  // cleared, and nothing the run drew is left on it.
  template <class Hold>
  void expectRunInsideTheScreen(Stand& st, Hold hold, float level) {
    st.Oshist();
    const QImage fresh = st.render();
    click(st, "VibReg");
    for (int n = 2; n <= 200; ++n) {
      hold(st, kExtremes[(n / 20) % std::size(kExtremes)]);
      st.Timer1.fire();
    }
    Source source;
    source.level = level;
    st.loop.element = &source;
    st.loop.Vyh = st.loop.Proizv = 0;
    for (int n = 201; n <= 440; ++n) st.Timer1.fire();  // past the sweep's end at 415
    st.loop.element = &st.element;
    EXPECT_GT(std::fabs(st.loop.Vyh), 1e4f) << "the output ran away";
    const std::vector<QPoint> outside = course_test::drawnOutsideScreen(fresh, st.render(), kScreen);
    EXPECT_TRUE(outside.empty()) << listedPoints(outside);
    if (st.RabRezh) click(st, "VibReg");
    const std::vector<QPoint> left = course_test::differingPixels(fresh, st.render(), kScreen.around());
    EXPECT_TRUE(left.empty()) << "after the clearing: " << listedPoints(left);
  }
};

TEST_F(LoopStandScreen, TimeViewDrawsInsideTheScreenAtEveryScale) {
  Stand& st = openStand(1);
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
  Stand& st = openStand(1);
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
  Stand& st = openStand(1);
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

}  // namespace layout2_test
