// The three menus: which program each row starts from which folder, the row that opens a
// further menu, and the selection each menu keeps while the launcher runs.
#include <gtest/gtest.h>

#include <QMessageBox>

#include "course_programs.h"
#include "tests/launcher/launcher.h"

namespace korvath::testing {
namespace {

struct StartCase {
  const char* folder;
  int menu;
  int row;
  const char* path;
};

// Every row that starts a program, from a folder with and without a closing separator and from
// the root.
const StartCase kStarts[] = {
    {"/srv/course", 2, 1, "/srv/course/Hollimar/Pombex1.Exe"},
    {"/srv/course", 2, 2, "/srv/course/Hollimar/Pombex2.Exe"},
    {"/srv/course", 2, 3, "/srv/course/Hollimar/Pombex3.Exe"},
    {"/srv/course", 2, 4, "/srv/course/Hollimar/Pombex4.Exe"},
    {"/srv/course", 2, 5, "/srv/course/Hollimar/Pombex5.Exe"},
    {"/srv/course", 2, 7, "/srv/course/Hollimar/Tralvex.Exe"},
    {"/srv/course", 2, 8, "/srv/course/Hollimar/Wendolt.Exe"},
    {"/srv/course/", 2, 8, "/srv/course/Hollimar/Wendolt.Exe"},
    {"/srv/course", 2, 9, "/srv/course/Hollimar/Derivon.Exe"},
    {"/srv/course", 2, 10, "/srv/course/Hollimar/Malvoret.Exe"},
    {"/srv/course", 2, 11, "/srv/course/Hollimar/Jostrel.Exe"},
    {"/srv/course", 2, 12, "/srv/course/Hollimar/Quorrel.Exe"},
    {"/", 2, 12, "/Hollimar/Quorrel.Exe"},
    {"/srv/course", 3, 1, "/srv/course/Hollimar/Gaudric/Hoblin.exe"},
    {"/srv/course", 3, 2, "/srv/course/Hollimar/Pellor/Quintel.exe"},
    {"/srv/course", 3, 3, "/srv/course/Hollimar/Dorvani/Yestil.exe"},
    {"/srv/course", 3, 4, "/srv/course/Hollimar/Dorvani/Ulmo2.exe"},
    {"/srv/course/", 3, 4, "/srv/course/Hollimar/Dorvani/Ulmo2.exe"},
    {"/", 3, 4, "/Hollimar/Dorvani/Ulmo2.exe"},
    {"/srv/course", 3, 5, "/srv/course/Hollimar/Dorvani/Ulmo3.exe"},
    {"/srv/course", 3, 6, "/srv/course/Hollimar/Dorvani/Ulmo4.exe"},
    {"/srv/course", 4, 1, "/srv/course/Hollimar/Oskerin.exe"},
    {"/srv/course", 4, 2, "/srv/course/Hollimar/Nuvelt.exe"},
    {"/srv/course", 4, 3, "/srv/course/Hollimar/Brisca1.exe"},
    {"/srv/course", 4, 4, "/srv/course/Hollimar/Brisca2.exe"},
    {"/", 4, 5, "/Hollimar/Fennow.exe"},
    {"/srv/course/", 4, 5, "/srv/course/Hollimar/Fennow.exe"},
};

TEST(LauncherMenus, EachRowStartsItsProgramFromTheCourseFolderAndTheMenuStays) {
  for (const StartCase& c : kStarts) {
    SCOPED_TRACE(QStringLiteral("%1, menu %2, row %3").arg(c.folder).arg(c.menu).arg(c.row).toStdString());
    RecordingStarter recorder;
    Program program(QString::fromUtf8(c.folder), recorder.starter());
    program.start();
    Menu& menu = openMenu(program, c.menu);
    ASSERT_TRUE(choose(menu, c.row));
    ASSERT_TRUE(menu.Cmd1->click());
    EXPECT_EQ(recorder.started, QStringList{QString::fromUtf8(c.path)});
    EXPECT_EQ(menu.NomRab, c.row);
    EXPECT_TRUE(menu.onTop());
    EXPECT_FALSE(program.failureMessage());
  }
}

// Korvath is the way into the course: every laboratory programs.txt lists is started by a row of its
// menus, chosen and started as a student does, from the course folder where the build puts it.
TEST(LauncherMenus, EveryLaboratoryOfTheCourseIsStartedByARow) {
  const QString course = QStringLiteral("/srv/course");
  QStringList started;  // by every row of every menu
  for (int m : {2, 3, 4}) {
    RecordingStarter idle;
    Program rowsShown(course, idle.starter());
    rowsShown.start();
    for (const Row& row : openMenu(rowsShown, m).rows()) {
      // Each row started by a launcher of its own, as a student starts it: the row of extremal
      // regulation leaves its menu for another.
      RecordingStarter recorder;
      Program program(course, recorder.starter());
      program.start();
      Menu& menu = openMenu(program, m);
      ASSERT_TRUE(choose(menu, row.number));
      menu.Cmd1->click();
      started << recorder.started;
    }
  }
  for (const course_test::ListedProgram& listed : course_test::kListedPrograms) {
    if (!QString::fromLatin1(listed.folder).startsWith(QStringLiteral("labs/"))) continue;
    EXPECT_TRUE(started.contains(course + '/' + QLatin1String(listed.executable)))
        << listed.name << ": no row of Korvath's menus starts " << listed.executable
        << " (a row of launcher/avt2.cpp names its file)";
  }
}

TEST(LauncherMenus, EveryPressOfStartStartsAFurtherInstance) {
  RecordingStarter recorder;
  Program program(QStringLiteral("/srv/course"), recorder.starter());
  program.start();
  Menu& menu = openMenu(program, 2);
  choose(menu, 9);
  menu.Cmd1->click();
  menu.Cmd1->click();
  EXPECT_EQ(recorder.started, QStringList({"/srv/course/Hollimar/Derivon.Exe", "/srv/course/Hollimar/Derivon.Exe"}));
}

TEST(LauncherMenus, RowSixOfTheWorksOpensTheExtremalMenuOnItsFirstRowAndStartsNothing) {
  RecordingStarter recorder;
  Program program(QStringLiteral("/srv/course"), recorder.starter());
  program.start();
  Avt2& works = static_cast<Avt2&>(openMenu(program, 2));
  ASSERT_TRUE(choose(works, 6));
  works.Cmd1->click();
  EXPECT_TRUE(recorder.started.isEmpty());
  EXPECT_TRUE(program.avt3().onTop());
  EXPECT_FALSE(works.shown());
  EXPECT_EQ(rowsOn(program.avt3()), QList<int>{1});
  EXPECT_EQ(program.avt3().NomRab, 1);
  EXPECT_TRUE(works.Put.isEmpty());  // no folder is built for it
}

TEST(LauncherMenus, AMenuNeverTouchedStartsItsFirstRow) {
  const struct {
    int menu;
    const char* path;
  } cases[] = {{2, "/c/Hollimar/Pombex1.Exe"}, {3, "/c/Hollimar/Gaudric/Hoblin.exe"}, {4, "/c/Hollimar/Oskerin.exe"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.menu);
    RecordingStarter recorder;
    Program program(QStringLiteral("/c"), recorder.starter());
    program.start();
    Menu& menu = openMenu(program, c.menu);
    EXPECT_EQ(rowsOn(menu), QList<int>{1});
    menu.Cmd1->click();
    EXPECT_EQ(recorder.started, QStringList{QString::fromUtf8(c.path)});
  }
}

// One group per menu: choosing a row switches every other row off, whatever frame it lies in,
// and the selected number is the digit in the row's name, not its place on the screen.
TEST(LauncherMenus, ExactlyTheChosenRowIsOn) {
  for (int m : {2, 3, 4}) {
    RecordingStarter recorder;
    Program program(QStringLiteral("/c"), recorder.starter());
    program.start();
    Menu& menu = openMenu(program, m);
    for (const Row& row : menu.rows()) {
      SCOPED_TRACE(row.control.toStdString());
      ASSERT_TRUE(choose(menu, row.number));
      EXPECT_EQ(rowsOn(menu), QList<int>{row.number});
      EXPECT_EQ(menu.NomRab, row.number);
    }
  }
}

TEST(LauncherMenus, TheSelectionSurvivesLeavingAndReenteringAMenu) {
  RecordingStarter recorder;
  Program program(QStringLiteral("/c"), recorder.starter());
  program.start();

  // Works: row 10, back to the title, in again.
  choose(openMenu(program, 2), 10);
  program.avt2().Cmd2->click();
  EXPECT_TRUE(program.avt1().onTop());
  program.avt1().Cmd1->click();
  EXPECT_EQ(rowsOn(program.avt2()), QList<int>{10});
  EXPECT_EQ(program.avt2().NomRab, 10);
  program.avt2().Cmd1->click();
  EXPECT_EQ(recorder.started.value(0), "/c/Hollimar/Malvoret.Exe");

  // Extremal menu: row 4, back to the works (which still has row 10), in again by row 6.
  choose(program.avt2(), 6);
  program.avt2().Cmd1->click();
  choose(program.avt3(), 4);
  program.avt3().Cmd2->click();
  EXPECT_TRUE(program.avt2().onTop());
  EXPECT_EQ(rowsOn(program.avt2()), QList<int>{6});
  program.avt2().Cmd1->click();
  EXPECT_EQ(rowsOn(program.avt3()), QList<int>{4});
  program.avt3().Cmd1->click();
  EXPECT_EQ(recorder.started.value(1), "/c/Hollimar/Dorvani/Ulmo2.exe");

  // Electric-drive menu: row 3, back to the title, in again.
  program.avt3().Cmd2->click();
  program.avt2().Cmd2->click();
  choose(openMenu(program, 4), 3);
  program.avt4().Cmd2->click();
  program.avt1().Cmd2->click();
  EXPECT_EQ(rowsOn(program.avt4()), QList<int>{3});
  program.avt4().Cmd1->click();
  EXPECT_EQ(recorder.started.value(2), "/c/Hollimar/Brisca1.exe");
}

TEST(LauncherMenus, EveryButtonLeadsToItsScreenAndHidesTheOneItLeaves) {
  RecordingStarter recorder;
  Program program(QStringLiteral("/c"), recorder.starter());
  program.start();
  forms::Window& window = program.window();
  ASSERT_EQ(window.top(), &program.avt1());

  struct Step {
    forms::Button* button;
    forms::Screen* to;
  };
  const Step road[] = {
      {program.avt1().Cmd1, &program.avt2()}, {program.avt2().Cmd2, &program.avt1()},
      {program.avt1().Cmd2, &program.avt4()}, {program.avt4().Cmd2, &program.avt1()},
      {program.avt1().Cmd1, &program.avt2()},
  };
  for (const Step& step : road) {
    ASSERT_TRUE(step.button->click());
    EXPECT_EQ(window.top(), step.to);
    EXPECT_EQ(window.stack().size(), 1u) << "the screen left behind stays shown";
    EXPECT_EQ(window.windowTitle(), QStringLiteral("автоматика и электропривод"));
  }
  choose(program.avt2(), 6);
  program.avt2().Cmd1->click();
  EXPECT_EQ(window.top(), &program.avt3());
  program.avt3().Cmd2->click();
  EXPECT_EQ(window.top(), &program.avt2());
  EXPECT_EQ(window.stack().size(), 1u);
  EXPECT_TRUE(recorder.started.isEmpty());
}

TEST(LauncherMenus, AFailedStartNamesTheFileAndLeavesTheMenuAsItWas) {
  RecordingStarter recorder;
  recorder.succeeds = false;
  Program program(QStringLiteral("/nowhere"), recorder.starter());
  program.start();
  Menu& menu = openMenu(program, 4);
  choose(menu, 2);
  menu.Cmd1->click();

  QMessageBox* message = program.failureMessage();
  ASSERT_TRUE(message);
  EXPECT_TRUE(message->isVisible());
  EXPECT_TRUE(message->text().contains(QStringLiteral("файл не найден")));
  EXPECT_EQ(message->informativeText(), "/nowhere/Hollimar/Nuvelt.exe");
  EXPECT_EQ(message->button(QMessageBox::Ok)->text(), QStringLiteral("ОК")) << "its button in Russian too";
  EXPECT_TRUE(menu.onTop());
  EXPECT_EQ(rowsOn(menu), QList<int>{2});

  // The student acknowledges it and goes on: the next failure is told the same way.
  message->button(QMessageBox::Ok)->click();
  EXPECT_FALSE(message->isVisible());
  choose(menu, 5);
  menu.Cmd1->click();
  EXPECT_TRUE(message->isVisible());
  EXPECT_EQ(message->informativeText(), "/nowhere/Hollimar/Fennow.exe");
  EXPECT_EQ(recorder.started.size(), 2);
}

}  // namespace
}  // namespace korvath::testing
