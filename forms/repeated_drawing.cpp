#include "forms/repeated_drawing.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace forms::repeated {

namespace {

// Whole pixels kept between a drawing and the edge of its scratch raster.
constexpr int kMargin = 8;
// Drawings kept at the most of each kind; the oldest goes first.
constexpr std::size_t kKept = 64;
// The texts kept: a stand's readings, not a page's lines.
constexpr qsizetype kShortText = 16;
// The boxes kept: a meter's window, not a screen cleared now and then (pixels across and down).
constexpr double kLargestBox = 128;

// The whole-pixel shift that brings a point to [marginX, marginX + 1) across and [marginY, marginY
// + 1) down. Only for a point at least that far right and down: then every coordinate of a call at
// or beyond the point, less the shift, is a double as exact as the coordinate itself, and the
// painter's rounding of it moves by whole pixels alone.
std::optional<QPoint> shiftBringing(QPointF point, int marginX, int marginY) {
  if (!(point.x() >= marginX && point.y() >= marginY && point.x() < 1e6 && point.y() < 1e6)) return std::nullopt;
  return QPoint(int(std::floor(point.x())) - marginX, int(std::floor(point.y())) - marginY);
}

// Exactly the same place, to the last bit (the toolkit's own comparisons of points are fuzzy).
bool samePlace(QPointF a, QPointF b) { return a.x() == b.x() && a.y() == b.y(); }
bool samePlace(const QRectF& a, const QRectF& b) {
  return samePlace(a.topLeft(), b.topLeft()) && a.width() == b.width() && a.height() == b.height();
}

template <class Drawing>
void keep(std::vector<Drawing>& kept, Drawing drawing) {
  if (kept.size() >= kKept) kept.erase(kept.begin());
  kept.push_back(std::move(drawing));
}

// Calls copied, or given the pixels to fill, since the last forget (tests).
std::size_t copyCount = 0;

// ---- Filled boxes ----

struct Box {
  QRectF box;  // on the scratch raster
  double penWidth;
  Qt::PenCapStyle cap;
  Qt::PenJoinStyle join;
  bool known = false;  // whether `covered` is worked out: the box came a second time
  QRect covered{};     // the pixels it covers on the scratch raster; null: no rectangle of pixels
};

std::vector<Box>& boxes() {
  static std::vector<Box> kept;
  return kept;
}

// The rectangle of pixels that the box covers, drawn white with a white border on black; null when
// what it covers is no rectangle or comes near the scratch raster's edge.
QRect coveredPixels(const QRectF& box, const QPen& pen) {
  const int reach = int(std::ceil(pen.widthF())) + kMargin;
  QImage scratch(int(std::ceil(box.right())) + reach, int(std::ceil(box.bottom())) + reach, QImage::Format_RGB32);
  scratch.fill(Qt::black);
  QPainter p(&scratch);
  QPen marking(pen);
  marking.setColor(Qt::white);
  p.setPen(marking);
  p.setBrush(Qt::white);
  p.drawRect(box);
  p.end();
  const QRgb unmarked = QColor(Qt::black).rgb();
  QRect bounds;
  qint64 lit = 0;
  for (int y = 0; y < scratch.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < scratch.width(); ++x) {
      if (row[x] == unmarked) continue;
      bounds |= QRect(x, y, 1, 1);
      ++lit;
    }
  }
  const QRect inner = scratch.rect().adjusted(1, 1, -1, -1);
  if (bounds.isEmpty() || !inner.contains(bounds) || lit != qint64(bounds.width()) * bounds.height()) return {};
  return bounds;
}

// ---- Printed texts ----

struct Text {
  QString text;
  QFont font;
  QColor ink;
  QRgb paper;
  QImage::Format format;  // the raster's
  QPointF baseline;       // on the scratch raster
  bool known = false;  // whether the pixels are worked out: the text came a second time
  double width = 0;    // the advance, in pixels
  QRect block{};       // where the text can leave ink, on the scratch raster; null: not kept
  QImage pixels{};     // the block as the text leaves it on the paper
};

std::vector<Text>& texts() {
  static std::vector<Text> kept;
  // The fonts kept go with the application, while the toolkit that resolved them is still there.
  static const bool forgottenWithTheApplication = (qAddPostRoutine(forget), true);
  (void)forgottenWithTheApplication;
  return kept;
}

// Whether every pixel of a rectangle of the raster is the colour `paper`.
bool allPaper(const QImage& raster, const QRect& area, QRgb paper) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(raster.constScanLine(y)) + area.left();
    if (!std::all_of(row, row + area.width(), [paper](QRgb pixel) { return pixel == paper; })) return false;
  }
  return true;
}

