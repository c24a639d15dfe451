// Where a picture is drawn: the tests of rendered pictures look for the pixels that differ from
// the ground they were drawn on.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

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

}  // namespace course_test
