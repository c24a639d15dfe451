// Starting real programs from a course folder built for the test, and what the launcher does
// when a program cannot be started.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "tests/launcher/launcher.h"

namespace korvath::testing {
namespace {

// Writes a file into the course folder below `launcherFolder`.
void writeProgram(const QString& launcherFolder, const QString& name, const QByteArray& text,
                  QFileDevice::Permissions permissions) {
  const QString folder = launcherFolder + "/Hollimar";
  ASSERT_TRUE(QDir().mkpath(folder));
  QFile file(folder + "/" + name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
  file.close();
  ASSERT_TRUE(file.setPermissions(permissions));
}

// The lines of a file once it has at least `count` of them, or what it has after a few seconds.
QStringList waitForLines(const QString& path, int count) {
  QStringList lines;
  const QDeadlineTimer deadline(10000);
  while (!deadline.hasExpired()) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
      lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
      if (lines.size() >= count) break;
    }
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
  return lines;
}

// Runs the application's event loop until `stop` ms have passed or something ends the
// launcher, after `action` ran inside it; returns the loop's exit code (7 when nothing ended it).
int runEventLoop(const std::function<void()>& action, int stop = 300) {
  QTimer act, guard;
  act.setSingleShot(true);
  guard.setSingleShot(true);
  QObject::connect(&act, &QTimer::timeout, action);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
  act.start(0);
  guard.start(stop);
  return QCoreApplication::exec();
}

const QFileDevice::Permissions kExecutable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

TEST(LauncherStart, ARowReallyStartsItsProgramInItsFolderWithoutArgumentsAndAgainOnEachPress) {
  QTemporaryDir course;
  ASSERT_TRUE(course.isValid());
  const QString marker = course.filePath("ran");
  // The program notes how many arguments it got and the folder it runs in.
  writeProgram(course.path(), "Wendolt.Exe", "#!/bin/sh\necho \"$# $(pwd -P)\" >> '" + marker.toUtf8() + "'\n",
               kExecutable);

  Program program(course.path(), platformStarter());
  program.start();
  Menu& menu = openMenu(program, 2);
  choose(menu, 8);
  menu.Cmd1->click();
  const QString expected = "0 " + QDir(course.filePath("Hollimar")).canonicalPath();
  EXPECT_EQ(waitForLines(marker, 1), QStringList{expected});
  EXPECT_TRUE(menu.onTop());
  EXPECT_FALSE(program.failureMessage());

  menu.Cmd1->click();
  EXPECT_EQ(waitForLines(marker, 2), QStringList({expected, expected}));
}

TEST(LauncherStart, AProgramThatCannotBeStartedIsNamedAndTheLauncherGoesOn) {
  const struct {
    const char* file;  // what lies in the course folder, if anything
    bool executable;
    int row;  // of the menu of works
    const char* program;
    const char* reason;
  } cases[] = {
      {nullptr, false, 12, "Quorrel.Exe", "файл не найден"},
      {"Pombex3.Exe", false, 3, "Pombex3.Exe", "файл не является исполняемым"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    QTemporaryDir course;
    ASSERT_TRUE(course.isValid());
    if (c.file) writeProgram(course.path(), c.file, "#!/bin/sh\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    Program program(course.path(), platformStarter());
    program.start();
    Menu& menu = openMenu(program, 2);
    choose(menu, c.row);
    const int code = runEventLoop([&] { menu.Cmd1->click(); });
    EXPECT_EQ(code, 7) << "the launcher ended on a failed start";

    QMessageBox* message = program.failureMessage();
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(message->text().contains(QString::fromUtf8(c.reason))) << message->text().toStdString();
    EXPECT_EQ(message->informativeText(), course.filePath(QStringLiteral("Hollimar/") + c.program));
    EXPECT_TRUE(program.window().isVisible());
    EXPECT_TRUE(menu.onTop());
  }
}

TEST(LauncherStart, ClosingTheWindowEndsTheLauncher) {
  RecordingStarter recorder;
  Program program(QStringLiteral("/c"), recorder.starter());
  program.start();
  openMenu(program, 4);
  EXPECT_EQ(runEventLoop([&] { program.window().close(); }, 5000), 0);
}

}  // namespace
}  // namespace korvath::testing
