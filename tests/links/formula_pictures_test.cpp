// The typeset formula pictures of Quorrel: every one is readable by Qt Svg, fits its picture
// legibly, and the table of pictures matches the files and the design sizes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSvgRenderer>
#include <cmath>
#include <vector>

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

TEST(FormulaPictures, WideFormulaLeavesBlankRowsInATallBox) {
  const QImage image = forms::renderFormula(formulas::formdel(7).resource, QSize(100, 200));
  const QRect ink = inkBounds(image, Qt::white);
  EXPECT_GT(ink.top(), 50);
  EXPECT_LT(ink.bottom(), 150);
  EXPECT_GE(ink.width(), 90);
}

}  // namespace
