// Wendolt's pages, reached through the program's own controls.
#include "gallery/gallery.h"
#include "labs/delay/program.h"
#include "labs/delay/sauzogl.h"
#include "labs/delay/sul1.h"
#include "labs/delay/sulst.h"
#include "labs/delay/sulv.h"
#include "labs/delay/sut1.h"
#include "labs/delay/suz1.h"
#include "labs/delay/suzv.h"

namespace gallery {

namespace {

QString numbered(const char* prefix, int page) {
  return QStringLiteral("%1-%2").arg(QLatin1String(prefix)).arg(page, 2, 10, QLatin1Char('0'));
}

// Every page of the lab side and of the book, paged through with the arrows as a student would.
void pages(Album& album) {
  wendolt::Program program;
  forms::Window& window = program.window();
  program.start();
  album.snap(window, "title");

  program.suz1().Cmd1->click();
  for (int guard = 0; guard < 40 && program.mod().NStrL <= program.plan().quizLast; ++guard) {
    const int page = program.mod().NStrL;
    album.snap(window, numbered("lab", page));
    forms::Screen* top = window.top();
    if (top == &program.sulv()) {
      course_test::Student(program).typeVariant(42);
      album.snap(window, "keypad-object-42");
    } else if (top == &program.suzv()) {
      program.suzv().otvet1->click();
      album.snap(window, QStringLiteral("quiz-%1-answer-1").arg(page));
    } else if (top == &program.sulst()) {
      program.sulst().Timer1.setEnabled(false);
    }
    top->control("Pict1")->click();
  }

  program.suz1().Cmd2->click();
  for (int guard = 0; guard < 40 && window.top() == &program.sut1(); ++guard) {
    album.snap(window, numbered("theory", program.mod().NStrT));
    program.sut1().arrows.forward->click();
  }
}

const Scenes kPages("Wendolt", pages);

}  // namespace

}  // namespace gallery
