// The title screen's author credit, the fit of the menus' rows and the breaks of their notes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QStyle>

#include "launcher/pictures.h"
#include "tests/common/figure_labels.h"
#include "tests/common/label_checks.h"
#include "tests/launcher/launcher.h"

namespace korvath::testing {
namespace {

TEST(LauncherTitle, TheCreditIsPrintedInThreeColouredLinesFromFiftyAcrossThreeDown) {
  RecordingStarter recorder;
  Program program(QStringLiteral("/c"), recorder.starter());
  program.start();
  Avt1& title = program.avt1();
  ASSERT_TRUE(title.Label2->click());

  const auto& ops = title.recording();
  ASSERT_EQ(ops.size(), 3u);
  const QColor colours[] = {QColor(0, 0, 220), QColor(0, 0, 0), QColor(0, 224, 0)};
  for (std::size_t i = 0; i < ops.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ops[i].kind, forms::DrawOp::Print);
    EXPECT_DOUBLE_EQ(ops[i].x1, 50);
    EXPECT_EQ(ops[i].color, colours[i]);
    EXPECT_EQ(ops[i].font.points, 16);
    EXPECT_FALSE(ops[i].text.trimmed().isEmpty());
    // Each line fits the screen and starts right below the one before.
    EXPECT_LE(ops[i].x1 + title.textWidth(ops[i].text), title.scaleWidth());
    if (i > 0) {
      EXPECT_NEAR(ops[i].y1, ops[i - 1].y1 + title.textHeight(), 1e-9);
    }
  }
  EXPECT_DOUBLE_EQ(ops[0].y1, 3);
  // The credit lies over the part of the title picture kept clear for it.
  EXPECT_LE(title.toPixelY(ops[2].y1 + title.textHeight()), pictures::kCreditArea.bottom());
}

// A row shows its whole caption, wrapped at the button's width like a label's, and every line
// fits the button, or the student sees a clipped row.
// The names ω and t of the step response's axes stand clear of the arrowheads, the axes and the
// curve, on the plaque's light field.
TEST(LauncherTitle, TheStepResponsesAxisNamesStandClear) {
  course_test::expectLabelsClear(
      {{"title", korvath::pictures::title, QColor(255, 255, 215), korvath::pictures::kStepResponseBox}});
}

TEST(LauncherLayout, EveryRowShowsItsWholeCaptionWithinItsOptionButton) {
  RecordingStarter recorder;
  Program program(QStringLiteral("/c"), recorder.starter());
  for (Menu* menu : std::initializer_list<Menu*>{&program.avt2(), &program.avt3(), &program.avt4()}) {
    for (const Row& row : menu->rows()) {
      SCOPED_TRACE(row.control.toStdString());
      forms::OptionButton* option = menu->option(row.number);
      const QStringList lines = option->shownLines();
      EXPECT_EQ(lines.join(' ').simplified(), row.caption.simplified()) << "no word is lost";
      const QFontMetricsF metrics(option->widget()->font());
      // The mark and its gap take 17 pixels of the button's width.
      for (const QString& line : lines) {
        EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), option->widget()->width() - 17) << line.toStdString();
      }
      EXPECT_LE(lines.size() * metrics.height(), option->widget()->height() + metrics.descent());
    }
  }
}

TEST(LauncherScreens, WordWrappedLabelsBreakWhereTheirBlanksMeantTo) {
  RecordingStarter recorder;
  Program program(QStringLiteral("/c"), recorder.starter());
  program.start();
  const QStringList faults =
      course_test::labelWrapFaults({&program.avt1(), &program.avt2(), &program.avt3(), &program.avt4()});
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

}  // namespace
}  // namespace korvath::testing