// Prints the text on a scratch raster of paper and keeps the block of pixels where it can leave
// ink: those it changed and those its glyphs' outlines take, and two pixels around them. Keeps
// nothing when the ink comes near the scratch raster's edge.
void printOnScratch(Text& t) {
  const QFontMetricsF metrics(t.font);
  t.width = metrics.horizontalAdvance(t.text);
  const int width = int(std::ceil(t.baseline.x() + t.width + metrics.maxWidth())) + kMargin;
  const int height = int(std::ceil(t.baseline.y() + metrics.descent())) + kMargin;
  QImage scratch(width, height, t.format);
  scratch.fill(t.paper);
  QPainter p(&scratch);
  p.setFont(t.font);
  p.setPen(t.ink);
  p.drawText(t.baseline, t.text);
  p.end();
  QRect inked = metrics.tightBoundingRect(t.text).translated(t.baseline).toAlignedRect();
  for (int y = 0; y < scratch.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < scratch.width(); ++x)
      if (row[x] != t.paper) inked |= QRect(x, y, 1, 1);
  }
  const QRect block = inked.adjusted(-2, -2, 2, 2);
  if (!scratch.rect().adjusted(1, 1, -1, -1).contains(block)) return;
  t.block = block;
  t.pixels = scratch.copy(block);
}

}  // namespace

std::optional<QRect> filledBoxPixels(const QSize& raster, const QRectF& box, const QPen& pen) {
  if (pen.color().alpha() != 255 || pen.style() != Qt::SolidLine || box.width() > kLargestBox ||
      box.height() > kLargestBox)
    return std::nullopt;
  const std::optional<QPoint> shift = shiftBringing(box.topLeft(), kMargin, kMargin);
  if (!shift) return std::nullopt;
  const QRectF local(box.x() - shift->x(), box.y() - shift->y(), box.width(), box.height());
  std::vector<Box>& kept = boxes();
  const auto found = std::find_if(kept.rbegin(), kept.rend(), [&](const Box& b) {
    return samePlace(b.box, local) && b.penWidth == pen.widthF() && b.cap == pen.capStyle() && b.join == pen.joinStyle();
  });
  if (found == kept.rend()) {
    keep(kept, Box{local, pen.widthF(), pen.capStyle(), pen.joinStyle()});
    return std::nullopt;
  }
  if (!found->known) {
    found->covered = coveredPixels(local, pen);
    found->known = true;
  }
  if (found->covered.isNull()) return std::nullopt;
  const QRect target = found->covered.translated(*shift);
  if (!QRect(QPoint(0, 0), raster).contains(target)) return std::nullopt;
  ++copyCount;
  return target;
}

std::optional<Printed> print(QPainter& painter, const QImage& raster, const QFont& font, const QString& text,
                             const QColor& ink, QPointF baseline) {
  if (ink.alpha() != 255 || text.isEmpty() || text.size() > kShortText) return std::nullopt;
  const int above = kMargin + int(std::ceil(QFontMetricsF(font).ascent()));
  const std::optional<QPoint> shift = shiftBringing(baseline, kMargin, above);
  if (!shift) return std::nullopt;
  const QPoint anchor(int(std::floor(baseline.x())), int(std::floor(baseline.y())));
  if (!raster.rect().contains(anchor)) return std::nullopt;
  const QRgb paper = raster.pixel(anchor);
  const QPointF local = baseline - QPointF(*shift);
  std::vector<Text>& kept = texts();
  const auto found = std::find_if(kept.rbegin(), kept.rend(), [&](const Text& t) {
    return samePlace(t.baseline, local) && t.paper == paper && t.format == raster.format() && t.ink == ink &&
           t.text == text && t.font == font;
  });
  if (found == kept.rend()) {
    keep(kept, Text{text, font, ink, paper, raster.format(), local});
    return std::nullopt;
  }
  if (!found->known) {
    printOnScratch(*found);
    found->known = true;
  }
  if (found->block.isNull()) return std::nullopt;
  const QRect target = found->block.translated(*shift);
  if (!raster.rect().contains(target) || !allPaper(raster, target, paper)) return std::nullopt;
  painter.drawImage(target.topLeft(), found->pixels);
  ++copyCount;
  return Printed{found->width, target};
}

std::size_t copied() { return copyCount; }

void forget() {
  boxes().clear();
  texts().clear();
  copyCount = 0;
}

}  // namespace forms::repeated
