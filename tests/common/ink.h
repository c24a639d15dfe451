// Where a picture is drawn: the tests of rendered pictures look for the pixels that differ from
// the ground they were drawn on.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <set>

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

}  // namespace course_test
