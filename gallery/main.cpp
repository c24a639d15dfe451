// Renders every page and named scene of the course's programs to <folder>/<Program>/, the folder
// given as the argument or else gallery/ beside the executable (in the build folder). Every program
// of programs.txt has its scenes (gallery/<program>*.cpp): the gallery fails, naming it, for one
// without.
#include <QApplication>
#include <cstdio>
#include <map>
#include <vector>

#include "course_programs.h"
#include "forms/numbers.h"
#include "gallery/gallery.h"

namespace gallery {

namespace {
// A function-local static, so Scenes objects built during static initialisation in other
// translation units find the map already constructed; keys sort the programs, and scenes of one
// program keep the order in which they were registered.
std::map<QString, std::vector<std::function<void(Album&)>>>& registry() {
  static std::map<QString, std::vector<std::function<void(Album&)>>> scenes;
  return scenes;
}
}  // namespace

// Each scene file's namespace-scope Scenes object runs this before main, which is how main learns
// of every scene.
Scenes::Scenes(const char* program, std::function<void(Album&)> render) {
  registry()[QString::fromLatin1(program)].push_back(std::move(render));
}

// Wipes the program's folder so pictures of earlier runs do not linger; main builds one Album per
// program, so all its scenes write into one fresh folder.
Album::Album(const QString& root, const QString& program) : dir_(root + "/" + program) {
  dir_.removeRecursively();
  QDir().mkpath(dir_.path());
}

void Album::snap(forms::Window& window, const QString& name) {
  forms::Screen* screen = window.top();
  if (!screen) return;
  // Only pictures actually saved count towards written().
  if (screen->render().save(dir_.filePath(name + ".png"))) ++written_;
}

namespace {
// Zero-pads to at least two digits: ("lab", 7) gives "lab-07", ("lab", 123) gives "lab-123".
QString numbered(const char* prefix, int page) {
  return QStringLiteral("%1-%2").arg(QLatin1String(prefix)).arg(page, 2, 10, QLatin1Char('0'));
}
}  // namespace

void everyPage(Album& album, shell::Course& course, const PageTour& tour) {
  forms::Window& window = course.window();
  course_test::Student student(course);
  course.start();
  album.snap(window, "title");
  if (tour.onTitle) tour.onTitle();

  course.title().Cmd1->click();
  // Walks the lab side until the page number passes the quiz's last page; the guard caps it at 40
  // steps.
  for (int guard = 0; guard < 40 && course.mod().NStrL <= course.plan().quizLast; ++guard) {
    const int page = course.mod().NStrL;
    album.snap(window, numbered("lab", page));
    forms::Screen* top = window.top();
    if (top == &course.keypad()) {
      student.typeVariant(tour.number);
      if (tour.onKeypad) tour.onKeypad();
      album.snap(
          window,
          QStringLiteral("keypad-%1-%2").arg(QLatin1String(tour.numberName)).arg(tour.number, 2, 10, QLatin1Char('0')));
    } else if (top == &course.quiz()) {
      if (tour.answerFirst) {
        tour.answerFirst(course.quiz());
      } else {
        top->control("otvet1")->click();
      }
      album.snap(window, QStringLiteral("quiz-%1-answer-1").arg(page));
    } else if (top == &course.labContents()) {
      course.labContents().ogl->setListIndex(0);
    } else if (top == &course.stand()) {
      course.stand().Timer1.setEnabled(false);  // a stand that runs on arrival stays still
    }
    // Student::forward failing ends the lab walk early.
    if (!student.forward()) break;
  }

  course.title().Cmd2->click();
  if (shell::OglavTeor* contents = course.theoryContents()) {  // a book without contents opens at its first page
    album.snap(window, "theory-contents");
    contents->arrows.forward->click();
  }
  // Pages forward while the theory book stays on top, at most 40 times.
  for (int guard = 0; guard < 40 && window.top() == &course.theoryBook(); ++guard) {
    album.snap(window, numbered("theory", course.mod().NStrT));
    course.theoryBook().arrows.forward->click();
  }
}

// Reopens the lab contents for each item, so every chapter is entered from the contents and not
// from the previous chapter.
void eachLabChapter(shell::Course& course, const std::vector<int>& items, const std::function<void(int)>& arrived) {
  course_test::Student student(course);
  for (int item : items) {
    student.openLabPage(course.plan().contents);
    course.labContents().ogl->setListIndex(item);
    course.labContents().arrows.forward->click();
    arrived(item);
  }
}

// Restarts the course for each item and enters the theory side from the title; the program must
// have theory contents, as the pointer is used unchecked.
void eachTheoryChapter(shell::Course& course, const std::vector<int>& items, const std::function<void(int)>& arrived) {
  for (int item : items) {
    course.start();
    course.title().Cmd2->click();
    course.theoryContents()->List1->setListIndex(item);
    course.theoryContents()->arrows.forward->click();
    arrived(item);
  }
}

}  // namespace gallery

int main(int argc, char** argv) {
  // Offscreen only when no platform is set, so one given in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Scenes drive the programs as the tests do and may read what a page drew.
  forms::Canvas::setRecordingEnabled(true);
  const QString root =
      argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
  int written = 0;
  for (auto& [program, renders] : gallery::registry()) {
    gallery::Album album(root, program);
    for (auto& render : renders) {
      // Every run renders the same pages, random realisations included.
      forms::pinRandomSeed(1);
      render(album);
    }
    written += album.written();
  }
  std::printf("gallery: %d pictures written under %s\n", written, qPrintable(root));
  bool everyProgram = true;
  for (const course_test::ListedProgram& listed : course_test::kListedPrograms) {
    if (gallery::registry().count(QString::fromLatin1(listed.name))) continue;
    std::fprintf(stderr, "gallery: %s has no scenes (gallery/%s*.cpp)\n", listed.name,
                 qPrintable(QString::fromLatin1(listed.name).toLower()));
    everyProgram = false;
  }
  // Success needs at least one picture written and scenes for every program of the list.
  return written > 0 && everyProgram ? 0 : 1;
}
