// The typeset formula pictures of every laboratory (tools/typeset/<lab>.formulas turned into
// labs/<lab>/formulas/*.svg): each folder holds exactly the formulas its source names, Qt Svg
// reads every file without complaint, and every Russian word of a source has its blank in the
// picture and is drawn there, inside the formula's box.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <vector>

#include "course_programs.h"
#include "forms/formula.h"
#include "tests/common/ink.h"

namespace {

const QString kTypesetDir = QStringLiteral(COURSE_SOURCE_DIR "/tools/typeset");

struct Formula {
  QString lab;
  QString name;
  QString tex;
  QString path() const { return QStringLiteral(COURSE_SOURCE_DIR "/labs/%1/formulas/%2.svg").arg(lab, name); }
};

// Every formula line of every <lab>.formulas: name, tab, TeX; # comments and blank lines skipped.
std::vector<Formula> allSources() {
  std::vector<Formula> all;
  for (const QString& file : QDir(kTypesetDir).entryList({"*.formulas"}, QDir::Files)) {
    QFile source(kTypesetDir + '/' + file);
    EXPECT_TRUE(source.open(QIODevice::ReadOnly | QIODevice::Text)) << file.toStdString();
    const QString lab = file.chopped(QStringLiteral(".formulas").size());
    for (const QString& line : QString::fromUtf8(source.readAll()).split('\n')) {
      if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
      all.push_back({lab, line.section('\t', 0, 0).trimmed(), line.section('\t', 1).trimmed()});
    }
  }
  return all;
}

using course_test::inkBounds;

TEST(TypesetOutputs, EachLabsFolderHoldsExactlyTheFormulasOfItsSource) {
  const std::vector<Formula> sources = allSources();
  ASSERT_GE(sources.size(), 200u);
  QSet<QString> labs;
  QSet<QString> named;
  for (const Formula& f : sources) {
    labs << f.lab;
    named << f.path();
  }
  // Every laboratory of the course (its folder labs/<lab>/) has its formulas.
  for (const course_test::ListedProgram& program : course_test::kListedPrograms) {
    const QString folder = QString::fromLatin1(program.folder);
    if (!folder.startsWith(QStringLiteral("labs/"))) continue;
    const QString lab = folder.section('/', -1);
    EXPECT_TRUE(labs.contains(lab)) << program.name << ": no tools/typeset/" << lab.toStdString() << ".formulas";
  }
  for (const QString& lab : labs) {
    const QDir folder(QStringLiteral(COURSE_SOURCE_DIR "/labs/%1/formulas").arg(lab));
    for (const QString& file : folder.entryList({"*.svg"}, QDir::Files))
      EXPECT_TRUE(named.contains(folder.filePath(file))) << "not in the sources: " << file.toStdString();
  }
  for (const QString& path : named) EXPECT_TRUE(QFile::exists(path)) << "not typeset: " << path.toStdString();
}

TEST(TypesetOutputs, QtSvgReadsEveryFormulaWithoutComplaint) {
  static QStringList warnings;
  warnings.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg) warnings << text;
      });
  for (const Formula& f : allSources()) {
    QFile file(f.path());
    if (!file.open(QIODevice::ReadOnly)) continue;  // reported by the folder test
    const QByteArray text = file.readAll();
    QSvgRenderer renderer(text);
    EXPECT_TRUE(renderer.isValid()) << f.name.toStdString();
    EXPECT_FALSE(renderer.viewBoxF().isEmpty()) << f.name.toStdString();
    // Constructs Qt Svg 6.4 draws wrongly or not at all.
    for (const char* bad : {"currentColor", "<use", "<foreignObject", "<image", "ex\""})
      EXPECT_FALSE(text.contains(bad)) << f.name.toStdString() << " has " << bad;
    EXPECT_EQ(text.count("<svg"), 1) << f.name.toStdString();
  }
  qInstallMessageHandler(previous);
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// Every \ru{word} of a source is a marked blank of the picture, in order, and drawing the
// formula at 16 pixels to the em puts ink in each blank, and all ink inside the box.
TEST(TypesetOutputs, RussianWordsAreDrawnInTheirBlanks) {
  static const QRegularExpression kSourceWord(QStringLiteral(R"(\\ru\{([^{}]*)\})"));
  static const QRegularExpression kBlank(QStringLiteral(R"re( id="(ru\d+)" data-word="([^"]*)")re"));
  int words = 0;
  for (const Formula& f : allSources()) {
    QStringList wanted;
    for (const auto& m : kSourceWord.globalMatch(f.tex)) wanted << m.captured(1);
    QFile file(f.path());
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray svg = file.readAll();
    QStringList ids, marked;
    for (const auto& m : kBlank.globalMatch(QString::fromUtf8(svg))) {
      ids << m.captured(1);
      marked << m.captured(2);
    }
    EXPECT_EQ(marked, wanted) << f.name.toStdString();
    if (ids.isEmpty()) continue;

    QSvgRenderer renderer(svg);
    const QSize box = (forms::formulaSize(f.path(), 16) + QSizeF(4, 4)).toSize();
    const QImage image = forms::renderFormula(f.path(), box);
    const QRectF placed = forms::formulaRect(f.path(), QRectF(QPointF(0, 0), box));
    const double scale = placed.width() / renderer.viewBoxF().width();
    EXPECT_TRUE(QRect(QPoint(0, 0), box).contains(inkBounds(image, Qt::white))) << f.name.toStdString();
    // The typeset part alone, for telling the words' ink from the formula's.
    QImage typeset(box, QImage::Format_ARGB32_Premultiplied);
    typeset.fill(Qt::white);
    QPainter painter(&typeset);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, placed);
    painter.end();
    for (const QString& id : ids) {
      const QRectF blank = renderer.transformForElement(id).mapRect(renderer.boundsOnElement(id));
      ASSERT_FALSE(blank.isEmpty()) << f.name.toStdString() << " " << id.toStdString();
      const QRect area =
          QRectF(placed.topLeft() + (blank.topLeft() - renderer.viewBoxF().topLeft()) * scale, blank.size() * scale)
              .toAlignedRect();
      int drawn = 0;
      for (int y = std::max(0, area.top()); y <= std::min(box.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(box.width() - 1, area.right()); ++x)
          drawn += image.pixel(x, y) != typeset.pixel(x, y);
      EXPECT_GT(drawn, 4) << f.name.toStdString() << ": no word in blank " << id.toStdString();
      ++words;
    }
  }
  EXPECT_GE(words, 15);
}

}  // namespace
