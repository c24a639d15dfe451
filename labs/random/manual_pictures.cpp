#include "labs/random/manual_pictures.h"

#include <QPainter>
#include <QString>

#include "labs/random/formulas.h"
#include "labs/random/module.h"
#include "shell/drawing.h"
#include "shell/plane.h"

namespace jostrel::manual_pictures {

namespace {

using shell::drawing::arrow;

const QColor kLine(0, 0, 0);  // signal lines, blocks and summing points
const QColor kBlockFace(255, 255, 255);
const QColor kCaption(0, 0, 160);
constexpr double kLabelEm = 16;
constexpr double kHeadHalfWidth = 3;

// A block: a white box with a black edge and its typeset transfer function in the middle.
void block(QPainter& p, const QRectF& r, const char* formula) {
  p.setPen(shell::drawing::pen(kLine, 1.2));
  p.setBrush(kBlockFace);
  p.drawRect(r);
  shell::plane::mark(p, formula, kLabelEm, r.center(), Qt::AlignCenter);
}

// A summing point: a circle crossed into four sectors, the sector where a subtracted signal
// enters filled black.
void summingPoint(QPainter& p, QPointF c, double r, double subtractedAngle) {
  p.setPen(shell::drawing::pen(kLine, 1.2));
  p.setBrush(kBlockFace);
  p.drawEllipse(c, r, r);
  const double d = r * 0.7071;
  p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
  p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
  p.setBrush(kLine);
  p.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int((subtractedAngle - 45) * 16), 90 * 16);
}

// A signal line with an arrowhead at its end, as the diagrams join their blocks.
void signal(QPainter& p, QPointF from, QPointF to) { arrow(p, from, to, kLine, 1.2, kHeadHalfWidth); }

void line(QPainter& p, QPointF from, QPointF to) {
  p.setPen(shell::drawing::pen(kLine, 1.2));
  p.drawLine(from, to);
}

void caption(QPainter& p, const QRectF& r, const QString& text, int flags = Qt::AlignCenter) {
  shell::drawing::text(p, r, flags, text, shell::drawing::sans(9, true), kCaption);
}

}  // namespace

QImage cxemOb() {
  QImage image = shell::drawing::blank(kCxemObSize, design::kPageBack);
  QPainter p(&image);
  shell::drawing::smooth(p);
  const double y = 40;  // the main path

  // Uу into the rectifier, its output Ud into the summing point, U out to the right.
  shell::plane::mark(p, formulas::kUy, kLabelEm, QPointF(6, y - 3), Qt::AlignLeft | Qt::AlignBottom);
  signal(p, QPointF(2, y), QPointF(42, y));
  block(p, QRectF(42, y - 24, 76, 48), formulas::kRectifier);
  const QPointF sum(168, y);
  const double r = 7;
  signal(p, QPointF(118, y), sum - QPointF(r, 0));
  shell::plane::mark(p, formulas::kUd, kLabelEm, QPointF(128, y - 3), Qt::AlignLeft | Qt::AlignBottom);
  signal(p, sum + QPointF(r, 0), QPointF(286, y));
  shell::plane::mark(p, formulas::kU, kLabelEm, QPointF(272, y - 3), Qt::AlignHCenter | Qt::AlignBottom);

  // The drop across Rв: the current I into Rв, its output subtracted from below.
  const QRectF rv(150, 70, 36, 24);
  block(p, rv, formulas::kRv);
  signal(p, QPointF(rv.center().x(), rv.top()), sum + QPointF(0, r));
  signal(p, QPointF(108, rv.center().y()), QPointF(rv.left(), rv.center().y()));
  shell::plane::mark(p, formulas::kI, kLabelEm, QPointF(118, rv.center().y() - 3), Qt::AlignLeft | Qt::AlignBottom);
  summingPoint(p, sum, r, 270);

  // The feedback: from the output down into Kос, whose output Uос runs back to the left.
  const double branchX = 236;
  p.setBrush(kLine);
  p.drawEllipse(QPointF(branchX, y), 2, 2);
  const QRectF kos(180, 104, 40, 24);
  line(p, QPointF(branchX, y), QPointF(branchX, kos.center().y()));
  signal(p, QPointF(branchX, kos.center().y()), QPointF(kos.right(), kos.center().y()));
  block(p, kos, formulas::kKos);
  signal(p, QPointF(kos.left(), kos.center().y()), QPointF(104, kos.center().y()));
  shell::plane::mark(p, formulas::kUos, kLabelEm, QPointF(112, kos.center().y() - 3), Qt::AlignLeft | Qt::AlignBottom);

  caption(p, QRectF(0, kCxemObSize.height() - 18, kCxemObSize.width(), 16),
          QStringLiteral("Структурная схема объекта регулирования."));
  return image;
}

namespace {

// One regulator from x0: Uз and Uос into the summing point, the difference into the block, Uу out.
void regulator(QPainter& p, double x0, const QString& letter, const QRectF& blockBox, const char* formula) {
  const double y = 34;
  caption(p, QRectF(x0, 0, 20, 16), letter, Qt::AlignLeft | Qt::AlignTop);
  const QPointF sum(x0 + 56, y);
  const double r = 7;
  signal(p, QPointF(x0 + 8, y), sum - QPointF(r, 0));
  shell::plane::mark(p, formulas::kUz, kLabelEm, QPointF(x0 + 16, y - 3), Qt::AlignLeft | Qt::AlignBottom);
  signal(p, QPointF(sum.x(), y + 36), sum + QPointF(0, r));
  shell::plane::mark(p, formulas::kUos, kLabelEm, QPointF(sum.x() - 5, y + 34), Qt::AlignRight | Qt::AlignBottom);
  summingPoint(p, sum, r, 270);
  signal(p, sum + QPointF(r, 0), QPointF(blockBox.left(), y));
  block(p, blockBox, formula);
  const double end = x0 + 192;
  signal(p, QPointF(blockBox.right(), y), QPointF(end, y));
  shell::plane::mark(p, formulas::kUy, kLabelEm, QPointF((blockBox.right() + end) / 2, y - 3),
                     Qt::AlignHCenter | Qt::AlignBottom);
}

}  // namespace

QImage cxemReg() {
  QImage image = shell::drawing::blank(kCxemRegSize, design::kPageBack);
  QPainter p(&image);
  shell::drawing::smooth(p);
  regulator(p, 2, QStringLiteral("а)"), QRectF(96, 18, 44, 32), formulas::kK);
  regulator(p, 206, QStringLiteral("б)"), QRectF(292, 10, 76, 48), formulas::kPi);
  caption(p, QRectF(0, kCxemRegSize.height() - 17, kCxemRegSize.width(), 16),
          QStringLiteral("Структурные схемы регуляторов."));
  return image;
}

}  // namespace jostrel::manual_pictures
