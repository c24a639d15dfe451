#include "labs/phase/manual_pictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "forms/fonts.h"
#include "labs/phase/module.h"
#include "shell/drawing.h"

namespace derivon::manual_pictures {

namespace {

// Smooth black type, as the formula pictures print on their light yellow.
void blackType(QPainter& p) {
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setPen(Qt::black);
}

// A text drawn with its baseline at `baseline`, returning where it ends.
double run(QPainter& p, double x, double baseline, const QString& text, const QFont& font) {
  p.setFont(font);
  p.drawText(QPointF(x, baseline), text);
  return x + QFontMetricsF(font).horizontalAdvance(text);
}

}  // namespace

QImage rKl() { return layout2::manual_keys::rKl(design::kPageBack); }

QImage virag2() {
  QImage image = shell::drawing::blank(kVirag2Size, kFormulaBack);
  QPainter p(&image);
  blackType(p);
  const QFont main = forms::font(forms::kTimes, 14);
  const QFont index = forms::font(forms::kTimes, 10);
  const double baseline = 16;
  double x = 4;
  x = run(p, x, baseline, QStringLiteral("δ = f(Ку);   t"), main);
  x = run(p, x, baseline + 2, QStringLiteral("р"), index);
  run(p, x, baseline, QStringLiteral(" = f(Ку)."), main);
  return image;
}

QImage zn1() {
  QImage image = shell::drawing::blank(kZn1Size, kFormulaBack);
  QPainter p(&image);
  blackType(p);
  // The largest letter whose ink keeps a pixel of ground all round, centred.
  const QString delta = QStringLiteral("δ");
  const QSizeF room(kZn1Size.width() - 2, kZn1Size.height() - 2);
  QFont f = forms::font(forms::kTimes, 6);
  for (int pixels = 24; pixels > 6; --pixels) {
    f.setPixelSize(pixels);
    const QRectF ink = QFontMetricsF(f).tightBoundingRect(delta);
    if (ink.width() <= room.width() && ink.height() <= room.height()) break;
  }
  p.setFont(f);
  const QRectF ink = QFontMetricsF(f).tightBoundingRect(delta);
  p.drawText(QPointF(std::round((kZn1Size.width() - ink.width()) / 2 - ink.left()),
                     std::round((kZn1Size.height() - ink.height()) / 2 - ink.top())),
             delta);
  return image;
}

}  // namespace derivon::manual_pictures
