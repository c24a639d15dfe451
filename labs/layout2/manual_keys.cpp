#include "labs/layout2/manual_keys.h"

#include <QPainter>
#include <QPolygon>

#include "forms/fonts.h"
#include "labs/layout2/bench_pictures.h"
#include "shell/drawing.h"

namespace layout2::manual_keys {

namespace {

using pictures::kOscCase;                 // the oscilloscope's panel
using pictures::kOscLabel;                // its lettering
const QColor kSettingFace(255, 225, 90);  // the setting device's panel

// The two marks of a switch's positions, one over the other, in the left 8 columns.
void positionMarks(QPainter& p, const QString& upper, const QString& lower, const QColor& upperColour,
                   const QColor& lowerColour) {
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setFont(forms::font(forms::kSansSerif, 6, true));
  p.setPen(upperColour);
  p.drawText(QRect(0, 0, 8, 8), Qt::AlignCenter, upper);
  p.setPen(lowerColour);
  p.drawText(QRect(0, 8, 8, 8), Qt::AlignCenter, lower);
}

// A switch sign: a step from the lower level up to the upper one, between the marks and the key.
void switchSign(QPainter& p, const QColor& colour) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(colour);
  p.drawPolyline(QPolygon({QPoint(9, 12), QPoint(12, 12), QPoint(12, 3), QPoint(16, 3)}));
}

// A switch picture: the marks, the sign and the stand's toggle key at the right.
QImage switchPicture(const QColor& ground, const QString& upper, const QString& lower, const QColor& upperColour,
                     const QColor& lowerColour, const QColor& signColour, const QImage& key) {
  QImage image(kRKnSize, QImage::Format_RGB32);
  image.fill(ground);
  QPainter p(&image);
  positionMarks(p, upper, lower, upperColour, lowerColour);
  switchSign(p, signColour);
  p.drawImage(QPoint(kRKnSize.width() - key.width(), (kRKnSize.height() - key.height()) / 2), key);
  return image;
}

}  // namespace

QImage rKl(const QColor& page) { return shell::drawing::arrowKeys(kRKlSize, page); }

QImage rKn() {
  // On the setting device's panel, plus in red over minus in blue as the device marks them.
  return switchPicture(kSettingFace, QStringLiteral("+"), QStringLiteral("−"), QColor(200, 0, 0), QColor(0, 0, 200),
                       Qt::black, layout2::pictures::knPl());
}

QImage rKraz() {
  // On the oscilloscope's panel: В (on) over О (off), the key pressed in: the sweep is off.
  return switchPicture(kOscCase, QStringLiteral("В"), QStringLiteral("О"), kOscLabel, kOscLabel, kOscLabel,
                       layout2::pictures::knMi());
}

QImage regos() {
  // The stand's raised "режим" set one pixel into the oscilloscope's green.
  QImage image = layout2::pictures::regosv();
  QPainter p(&image);
  const QRect outer = image.rect();
  p.setPen(kOscCase);
  p.drawRect(outer.adjusted(0, 0, -1, -1));
  const QRect key = outer.adjusted(1, 1, -1, -1);
  p.setPen(Qt::white);
  p.drawLine(key.topLeft(), key.topRight());
  p.drawLine(key.topLeft(), key.bottomLeft());
  p.setPen(Qt::black);
  p.drawLine(key.bottomLeft(), key.bottomRight());
  p.drawLine(key.topRight(), key.bottomRight());
  return image;
}

QImage rKpu() { return layout2::pictures::khPv(); }

QImage rLup() { return layout2::pictures::lupa(); }

}  // namespace layout2::manual_keys
