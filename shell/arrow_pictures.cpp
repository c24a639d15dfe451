#include "shell/arrow_pictures.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "forms/fonts.h"

namespace shell {

namespace {

enum class Direction { Right, Left, Up };

// The button face the picture is drawn on.
const QColor kFace(192, 192, 192);

// A word over a filled arrow, both scaled to the picture. The word takes the top third
// and the arrow the rest, so both stay legible at the smallest size used (41 x 33).
QImage arrowPicture(QSize size, const QString& word, const QColor& colour, Direction direction) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(kFace);
  const int w = size.width();
  const int h = size.height();
  if (w < 8 || h < 8) return image;

  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);

  // The largest bold face up to a third of the height whose word still fits across.
  QFont font = forms::font(forms::kSansSerif, 8.25, true);
  int pixels = std::max(6, h * 3 / 10);
  for (;; --pixels) {
    font.setPixelSize(pixels);
    if (pixels <= 6 || QFontMetrics(font).horizontalAdvance(word) <= w - 2) break;
  }
  const QFontMetrics metrics(font);
  p.setFont(font);
  p.setPen(Qt::black);
  const int textWidth = metrics.horizontalAdvance(word);
  p.drawText((w - textWidth) / 2, metrics.ascent(), word);

  // The arrow fills the band under the word, leaving a pixel of face around it.
  const int top = std::min(h - 4, metrics.ascent() + metrics.descent() + 1);
  const int bottom = h - 2;
  const int left = 2;
  const int right = w - 3;
  const int bandH = bottom - top;
  const int cy = (top + bottom) / 2;
  const int cx = w / 2;

  QPolygon arrow;
  if (direction == Direction::Up) {
    const int halfHead = std::min(bandH * 3 / 4, (right - left) / 2);
    const int headLength = bandH / 2;
    const int halfShaft = std::max(2, halfHead * 2 / 5);
    arrow << QPoint(cx, top) << QPoint(cx + halfHead, top + headLength) << QPoint(cx + halfShaft, top + headLength)
          << QPoint(cx + halfShaft, bottom) << QPoint(cx - halfShaft, bottom)
          << QPoint(cx - halfShaft, top + headLength) << QPoint(cx - halfHead, top + headLength);
  } else {
    const int headLength = std::min(bandH, (right - left) * 2 / 5);
    const int halfShaft = std::max(2, bandH / 5);
    // Drawn pointing right, then mirrored for the left arrow.
    arrow << QPoint(left, cy - halfShaft) << QPoint(right - headLength, cy - halfShaft)
          << QPoint(right - headLength, top) << QPoint(right, cy) << QPoint(right - headLength, bottom)
          << QPoint(right - headLength, cy + halfShaft) << QPoint(left, cy + halfShaft);
    if (direction == Direction::Left) {
      for (QPoint& point : arrow) point.setX(left + right - point.x());
    }
  }
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(colour);
  p.drawPolygon(arrow);
  return image;
}

}  // namespace

QImage arrowForward(QSize size) {
  return arrowPicture(size, QStringLiteral("вперед"), QColor(255, 0, 0), Direction::Right);
}

QImage arrowBack(QSize size) { return arrowPicture(size, QStringLiteral("назад"), QColor(0, 0, 255), Direction::Left); }

QImage arrowHome(QSize size) { return arrowPicture(size, QStringLiteral("начало"), QColor(0, 192, 0), Direction::Up); }

}  // namespace shell
