/*
 * Stateless helpers that paint on a caller's QPainter or return a new RGB32 image. The larger
 * pieces build on the small ones: arrow on pen and arrowHead, label on aligned, panel on raised,
 * button on bevel, knifeSwitch on leadAcross and post. Most helpers leave the pen, brush or
 * antialiasing changed, so callers set what they need before their next stroke. Only arrowHead
 * saves and restores the painter.
 */
#include "shell/drawing.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "forms/fonts.h"
#include "forms/formula.h"

namespace shell::drawing {

QImage blank(QSize size, const QColor& ground) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(ground);
  return image;
}

void crisp(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
}

void smooth(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
}

// A dash list is ignored for any style other than DashLine, so a solid pen stays solid.
QPen pen(const QColor& color, double width, Qt::PenStyle style, const QList<qreal>& dashes) {
  QPen result(color, width, style, Qt::FlatCap, Qt::MiterJoin);
  if (style == Qt::DashLine && !dashes.isEmpty()) result.setDashPattern(dashes);
  return result;
}

// A zero direction draws nothing. For example, with tip (10,0), direction (3,4) and length 7, the
// unit vector is (0.6,0.8) and the base is (5.8,-5.6). The two back corners lie halfWidth either
// side of the base along the normal.
void arrowHead(QPainter& p, QPointF tip, QPointF direction, const QColor& color, double length, double halfWidth) {
  const double norm = std::hypot(direction.x(), direction.y());
  if (norm == 0) return;
  const QPointF u = direction / norm, n(-u.y(), u.x());
  const QPointF base = tip - u * length;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPolygon(QPolygonF({tip, base + n * halfWidth, base - n * halfWidth}));
  p.restore();
}

// The line stops 5 pixels short of to, while the head is 7 pixels long. The pen set here stays on
// the painter.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& color, double width, double headHalfWidth) {
  const double norm = std::hypot(to.x() - from.x(), to.y() - from.y());
  if (norm == 0) return;
  // The line stops inside the head, so that its flat end does not blunt the tip.
  const QPointF u = (to - from) / norm;
  p.setPen(pen(color, width));
  p.drawLine(from, to - u * 5);
  arrowHead(p, to, to - from, color, 7, headHalfWidth);
}

// Each head points away from the other end, so the arrows face outward.
void dimension(QPainter& p, QPointF a, QPointF b, const QColor& color, double headLength, double headHalfWidth) {
  p.setPen(pen(color, 1));
  p.drawLine(a, b);
  arrowHead(p, a, a - b, color, headLength, headHalfWidth);
  arrowHead(p, b, b - a, color, headLength, headHalfWidth);
}

// Both axes start centred, and each flag then overrides its axis. Right is tested after Left, so
// Right wins if both are set. With anchor (100,50), size 40x20 and AlignRight|AlignTop, the box is
// (60,50,40,20).
QRectF aligned(QPointF anchor, QSizeF size, Qt::Alignment align) {
  double x = anchor.x() - size.width() / 2, y = anchor.y() - size.height() / 2;
  if (align & Qt::AlignLeft) x = anchor.x();
  if (align & Qt::AlignRight) x = anchor.x() - size.width();
  if (align & Qt::AlignTop) y = anchor.y();
  if (align & Qt::AlignBottom) y = anchor.y() - size.height();
  return QRectF(x, y, size.width(), size.height());
}

void label(QPainter& p, const QString& resource, QPointF anchor, Qt::Alignment align, double em, const QColor& ink) {
  const double margin = forms::kFormulaMargin;
  // The margin is added on every side, so the anchor places the padded box, not the ink.
  const QSizeF size = forms::formulaSize(resource, em) + QSizeF(2 * margin, 2 * margin);
  forms::paintFormula(p, resource, aligned(anchor, size, align), Qt::AlignCenter, ink);
}

QFont sans(double points, bool bold) { return forms::font(forms::kSansSerif, points, bold); }

QFont serif(double points, bool bold, bool italic) { return forms::font(forms::kTimes, points, bold, italic); }

void text(QPainter& p, const QRectF& r, int flags, const QString& s, const QFont& font, const QColor& colour) {
  p.setFont(font);
  p.setPen(colour);
  p.drawText(r, flags, s);
}

// Ring i is inset i pixels. The dark lines are drawn after the light ones, so the top-right and
// bottom-left corners end up dark.
void raised(QPainter& p, const QRect& r, const QColor& face, int edge) {
  p.fillRect(r, face);
  for (int i = 0; i < edge; ++i) {
    const QRect e = r.adjusted(i, i, -i, -i);
    p.setPen(face.lighter(150));
    p.drawLine(e.topLeft(), e.topRight());
    p.drawLine(e.topLeft(), e.bottomLeft());
    p.setPen(face.darker(200));
    p.drawLine(e.bottomLeft(), e.bottomRight());
    p.drawLine(e.topRight(), e.bottomRight());
  }
}

