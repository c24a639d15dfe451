// The names of the books' axes against their arrowheads, and the census of a figure's labels.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <cmath>
#include <vector>

#include "forms/fonts.h"
#include "shell/plane.h"

namespace {

namespace plane = shell::plane;
using plane::NameSide;

const QColor kPaper(255, 255, 255);
const QColor kAxisInk(0, 0, 0);

// The pixels a box of the picture touches.
QRect pixelsOf(const QRectF& box) {
  const int left = int(std::floor(box.left())), top = int(std::floor(box.top()));
  return QRect(QPoint(left, top), QPoint(int(std::ceil(box.right())) - 1, int(std::ceil(box.bottom())) - 1));
}

// Whether any pixel of `area` differs from the paper.
bool inked(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) != kPaper.rgb()) return true;
  return false;
}

// The clear pixels between the box `area` and the first ink towards the arrowhead on `side` of it,
// counted along the whole width (or height) of the box.
int clearPixelsTowardsTheArrowhead(const QImage& image, QRect area, NameSide side) {
  int clear = 0;
  for (;;) {
    switch (side) {
      case NameSide::Below:
        area = QRect(area.left(), area.top() - 1, area.width(), 1);
        break;
      case NameSide::Above:
        area = QRect(area.left(), area.bottom() + 1, area.width(), 1);
        break;
      case NameSide::Right:
        area = QRect(area.left() - 1, area.top(), 1, area.height());
        break;
      case NameSide::Left:
        area = QRect(area.right() + 1, area.top(), 1, area.height());
        break;
    }
    if (!image.rect().contains(area) || inked(image, area)) return clear;
    ++clear;
  }
}

// Axes through `origin` of a 140 x 120 picture, their arrowheads' tips at x `right` and y `top`,
// drawn as the books draw them.
QImage axes(QPointF origin, double right, double top, double headHalfWidth) {
  QImage image(140, 120, QImage::Format_RGB32);
  image.fill(kPaper);
  QPainter p(&image);
  plane::axes(p, origin, {5, right, 115, top}, kAxisInk, 1.2, headHalfWidth);
  return image;
}

// On each side of each arrowhead, wherever the tip falls within a pixel and however wide the
// head: the name's right end or its top is level with the tip, and kNameClearance clear pixels lie
// between the name and the head's ink, the pixel the head's outline ends in counted as ink, so
// one more under and right of a head where the outline lies on a pixel's edge.
TEST(AxisNameBox, StandsClearOfItsArrowheadByTheClearanceOnEverySide) {
  const QSizeF name(12.3, 8.6);
  const int clearance = int(plane::kNameClearance);
  for (const double fraction : {0.0, 0.25, 0.5, 0.75})
    for (const double halfWidth : {3.0, 3.5, 4.0}) {
      const QPointF origin(30 + fraction, 90 + fraction);
      const double right = 110 + fraction, top = 20 + fraction;
      const QImage drawn = axes(origin, right, top, halfWidth);
      const plane::AxisEnd across{QPointF(right, origin.y()), true, halfWidth};
      const plane::AxisEnd upwards{QPointF(origin.x(), top), false, halfWidth};
      struct Case {
        const plane::AxisEnd& end;
        NameSide side;
        const char* what;
      };
      const Case cases[] = {{across, NameSide::Below, "under the axis across"},
                            {across, NameSide::Above, "over the axis across"},
                            {upwards, NameSide::Right, "right of the axis upwards"},
                            {upwards, NameSide::Left, "left of the axis upwards"}};
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << ", tip at +" << fraction << ", half width " << halfWidth);
        const QRectF box = plane::axisNameBox(name, c.end, c.side);
        EXPECT_EQ(box.size(), name);
        if (c.end.across) {
          EXPECT_EQ(box.right(), c.end.tip.x());
        } else {
          EXPECT_EQ(box.top(), c.end.tip.y());
        }
        const bool overOrLeft = c.side == NameSide::Above || c.side == NameSide::Left;
        const double tip = c.end.across ? c.end.tip.y() : c.end.tip.x();
        const double outline = overOrLeft ? tip - halfWidth : tip + halfWidth;
        const bool onAPixelsEdge = outline == std::floor(outline);
        const int expected = clearance + (onAPixelsEdge && !overOrLeft ? 1 : 0);
        EXPECT_EQ(clearPixelsTowardsTheArrowhead(drawn, pixelsOf(box), c.side), expected);
      }
    }
}

