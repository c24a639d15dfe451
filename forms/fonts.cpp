#include "forms/fonts.h"

#include <QFontDatabase>
#include <cmath>

namespace forms {

namespace {
// Horizontal stretch (percent) of each mapped face; the programs' texts were laid out for
// narrower faces than the Liberation ones.
constexpr int kSansStretch = 90;
constexpr int kSerifStretch = 95;
}  // namespace

int pixelSize(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont font(const FontSpec& face) {
  const bool serif = face.name.compare(kTimes, Qt::CaseInsensitive) == 0;
  QFont f(serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
  f.setStyleStrategy(QFont::PreferAntialias);
  f.setPixelSize(std::max(1, pixelSize(face.points)));
  f.setBold(face.bold);
  f.setItalic(face.italic);
  f.setUnderline(face.underline);
  f.setStretch(serif ? kSerifStretch : kSansStretch);
  f.setKerning(false);
  return f;
}

}  // namespace forms
