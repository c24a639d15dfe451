// Where a stand's oscilloscope may draw: a coordinate whose 2-pixel stroke stays inside the
// screen's frame is kept as it is, one whose stroke would reach the frame or pass it is held on
// the nearest pixel inside; strokes so held reach the pixels next to the frame and never the frame.
#include "shell/screen_inside.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <vector>

#include "forms/screen.h"

namespace {

// A white screen of 632 x 453 pixels at `scale` twips a unit.
forms::ScreenDesign screenDesign(forms::Scale scale) {
  forms::ScreenDesign d;
  d.name = QStringLiteral("Stand");
  d.widthTwips = 9480;
  d.heightTwips = 6795;
  d.scale = scale;
  d.backColor = Qt::white;
  return d;
}

class ScreenInside : public testing::Test {
 protected:
  forms::Screen& shownScreen(forms::Scale scale) {
    screen = new forms::Screen(window, screenDesign(scale));
    screen->Show();
    return *screen;
  }
  forms::Window window;
  forms::Screen* screen = nullptr;  // the window's
};

// Two units a pixel, so that every pixel position below is a unit position exactly. The frame's
// corners at pixels (20.6, 15.3) and (200.9, 145.5) lie in columns 20 and 200 and rows 15 and 145;
// a 2-pixel stroke lights the pixel its end rounds to and the one before it, so its end may round
// to columns 22 to 199 and rows 17 to 144.
TEST_F(ScreenInside, KeepsWhatStaysInsideAndHoldsWhatWouldReachTheFrameOnItsEdge) {
  const forms::Screen& s = shownScreen({7.5, 7.5});
  const shell::ScreenInside inside(s, s.fromPixelX(20.6), s.fromPixelY(15.3), s.fromPixelX(200.9), s.fromPixelY(145.5));
  struct Case {
    bool across;  // a coordinate across (x), else down (y)
    const char* what;
    double pixel;  // where the coordinate lies
    double held;   // where it is drawn
  };
  const double justUnder = 1.0 / 1024;  // a pixel position just short of a half
  const Case cases[] = {
      {true, "mid-screen", 110, 110},
      {true, "the first column inside", 22, 22},
      {true, "half a pixel before it: rounds onto it", 21.5, 21.5},
      {true, "just beyond that: would round onto the column next to the frame", 21.5 - justUnder, 22},
      {true, "the frame's column", 20, 22},
      {true, "left of the screen", -50, 22},
      {true, "the last column inside", 199, 199},
      {true, "just short of half a pixel after it", 199.5 - justUnder, 199.5 - justUnder},
      {true, "exactly half a pixel out: would round onto the frame", 199.5, 199},
      {true, "the frame's column", 200, 199},
      {true, "right of the screen", 900, 199},
      {false, "mid-screen", 80, 80},
      {false, "the first row inside", 17, 17},
      {false, "half a pixel above it: rounds onto it", 16.5, 16.5},
      {false, "just beyond that: would round onto the row next to the frame", 16.5 - justUnder, 17},
      {false, "the frame's row", 15, 17},
      {false, "above the screen", -50, 17},
      {false, "the last row inside", 144, 144},
      {false, "just short of half a pixel below it", 144.5 - justUnder, 144.5 - justUnder},
      {false, "exactly half a pixel out: would round onto the frame", 144.5, 144},
      {false, "the frame's row", 145, 144},
      {false, "below the screen", 900, 144},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.across ? "across, " : "down, ") << c.what);
    if (c.across) {
      EXPECT_EQ(inside.x(s.fromPixelX(c.pixel)), s.fromPixelX(c.held));
    } else {
      EXPECT_EQ(inside.y(s.fromPixelY(c.pixel)), s.fromPixelY(c.held));
    }
  }
}

// On a stand's scale and at the loop stand's place of the screen (its frame in columns 346 and
// 609, rows 16 and 147): strokes 2 pixels wide across and down the screen, from beyond one edge to
// beyond the other and on every edge pixel and half pixel, light the columns and rows next to the
// frame and leave the frame and all beyond it as they were.
TEST_F(ScreenInside, HeldStrokesReachTheFrameAndNeverLightIt) {
  forms::Screen& s = shownScreen({1.896, 1.359});
  const double left = 2740, top = 181, right = left + 2085, bottom = top + 1450;
  s.box(left, top, right, bottom, Qt::black);
  const int frameLeft = 346, frameRight = 609, frameTop = 16, frameBottom = 147;
  ASSERT_EQ(int(std::floor(s.toPixelX(left))), frameLeft);
  ASSERT_EQ(int(std::floor(s.toPixelX(right))), frameRight);
  ASSERT_EQ(int(std::floor(s.toPixelY(top))), frameTop);
  ASSERT_EQ(int(std::floor(s.toPixelY(bottom))), frameBottom);
  const QImage before = s.render();

  const shell::ScreenInside inside(s, left, top, right, bottom);
  // Pixel positions about each edge of the frame, whole and half, and the screen's middle.
  std::vector<double> columns{-20, 478, 900}, rows{-20, 80, 600};
  for (const int edge : {frameLeft, frameRight})
    for (double d = -3; d <= 3; d += 0.5) columns.push_back(edge + d);
  for (const int edge : {frameTop, frameBottom})
    for (double d = -3; d <= 3; d += 0.5) rows.push_back(edge + d);
  const QColor trace(255, 0, 0);
  s.DrawWidth = 2;
  for (const double row : rows) {
    const double y = inside.y(s.fromPixelY(row));
    s.line(inside.x(s.fromPixelX(-20)), y, inside.x(s.fromPixelX(900)), y, trace);
  }
  for (const double column : columns) {
    const double x = inside.x(s.fromPixelX(column));
    s.line(x, inside.y(s.fromPixelY(-20)), x, inside.y(s.fromPixelY(600)), trace);
  }
  const QImage after = s.render();

  int changedOutside = 0;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x) {
      const bool within = x > frameLeft && x < frameRight && y > frameTop && y < frameBottom;
      if (!within && after.pixel(x, y) != before.pixel(x, y)) ++changedOutside;
    }
  EXPECT_EQ(changedOutside, 0) << "pixels of the frame or beyond it lit";
  // The strokes reach the pixels next to the frame on every side.
  const QRgb lit = trace.rgb();
  EXPECT_EQ(after.pixel(frameLeft + 1, 80), lit);
  EXPECT_EQ(after.pixel(frameRight - 1, 80), lit);
  EXPECT_EQ(after.pixel(478, frameTop + 1), lit);
  EXPECT_EQ(after.pixel(478, frameBottom - 1), lit);
}

}  // namespace
