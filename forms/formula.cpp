#include "forms/formula.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtDebug>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "forms/fonts.h"

namespace forms {

namespace {

// The typesetter writes every formula in pure black; that black is what `ink` replaces.
const QByteArray kSvgInk = QByteArrayLiteral("#000000");

// A Russian word of a formula: the typesetter leaves a blank for it, an element `id` whose box
// stands on the word's baseline and is one em of the word's type high (tools/typeset).
struct RussianWord {
  QString id;
  QString text;
};

struct Formula {
  std::unique_ptr<QSvgRenderer> renderer;
  std::vector<RussianWord> words;
};

// The resource with its black swapped for `ink`; no renderer when unreadable.
Formula loadFormula(const QString& resource, QColor ink) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray svg = file.readAll();
  const QColor opaque(ink.red(), ink.green(), ink.blue());  // formulas are drawn opaque
  if (opaque != QColor(Qt::black)) svg.replace(kSvgInk, opaque.name().toLatin1());
  Formula formula{std::make_unique<QSvgRenderer>(svg), {}};
  if (!formula.renderer->isValid() || formula.renderer->viewBoxF().isEmpty()) return {};
  static const QRegularExpression kWord(QStringLiteral(R"re( id="(ru\d+)" data-word="([^"]*)")re"));
  for (const auto& match : kWord.globalMatch(QString::fromUtf8(svg)))
    formula.words.push_back({match.captured(1), match.captured(2)});
  return formula;
}

// Draws the Russian words into their blanks of a formula drawn into `placed`: an upright serif
// at the blank's type size, on its baseline, narrowed if need be to the blank's width.
void paintRussianWords(QPainter& painter, const Formula& formula, QRectF placed, QColor ink) {
  const QRectF view = formula.renderer->viewBoxF();
  const double scale = placed.width() / view.width();
  constexpr double kEm = 100;  // type drawn at this size and scaled down, for any size to come out exact
  QFont font = forms::font(kTimes, 10);
  font.setPixelSize(static_cast<int>(kEm));
  const QFontMetricsF metrics(font);
  for (const RussianWord& word : formula.words) {
    const QRectF blank =
        formula.renderer->transformForElement(word.id).mapRect(formula.renderer->boundsOnElement(word.id));
    if (blank.isEmpty()) continue;
    const QPointF baseline = placed.topLeft() + (blank.bottomLeft() - view.topLeft()) * scale;
    const double em = blank.height() * scale;
    const double width = blank.width() * scale;
    const double natural = metrics.horizontalAdvance(word.text) * em / kEm;
    painter.save();
    painter.translate(baseline);
    painter.scale(em / kEm * std::min(1.0, natural > 0 ? width / natural : 1.0), em / kEm);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QPointF(0, 0), word.text);
    painter.restore();
  }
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
  const auto renderer = loadFormula(resource, Qt::black).renderer;
  if (!renderer || box.isEmpty()) return {};
  return placeIn(renderer->viewBoxF().size(), box, align, QSizeF(kFormulaMargin, kFormulaMargin));
}

QSizeF formulaSize(const QString& resource, double pixelsPerEm) {
  const auto renderer = loadFormula(resource, Qt::black).renderer;
  if (!renderer) return {};
  return renderer->viewBoxF().size() * (pixelsPerEm / 1000.0);
}

void paintFormula(QPainter& painter, const QString& resource, QRectF box, Qt::Alignment align, QColor ink) {
  const Formula formula = loadFormula(resource, ink);
  const auto& renderer = formula.renderer;
  if (!renderer) {
    qWarning("formula %s cannot be read", qPrintable(resource));
    return;
  }
  if (box.isEmpty()) return;
  // The margin is in device pixels, whatever units the painter draws in.
  const QTransform t = painter.combinedTransform();
  const QSizeF margin(t.m11() != 0 ? kFormulaMargin / std::abs(t.m11()) : kFormulaMargin,
                      t.m22() != 0 ? kFormulaMargin / std::abs(t.m22()) : kFormulaMargin);
  const QRectF placed = placeIn(renderer->viewBoxF().size(), box, align, margin);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  renderer->render(&painter, placed);
  paintRussianWords(painter, formula, placed, ink);
  painter.restore();
}

QImage renderFormula(const QString& resource, QSize box, QColor background, Qt::Alignment align, QColor ink) {
  QImage image(box.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.fill(background);
  QPainter painter(&image);
  paintFormula(painter, resource, QRectF(QPointF(0, 0), box), align, ink);
  return image;
}

}  // namespace forms
