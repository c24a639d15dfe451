// Jostrel's pages and scenes, reached through the program's own controls.
#include "gallery/gallery.h"
#include "labs/random/program.h"
#include "labs/random/statl.h"
#include "labs/random/statobr.h"
#include "labs/random/statogl_l.h"
#include "labs/random/statogl_t.h"
#include "labs/random/statst.h"
#include "labs/random/statt.h"
#include "labs/random/statvibvar.h"
#include "labs/random/statvopr.h"
#include "labs/random/tessamor.h"

namespace gallery {

namespace {

QString numbered(const char* prefix, int page) {
  return QStringLiteral("%1-%2").arg(QLatin1String(prefix)).arg(page, 2, 10, QLatin1Char('0'));
}

// Every page of both books, paged through with the arrows as a student would.
void pages(Album& album) {
  jostrel::Program program;
  forms::Window& window = program.window();
  course_test::Student student(program);
  program.start();
  album.snap(window, "title");

  program.tessamor().Cmd1->click();
  for (int guard = 0; guard < 40 && program.mod().NStrL <= program.plan().quizLast; ++guard) {
    const int page = program.mod().NStrL;
    album.snap(window, numbered("lab", page));
    forms::Screen* top = window.top();
    if (top == &program.statvibvar()) {
      student.typeVariant(7);
      program.statvibvar().List1->setListIndex(2);
      album.snap(window, "keypad-variant-07");
    } else if (top == &program.statvopr()) {
      program.statvopr().otvet_Click(1);
      album.snap(window, QStringLiteral("quiz-%1-answer-1").arg(page));
    }
    if (!student.forward()) break;
  }

  program.tessamor().Cmd2->click();
  album.snap(window, "theory-contents");
  program.statogl_t().arrows.forward->click();
  for (int guard = 0; guard < 40 && window.top() == &program.statt(); ++guard) {
    album.snap(window, numbered("theory", program.mod().NStrT));
    program.statt().arrows.forward->click();
  }
}

const Scenes kPages("Jostrel", pages);

}  // namespace

}  // namespace gallery
