#include "forms/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QResource>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace forms {

namespace {

// Horizontal stretch (percent) of each mapped face; the programs' texts were laid out for
// narrower faces than the Liberation ones.
constexpr int kSansStretch = 90;
constexpr int kSerifStretch = 95;

// The faces compiled in as resources (fonts-liberation2, SIL Open Font License 1.1), by serif,
// bold and italic.
constexpr std::array<const char*, 8> kFaceFiles = {"LiberationSans-Regular.ttf",  "LiberationSans-Italic.ttf",
                                                   "LiberationSans-Bold.ttf",     "LiberationSans-BoldItalic.ttf",
                                                   "LiberationSerif-Regular.ttf", "LiberationSerif-Italic.ttf",
                                                   "LiberationSerif-Bold.ttf",    "LiberationSerif-BoldItalic.ttf"};

bool isSerif(const FontSpec& face) { return face.name.compare(kTimes, Qt::CaseInsensitive) == 0; }

int faceIndex(const FontSpec& face) { return (isSerif(face) ? 4 : 0) + (face.bold ? 2 : 0) + (face.italic ? 1 : 0); }

// The face's data, read in place from the program's resources.
QByteArray faceData(int index) {
  const QResource resource(QStringLiteral(":/fonts/") + QLatin1String(kFaceFiles[index]));
  if (!resource.isValid()) return {};
  if (resource.compressionAlgorithm() != QResource::NoCompression) return resource.uncompressedData();
  return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()));
}

// The programs draw with their own faces alone: before the first face is loaded, a font
// configuration of their own, with no installed font and no rule, takes the place of the system's.
// So no setting of the system changes how a face renders, and finding a face for a font does not
// go through every installed one.
void useOwnFontConfiguration() {
  static const bool done = [] {
    FcConfig* own = FcConfigCreate();
    FcConfigSetCurrent(own);
    FcConfigDestroy(own);  // the library keeps it as the current one
    return true;
  }();
  (void)done;
}

// The family under which a face is known once loaded. A face is loaded when a font first asks for
// it, before any font of its style is resolved, so that it takes the place of any face of the same
// name that the toolkit already knows.
QString loadedFamily(int index) {
  static std::array<QString, 8> families;
  QString& family = families[index];
  if (family.isNull()) {
    useOwnFontConfiguration();
    const int id = QFontDatabase::addApplicationFontFromData(faceData(index));
    family = QFontDatabase::applicationFontFamilies(id).value(
        0, index < 4 ? QStringLiteral("Liberation Sans") : QStringLiteral("Liberation Serif"));
  }
  return family;
}

}  // namespace

void readFaces(std::span<const FontSpec> faces) {
  for (const FontSpec& face : faces) loadedFamily(faceIndex(face));
}

int pixelSize(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

namespace {

bool sameSpec(const FontSpec& a, const FontSpec& b) {
  return a.points == b.points && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
         a.name == b.name;
}

QFont makeFont(const FontSpec& face) {
  QFont f(loadedFamily(faceIndex(face)));
  // Glyph after glyph as the programs' faces set them: no ligatures, no kerning, and no shaping
  // (which the programs' scripts do not need and which costs most of a first text's time).
  f.setStyleStrategy(
      QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias | QFont::PreferNoShaping));
  f.setHintingPreference(QFont::PreferVerticalHinting);
  f.setPixelSize(std::max(1, pixelSize(face.points)));
  f.setBold(face.bold);
  f.setItalic(face.italic);
  f.setUnderline(face.underline);
  f.setStretch(isSerif(face) ? kSerifStretch : kSansStretch);
  f.setKerning(false);
  return f;
}

}  // namespace

QFont font(const FontSpec& face) {
  // A program asks for a handful of fonts again and again (a stand prints its reading every tick):
  // each is made once, and its copies share the face it resolved to.
  static std::vector<std::pair<FontSpec, QFont>> made;
  // They go with the application, while the toolkit that resolved them is still there.
  if (made.empty()) qAddPostRoutine([] { made.clear(); });
  for (auto it = made.rbegin(); it != made.rend(); ++it)
    if (sameSpec(it->first, face)) return it->second;
  if (made.size() >= 64) made.erase(made.begin());  // a bound, far above what a program asks for
  made.emplace_back(face, makeFont(face));
  return made.back().second;
}

void useProgramFaces() {
  static bool done = false;
  if (done) return;
  done = true;
  QApplication::setFont(font(FontSpec{}));
}

QByteArray compiledInFace(const FontSpec& face) { return faceData(faceIndex(face)); }

}  // namespace forms
