// The faces the programs draw with are the ones compiled into them, rendered the same way on every
// machine.
#include "forms/fonts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QRawFont>

#include "forms/screen.h"

namespace {

// Every face name and style the programs use.
std::vector<forms::FontSpec> everyFace() {
  std::vector<forms::FontSpec> faces;
  for (const QString& name : {forms::kSansSerif, forms::kTimes})
    for (bool bold : {false, true})
      for (bool italic : {false, true}) faces.push_back({name, 12, bold, italic});
  return faces;
}

std::string describe(const forms::FontSpec& face) {
  return (face.name + (face.bold ? " bold" : "") + (face.italic ? " italic" : "")).toStdString();
}

// A face file's header table, which names its version and checksum: the same table, the same file.
QByteArray headerOf(const QFont& font) { return QRawFont::fromFont(font).fontTable("head"); }

TEST(Faces, EveryFontDrawsWithTheFaceCompiledIn) {
  for (const forms::FontSpec& face : everyFace()) {
    const QByteArray file = forms::compiledInFace(face);
    ASSERT_GT(file.size(), 100000) << describe(face) << ": compiled in";
    const QByteArray compiledIn = QRawFont(file, 12).fontTable("head");
    ASSERT_FALSE(compiledIn.isEmpty());
    const QFont font = forms::font(face);
    EXPECT_EQ(headerOf(font), compiledIn) << describe(face);
    const QFontInfo shown(font);
    EXPECT_EQ(shown.family(), face.name == forms::kTimes ? "Liberation Serif" : "Liberation Sans");
    EXPECT_EQ(shown.bold(), face.bold) << describe(face);
    EXPECT_EQ(shown.italic(), face.italic) << describe(face);
  }
}

// Sized from points at 96 dpi, with the same rendering whatever the system's settings say.
TEST(Faces, RenderedTheSameEverywhere) {
  const QFont font = forms::font(forms::kSansSerif, 9.75, true);
  EXPECT_EQ(font.pixelSize(), 13);
  EXPECT_EQ(font.hintingPreference(), QFont::PreferVerticalHinting);
  EXPECT_TRUE(font.styleStrategy() & QFont::NoSubpixelAntialias);
  EXPECT_TRUE(font.styleStrategy() & QFont::PreferAntialias);
  EXPECT_FALSE(font.kerning());
}

// The toolkit's own dialogs use the programs' dialog face too, once a program has its window.
TEST(Faces, TheApplicationFontIsTheCompiledInDialogFace) {
  forms::Window window;
  const QFont application = QApplication::font();
  EXPECT_EQ(headerOf(application), QRawFont(forms::compiledInFace({}), 12).fontTable("head"));
  EXPECT_EQ(application.pixelSize(), forms::pixelSize(8.25));
  EXPECT_EQ(QFontInfo(application).family(), "Liberation Sans");
}

}  // namespace
