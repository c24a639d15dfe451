// Where a picture is drawn: the tests of rendered pictures look for the pixels that differ from
// the ground they were drawn on.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace course_test {

// The bounding box of the pixels of `image` that differ from `background`; empty when none do.
inline QRect inkBounds(const QImage& image, QColor background) {
  const QRgb ground = background.rgba();
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != ground) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// ---- The device pictures of a stand ----

// Colours of the terminals: leads, posts' rings and screws, clamps.
inline bool isTerminal(QRgb pixel) {
  static const std::set<QRgb> colours = {
      qRgb(48, 48, 48), qRgb(0, 0, 0),   qRgb(220, 0, 0),    qRgb(40, 40, 40),
      qRgb(32, 32, 32), qRgb(0, 170, 0), qRgb(210, 165, 50),
  };
  return colours.count(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel))) > 0;
}

// Whether the picture has a terminal within a pixel of where a wire ends (a wire that ends just
// outside the picture meets its edge).
inline bool terminalNear(const QImage& image, QPointF end) {
  const int cx = std::clamp(int(std::lround(end.x())), 0, image.width() - 1);
  const int cy = std::clamp(int(std::lround(end.y())), 0, image.height() - 1);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int x = cx + dx, y = cy + dy;
      if (x >= 0 && y >= 0 && x < image.width() && y < image.height() && isTerminal(image.pixel(x, y))) return true;
    }
  return false;
}

// A point of a stand (units of 1.896 twips across and 1.359 down) on the picture of a device placed
// at (leftTwips, topTwips), in the picture's pixels.
inline QPointF onPicture(double x, double y, double leftTwips, double topTwips) {
  return {x * 1.896 / 15 - leftTwips / 15, y * 1.359 / 15 - topTwips / 15};
}

// A device's picture as the stand places it: its name, the picture and its place in twips.
struct PlacedPicture {
  const char* name;
  QImage image;
  double leftTwips, topTwips;
};

// Where one of the stand's wires ends on a device (stand units), and what the end is.
struct WireEnd {
  const PlacedPicture* device;
  const char* what;
  double x, y;
};

// Every wire ends at a terminal of its device's picture.
inline void expectTerminalsAtWireEnds(const std::vector<WireEnd>& ends) {
  for (const WireEnd& e : ends) {
    const QPointF at = onPicture(e.x, e.y, e.device->leftTwips, e.device->topTwips);
    EXPECT_TRUE(terminalNear(e.device->image, at))
        << e.device->name << " " << e.what << " at " << at.x() << ", " << at.y();
  }
}

// ---- A stand's oscilloscope screen ----

// The screen in pixels: the columns and rows its frame is drawn on, what lies strictly inside them,
// and the frame with a band round it (bezel and case), where nothing of the oscilloscope's drawing
// may land.
struct ScreenFrame {
  int left, top, right, bottom;
  QRect inside() const { return QRect(QPoint(left + 1, top + 1), QPoint(right - 1, bottom - 1)); }
  QRect around(int margin = 9) const {
    return QRect(QPoint(left - margin, top - margin), QPoint(right + margin, bottom + margin));
  }
};

// The oscilloscope screen of the second layout's stands at its designed place (X0 2738.23 and Y0 180
// units, 2085 x 1450 units, at 0.1264 pixels a unit across and 0.0906 down): framed on the pixel
// columns 346 and 609 and rows 16 and 147. The sweep's start (2740 and 2745) lies on the frame's
// column and the lower edge (Y0 + 1450) on its row: the 2-pixel strokes there are held on the
// first places inside, pixel column 348 and pixel row 146.
inline const ScreenFrame kLayoutScreen{346, 16, 609, 147};
constexpr double kFirstColumnInside = 348, kLastRowInside = 146;

// The pixels within `within` (but not within `except`) in which two renders differ.
inline std::vector<QPoint> differingPixels(const QImage& before, const QImage& after, const QRect& within,
                                           const QRect& except = QRect()) {
  std::vector<QPoint> found;
  const QRect area = within.intersected(before.rect()).intersected(after.rect());
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (!except.contains(x, y) && before.pixel(x, y) != after.pixel(x, y)) found.push_back(QPoint(x, y));
  return found;
}

// What the oscilloscope drew between two renders outside the screen's inside: on its frame, its
// bezel or the case round it.
inline std::vector<QPoint> drawnOutsideScreen(const QImage& before, const QImage& after, const ScreenFrame& screen) {
  return differingPixels(before, after, screen.around(), screen.inside());
}

// The pixels of the frame that are not of its colour.
inline std::vector<QPoint> frameGaps(const QImage& image, const ScreenFrame& screen, QColor frame) {
  std::vector<QPoint> gaps;
  const QRgb colour = frame.rgb();
  for (int x = screen.left; x <= screen.right; ++x)
    for (int y : {screen.top, screen.bottom})
      if (image.pixel(x, y) != colour) gaps.push_back(QPoint(x, y));
  for (int y = screen.top + 1; y < screen.bottom; ++y)
    for (int x : {screen.left, screen.right})
      if (image.pixel(x, y) != colour) gaps.push_back(QPoint(x, y));
  return gaps;
}

// The first few points and how many there are, for a failure's message.
inline std::string listedPoints(const std::vector<QPoint>& points) {
  std::string s = std::to_string(points.size()) + " pixels:";
  for (std::size_t i = 0; i < points.size() && i < 8; ++i)
    s += " (" + std::to_string(points[i].x()) + ", " + std::to_string(points[i].y()) + ")";
  return s;
}

}  // namespace course_test
