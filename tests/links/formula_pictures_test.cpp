// The typeset formula pictures of Quorrel: every one is readable by Qt Svg, fits its picture
// legibly, and the table of pictures matches the files and the design sizes; the formulas of the
// tables of pages 19 and 20 set no glyph smaller than the page's small letters, and the brackets
// of each of their expressions are of one size.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cmath>
#include <vector>

#include "forms/fonts.h"
#include "forms/formula.h"
#include "labs/links/formulas.h"
#include "tests/common/ink.h"

namespace {

namespace formulas = quorrel::formulas;

const QString kFolder = QStringLiteral(":/links/formulas");

struct Named {
  std::string name;
  formulas::FormulaPicture picture;
};

std::vector<Named> allPictures() {
  std::vector<Named> all;
  for (int i = 0; i < 11; ++i) all.push_back({"Pf(" + std::to_string(i) + ")", formulas::pf(i)});
  for (int i = 0; i < 4; ++i) all.push_back({"PF(" + std::to_string(i) + ")", formulas::manualPf(i)});
  for (int i = 0; i < 11; ++i) all.push_back({"pft(" + std::to_string(i) + ")", formulas::pft(i)});
  for (int i = 0; i < 8; ++i) all.push_back({"formdel(" + std::to_string(i) + ")", formulas::formdel(i)});
  return all;
}

using course_test::inkBounds;

// Type size in pixels per em of a formula fitted to a box (the SVGs are in thousandths of an em).
double pixelsPerEm(const QString& resource, QSize box) {
  const QSizeF natural = forms::formulaSize(resource, 1000.0);
  const QRectF placed = forms::formulaRect(resource, QRectF(QPointF(0, 0), box));
  return 1000.0 * placed.width() / natural.width();
}

TEST(FormulaPictures, EverySvgIsReadByQtSvgWithoutComplaint) {
  const QStringList files = QDir(kFolder).entryList({"*.svg"}, QDir::Files);
  ASSERT_GE(files.size(), 35);
  static QStringList warnings;
  warnings.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg) warnings << text;
      });
  for (const QString& file : files) {
    const QString path = kFolder + '/' + file;
    QSvgRenderer renderer(path);
    EXPECT_TRUE(renderer.isValid()) << file.toStdString();
    EXPECT_FALSE(renderer.viewBoxF().isEmpty()) << file.toStdString();
    QFile source(path);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray text = source.readAll();
    // Constructs Qt Svg 6.4 draws wrongly or not at all.
    for (const char* bad : {"currentColor", "<use", "<foreignObject", "ex\""})
      EXPECT_FALSE(text.contains(bad)) << file.toStdString() << " has " << bad;
    EXPECT_EQ(text.count("<svg"), 1) << file.toStdString();
  }
  qInstallMessageHandler(previous);
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// The compiled-in pictures are exactly those the typesetting sources name: no stale file is
// shipped, and no source line was left untypeset.
TEST(FormulaPictures, FolderHoldsExactlyTheTypesetSources) {
  QFile sources(QStringLiteral(COURSE_SOURCE_DIR "/tools/typeset/links.formulas"));
  ASSERT_TRUE(sources.open(QIODevice::ReadOnly | QIODevice::Text));
  QSet<QString> named;
  for (const QString& line : QString::fromUtf8(sources.readAll()).split('\n')) {
    if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
    named << kFolder + '/' + line.section('\t', 0, 0).trimmed() + ".svg";
  }
  QSet<QString> present;
  for (const QString& file : QDir(kFolder).entryList({"*.svg"}, QDir::Files)) present << kFolder + '/' + file;
  EXPECT_EQ(named, present);
  for (const Named& n : allPictures()) EXPECT_TRUE(present.contains(n.picture.resource)) << n.name;
  EXPECT_TRUE(present.contains(formulas::kPft1Lower));
}

