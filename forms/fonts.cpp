#include "forms/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QCoreApplication>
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

// What fontconfig reads from each compiled-in face (`fc-query --format '%{=unparse}'` of it), in
// the order of kFaceFiles, less three parts: the file, which is the face's resource here; the
// languages and layout capabilities, which all eight share (kSharedDescription); and the characters
// it covers. Registering the eight from their descriptions takes about 0.6 million instructions,
// where reading one face for it took about a million, most of them spent on its characters and the
// languages they cover, and every face read threw away the fonts resolved before it. Nothing needs
// the characters: the toolkit reads them only for the scripts fontconfig knows no language of
// (Telugu, Kannada, Malayalam, Sinhala, Myanmar, Ogham, Runic, N'Ko), which these faces do not
// cover, and no request the toolkit makes of fontconfig names characters. The forms tests check
// each description against the face.
constexpr std::array<const char*, 8> kFaceDescriptions = {
    "Liberation Sans:familylang=en:style=Regular:stylelang=en:fullname=Liberation Sans:fullnamelang=en:slant=0:"
    "weight=80:width=100:foundry=1ASC:index=0:outline=True:scalable=True:fontversion=137625:fontformat=TrueType:"
    "decorative=False:postscriptname=LiberationSans:color=False:symbol=False:variable=False:fonthashint=True:order=0",
    "Liberation Sans:familylang=en:style=Italic:stylelang=en:fullname=Liberation Sans Italic:fullnamelang=en:"
    "slant=100:weight=80:width=100:foundry=1ASC:index=0:outline=True:scalable=True:fontversion=137625:"
    "fontformat=TrueType:decorative=False:postscriptname=LiberationSans-Italic:color=False:symbol=False:"
    "variable=False:fonthashint=True:order=0",
    "Liberation Sans:familylang=en:style=Bold:stylelang=en:fullname=Liberation Sans Bold:fullnamelang=en:slant=0:"
    "weight=200:width=100:foundry=1ASC:index=0:outline=True:scalable=True:fontversion=137625:fontformat=TrueType:"
    "decorative=False:postscriptname=LiberationSans-Bold:color=False:symbol=False:variable=False:fonthashint=True:"
    "order=0",
    "Liberation Sans:familylang=en:style=Bold Italic:stylelang=en:fullname=Liberation Sans Bold Italic:"
    "fullnamelang=en:slant=100:weight=200:width=100:foundry=1ASC:index=0:outline=True:scalable=True:"
    "fontversion=137625:fontformat=TrueType:decorative=False:postscriptname=LiberationSans-BoldItalic:color=False:"
    "symbol=False:variable=False:fonthashint=True:order=0",
    "Liberation Serif:familylang=en:style=Regular:stylelang=en:fullname=Liberation Serif:fullnamelang=en:slant=0:"
    "weight=80:width=100:foundry=1ASC:index=0:outline=True:scalable=True:fontversion=137625:fontformat=TrueType:"
    "decorative=False:postscriptname=LiberationSerif:color=False:symbol=False:variable=False:fonthashint=True:order=0",
    "Liberation Serif:familylang=en:style=Italic:stylelang=en:fullname=Liberation Serif Italic:fullnamelang=en:"
    "slant=100:weight=80:width=100:foundry=1ASC:index=0:outline=True:scalable=True:fontversion=137625:"
    "fontformat=TrueType:decorative=False:postscriptname=LiberationSerif-Italic:color=False:symbol=False:"
    "variable=False:fonthashint=True:order=0",
    "Liberation Serif:familylang=en:style=Bold:stylelang=en:fullname=Liberation Serif Bold:fullnamelang=en:slant=0:"
    "weight=200:width=100:foundry=1ASC:index=0:outline=True:scalable=True:fontversion=137625:fontformat=TrueType:"
    "decorative=False:postscriptname=LiberationSerif-Bold:color=False:symbol=False:variable=False:fonthashint=True:"
    "order=0",
    "Liberation Serif:familylang=en:style=Bold Italic:stylelang=en:fullname=Liberation Serif Bold Italic:"
    "fullnamelang=en:slant=100:weight=200:width=100:foundry=1ASC:index=0:outline=True:scalable=True:"
    "fontversion=137625:fontformat=TrueType:decorative=False:postscriptname=LiberationSerif-BoldItalic:color=False:"
    "symbol=False:variable=False:fonthashint=True:order=0"};

