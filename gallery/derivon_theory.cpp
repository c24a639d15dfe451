// Derivon's theory book: the demonstrations of pages 12 to 16, mid-run with amplitude 1 and
// finished with amplitude 2, reached and run through the program's own controls.
#include "gallery/gallery.h"
#include "labs/phase/program.h"
#include "labs/phase/sun1.h"
#include "labs/phase/sunt1.h"
#include "labs/phase/suntogl.h"

namespace gallery {

namespace {

void tick(derivon::Sunt1& book, int ticks) {
  for (int i = 0; i < ticks; ++i) book.Timer1.fire();
}

void demonstrations(Album& album) {
  derivon::Program program;
  forms::Window& window = program.window();
  course_test::Student(program).openTheoryPage(11);  // "Особые точки фазовой плоскости."
  derivon::Sunt1& book = program.sunt1();
  for (int page = 12; page <= 16; ++page) {
    book.arrows.forward->click();
    const QString name = QStringLiteral("theory-%1-demo").arg(page);
    book.Combat->click();
    tick(book, 60);
    album.snap(window, name + "-running");
    book.Opt2->click();
    book.Combat->click();
    tick(book, 140);
    album.snap(window, name + "-finished");
  }
}

const Scenes kDemonstrations("Derivon", demonstrations);

}  // namespace

}  // namespace gallery
