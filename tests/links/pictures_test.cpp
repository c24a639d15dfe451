// The title art and the stand's device pictures: their sizes, and that the places where the
// stand draws, wires and lays its controls over them are where the pictures expect them.
#include "labs/links/pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "shell/arrow_pictures.h"

namespace {

namespace pics = quorrel::pictures;

// The stand's user scale in twips per unit, and the pixel of a stand position inside a picture
// placed at (leftTwips, topTwips).
constexpr double kTwipsX = 1.896;
constexpr double kTwipsY = 1.359;
double unitsX(double twips) { return twips / kTwipsX; }
double unitsY(double twips) { return twips / kTwipsY; }
int pixelX(double units, int leftTwips) { return int(std::floor(units * kTwipsX / 15 - leftTwips / 15.0)); }
int pixelY(double units, int topTwips) { return int(std::floor(units * kTwipsY / 15 - topTwips / 15.0)); }
double round16(double v) { return std::nearbyint(v); }  // halves to even, as the stand rounds

bool dark(QRgb c) { return qGray(c) < 100; }
bool same(QRgb c, QColor expected) { return QColor(c) == expected; }

TEST(Pictures, HaveTheirControlsSizes) {
  struct Case {
    std::string name;
    QImage image;
    QSize size;
  };
  const std::vector<Case> cases = {
      {"title", pics::titleArt(), {750, 550}},
      {"Osc", pics::osc(), {5610 / 15, 3780 / 15}},
      {"Gen", pics::gen(), {3300 / 15, 1695 / 15}},
      {"iszv", pics::iszv(), {4035 / 15, 2070 / 15}},
      {"forward 48", shell::arrowForward({48, 33}), {48, 33}},
      {"back 49", shell::arrowBack({49, 33}), {49, 33}},
      {"home 41", shell::arrowHome({41, 33}), {41, 33}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.image.size(), c.size);
    EXPECT_FALSE(c.image.hasAlphaChannel());
  }
}

TEST(Pictures, TitleLiesOnRedWithFramesAroundTheDoors) {
  const QImage title = pics::titleArt();
  const QColor ground(255, 0, 0);
  for (const QPoint corner : {QPoint(0, 0), QPoint(749, 0), QPoint(0, 549), QPoint(749, 549)}) {
    EXPECT_TRUE(same(title.pixel(corner), ground)) << corner.x() << "," << corner.y();
  }
  // The author's label stands on the red ground below the plaque (Label1 at 120, 7800 twips).
  EXPECT_TRUE(same(title.pixel(8 + 40, 520 + 8), ground));

  // Cmd1 and Cmd2 (3000 and 6720, 4560 twips, 1935 x 495): a white outline within a few pixels
  // on each side of either button.
  for (const int leftTwips : {3000, 6720}) {
    const QRect door(leftTwips / 15, 4560 / 15, 1935 / 15, 495 / 15);
    SCOPED_TRACE(leftTwips);
    const QPoint mid = door.center();
    auto whiteWithin = [&](QPoint from, QPoint step) {
      for (int i = 1; i <= 16; ++i) {
        if (same(title.pixel(from + step * i), Qt::white)) return true;
      }
      return false;
    };
    EXPECT_TRUE(whiteWithin({door.left(), mid.y()}, {-1, 0}));
    EXPECT_TRUE(whiteWithin({door.right(), mid.y()}, {1, 0}));
    EXPECT_TRUE(whiteWithin({mid.x(), door.top()}, {0, -1}));
    EXPECT_TRUE(whiteWithin({mid.x(), door.bottom()}, {0, 1}));
    EXPECT_FALSE(same(title.pixel(mid), ground));
  }
}

// Each wire of the stand ends at a picture's edge where a terminal lead runs in: 3 pixels inside
// the edge, on the wire's line, the picture differs from the ground 6 pixels to either side.
TEST(Pictures, WiresEndOnTerminalLeads) {
  const QImage gen = pics::gen(), link = pics::iszv(), osc = pics::osc();
  const double genTop = unitsY(5040), genBottom = unitsY(5040) + unitsY(1695);
  const double linkTop = unitsY(4680), linkBottom = unitsY(4680) + unitsY(2070);
  const double oscBottom = unitsY(240) + unitsY(3780);
  struct Case {
    std::string name;
    const QImage& image;
    QPoint edge;    // the wire's end pixel at the picture's edge
    QPoint inward;  // one pixel into the picture along the wire
  };
  const QPoint left(1, 0), right(-1, 0), up(0, -1);
  const std::vector<Case> cases = {
      {"generator output", gen, {219, pixelY(round16(genTop + 655), 5040)}, right},
      {"generator ground", gen, {219, pixelY(round16(genBottom - 200), 5040)}, right},
      {"link input from generator", link, {0, pixelY(round16(genTop + 655) + 130, 4680)}, left},
      {"link input to oscilloscope", link, {0, pixelY(round16(linkTop + 960), 4680)}, left},
      {"link output", link, {268, pixelY(round16(linkTop + 1050), 4680)}, right},
      {"link ground in", link, {0, pixelY(round16(linkBottom - 130), 4680)}, left},
      {"link ground out", link, {268, pixelY(round16(linkBottom - 146), 4680)}, right},
      {"oscilloscope input 1", osc, {0, pixelY(round16(oscBottom - 416), 240)}, left},
      {"oscilloscope input 2", osc, {0, pixelY(round16(oscBottom - 238), 240)}, left},
      {"oscilloscope ground", osc, {pixelX(round16(unitsX(5640) + 80), 5640), 251}, up},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QPoint lead = c.edge + c.inward * 3;
    const QPoint across(c.inward.y() * 6, c.inward.x() * 6);
    ASSERT_TRUE(c.image.rect().contains(lead + across) && c.image.rect().contains(lead - across));
    EXPECT_NE(c.image.pixel(lead), c.image.pixel(lead + across));
    EXPECT_NE(c.image.pixel(lead), c.image.pixel(lead - across));
  }
}

TEST(Pictures, OscilloscopeScreenIsBlueWhereTheStandDrawsIt) {
  const QImage osc = pics::osc();
  const double x0 = unitsX(5640) + 58, y0 = unitsY(240) + 184;  // 21 x 11 cells of 130 x 180
  for (int i = 0; i < 21; ++i) {
    for (int j = 0; j < 11; ++j) {
      const QPoint centre(pixelX(x0 + (i + 0.5) * 130, 5640), pixelY(y0 + (j + 0.5) * 180, 240));
      ASSERT_TRUE(same(osc.pixel(centre), QColor(0, 0, 255))) << i << "," << j;
    }
  }
  // Just outside the screen the case shows, not more screen.
  EXPECT_FALSE(same(osc.pixel(pixelX(x0 + 1365, 5640), pixelY(y0 + 1980 + 40, 240)), QColor(0, 0, 255)));
}

TEST(Pictures, GeneratorIndicatorLiesUnderTheIndicatorBox) {
  const QImage gen = pics::gen();
  const double xi = round16(unitsX(960) + 800), yi = round16(unitsY(5040) + 180);
  for (const double dx : {1.0, 519.0}) {
    for (const double dy : {1.0, 259.0}) {
      EXPECT_TRUE(same(gen.pixel(pixelX(xi + dx, 960), pixelY(yi + dy, 5040)), QColor(0, 128, 0)));
    }
  }
}

TEST(Pictures, FormulaWindowHoldsEveryTransferFunction) {
  const QImage link = pics::iszv();
  const int lefts[] = {7800, 7800, 7560, 7440, 7680, 8040, 7680, 7680, 7920, 7800, 7920};
  const int widths[] = {870, 975, 1875, 1875, 1125, 540, 1320, 1350, 540, 900, 720};
  const int heights[] = {570, 600, 675, 675, 675, 675, 675, 675, 675, 675, 675};
  for (int i = 0; i <= 10; ++i) {
    const QRect pf((lefts[i] - 6240) / 15, (5280 - 4680) / 15, widths[i] / 15, heights[i] / 15);
    for (const QPoint corner : {pf.topLeft(), pf.topRight(), pf.bottomLeft(), pf.bottomRight()}) {
      EXPECT_TRUE(same(link.pixel(corner), Qt::white)) << "Pf(" << i << ")";
    }
  }
}

// Each arrow shows its word above and its coloured arrow pointing its way: the fullest column
// (the head's base) lies on the pointing side, or the fullest row above the middle for home.
TEST(Arrows, PointTheirWay) {
  struct Case {
    std::string name;
    std::function<QImage(QSize)> draw;
    QColor colour;
    int dx, dy;
  };
  const std::vector<Case> cases = {
      {"forward", shell::arrowForward, QColor(255, 0, 0), 1, 0},
      {"back", shell::arrowBack, QColor(0, 0, 255), -1, 0},
      {"home", shell::arrowHome, QColor(0, 192, 0), 0, -1},
  };
  for (const QSize size : {QSize(48, 33), QSize(49, 33), QSize(41, 33)}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name + " " + std::to_string(size.width()));
      const QImage image = c.draw(size);
      std::vector<int> columns(size.width()), rows(size.height());
      int wordInk = 0;
      for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
          if (same(image.pixel(x, y), c.colour)) ++columns[x], ++rows[y];
          if (y < size.height() / 3 && dark(image.pixel(x, y))) ++wordInk;
        }
      }
      EXPECT_GT(wordInk, 20);
      const int top = int(std::find_if(rows.begin(), rows.end(), [](int n) { return n > 0; }) - rows.begin());
      const int bottom = int(std::find_if(rows.rbegin(), rows.rend(), [](int n) { return n > 0; }) - rows.rbegin());
      ASSERT_GT(top, size.height() / 3) << "arrow under the word";
      const int fullestColumn = int(std::max_element(columns.begin(), columns.end()) - columns.begin());
      const int fullestRow = int(std::max_element(rows.begin(), rows.end()) - rows.begin());
      if (c.dx != 0) {
        EXPECT_EQ(fullestColumn > size.width() / 2, c.dx > 0);
      } else {
        EXPECT_LT(fullestRow, (top + size.height() - 1 - bottom) / 2);
      }
    }
  }
}

}  // namespace
