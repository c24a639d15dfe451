// Where a program's window opens: centred on the screen's available area when it fits, and else
// with its top left corner (and its caption) on the screen. The forms tests run once on the
// offscreen platform's 800 x 800 screen and once more on a 640 x 480 one.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <vector>

#include "course_programs.h"
#include "forms/screen.h"

namespace {

struct ProgramWindow {
  const char* program;
  int widthTwips, heightTwips;  // the client area of its screens
};

// Every program of the course, with the client area of its layout's screens.
std::vector<ProgramWindow> programWindows() {
  std::vector<ProgramWindow> windows;
  for (const course_test::ListedProgram& p : course_test::kListedPrograms) {
    if (p.secondLayout)
      windows.push_back({p.name, 9480, 6795});
    else
      windows.push_back({p.name, 11880, 8595});
  }
  return windows;
}

TEST(ProgramWindows, OpenOnTheScreenCentredWhereTheyFit) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  // The run on a small screen names the screen it was given.
  const QString given = qEnvironmentVariable("COURSE_SCREEN");
  if (!given.isEmpty()) {
    ASSERT_EQ(QStringLiteral("%1x%2").arg(available.width()).arg(available.height()), given);
  }
  for (const ProgramWindow& p : programWindows()) {
    forms::Window window;
    forms::ScreenDesign design;
    design.name = QString::fromLatin1(p.program);
    design.widthTwips = p.widthTwips;
    design.heightTwips = p.heightTwips;
    (new forms::Screen(window, design))->Show();
    const QRect placed = window.frameGeometry();  // with the caption and borders
    EXPECT_TRUE(available.contains(placed.topLeft()))
        << p.program << " on a screen of " << available.width() << " x " << available.height();
    // Centred as the window's client area is known before it is shown, so within its borders.
    const int borderX = placed.width() - window.width(), borderY = placed.height() - window.height();
    if (placed.width() <= available.width())
      EXPECT_NEAR(placed.center().x(), available.center().x(), borderX + 1) << p.program;
    else
      EXPECT_EQ(placed.left(), available.left()) << p.program;
    if (placed.height() <= available.height())
      EXPECT_NEAR(placed.center().y(), available.center().y(), borderY + 1) << p.program;
    else
      EXPECT_EQ(placed.top(), available.top()) << p.program;
  }
}

TEST(ProgramWindows, PlaceOnASmallScreen) {
  const QRect small(0, 0, 640, 480), withBar(0, 24, 800, 576);
  EXPECT_EQ(forms::placeOn(small, {792, 573}), QPoint(0, 0));
  EXPECT_EQ(forms::placeOn(small, {632, 453}), QPoint(4, 13));
  EXPECT_EQ(forms::placeOn(withBar, {792, 573}), QPoint(4, 25));
  EXPECT_EQ(forms::placeOn(withBar, {792, 600}), QPoint(4, 24));
  EXPECT_EQ(forms::placeOn(QRect(1920, 0, 640, 480), {792, 573}), QPoint(1920, 0)) << "a second screen";
}

}  // namespace
