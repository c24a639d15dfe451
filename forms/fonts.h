// The two faces the programs name, mapped once to installed Cyrillic faces.
#pragma once

#include <QFont>
#include <QString>

namespace forms {

// Face names as the programs give them.
inline const QString kSansSerif = QStringLiteral("MS Sans Serif");
inline const QString kTimes = QStringLiteral("Times New Roman");

struct FontSpec {
  QString name = kSansSerif;
  double points = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// The installed face for a program's face name, sized in pixels from points at 96 dpi,
// narrowed horizontally so that the programs' texts keep their designed widths.
QFont font(const FontSpec& face);
inline QFont font(const QString& name, double points, bool bold = false, bool italic = false, bool underline = false) {
  return font(FontSpec{name, points, bold, italic, underline});
}

// Pixel size of a point size at 96 dpi.
int pixelSize(double points);

}  // namespace forms
