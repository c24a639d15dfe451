#include "forms/formula.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QtDebug>
#include <algorithm>
#include <cmath>
#include <memory>

namespace forms {

namespace {

// The typesetter writes every formula in pure black; that black is what `ink` replaces.
const QByteArray kSvgInk = QByteArrayLiteral("#000000");

// A renderer for the resource with its black swapped for `ink`, or null when unreadable.
std::unique_ptr<QSvgRenderer> loadFormula(const QString& resource, QColor ink) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  QByteArray svg = file.readAll();
  const QColor opaque(ink.red(), ink.green(), ink.blue());  // formulas are drawn opaque
  if (opaque != QColor(Qt::black)) svg.replace(kSvgInk, opaque.name().toLatin1());
  auto renderer = std::make_unique<QSvgRenderer>(svg);
  if (!renderer->isValid() || renderer->viewBoxF().isEmpty()) return nullptr;
  return renderer;
}

// The viewBox scaled to fit `box` less the margins (across, down), placed by `align`.
QRectF placeIn(QSizeF viewBox, QRectF box, Qt::Alignment align, QSizeF margin) {
  const double mx = margin.width(), my = margin.height();
  QRectF area = box.adjusted(mx, my, -mx, -my);
  if (area.width() <= 0 || area.height() <= 0) area = box;  // a box too small for a margin
  const double scale = std::min(area.width() / viewBox.width(), area.height() / viewBox.height());
  const QSizeF size = viewBox * scale;
  double x = area.left() + (area.width() - size.width()) / 2;
  if (align & Qt::AlignLeft) x = area.left();
  if (align & Qt::AlignRight) x = area.right() - size.width();
  double y = area.top() + (area.height() - size.height()) / 2;
  if (align & Qt::AlignTop) y = area.top();
  if (align & Qt::AlignBottom) y = area.bottom() - size.height();
  return QRectF(QPointF(x, y), size);
}

}  // namespace

QRectF formulaRect(const QString& resource, QRectF box, Qt::Alignment align) {
  const auto renderer = loadFormula(resource, Qt::black);
  if (!renderer || box.isEmpty()) return {};
  return placeIn(renderer->viewBoxF().size(), box, align, QSizeF(kFormulaMargin, kFormulaMargin));
}

QSizeF formulaSize(const QString& resource, double pixelsPerEm) {
  const auto renderer = loadFormula(resource, Qt::black);
  if (!renderer) return {};
  return renderer->viewBoxF().size() * (pixelsPerEm / 1000.0);
}

void paintFormula(QPainter& painter, const QString& resource, QRectF box, Qt::Alignment align,
                  QColor ink) {
  const auto renderer = loadFormula(resource, ink);
  if (!renderer) {
    qWarning("formula %s cannot be read", qPrintable(resource));
    return;
  }
  if (box.isEmpty()) return;
  // The margin is in device pixels, whatever units the painter draws in.
  const QTransform t = painter.combinedTransform();
  const QSizeF margin(t.m11() != 0 ? kFormulaMargin / std::abs(t.m11()) : kFormulaMargin,
                      t.m22() != 0 ? kFormulaMargin / std::abs(t.m22()) : kFormulaMargin);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  renderer->render(&painter, placeIn(renderer->viewBoxF().size(), box, align, margin));
  painter.restore();
}

QImage renderFormula(const QString& resource, QSize box, QColor background, Qt::Alignment align,
                     QColor ink) {
  QImage image(box.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.fill(background);
  QPainter painter(&image);
  paintFormula(painter, resource, QRectF(QPointF(0, 0), box), align, ink);
  return image;
}

}  // namespace forms
