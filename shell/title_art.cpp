/*
 * Paints the title screen's picture onto a red canvas, one layer after another: a blue plaque with
 * its field, an emblem disc carrying a feedback-loop diagram, the topic text, two red rules and a
 * green frame behind each door button. drawTitlePicture calls the other drawing functions in that
 * order. drawEmblem hands back the first block's rectangle so that an optional sign can be drawn
 * over it.
 */
#include "shell/title_art.h"

#include <QPolygon>
#include <cmath>

#include "shell/drawing.h"

namespace shell {

// Qt angles are in sixteenths of a degree, so the first pie is the upper half (white) and the
// second the lower half (blue). A rim of zero or less draws no outline.
void drawEmblemDisc(QPainter& p, const QRectF& disc, double rim) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPie(disc, 0, 180 * 16);
  p.setBrush(QColor(0, 64, 224));
  p.drawPie(disc, 180 * 16, 180 * 16);
  p.setBrush(Qt::NoBrush);
  if (rim > 0) {
    p.setPen(QPen(QColor(0, 0, 128), rim));
    p.drawEllipse(disc);
  }
}

QRect drawEmblem(QPainter& p, QPoint c, int r) {
  // Every length is a share of the radius, so the emblem scales with the picture.
  auto s = [r](double share) { return int(std::lround(share * r)); };
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  drawEmblemDisc(p, QRect(c.x() - r, c.y() - r, 2 * r, 2 * r), 3);

  const QColor wire(150, 75, 0);
  const int yLine = c.y() - s(0.245);  // the forward path runs in the white half
  const int yBack = c.y() + s(0.434);  // the feedback returns through the blue half
  const int ring = s(0.075), head = s(0.094);
  const QPoint sum(c.x() - s(0.68), yLine);
  const QRect block1(c.x() - s(0.49), yLine - s(0.19), s(0.415), s(0.38));
  const QRect block2(c.x() + s(0.075), yLine - s(0.19), s(0.415), s(0.38));
  const int tap = c.x() + s(0.68);
  p.setPen(QPen(wire, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  // The wire stops `ring` short of the summing circle on both sides. The feedback path ends 2 px
  // below the circle, where its upward arrowhead fills the gap.
  p.drawLine(QPoint(c.x() - s(0.925), yLine), sum - QPoint(ring, 0));
  p.drawLine(sum + QPoint(ring, 0), QPoint(block1.left(), yLine));
  p.drawLine(QPoint(block1.right(), yLine), QPoint(block2.left(), yLine));
  p.drawLine(QPoint(block2.right(), yLine), QPoint(c.x() + s(1.0), yLine));
  p.drawPolyline(
      QPolygon({QPoint(tap, yLine), QPoint(tap, yBack), QPoint(sum.x(), yBack), QPoint(sum.x(), yLine + ring + 2)}));
  const auto headAt = [&](QPointF tip, QPointF direction) {
    drawing::arrowHead(p, tip, direction, wire, head, head / 2.0);
  };
  headAt(sum - QPoint(ring, 0), QPointF(1, 0));
  headAt(QPointF(sum.x(), yLine + ring), QPointF(0, -1));
  headAt(QPointF(c.x() + s(1.095), yLine), QPointF(1, 0));
  p.setBrush(Qt::white);
  p.setPen(QPen(wire, 2));
  p.drawEllipse(sum, ring, ring);
  // Each cross arm is at least 3 px long, even when the ring is small.
  const int cross = std::max(3, ring - 3);
  p.drawLine(sum + QPoint(-cross, -cross), sum + QPoint(cross, cross));
  p.drawLine(sum + QPoint(-cross, cross), sum + QPoint(cross, -cross));
  p.setBrush(wire);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPoint(tap, yLine), 4, 4);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(255, 0, 0));
  p.drawRect(block1);
  p.setBrush(QColor(255, 255, 0));
  p.drawRect(block2);
  // Restoring undoes the pens, brushes and antialiasing set here, so the caller's painter state is
  // unchanged.
  p.restore();
  return block1;
}

// With the green band, the plaque shows a 6 px blue border, then a 5 px green band, then the
// field. Without it, only the 6 px blue border surrounds the field.
void drawPlaque(QPainter& p, const QRect& plaque, const QColor& field, bool greenBand) {
  p.fillRect(plaque, QColor(0, 0, 255));
  if (greenBand) p.fillRect(plaque.adjusted(6, 6, -6, -6), QColor(0, 160, 0));
  const int inset = greenBand ? 11 : 6;
  p.fillRect(plaque.adjusted(inset, inset, -inset, -inset), field);
}

// Draws a 4 px rule, then a 2 px rule 9 px below its top, which leaves a 5 px red gap between
// them.
void drawTitleRules(QPainter& p, int left, int top, int width) {
  p.fillRect(QRect(left, top, width, 4), QColor(255, 0, 0));
  p.fillRect(QRect(left, top + 9, width, 2), QColor(255, 0, 0));
}

// The frame extends `margin` beyond the button on every side. The extra -1 keeps the one-pixel
// outline's right and bottom edges inside the inset.
void drawDoorFrame(QPainter& p, const QRect& button, int margin, int lineInset) {
  const QRect frame = button.adjusted(-margin, -margin, margin, margin);
  p.fillRect(frame, Qt::white);
  p.fillRect(frame.adjusted(2, 2, -2, -2), QColor(0, 128, 64));
  p.save();
  p.setPen(Qt::white);
  p.drawRect(frame.adjusted(lineInset, lineInset, -lineInset - 1, -lineInset - 1));
  p.restore();
}

QImage drawTitlePicture(const TitlePicture& t, const EmblemSign& sign) {
  // Reading a face throws away the fonts resolved before it: the faces of the screen's controls and
  // of the texts drawn on the picture afterwards are read before its first text.
  forms::readFaces({kDoorFace, kExitFace, kAuthorFace});
  forms::readFaces(t.moreFaces);
  QImage image = drawing::blank(t.size, QColor(255, 0, 0));
  QPainter p(&image);
  drawing::crisp(p);
  drawPlaque(p, t.plaque, t.field, t.greenBand);
  const QRect block1 = drawEmblem(p, t.emblemCentre, t.emblemRadius);
  if (sign) sign(p, block1);
  drawing::text(p, t.topicBox, Qt::AlignCenter, t.topic, t.topicFont, t.topicColour);
  drawTitleRules(p, t.rules.x(), t.rules.y(), t.rulesWidth);
  for (const QRect& door : t.doors) drawDoorFrame(p, door, t.doorMargin);
  return image;
}

}  // namespace shell
