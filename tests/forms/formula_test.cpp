// Formula rendering: fitting with the aspect kept, alignment, ink, Russian words drawn in their
// blanks, and unreadable resources.
#include "forms/formula.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "tests/common/ink.h"

namespace {

using course_test::inkBounds;

// Collects warnings while alive, so that a test can see that one was given.
class WarningCatcher {
 public:
  WarningCatcher() { previous_ = qInstallMessageHandler(&WarningCatcher::handle); }
  ~WarningCatcher() { qInstallMessageHandler(previous_); }
  static inline QStringList messages;

 private:
  static void handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg) messages << text;
  }
  QtMessageHandler previous_;
};

// Small SVG pictures written to a temporary folder; a solid black rectangle filling its
// viewBox makes the drawn area exact to the pixel.
class FormulaTest : public testing::Test {
 protected:
  QString write(const QString& name, const QByteArray& text) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }
  QString solid(const QString& name, int w, int h) {
    return write(name, QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                      "height=\"%2\" viewBox=\"0 0 %1 %2\"><rect width=\"%1\" "
                                      "height=\"%2\" fill=\"#000000\"/></svg>")
                           .arg(w)
                           .arg(h)
                           .toUtf8());
  }
  QTemporaryDir dir_;
};

TEST_F(FormulaTest, WideFormulaInTallBoxKeepsItsAspectAndIsCentred) {
  // 4:1 into 50 x 100 less a 1-pixel margin: 48 x 12, centred in the 98 rows left.
  const QImage image = forms::renderFormula(solid("wide.svg", 400, 100), QSize(50, 100));
  ASSERT_EQ(image.size(), QSize(50, 100));
  EXPECT_EQ(inkBounds(image, Qt::white), QRect(1, 44, 48, 12));
  EXPECT_EQ(image.pixel(25, 50), QColor(Qt::black).rgba());
}

TEST_F(FormulaTest, SizeIsTheViewBoxNotTheDeclaredWidthAndHeight) {
  // Declared 1 x 1 (as if in ex units), drawn by its 2:1 viewBox.
  const QString path =
      write("declared.svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1\" height=\"1\" viewBox=\"0 -500 200 100\">"
            "<rect y=\"-500\" width=\"200\" height=\"100\" fill=\"#000000\"/></svg>");
  const QImage image = forms::renderFormula(path, QSize(42, 42));
  EXPECT_EQ(inkBounds(image, Qt::white), QRect(1, 11, 40, 20));
}

TEST_F(FormulaTest, AlignmentPlacesTheFormulaInsideTheMargin) {
  const QString tall = solid("tall.svg", 100, 400);  // 12 x 48 in a 100 x 50 box
  const QString wide = solid("wide.svg", 400, 100);  // 48 x 12 in a 50 x 100 box
  struct Case {
    const QString* resource;
    QSize box;
    Qt::Alignment align;
    QRect ink;
  };
  const Case cases[] = {
      {&tall, {100, 50}, Qt::AlignLeft | Qt::AlignVCenter, {1, 1, 12, 48}},
      {&tall, {100, 50}, Qt::AlignCenter, {44, 1, 12, 48}},
      {&tall, {100, 50}, Qt::AlignRight | Qt::AlignVCenter, {87, 1, 12, 48}},
      {&wide, {50, 100}, Qt::AlignTop | Qt::AlignHCenter, {1, 1, 48, 12}},
      {&wide, {50, 100}, Qt::AlignBottom | Qt::AlignHCenter, {1, 87, 48, 12}},
      {&wide, {50, 100}, Qt::AlignLeft, {1, 44, 48, 12}},  // no vertical flag: centred
  };
  for (const Case& c : cases) {
    const QImage image = forms::renderFormula(*c.resource, c.box, Qt::white, c.align);
    EXPECT_EQ(inkBounds(image, Qt::white), c.ink) << "alignment " << c.align.toInt();
    EXPECT_EQ(forms::formulaRect(*c.resource, QRectF(QPointF(0, 0), c.box), c.align), QRectF(c.ink));
  }
}

TEST_F(FormulaTest, InkAndBackgroundAreThoseAskedFor) {
  const QColor paper(255, 255, 192);
  const QColor ink(220, 0, 0);
  const QImage image = forms::renderFormula(solid("wide.svg", 400, 100), QSize(50, 100), paper, Qt::AlignCenter, ink);
  EXPECT_EQ(image.pixelColor(25, 50), ink);
  EXPECT_EQ(image.pixelColor(25, 10), paper);
  EXPECT_EQ(image.pixelColor(0, 50), paper);  // the margin
}

