// The check that a figure's curves stay whole under its names, on small figures of its own: a
// red line across a white ground, named by a "0" that stands right on it, each figure making
// room for the name in one way.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include "forms/fonts.h"
#include "shell/plane.h"
#include "tests/common/figure_labels.h"

namespace {

constexpr QSize kSize(80, 40);
constexpr double kLineY = 20.5;  // the line's pixel row is 20

// How a figure makes room for the name standing on its line.
enum class Room {
  None,          // the name is printed over the line, the line whole under it
  Patch,         // a patch of ground painted under the name, with it
  ClipFromBox,   // the line clipped round the box the name reports
  NotchToBox,    // the line clipped under a notch from a point of the top edge to the box the name reports
  ShortOfBox,    // the line stopped short of the box the name reports
  Above,         // the name moved above the line
  LeaderWith,    // the name above the line, a leader from its box down to the line painted with it
  LeaderApart,   // the name above the line, its leader drawn apart from it from a fixed point
  LeaderFromBox  // the name above the line, its leader drawn apart from it from the box it reports
};

QImage figure(Room room) {
  QImage image(kSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  const QFont font = forms::font(forms::kSansSerif, 10);
  const QString zero = QStringLiteral("0");
  const auto line = [&p](double end) {
    p.setPen(QPen(Qt::red, 1));
    p.drawLine(QPointF(5, kLineY), QPointF(end, kLineY));
  };
  switch (room) {
    case Room::None:
      shell::plane::words(p, zero, font, QPointF(40, kLineY), Qt::AlignCenter);
      line(75);
      break;
    case Room::Patch:
      line(75);
      shell::plane::label([&] {
        p.fillRect(QRectF(35, 13, 10, 15), Qt::white);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRectF(35, 13, 10, 15), Qt::AlignCenter, zero);
      });
      break;
    case Room::ClipFromBox: {
      const QRectF box = shell::plane::words(p, zero, font, QPointF(40, kLineY), Qt::AlignCenter);
      p.setClipRegion(QRegion(image.rect()) - QRegion(box.adjusted(-2, -2, 2, 2).toAlignedRect()));
      line(75);
      p.setClipping(false);
      break;
    }
    case Room::NotchToBox: {
      const QRectF box = shell::plane::words(p, zero, font, QPointF(40, kLineY), Qt::AlignCenter);
      const QRectF notch(QPointF(35, 0), box.bottomRight() + QPointF(2, 2));
      p.setClipRegion(QRegion(image.rect()) - QRegion(notch.toAlignedRect()));
      line(75);
      p.setClipping(false);
      break;
    }
    case Room::ShortOfBox: {
      // The line run along until it comes within 3 pixels of the name.
      const QRectF box = shell::plane::words(p, zero, font, QPointF(40, kLineY), Qt::AlignCenter);
      double end = 5;
      while (end < 75 && !box.adjusted(-3, -3, 3, 3).contains(QPointF(end + 1, kLineY))) ++end;
      line(end);
      break;
    }
    case Room::Above:
    case Room::LeaderWith:
    case Room::LeaderApart:
    case Room::LeaderFromBox: {
      const QRectF box =
          shell::plane::words(p, zero, font, QPointF(40, kLineY - 8), Qt::AlignHCenter | Qt::AlignBottom);
      p.setPen(QPen(Qt::black, 1));
      if (room == Room::LeaderWith)
        shell::plane::label([&] { p.drawLine(QPointF(box.right() + 3, box.bottom()), QPointF(50, kLineY - 3)); });
      if (room == Room::LeaderApart) p.drawLine(QPointF(60.5, 4), QPointF(60.5, kLineY - 3));
      if (room == Room::LeaderFromBox) p.drawLine(QPointF(box.right() + 3, box.bottom()), QPointF(50, kLineY - 3));
      line(75);
      break;
    }
  }
  return image;
}

course_test::LabelledFigure fixture(Room room) {
  return {"figure", [room] { return figure(room); }, Qt::white};
}

TEST(WholeCurves, ANamePrintedOverItsLineOrBesideItErasesNothing) {
  for (Room room : {Room::None, Room::Above, Room::LeaderWith, Room::LeaderApart, Room::LeaderFromBox}) {
    SCOPED_TRACE(int(room));
    const course_test::ErasedInk erased = course_test::erasedUnderLabels(fixture(room));
    EXPECT_EQ(erased.pixels, 0);
  }
  // Moved above its line, the name stands clear as well: the whole check passes.
  course_test::expectLabelsClear({fixture(Room::Above)});
}

TEST(WholeCurves, APatchAClipOrAShortenedLineForTheNameIsCaughtWhereItCuts) {
  for (Room room : {Room::Patch, Room::ClipFromBox, Room::NotchToBox, Room::ShortOfBox}) {
    SCOPED_TRACE(int(room));
    const course_test::ErasedInk erased = course_test::erasedUnderLabels(fixture(room));
    // The line's pixels from beside the "0" on (to the line's end where it was stopped short).
    EXPECT_GE(erased.pixels, 3);
    EXPECT_EQ(erased.box.top(), 20);
    EXPECT_EQ(erased.box.bottom(), 20);
    EXPECT_GE(erased.box.left(), 30);
    EXPECT_LE(erased.box.left(), 40);
    EXPECT_LE(erased.box.right(), room == Room::ShortOfBox ? 75 : 50);
  }
}

// The check runs with the label checks every figure already takes.
TEST(WholeCurves, TheLabelChecksReportACutLine) {
  EXPECT_NONFATAL_FAILURE(course_test::expectLabelsClear({fixture(Room::ClipFromBox)}),
                          "pixels of ink without the labels are ground with them");
}

// While every label is left out, every helper that tells a figure where a name stands tells it
// nowhere, and the labels are still counted; one left out alone keeps the boxes where they are.
TEST(WholeCurves, WithoutItsLabelsAFiguresNamesStandNowhere) {
  QImage image(kSize, QImage::Format_RGB32);
  QPainter p(&image);
  const QFont font = forms::font(forms::kSansSerif, 10);
  const shell::plane::AxisEnd end{QPointF(70, 20), true, 2.5};
  const QPointF nowhere(-1e5, -1e5);
  const QRectF empty(nowhere, QSizeF(0, 0));
  shell::plane::LabelCensus census;
  census.restartWithoutLabels(nowhere);
  EXPECT_EQ(shell::plane::words(p, QStringLiteral("x"), font, QPointF(10, 10), Qt::AlignCenter), empty);
  EXPECT_EQ(shell::plane::axisNameBox(QSizeF(8, 8), end, shell::plane::NameSide::Below), empty);
  EXPECT_EQ(shell::plane::axisName(p, QStringLiteral("x"), font, end, shell::plane::NameSide::Below), empty);
  EXPECT_EQ(census.count(), 2);
  census.restart(0);
  const QRectF box = shell::plane::words(p, QStringLiteral("x"), font, QPointF(10, 10), Qt::AlignCenter);
  EXPECT_FALSE(box.isEmpty());
  EXPECT_NEAR(box.center().x(), 10, 1e-9);
}

}  // namespace
