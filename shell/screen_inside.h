// Where a stand's oscilloscope may draw on its screen: the strokes of its traces, zero line and
// time marks have their ends held inside the screen's frame, so that at 2 pixels wide they light
// only pixels inside it (never the frame, the bezel or the case, which no clearing of the screen
// wipes). The frame is drawn on the pixel columns and rows in which its edges lie; a stroke 2
// pixels wide lights the pixel its end rounds to and the one before it (left of it, above it).
#pragma once

#include <cmath>

#include "forms/canvas.h"

namespace shell {

class ScreenInside {
 public:
  // The frame's corners (left, top) and (right, bottom) in the stand's units.
  ScreenInside(const forms::Canvas& stand, double left, double top, double right, double bottom)
      : stand_(stand),
        firstX_(std::floor(stand.toPixelX(left)) + 2),
        lastX_(std::floor(stand.toPixelX(right)) - 1),
        firstY_(std::floor(stand.toPixelY(top)) + 2),
        lastY_(std::floor(stand.toPixelY(bottom)) - 1) {}

  // A coordinate whose stroke stays inside is kept as it is; one whose stroke would reach the frame
  // or beyond it is moved onto the nearest pixel inside.
  double x(double x) const {
    return held(x, stand_.toPixelX(x), firstX_, lastX_, [this](double px) { return stand_.fromPixelX(px); });
  }
  double y(double y) const {
    return held(y, stand_.toPixelY(y), firstY_, lastY_, [this](double py) { return stand_.fromPixelY(py); });
  }

 private:
  // The coordinate as it is when it rounds to a pixel from `first` to `last`, else that range's
  // nearer end.
  template <class FromPixel>
  static double held(double units, double pixels, double first, double last, FromPixel fromPixel) {
    if (pixels < first - 0.5) return fromPixel(first);
    if (pixels >= last + 0.5) return fromPixel(last);
    return units;
  }

  const forms::Canvas& stand_;
  double firstX_, lastX_, firstY_, lastY_;  // the first and the last pixel a stroke's end may round to
};

}  // namespace shell