TEST(FormulaPictures, SizesAreTheDesignSizesInPixels) {
  // Design sizes as given: Pf and formdel(3..7) in twips, the others in page units of
  // 47.39998 x 33.97502 twips; a pixel is 15 twips.
  const double ux = 47.39998 / 15, uy = 33.97502 / 15;
  struct Design {
    formulas::FormulaPicture picture;
    double width, height, perX, perY;
  };
  const std::vector<Design> designs = {
      {formulas::pf(0), 870, 570, 1. / 15, 1. / 15},
      {formulas::pf(1), 975, 600, 1. / 15, 1. / 15},
      {formulas::pf(2), 1875, 675, 1. / 15, 1. / 15},
      {formulas::pf(3), 1875, 675, 1. / 15, 1. / 15},
      {formulas::pf(4), 1125, 675, 1. / 15, 1. / 15},
      {formulas::pf(5), 540, 675, 1. / 15, 1. / 15},
      {formulas::pf(6), 1320, 675, 1. / 15, 1. / 15},
      {formulas::pf(7), 1350, 675, 1. / 15, 1. / 15},
      {formulas::pf(8), 540, 675, 1. / 15, 1. / 15},
      {formulas::pf(9), 900, 675, 1. / 15, 1. / 15},
      {formulas::pf(10), 720, 675, 1. / 15, 1. / 15},
      {formulas::manualPf(0), 67.72, 9.71, ux, uy},
      {formulas::manualPf(1), 68.67, 9.71, ux, uy},
      {formulas::manualPf(2), 50.32, 9.71, ux, uy},
      {formulas::manualPf(3), 31.01, 9.71, ux, uy},
      {formulas::pft(0), 54.7, 23.0, ux, uy},
      {formulas::pft(1), 54.7, 64.5, ux, uy},
      {formulas::pft(2), 77.5, 30.5, ux, uy},
      {formulas::pft(3), 77.5, 30.5, ux, uy},
      {formulas::pft(4), 77.5, 30.5, ux, uy},
      {formulas::pft(5), 63.3, 30.5, ux, uy},
      {formulas::pft(6), 71.5, 30.5, ux, uy},
      {formulas::pft(7), 89.6, 30.5, ux, uy},
      {formulas::pft(8), 96.2, 30.5, ux, uy},
      {formulas::pft(9), 71.2, 30.5, ux, uy},
      {formulas::pft(10), 69.0, 31.3, ux, uy},
      {formulas::formdel(0), 35.4, 19.0, ux, uy},
      {formulas::formdel(1), 32.3, 19.9, ux, uy},
      {formulas::formdel(2), 9.5, 9.7, ux, uy},
      {formulas::formdel(3), 1590, 645, 1. / 15, 1. / 15},
      {formulas::formdel(4), 2610, 765, 1. / 15, 1. / 15},
      {formulas::formdel(5), 2670, 750, 1. / 15, 1. / 15},
      {formulas::formdel(6), 3360, 1035, 1. / 15, 1. / 15},
      {formulas::formdel(7), 3360, 1080, 1. / 15, 1. / 15},
  };
  for (const Design& d : designs) {
    EXPECT_EQ(d.picture.width, std::lround(d.width * d.perX)) << d.picture.resource;
    EXPECT_EQ(d.picture.height, std::lround(d.height * d.perY)) << d.picture.resource;
  }
}

TEST(FormulaPictures, EachFitsItsPictureLegibly) {
  // Only the formula pictures proper: a pft picture is a block with arrows around its formula.
  for (const Named& n : allPictures()) {
    if (n.name.starts_with("pft")) continue;
    const QSize box(n.picture.width, n.picture.height);
    const QImage image = forms::renderFormula(n.picture.resource, box);
    ASSERT_EQ(image.size(), box) << n.name;
    const QRect ink = inkBounds(image, Qt::white);
    ASSERT_FALSE(ink.isEmpty()) << n.name;
    EXPECT_TRUE(QRect(1, 1, box.width() - 2, box.height() - 2).contains(ink)) << n.name;
    // Type no smaller than 10.5 pt at 96 dpi.
    EXPECT_GE(pixelsPerEm(n.picture.resource, box), 14.0) << n.name;
  }
}

TEST(FormulaPictures, TheStandsFormulasShareOneTypeSize) {
  // One formula window shows them in turn: K must not come out thrice the size of K/(1+Tp).
  double smallest = 1e9, largest = 0;
  for (const auto& pf : formulas::kPf) {
    const double em = pixelsPerEm(pf.resource, QSize(pf.width, pf.height));
    smallest = std::min(smallest, em);
    largest = std::max(largest, em);
  }
  EXPECT_LE(largest / smallest, 1.3) << smallest << " .. " << largest;
}

// A glyph of a typeset formula: its character, the scale it is set at against the formula's
// type (1, 0.707 for scripts, 0.5 for scripts of scripts) and its height in thousandths of an em
// of the formula's type, read from the SVG's transforms and outline.
struct Glyph {
  char32_t character;
  double scale;
  double height;
};

// The vertical extent of an outline in its own units (MathJax writes absolute commands only).
double outlineHeight(const QString& d) {
  static const QRegularExpression token(QStringLiteral(R"([A-Za-z]|-?\d*\.?\d+)"));
  double low = 1e9, high = -1e9;
  QChar command;
  int index = 0;  // of the number after the command
  for (const auto& m : token.globalMatch(d)) {
    const QString t = m.captured();
    if (t.at(0).isLetter()) {
      command = t.at(0);
      EXPECT_TRUE(command.isUpper() || command == 'Z') << "relative outline command " << t.toStdString();
      index = 0;
      continue;
    }
    const bool isY = command == 'V' || (command != 'H' && index % 2 == 1);
    if (isY) {
      low = std::min(low, t.toDouble());
      high = std::max(high, t.toDouble());
    }
    ++index;
  }
  return high > low ? high - low : 0;
}

