// The record of what a screen draws is for tests alone: a program keeps none.
#include <gtest/gtest.h>

#include <QProcess>

#include "forms/canvas.h"
#include "forms/screen.h"

namespace {

// A process started as a program is (the test process switches the record on in its main) draws
// a running stand's worth of calls and keeps none of them.
TEST(DrawingRecord, AProgramKeepsNone) {
  QProcess program;
  program.start(QStringLiteral(COURSE_PROGRAM_PROCESS), {});
  ASSERT_TRUE(program.waitForFinished(60000)) << program.errorString().toStdString();
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_EQ(program.readAllStandardOutput().trimmed(), "0") << "drawing calls kept";
}

// Switched off in a test, a screen keeps nothing either; switched on, it keeps what it drew.
TEST(DrawingRecord, KeptOnlyWhileSwitchedOn) {
  ASSERT_TRUE(forms::Canvas::recordingEnabled()) << "the test process switches it on";
  forms::Window window;
  forms::ScreenDesign design;
  design.name = QStringLiteral("Page");
  design.widthTwips = 3000;
  design.heightTwips = 1500;
  auto* screen = new forms::Screen(window, design);
  screen->Show();
  forms::Canvas::setRecordingEnabled(false);
  screen->line(0, 0, 10, 10);
  screen->print(QStringLiteral("не записано"));
  forms::Canvas::setRecordingEnabled(true);
  EXPECT_TRUE(screen->recording().empty());
  screen->print(QStringLiteral("записано"));
  EXPECT_EQ(screen->printedTexts(), QStringList{QStringLiteral("записано")});
}

}  // namespace
