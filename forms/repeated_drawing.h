// Drawing that a program repeats at one place, tick after tick: a stand fills the window of its
// meter and prints the reading in it every 10 ms. What such a call does to the pixels depends only
// on where it falls within a pixel, as long as it falls well inside the raster: moved by whole
// pixels, it moves its pixels along. So the second time a call comes, it is drawn once more on a
// small scratch raster at the same place within a pixel, and from then on its pixels are copied
// from there: the very pixels the painter gives it, at a fraction of the painter's work.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstddef>
#include <optional>

namespace forms::repeated {

// A box filled in the colour of its border `pen` (opaque, no dashes) over the pixel rectangle
// `box`: the rectangle of pixels the painter would cover, for the caller to fill, or nothing when
// the caller is to draw it with the painter (the first time, or when it is no plain rectangle of
// pixels, lies too near the raster's edge or the colour is not opaque).
std::optional<QRect> filledBoxPixels(const QSize& raster, const QRectF& box, const QPen& pen);

// A short text printed in `font` and the opaque colour `ink`, its baseline starting at
// `baseline`, over a background that is one colour wherever it can leave ink: copies the pixels
// it leaves there and returns its advance width in pixels and where it copied them, or nothing
// when the caller is to print it with the painter (the first time at this place within a pixel
// on this background, or a background of more than one colour, or too near the raster's edge).
struct Printed {
  double width;
  QRect pixels;
};
std::optional<Printed> print(QPainter& painter, const QImage& raster, const QFont& font, const QString& text,
                             const QColor& ink, QPointF baseline);

// How many calls were copied (or their pixels given) since the last forget, and forgets every
// drawing kept (tests).
std::size_t copied();
void forget();

}  // namespace forms::repeated