// The glyphs of a formula, and how many fractions it sets with their numerator or denominator
// in a smaller type than the fraction itself (a fraction inside a fraction's part).
struct Typeset {
  std::vector<Glyph> glyphs;
  int reducedFractions = 0;
};

Typeset typesetOf(const QString& resource) {
  static const QRegularExpression scaleOf(QStringLiteral(R"(scale\(([-\d.]+)(?:,([-\d.]+))?\))"));
  Typeset typeset;
  QFile file(resource);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << resource.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<double> scales{1.0};
  std::vector<QString> nodes{QString()};  // the MathML node each open element stands for
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement()) {
      scales.pop_back();
      nodes.pop_back();
    }
    if (!xml.isStartElement()) continue;
    double scale = scales.back();
    const QString transform = xml.attributes().value("transform").toString();
    for (const auto& m : scaleOf.globalMatch(transform))
      scale *= std::abs((m.captured(2).isEmpty() ? m.captured(1) : m.captured(2)).toDouble());
    if (nodes.back() == QLatin1String("mfrac") && scale < scales.back()) ++typeset.reducedFractions;
    scales.push_back(scale);
    nodes.push_back(xml.attributes().value("data-mml-node").toString());
    if (xml.name() == QLatin1String("path") && xml.attributes().hasAttribute("data-c")) {
      const char32_t c = xml.attributes().value("data-c").toUInt(nullptr, 16);
      typeset.glyphs.push_back({c, scale, outlineHeight(xml.attributes().value("d").toString()) * scale});
    }
  }
  EXPECT_FALSE(xml.hasError()) << resource.toStdString();
  return typeset;
}

const formulas::FormulaPicture& tableMark(const char* name) {
  const QString resource = QStringLiteral(":/links/formulas/lab_%1.svg").arg(QLatin1String(name));
  for (const auto& m : formulas::kTableMarks)
    if (resource == QLatin1String(m.resource)) return m;
  ADD_FAILURE() << name;
  return formulas::kTableMarks[0];
}

// Pages 19 and 20 (the oscillatory and the conservative link): their three cells' formulas, the
// relations under the oscillatory link's graph and the marks on the four graphs. Every glyph is
// set in the formula's type or, as an index or exponent, one step smaller, and that at least as
// large as the page's small letters are tall; a fraction's numerator and denominator are set in
// the type of the fraction; brackets that open and close one expression are of one size.
TEST(FormulaPictures, TablesOfPages19And20SetNoGlyphBelowTheSmallLetters) {
  std::vector<formulas::FormulaPicture> shown;
  for (int row : {4, 5})
    for (int element = 0; element < 3; ++element) shown.push_back(formulas::tableFormula(row, element));
  shown.push_back(formulas::kTableRelations[1]);
  for (const char* mark : {"h", "w", "t", "k", "a1", "a2", "pil", "piq", "2k", "kq"}) shown.push_back(tableMark(mark));

  // The small letters of the page's text: the table's header, 14 pt.
  const double smallLetters = QFontMetricsF(forms::font(forms::kSansSerif, 14)).xHeight();
  const auto isBracket = [](char32_t c) { return c == '(' || c == ')' || c == '[' || c == ']'; };
  for (const formulas::FormulaPicture& f : shown) {
    SCOPED_TRACE(f.resource);
    const double em = pixelsPerEm(f.resource, QSize(f.width, f.height));
    const Typeset typeset = typesetOf(f.resource);
    EXPECT_EQ(typeset.reducedFractions, 0) << "a fraction set in a smaller type inside another";
    EXPECT_FALSE(typeset.glyphs.empty());
    std::vector<Glyph> open;
    for (const Glyph& g : typeset.glyphs) {
      EXPECT_GE(g.scale, 0.7) << "a script of a script";
      if (QChar::isLetterOrNumber(g.character)) {
        EXPECT_GE(em * g.scale, smallLetters)
            << "U+" << std::hex << unsigned(g.character) << " set at " << em * g.scale;
      }
      if (!isBracket(g.character)) continue;
      if (g.character == '(' || g.character == '[') {
        open.push_back(g);
        continue;
      }
      ASSERT_FALSE(open.empty()) << "a closing bracket without its opening one";
      EXPECT_EQ(open.back().character, g.character == ')' ? U'(' : U'[');
      EXPECT_NEAR(open.back().height, g.height, 0.01 * g.height) << "brackets of one expression differ in size";
      open.pop_back();
    }
    EXPECT_TRUE(open.empty());
  }
}

TEST(FormulaPictures, WideFormulaLeavesBlankRowsInATallBox) {
  const QImage image = forms::renderFormula(formulas::formdel(7).resource, QSize(100, 200));
  const QRect ink = inkBounds(image, Qt::white);
  EXPECT_GT(ink.top(), 50);
  EXPECT_LT(ink.bottom(), 150);
  EXPECT_GE(ink.width(), 90);
}

}  // namespace