TEST_F(FormulaTest, PaintFormulaDrawsOnlyInsideItsBoxOfALargerPicture) {
  const QString wide = solid("wide.svg", 400, 100);
  QImage picture(200, 100, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.fillRect(0, 0, 10, 10, Qt::green);  // the picture's own drawing stays
  forms::paintFormula(painter, wide, QRectF(100, 20, 82, 40), Qt::AlignCenter, Qt::blue);
  painter.end();
  EXPECT_EQ(picture.pixelColor(5, 5), QColor(Qt::green));
  // 80 x 38 inside the margin: the width limits, 80 x 20 centred from y 30.
  EXPECT_EQ(inkBounds(picture.copy(10, 0, 190, 100), Qt::white), QRect(91, 30, 80, 20));
  EXPECT_EQ(picture.pixelColor(140, 40), QColor(Qt::blue));
}

TEST_F(FormulaTest, PaintFormulaFollowsThePaintersScaleAtFullResolution) {
  // A picture in user units of 4 pixels: the margin stays one pixel, and the formula is drawn
  // at device resolution (not rendered small and magnified), so its edges stay sharp.
  QImage picture(210, 210, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.scale(4, 4);
  forms::paintFormula(painter, solid("wide.svg", 400, 100), QRectF(0, 0, 50.5, 50.5));
  painter.end();
  // 50 x 50 units inside the margin: 50 x 12.5 units, from y 19 units.
  EXPECT_EQ(inkBounds(picture, Qt::white), QRect(1, 76, 200, 50));
  EXPECT_EQ(picture.pixelColor(1, 76), QColor(Qt::black));
  EXPECT_EQ(picture.pixelColor(200, 125), QColor(Qt::black));
}

TEST_F(FormulaTest, NaturalSizeIsTheViewBoxInThousandthsOfAnEm) {
  EXPECT_EQ(forms::formulaSize(solid("f.svg", 2000, 1000), 10.0), QSizeF(20, 10));
  EXPECT_TRUE(forms::formulaSize(dir_.filePath("missing.svg"), 10.0).isEmpty());
}

TEST_F(FormulaTest, UnreadableResourceGivesPlainBackgroundAndAWarning) {
  const QColor paper(255, 255, 192);
  const QString cases[] = {
      QStringLiteral(":/no/such/formula.svg"),
      dir_.filePath("missing.svg"),
      write("garbage.svg", "this is not a picture"),
      write("empty_viewbox.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"),
  };
  for (const QString& resource : cases) {
    WarningCatcher catcher;
    WarningCatcher::messages.clear();
    const QImage image = forms::renderFormula(resource, QSize(30, 20), paper);
    ASSERT_EQ(image.size(), QSize(30, 20)) << resource.toStdString();
    EXPECT_TRUE(inkBounds(image, paper).isEmpty()) << resource.toStdString();
    EXPECT_TRUE(WarningCatcher::messages.join('\n').contains(resource)) << resource.toStdString();
    EXPECT_TRUE(forms::formulaRect(resource, QRectF(0, 0, 30, 20)).isEmpty());
  }
}

// A formula as the typesetter writes one with a Russian word: a black square (the typeset
// part) and, like a subscript, a blank raised and shrunk by its parents' transforms.
// In viewBox units (y down) the blank is x 1000..1000+0.7*width, baseline y 150, one em
// (0.7 * 1000) high; the viewBox is 3000 x 1500.
QByteArray withWord(const QString& word, int blankWidth) {
  return QStringLiteral(
             "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 -1000 3000 1500\">"
             "<g fill=\"#000000\" transform=\"scale(1,-1)\"><rect x=\"0\" y=\"0\" width=\"800\" height=\"800\"/>"
             "<g transform=\"translate(1000,-150) scale(0.7)\"><g id=\"ru1\" data-word=\"%1\">"
             "<rect fill=\"none\" stroke=\"none\" x=\"0\" y=\"0\" width=\"%2\" height=\"1000\"/>"
             "</g></g></g></svg>")
      .arg(word)
      .arg(blankWidth)
      .toUtf8();
}

TEST_F(FormulaTest, RussianWordIsDrawnInItsBlankOnItsBaselineAtItsTypeSize) {
  // 302 x 152 less the margin: 100 pixels to 1000 units, the blank's em is 70 pixels.
  const QString path = write("word.svg", withWord(QStringLiteral("вх"), 1400));
  const QColor ink(0, 0, 220);
  const QImage image = forms::renderFormula(path, QSize(302, 152), Qt::white, Qt::AlignCenter, ink);
  const QRect word = inkBounds(image.copy(100, 0, 202, 152), Qt::white).translated(100, 0);
  ASSERT_FALSE(word.isEmpty());
  // Baseline at y 1 + (1000 + 150) / 10 = 116; x-height letters of a 70-pixel serif.
  EXPECT_NEAR(word.bottom(), 116, 1.5);
  EXPECT_NEAR(word.height(), 0.46 * 70, 3);
  EXPECT_GE(word.left(), 101);
  EXPECT_LE(word.right(), 101 + 98);
  EXPECT_GT(word.width(), 40);  // "вх" is about 0.9 em wide: not squeezed
  int inked = 0;
  for (int y = word.top(); y <= word.bottom(); ++y)
    for (int x = word.left(); x <= word.right(); ++x) inked += image.pixelColor(x, y) == ink;
  EXPECT_GT(inked, 20);  // the word takes the formula's ink
}

TEST_F(FormulaTest, RussianWordWiderThanItsBlankIsNarrowedToIt) {
  // A blank 0.3 em wide for a word about 1.7 em wide: the word keeps its height, loses width.
  const QString path = write("narrow.svg", withWord(QStringLiteral("вых"), 300));
  const QImage image = forms::renderFormula(path, QSize(302, 152));
  const QRect word = inkBounds(image.copy(100, 0, 202, 152), Qt::white).translated(100, 0);
  ASSERT_FALSE(word.isEmpty());
  EXPECT_GE(word.left(), 100);
  EXPECT_LE(word.right(), 101 + 21 + 1);  // 0.3 * 0.7 * 100 pixels, and antialiasing
  EXPECT_NEAR(word.height(), 0.46 * 70, 3);
}

TEST_F(FormulaTest, DegenerateBoxesDoNotFail) {
  const QString wide = solid("wide.svg", 400, 100);
  EXPECT_TRUE(forms::renderFormula(wide, QSize(0, 0)).isNull());
  EXPECT_TRUE(forms::renderFormula(wide, QSize(-5, 10)).isNull());
  // Too small for a margin: the formula gets the whole box.
  const QImage tiny = forms::renderFormula(wide, QSize(2, 2));
  ASSERT_EQ(tiny.size(), QSize(2, 2));
  EXPECT_FALSE(inkBounds(tiny, Qt::white).isEmpty());
}

}  // namespace
