/*
 * Draws a screen's text, lines, boxes, points, circles and pictures onto its surface in the
 * screen's units, leaves the current position where each call ends, reports each changed pixel
 * rectangle through surfaceChanged and, when recording is on, keeps a list of the calls. A call
 * with a coordinate that is not finite draws nothing and is counted. Inside timer ticks bracketed
 * by beginTick and endTick, a filled box is held back so that its change is reported only if it
 * and the reading printed into it differ from what was there. A box repeated over unchanged pixels
 * is skipped until differing text, other drawing or the tick's end needs it.
 */
#include "forms/canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "forms/repeated_drawing.h"

namespace forms {

namespace {

// Counts dropped calls, one per call however many of its coordinates were not finite; shared by
// every canvas.
std::size_t nonFiniteDropCount = 0;

// Timers' ticks running now (one, or more when a tick fires another), and the canvases that hold
// back a filled box meanwhile.
int ticksRunning = 0;
// Canvases with a held-back or skipped box waiting; each canvas erases itself once the box is
// shown or drawn, or when it is destroyed.
std::vector<Canvas*>& holdingBack() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// Whether the pixels of a rectangle of the raster are those of `before`.
bool samePixels(const QImage& raster, const QRect& area, const QImage& before) {
  // For a 32-bit raster this is 4, so a 20-pixel-wide area compares 80 bytes a row; `area` must
  // lie inside the raster, and `before` must match its size and format, which drawBox checks
  // before calling.
  const int bytesPerPixel = raster.depth() / 8;
  const auto rowBytes = std::size_t(area.width()) * bytesPerPixel;
  for (int y = 0; y < area.height(); ++y) {
    const uchar* row = raster.constScanLine(area.top() + y) + area.left() * bytesPerPixel;
    if (std::memcmp(row, before.constScanLine(y), rowBytes) != 0) return false;
  }
  return true;
}

// An invalid colour paints black.
QColor clampColor(const QColor& c) { return c.isValid() ? c : QColor(Qt::black); }

QPen cosmeticPen(const QColor& color, int width) {
  QPen pen(clampColor(color));
  pen.setWidth(std::max(1, width));
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

}  // namespace

// Leaves the shared list so that endTick never reaches a destroyed canvas.
Canvas::~Canvas() { std::erase(holdingBack(), this); }

QPainter& Canvas::painter() {
  // Made once and begun again on the surface after each endPainting.
  if (!painter_) painter_ = std::make_unique<QPainter>();
  if (!painter_->isActive()) painter_->begin(&surface());
  return *painter_;
}

void Canvas::endPainting() {
  // The held-back change is reported before the painter closes.
  showHeldBack();
  if (painter_ && painter_->isActive()) painter_->end();
}

void Canvas::beginTick() { ++ticksRunning; }

void Canvas::endTick() {
  // Only the outermost tick's end shows what was held back; a tick fired inside another only
  // lowers the count.
  if (--ticksRunning > 0) return;
  // Moved out and cleared first, because showHeldBack erases from the same list while this loop
  // runs.
  const std::vector<Canvas*> holding = std::move(holdingBack());
  holdingBack().clear();
  for (Canvas* canvas : holding) canvas->showHeldBack();
}

void Canvas::holdBack(const QRect& shown, const QRect& pixels, const BoxCall& call) {
  // paintBox calls this before filling, so `before` holds the pixels the box covered.
  heldBack_ = std::make_unique<HeldBack>(HeldBack{shown, pixels, surface().copy(pixels), call});
  holdingBack().push_back(this);
}

void Canvas::showHeldBack() {
  drawSkippedBox();
  if (!heldBack_) return;
  // Kept before the reset, which destroys the rectangle.
  const QRect shown = heldBack_->shown;
  heldBack_.reset();
  std::erase(holdingBack(), this);
  surfaceChanged(shown);
}

// 15 twips to a pixel: a 632-pixel surface with twipsPerUnitX 150 is 63.2 units wide.
double Canvas::scaleWidth() const { return surfaceSize().width() * 15.0 / scale_.twipsPerUnitX; }

double Canvas::scaleHeight() const { return surfaceSize().height() * 15.0 / scale_.twipsPerUnitY; }

double Canvas::textWidth(const QString& text) const {
  return fromPixelX(QFontMetricsF(font(Font)).horizontalAdvance(text));
}

double Canvas::textHeight() const { return fromPixelY(QFontMetricsF(font(Font)).height()); }

QRect Canvas::pixelBounds(double x1, double y1, double x2, double y2, int margin) const {
  const double px1 = toPixelX(x1), px2 = toPixelX(x2), py1 = toPixelY(y1), py2 = toPixelY(y2);
  // Rounded outward, then widened: pixel x from 10.4 to 20.6 with margin 2 gives columns 8 through
  // 23.
  return QRect(QPoint(int(std::floor(std::min(px1, px2))) - margin, int(std::floor(std::min(py1, py2))) - margin),
               QPoint(int(std::ceil(std::max(px1, px2))) + margin, int(std::ceil(std::max(py1, py2))) + margin));
}

bool Canvas::finite(std::initializer_list<double> coordinates) {
  for (double c : coordinates) {
    if (!std::isfinite(c)) {
      ++nonFiniteDropCount;
      return false;
    }
  }
  return true;
}

std::size_t Canvas::nonFiniteDrops() { return nonFiniteDropCount; }

void Canvas::resetNonFiniteDrops() { nonFiniteDropCount = 0; }

void Canvas::record(const DrawOp& op) {
  if (!recordingEnabled_ || !drawingVisible()) return;
  // A screen that runs for hours without clearing keeps only its latest calls.
  if (recording_.size() >= kRecordingLimit)
    recording_.erase(recording_.begin(), recording_.begin() + kRecordingLimit / 2);
  recording_.push_back(op);
}

void Canvas::rememberReading(const QRect& pixels, const BoxCall& box, const QString& text, const QColor& ink,
                             double x, double y, double widthPx) {
  // `after` keeps the box's pixels with this reading drawn on them, which drawBox compares later.
  Reading reading{box, pixels, surface().copy(pixels), text, Font, ink, x, y, widthPx};
  // One reading per box call: the same call replaces its reading; a new one evicts the oldest at
  // kReadingsKept.
  const auto same = std::find_if(readings_.begin(), readings_.end(), [&](const Reading& r) { return r.box == box; });
  if (same != readings_.end()) {
    *same = std::move(reading);
  } else {
    if (readings_.size() >= kReadingsKept) readings_.erase(readings_.begin());
    readings_.push_back(std::move(reading));
  }
}

void Canvas::drawSkippedBox() {
  if (!skippedBox_) return;
  // Copied before the index is reset.
  const BoxCall box = readings_[*skippedBox_].box;
  skippedBox_.reset();
  std::erase(holdingBack(), this);
  // The late painting leaves the position and DrawWidth where the calls made since the skip left
  // them.
  const double x = CurrentX, y = CurrentY;
  const int width = DrawWidth;
  paintBox(DrawOp::FilledBox, box);
  DrawWidth = width;
  CurrentX = x;
  CurrentY = y;
}

void Canvas::drawText(const QString& text, bool endLine) {
  if (!finite({CurrentX, CurrentY})) return;
  const QFont f = font(Font);
  const QFontMetricsF metrics(f);
  double widthPx = -1;
  if (skippedBox_) {
    const Reading& r = readings_[*skippedBox_];
    // Same text, font, ink and place over a box whose pixels already matched: the surface already
    // shows the result.
    if (r.text == text && r.font == Font && r.ink == clampColor(ForeColor) && r.x == CurrentX && r.y == CurrentY) {
      // The meter's box and reading as the tick before left them: nothing to draw or show.
      skippedBox_.reset();
      std::erase(holdingBack(), this);
      record({DrawOp::Print, CurrentX, CurrentY, 0, 0, ForeColor, text, Font, DrawWidth});
      if (endLine) {
        CurrentX = 0;
        CurrentY += fromPixelY(metrics.height());
      } else {
        // Advances by the remembered width, as if the text had been drawn.
        CurrentX += fromPixelX(r.widthPx);
      }
      return;
    }
    // The differing text needs its box under it, painted before the text.
    drawSkippedBox();
  }
  if (drawingVisible() && !text.isEmpty()) {
    QPainter& p = painter();
    const QColor ink = clampColor(ForeColor);
    const QPointF topLeft(toPixelX(CurrentX), toPixelY(CurrentY));
    const QPointF baseline(topLeft.x(), topLeft.y() + metrics.ascent());
    // print returns nothing when it cannot draw the text itself; the painter draws it then and the
    // width comes from the metrics.
    const std::optional<repeated::Printed> printed = repeated::print(p, surface(), f, text, ink, baseline);
    if (printed) {
      widthPx = printed->width;
    } else {
      widthPx = metrics.horizontalAdvance(text);
      p.setFont(f);
      p.setPen(ink);
      p.drawText(baseline, text);
    }
    // A reading is text drawn wholly inside the box held back this tick.
    const bool reading = printed && heldBack_ && heldBack_->pixels.contains(printed->pixels);
    if (reading)
      rememberReading(heldBack_->pixels, heldBack_->call, text, ink, CurrentX, CurrentY, widthPx);
    if (reading && samePixels(surface(), heldBack_->pixels, heldBack_->before)) {
      // The box and its reading are as they were: nothing to show anew.
      heldBack_.reset();
      std::erase(holdingBack(), this);
    } else {
      showHeldBack();
      // Two pixels of width and one of height beyond the metrics' box are reported too.
      surfaceChanged(QRectF(topLeft, QSizeF(widthPx + 2, metrics.height() + 1)).toAlignedRect());
    }
  } else {
    // Invisible or empty text still moves the position by its measured width.
    showHeldBack();
    widthPx = metrics.horizontalAdvance(text);
  }
  if (!text.isEmpty()) record({DrawOp::Print, CurrentX, CurrentY, 0, 0, ForeColor, text, Font, DrawWidth});
  if (endLine) {
    CurrentX = 0;
    CurrentY += fromPixelY(metrics.height());
  } else {
    CurrentX += fromPixelX(widthPx);
  }
}

void Canvas::print(const QString& text) { drawText(text, true); }

void Canvas::printOn(const QString& text) { drawText(text, false); }

void Canvas::line(double x1, double y1, double x2, double y2, const QColor& color) {
  if (!finite({x1, y1, x2, y2})) return;
  // Any other drawing first reports a held-back box, so the box's change is never lost.
  showHeldBack();
  if (drawingVisible()) {
    QPainter& p = painter();
    p.setPen(cosmeticPen(color, DrawWidth));
    const QPointF a(toPixelX(x1), toPixelY(y1)), b(toPixelX(x2), toPixelY(y2));
    // A line shorter than a pixel still lights its end point, so slow traces stay unbroken.
    if (QLineF(a, b).length() < 1.0)
      p.drawPoint(b);
    else
      p.drawLine(a, b);
    surfaceChanged(pixelBounds(x1, y1, x2, y2, DrawWidth + 1));
  }
  record({DrawOp::Line, x1, y1, x2, y2, color, {}, Font, DrawWidth});
  CurrentX = x2;
  CurrentY = y2;
}

void Canvas::polyline(const QPolygonF& points, const QColor& color) {
  // Segment by segment, so that a point that is not finite drops (and counts) the two segments
  // that meet it rather than bridging the gap from the point before it.
  for (qsizetype i = 1; i < points.size(); ++i)
    line(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), color);
}

void Canvas::box(double x1, double y1, double x2, double y2, const QColor& color) {
  drawBox(DrawOp::Box, x1, y1, x2, y2, color);
}

void Canvas::fillBox(double x1, double y1, double x2, double y2, const QColor& color) {
  drawBox(DrawOp::FilledBox, x1, y1, x2, y2, color);
}

void Canvas::drawBox(DrawOp::Kind kind, double x1, double y1, double x2, double y2, const QColor& color) {
  if (!finite({x1, y1, x2, y2})) return;
  showHeldBack();
  const BoxCall call{x1, y1, x2, y2, color, DrawWidth, scale_};
  const auto reading = std::find_if(readings_.begin(), readings_.end(), [&](const Reading& r) { return r.box == call; });
  // Skipped only in a tick, on a visible canvas, for a call with a remembered reading whose pixels
  // still fit the surface in the same format and are unchanged since.
  if (kind == DrawOp::FilledBox && ticksRunning > 0 && drawingVisible() && reading != readings_.end() &&
      surface().rect().contains(reading->pixels) && surface().format() == reading->after.format() &&
      samePixels(surface(), reading->pixels, reading->after)) {
    // The index of the reading whose box is owed; drawText or the tick's end paints it.
    skippedBox_ = std::size_t(reading - readings_.begin());
    holdingBack().push_back(this);  // the tick's end draws it if no reading follows
  } else {
    paintBox(kind, call);
  }
  record({kind, x1, y1, x2, y2, color, {}, Font, DrawWidth});
  CurrentX = x2;
  CurrentY = y2;
}

void Canvas::paintBox(DrawOp::Kind kind, const BoxCall& call) {
  if (!drawingVisible()) return;
  QPainter& p = painter();
  const QPen pen = cosmeticPen(call.color, call.width);
  const QRectF r =
      QRectF(QPointF(toPixelX(call.x1), toPixelY(call.y1)), QPointF(toPixelX(call.x2), toPixelY(call.y2))).normalized();
  const QRect shown = pixelBounds(call.x1, call.y1, call.x2, call.y2, call.width + 1);
  // A filled box's border has the fill's colour.
  const std::optional<QRect> filled =
      kind == DrawOp::FilledBox ? repeated::filledBoxPixels(surfaceSize(), r, pen) : std::nullopt;
  if (filled) {
    if (ticksRunning > 0) holdBack(shown, *filled, call);
    p.fillRect(*filled, pen.color());
  } else {
    p.setPen(pen);
    p.setBrush(kind == DrawOp::FilledBox ? QBrush(clampColor(call.color)) : QBrush(Qt::NoBrush));
    p.drawRect(r);
  }
  // A box held back here is reported when shown, not now.
  if (!heldBack_) surfaceChanged(shown);
}

void Canvas::pset(double x, double y, const QColor& color) {
  if (!finite({x, y})) return;
  showHeldBack();
  if (drawingVisible()) {
    QPainter& p = painter();
    p.setPen(cosmeticPen(color, DrawWidth));
    p.drawPoint(QPointF(toPixelX(x), toPixelY(y)));
    surfaceChanged(pixelBounds(x, y, x, y, DrawWidth + 1));
  }
  record({DrawOp::Point, x, y, x, y, color, {}, Font, DrawWidth});
  CurrentX = x;
  CurrentY = y;
}

void Canvas::circle(double x, double y, double radius, const QColor& color, double aspect) {
  if (!finite({x, y, radius, aspect})) return;
  showHeldBack();
  // The radius is measured in x units; with aspect above 1 it is the vertical half-axis.
  const double rPx = std::fabs(toPixelX(radius));
  // With rPx 20, aspect 2 gives half-axes 10 wide and 20 high; aspect 0.5 gives 20 wide and 10
  // high.
  const double rx = aspect > 1.0 ? rPx / aspect : rPx;
  const double ry = aspect > 1.0 ? rPx : rPx * aspect;
  if (drawingVisible()) {
    QPainter& p = painter();
    p.setPen(cosmeticPen(color, DrawWidth));
    p.setBrush(Qt::NoBrush);
    const QPointF c(toPixelX(x), toPixelY(y));
    p.drawEllipse(c, rx, ry);
    surfaceChanged(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry)
                       .toAlignedRect()
                       .adjusted(-DrawWidth - 1, -DrawWidth - 1, DrawWidth + 1, DrawWidth + 1));
  }
  record({DrawOp::Circle, x, y, radius, aspect, color, {}, Font, DrawWidth});
  CurrentX = x;
  CurrentY = y;
}

void Canvas::paintPicture(const QImage& picture, double x, double y) {
  // A picture at a non-finite place is not counted among the drops, and the current position stays
  // where it was.
  if (!std::isfinite(x) || !std::isfinite(y) || picture.isNull()) return;
  showHeldBack();
  const QPointF at(toPixelX(x), toPixelY(y));
  if (drawingVisible()) {
    painter().drawImage(at, picture);
    surfaceChanged(QRectF(at, QSizeF(picture.size())).toAlignedRect());
  }
  // The record keeps the picture's extent in the screen's units.
  const double right = x + fromPixelX(picture.width()), bottom = y + fromPixelY(picture.height());
  record({DrawOp::Picture, x, y, right, bottom, {}, {}, Font, DrawWidth});
}

void Canvas::cls() {
  // Clearing also empties the record, so printedTexts starts afresh.
  repaintUnder(QRect(QPoint(0, 0), surfaceSize()));
  recording_.clear();
  CurrentX = 0;
  CurrentY = 0;
}

QStringList Canvas::printedTexts() const {
  // Only recorded calls count: with recording off this list is empty.
  QStringList texts;
  for (const DrawOp& op : recording_)
    if (op.kind == DrawOp::Print) texts << op.text;
  return texts;
}

}  // namespace forms
