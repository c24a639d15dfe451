// Wendolt's manual: each chapter as the lab contents open it, page 12 reached back from Table 1
// (its formula line stays), and page 18 reached back from the object keypad.
#include "gallery/gallery.h"
#include "labs/delay/program.h"
#include "labs/delay/sul1.h"
#include "labs/delay/sulv.h"

namespace gallery {

namespace {

void chapters(Album& album) {
  wendolt::Program program;
  forms::Window& window = program.window();
  eachLabChapter(program, {0, 1, 2, 3, 5}, [&](int item) {
    album.snap(window, QStringLiteral("manual-chapter-%1-page-%2").arg(item).arg(program.mod().NStrL));
  });
  course_test::Student student(program);
  student.openLabPage(13);
  program.sul1().arrows.back->click();
  album.snap(window, "manual-12-back-from-13");
  student.openLabPage(program.plan().keypad);
  program.sulv().arrows.back->click();
  album.snap(window, "manual-18-back-from-keypad");
}

const Scenes kChapters("Wendolt", chapters);

}  // namespace

}  // namespace gallery