constexpr const char* kSharedDescription =
    ":lang=aa|ab|af|ast|av|ay|az-az|ba|bm|be|bg|bi|bin|br|bs|bua|ca|ce|ch|chm|co|cs|cu|cv|cy|da|de|el|en|eo|es|et|eu|"
    "fi|fj|fo|fr|ff|fur|fy|ga|gd|gl|gn|gv|ha|haw|he|ho|hr|hu|ia|ig|id|ie|ik|io|is|it|kaa|ki|kk|kl|ku-am|kum|kv|kw|ky|"
    "la|lb|lez|ln|lt|lv|mg|mh|mi|mk|mo|mt|nb|nds|nl|nn|no|nr|nso|ny|oc|om|os|pl|pt|rm|ro|ru|sah|sco|se|sel|sh|shs|sk|"
    "sl|sm|sma|smj|smn|sms|so|sq|sr|ss|st|sv|sw|tg|tk|tl|tn|to|tr|ts|tt|tw|tyv|uk|uz|ve|vi|vo|vot|wa|wen|wo|xh|yap|"
    "yi|yo|zu|ak|an|ber-dz|crh|csb|ee|fat|fil|hsb|ht|hz|jv|kab|kj|kr|ku-tr|kwm|lg|li|mn-mn|ms|na|ng|nv|pap-an|"
    "pap-aw|qu|quz|rn|rw|sc|sg|sn|su|ty|za:capability=otlayout\\:DFLT otlayout\\:bopo otlayout\\:copt "
    "otlayout\\:cyrl otlayout\\:grek otlayout\\:hebr otlayout\\:latn";

QByteArray resourcePath(int index) { return QByteArray(":/fonts/") + kFaceFiles[index]; }

// A face's description, with its resource for its file, as fontconfig is given it.
FcPattern* describedFace(int index, const FcPattern* shared) {
  FcPattern* face = FcNameParse(reinterpret_cast<const FcChar8*>(kFaceDescriptions[index]));
  for (const char* part : {FC_LANG, FC_CAPABILITY}) {
    FcValue value;
    if (FcPatternGet(shared, part, 0, &value) == FcResultMatch) FcPatternAdd(face, part, value, FcTrue);
  }
  FcPatternAddString(face, FC_FILE, reinterpret_cast<const FcChar8*>(resourcePath(index).constData()));
  return face;
}

// The programs draw with their own faces alone: as the application starts, before any font is
// resolved, a font configuration of their own takes the place of the system's, with no installed
// font and no rule, holding the eight compiled-in faces as its application faces. So no setting of
// the system changes how a face renders, and finding a face for a font goes through these eight
// alone. The toolkit opens a face from its resource the first time a font draws with it.
void useOwnFontConfiguration() {
  static bool done = false;
  if (done) return;
  done = true;
  FcConfig* own = FcConfigCreate();
  // Adding a file, even none, makes the configuration's set of application faces.
  FcConfigAppFontAddFile(own, reinterpret_cast<const FcChar8*>(":/no-such-face"));
  FcFontSet* faces = FcConfigGetFonts(own, FcSetApplication);
  FcPattern* shared = FcNameParse(reinterpret_cast<const FcChar8*>(kSharedDescription));
  for (int index = 0; index < int(kFaceFiles.size()); ++index) FcFontSetAdd(faces, describedFace(index, shared));
  FcPatternDestroy(shared);
  FcConfigSetCurrent(own);
  FcConfigDestroy(own);  // the library keeps it as the current one
}
Q_COREAPP_STARTUP_FUNCTION(useOwnFontConfiguration)

QString family(int index) { return index < 4 ? QStringLiteral("Liberation Sans") : QStringLiteral("Liberation Serif"); }

}  // namespace

int pixelSize(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

namespace {

bool sameSpec(const FontSpec& a, const FontSpec& b) {
  return a.points == b.points && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
         a.name == b.name;
}

QFont makeFont(const FontSpec& face) {
  QFont f(family(faceIndex(face)));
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

QByteArray faceDescription(const FontSpec& face) {
  FcPattern* shared = FcNameParse(reinterpret_cast<const FcChar8*>(kSharedDescription));
  FcPattern* described = describedFace(faceIndex(face), shared);
  FcChar8* text = FcNameUnparse(described);
  const QByteArray description(reinterpret_cast<const char*>(text));
  FcStrFree(text);
  FcPatternDestroy(described);
  FcPatternDestroy(shared);
  return description;
}

}  // namespace forms