// The image is not filled first; raised fills the whole rect, which sets every pixel.
QImage panel(QSize size, const QColor& face) {
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  raised(p, image.rect(), face, 2);
  return image;
}

// There are three layers from outside in: a frame ring 2 pixels out, a darker ring 1 pixel out,
// then the fill.
void sunken(QPainter& p, const QRect& inner, const QColor& fill, const QColor& frame) {
  const QRect f = inner.adjusted(-2, -2, 2, 2);
  p.setPen(frame);
  p.drawLine(f.topLeft(), f.topRight());
  p.drawLine(f.topLeft(), f.bottomLeft());
  p.setPen(Qt::white);
  p.drawLine(f.bottomLeft(), f.bottomRight());
  p.drawLine(f.topRight(), f.bottomRight());
  p.fillRect(inner.adjusted(-1, -1, 1, 1), frame.darker(150));
  p.fillRect(inner, fill);
}

// Antialiasing ends switched off and the brush cleared, whatever they were before.
void post(QPainter& p, QPoint centre, const QColor& ring, int radius) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::black);
  p.setBrush(ring);
  p.drawEllipse(QPointF(centre), radius + 0.5, radius + 0.5);
  p.setBrush(QColor(32, 32, 32));
  p.drawEllipse(QPointF(centre), 1, 1);
  p.setBrush(Qt::NoBrush);
  p.setRenderHint(QPainter::Antialiasing, false);
}

namespace {
const QColor kLead(48, 48, 48);
}  // namespace

void leadAcross(QPainter& p, int x1, int x2, int row) {
  // The two points are inclusive, so rows row-1 to row+1 make 3 pixels. x1 and x2 may come in
  // either order.
  p.fillRect(QRect(QPoint(std::min(x1, x2), row - 1), QPoint(std::max(x1, x2), row + 1)), kLead);
}

void leadDown(QPainter& p, int column, int y1, int y2) {
  p.fillRect(QRect(QPoint(column - 1, std::min(y1, y2)), QPoint(column + 1, std::max(y1, y2))), kLead);
}

void knifeSwitch(QPainter& p, int width, QPoint hinge, QPoint contact, QPointF tip, const QPen& blade, int postRadius) {
  // Leads and blade go first, so the posts drawn last cover the wire ends and the blade's hinge.
  leadAcross(p, 0, hinge.x(), hinge.y());
  leadAcross(p, contact.x(), width - 1, contact.y());
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(blade);
  p.drawLine(QPointF(hinge), tip);
  p.setRenderHint(QPainter::Antialiasing, false);
  post(p, hinge, kSignalRing, postRadius);
  post(p, contact, kSignalRing, postRadius);
}

void clamp(QPainter& p, const QRect& r) {
  p.setPen(Qt::black);
  p.setBrush(QColor(210, 165, 50));
  p.drawRect(r);
  p.setBrush(Qt::NoBrush);
}

void bevel(QPainter& p, const QRect& r) {
  p.setPen(Qt::white);
  // Top and left stop a pixel short, so the black bottom and right edges own the corners.
  p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
  p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
  p.setPen(Qt::black);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  p.setPen(QColor(128, 128, 128));
  p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
  p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
}

void button(QPainter& p, const QRect& r, const QColor& face) {
  p.fillRect(r, face);
  bevel(p, r);
}

QImage arrowKeys(QSize size, const QColor& ground) {
  QImage image = blank(size, ground);
  QPainter p(&image);
  // At width 41, the keys are 20 wide at x 0 and 21, leaving column 20 as ground. An even width
  // also leaves the last column as ground.
  const int keyWidth = (size.width() - 1) / 2;
  for (int i = 0; i < 2; ++i) {
    const QRect key(i * (keyWidth + 1), 0, keyWidth, size.height());
    button(p, key, QColor(192, 192, 192));
    // An arrow along the key's middle, pointing left on the first key and right on the second.
    const double y = key.center().y() + 0.5;
    const double left = key.left() + 5, right = key.right() - 4;
    const double tip = i == 0 ? left : right, tail = i == 0 ? right : left;
    const double dir = i == 0 ? 1 : -1;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
    // The shaft runs 3 pixels into the 6-pixel head, so its flat end is hidden under the head.
    p.drawLine(QPointF(tail, y), QPointF(tip + 3 * dir, y));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(tip, y), QPointF(tip + 6 * dir, y - 5), QPointF(tip + 6 * dir, y + 5)}));
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
  }
  return image;
}

}  // namespace shell::drawing
