// Wendolt's theory book paged backwards from its last page (Рис. 2 goes back from the right of
// page 6 to the middle of page 5), and page 1 as the title's ТЕОРИЯ opens it a second time.
#include "gallery/gallery.h"
#include "labs/delay/program.h"
#include "labs/delay/sut1.h"
#include "labs/delay/suz1.h"

namespace gallery {

namespace {

QString backTo(int page) { return QStringLiteral("theory-%1-back").arg(page, 2, 10, QLatin1Char('0')); }

void backwards(Album& album) {
  wendolt::Program program;
  forms::Window& window = program.window();
  course_test::Student(program).openTheoryPage(program.plan().theoryLast);
  wendolt::Sut1& book = program.sut1();
  while (program.mod().NStrT > program.plan().theoryFirst) {
    book.arrows.back->click();
    album.snap(window, backTo(program.mod().NStrT));
  }
  book.arrows.home->click();
  program.suz1().Cmd2->click();
  album.snap(window, "theory-01-again");
}

const Scenes kBackwards("Wendolt", backwards);

}  // namespace

}  // namespace gallery