// A name in words is painted in the box axisNameBox gives it, which axisName returns.
TEST(AxisName, PaintsTheWordsInTheirBox) {
  const QFont font = forms::font(forms::kSansSerif, 12);
  const QString text = QStringLiteral("Ку");
  const QPointF tip(110.5, 20.25);
  const plane::AxisEnd across{QPointF(tip.x(), 90), true, 3.5};
  const plane::AxisEnd upwards{QPointF(30, tip.y()), false, 3.5};
  for (const auto& [end, side] : {std::pair{across, NameSide::Below}, std::pair{across, NameSide::Above},
                                  std::pair{upwards, NameSide::Right}, std::pair{upwards, NameSide::Left}}) {
    SCOPED_TRACE(int(side));
    QImage image(140, 120, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter p(&image);
    const QRectF box = plane::axisName(p, text, font, end, side);
    p.end();
    EXPECT_EQ(box, plane::axisNameBox(plane::wordsSize(text, font), end, side));
    // The ink lies in its box but for the pixel its antialiased edges soften.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != kPaper.rgb()) ink |= QRect(x, y, 1, 1);
    EXPECT_TRUE(pixelsOf(box).adjusted(-1, -1, 1, 1).contains(ink)) << "ink beyond its box";
    EXPECT_FALSE(ink.isEmpty());
  }
}

// ---- The census of a figure's labels ----

// Three labels painted; which of them a census leaves out.
std::vector<int> paintedOfThree() {
  std::vector<int> painted;
  for (int i = 0; i < 3; ++i) plane::label([&painted, i] { painted.push_back(i); });
  return painted;
}

TEST(LabelCensus, CountsEveryLabelAndLeavesOutTheOneNumbered) {
  plane::LabelCensus census;
  struct Case {
    int leftOut;
    std::vector<int> painted;
  };
  const Case cases[] = {{-1, {0, 1, 2}}, {0, {1, 2}}, {1, {0, 2}}, {2, {0, 1}}, {3, {0, 1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leftOut);
    census.restart(c.leftOut);
    EXPECT_EQ(paintedOfThree(), c.painted);
    EXPECT_EQ(census.count(), 3) << "the label left out is counted";
  }
  // A restart counts anew from 0.
  census.restart(0);
  plane::label([] {});
  EXPECT_EQ(census.count(), 1);
}

TEST(LabelCensus, WithoutACensusEveryLabelIsPainted) {
  EXPECT_EQ(paintedOfThree(), (std::vector<int>{0, 1, 2}));
  {
    plane::LabelCensus census;
    census.restart(1);
    EXPECT_EQ(paintedOfThree(), (std::vector<int>{0, 2}));
  }
  EXPECT_EQ(paintedOfThree(), (std::vector<int>{0, 1, 2})) << "after the census ended";
}

// Words and an axis's name are labels: the one left out leaves no ink, though its box is still given.
TEST(LabelCensus, AWordsLabelLeftOutLeavesNoInk) {
  const QFont font = forms::font(forms::kSansSerif, 12);
  plane::LabelCensus census;
  for (const int leftOut : {-1, 0, 1}) {
    SCOPED_TRACE(leftOut);
    census.restart(leftOut);
    QImage image(140, 120, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter p(&image);
    const QRectF words = plane::words(p, QStringLiteral("t, c"), font, QPointF(10, 10), Qt::AlignLeft | Qt::AlignTop);
    const QRectF name = plane::axisName(p, QStringLiteral("x"), font, {QPointF(110, 90), true, 3.5}, NameSide::Below);
    p.end();
    EXPECT_EQ(census.count(), 2);
    EXPECT_EQ(inked(image, pixelsOf(words).adjusted(-1, -1, 1, 1)), leftOut != 0);
    EXPECT_EQ(inked(image, pixelsOf(name).adjusted(-1, -1, 1, 1)), leftOut != 1);
  }
}

}  // namespace
