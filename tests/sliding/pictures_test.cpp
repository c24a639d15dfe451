// Malvoret's own pictures: the title art and the stand's devices at their controls' sizes, a
// terminal wherever one of the stand's wires ends, the two looks of SA, the relay's name.
#include "labs/sliding/pictures.h"

#include <gtest/gtest.h>

#include <QColor>

#include "labs/layout2/bench_pictures.h"
#include "tests/common/ink.h"

namespace {

using namespace malvoret::pictures;

TEST(MalvoretPictures, SizesAreTheControlsDesignSizes) {
  EXPECT_EQ(title().size(), QSize(632, 453));
  EXPECT_EQ(us().size(), QSize(119, 105));      // 1785 x 1575 twips
  EXPECT_EQ(object().size(), QSize(186, 104));  // 2790 x 1560
  EXPECT_EQ(obrsv().size(), QSize(81, 53));     // 1215 x 795
  EXPECT_EQ(saOpen().size(), QSize(41, 49));    // 615 x 735, Sa(0)'s size
  EXPECT_EQ(saClosed().size(), QSize(41, 49));
  EXPECT_NE(saOpen(), saClosed());
}

// The relay element is the bench's, named F(E) as the theory book writes the relay U = F(E): it
// differs from the bench's F(u) only beside the window of the element's type.
TEST(MalvoretPictures, RelayElementIsTheBenchsNamedAsInTheBook) {
  namespace bench = layout2::pictures;
  const QImage mine = ne(), benchs = bench::ne();
  ASSERT_EQ(mine.size(), benchs.size());
  QRect differs;
  for (int y = 0; y < mine.height(); ++y)
    for (int x = 0; x < mine.width(); ++x)
      if (mine.pixel(x, y) != benchs.pixel(x, y)) differs |= QRect(x, y, 1, 1);
  ASSERT_FALSE(differs.isEmpty());
  EXPECT_LT(differs.right(), bench::kNeWindow.left() - 2);
  EXPECT_GE(differs.top(), bench::kNeWindow.top() - 2);
  EXPECT_LE(differs.bottom(), bench::kNeWindow.bottom() + 2);
}

TEST(MalvoretPictures, TerminalsWhereTheStandsWiresEnd) {
  // Wire ends in stand units and each device's place in twips.
  using course_test::PlacedPicture;
  const PlacedPicture amp{"US", us(), 720, 3720}, obj{"object", object(), 6000, 3720},
      feedback{"obrsv", obrsv(), 3600, 5520}, sa{"Sa(0)", saOpen(), 5760, 5880};
  course_test::expectTerminalsAtWireEnds({
      {&amp, "setting input", 404, 3444},
      {&amp, "main feedback input", 372, 3634},
      {&amp, "derivative feedback input", 399, 3812},
      {&amp, "output", 1232, 3460},
      {&amp, "ground", 1246, 3896},
      {&obj, "derivative tap", 4002, 3882},
      {&obj, "dx/dt", 4628, 3107},
      {&obj, "x", 4638, 3377},
      {&obj, "ground", 4561, 3885},
      {&feedback, "to the amplifier", 1899, 4562},
      {&feedback, "from SA", 2549, 4562},
      {&feedback, "ground", 2465, 4647},
      {&sa, "from Кс", 3019, 4562},
      {&sa, "to the plant", 3362, 4562},
  });
  // Кс is printed at (2059, 4182) into a white window of its element.
  const QPointF kc = course_test::onPicture(2059 + 40, 4182 + 60, 3600, 5520);
  EXPECT_EQ(feedback.image.pixelColor(kc.toPoint()), QColor(Qt::white));
}

}  // namespace
