// Quorrel's pages and scenes, reached through the program's own controls.
#include "gallery/gallery.h"
#include "labs/links/oglavlenie.h"
#include "labs/links/program.h"
#include "labs/links/stnd.h"
#include "labs/links/zvl1.h"
#include "labs/links/zvstend.h"
#include "labs/links/zvtt.h"
#include "labs/links/zvvibvar.h"
#include "labs/links/zvvopr.h"

namespace gallery {

namespace {

// Every page of both books, paged through with the arrows as a student would.
void pages(Album& album) {
  quorrel::Program program;
  forms::Window& window = program.window();
  program.start();
  album.snap(window, "title");
  program.zvstend().Picture1->click();
  album.snap(window, "title-credit");

  // The lab side, page by page, forward from page 1 to the last question.
  program.zvstend().Cmd1->click();
  for (int guard = 0; guard < 40 && program.mod().NStrL <= program.plan().quizLast; ++guard) {
    const int page = program.mod().NStrL;
    album.snap(window, QStringLiteral("lab-%1").arg(page, 2, 10, QLatin1Char('0')));
    forms::Screen* top = window.top();
    if (top == &program.zvVibVar()) {
      course_test::Student(program).typeVariant(7);
      album.snap(window, "keypad-variant-07");
      program.zvVibVar().arrows.forward->click();
    } else if (top == &program.zvVopr()) {
      program.zvVopr().ProvOtv1();
      album.snap(window, QStringLiteral("quiz-%1-answer-1").arg(page));
      program.zvVopr().arrows.forward->click();
    } else if (top == &program.stnd()) {
      program.stnd().arrows.forward->click();
    } else if (top == &program.ogl_l()) {
      program.ogl_l().ogl->setListIndex(0);
      program.ogl_l().arrows.forward->click();
    } else {
      program.zvl1().arrows.forward->click();
    }
  }

  // The theory side.
  program.zvstend().Cmd2->click();
  album.snap(window, "theory-contents");
  program.ogl_t().arrows.forward->click();
  for (int guard = 0; guard < 40 && window.top() == &program.zvtt(); ++guard) {
    album.snap(window, QStringLiteral("theory-%1").arg(program.mod().NStrT, 2, 10, QLatin1Char('0')));
    program.zvtt().arrows.forward->click();
  }
}

const Scenes kPages("Quorrel", pages);

}  // namespace

}  // namespace gallery
