// Quorrel's theory book: the step and impulse demonstrations of pages 7 and 10, mid-run and
// finished, reached and run through the program's own controls.
#include "gallery/gallery.h"
#include "labs/links/contents.h"
#include "labs/links/program.h"
#include "labs/links/zvstend.h"
#include "labs/links/zvtt.h"

namespace gallery {

namespace {

void tick(quorrel::Zvtt& book, int ticks) {
  for (int i = 0; i < ticks; ++i) book.Timer1.fire();
}

// Mid-run: the first curve 25 ticks along. Finished: all three curves drawn to the end.
void demonstration(Album& album, quorrel::Program& program, const QString& name) {
  quorrel::Zvtt& book = program.zvtt();
  forms::Window& window = program.window();
  book.Com1->click();
  tick(book, 25);
  album.snap(window, name + "-running");
  tick(book, 45);
  for (int press = 0; press < 2; ++press) {
    book.Com1->click();
    tick(book, 70);
  }
  album.snap(window, name + "-finished");
  book.Com2->click();
  album.snap(window, name + "-erased");
}

void demonstrations(Album& album) {
  quorrel::Program program;
  program.start();
  program.zvstend().Cmd2->click();
  quorrel::Ogl_t& contents = program.ogl_t();
  contents.List1->setListIndex(1);  // "Переходная функция.", page 6
  contents.arrows.forward->click();
  quorrel::Zvtt& book = program.zvtt();
  book.arrows.forward->click();  // page 7
  demonstration(album, program, "theory-07-demo");
  for (int page = 7; page < 10; ++page) book.arrows.forward->click();
  demonstration(album, program, "theory-10-demo");
}

const Scenes kDemonstrations("Quorrel", demonstrations);

}  // namespace

}  // namespace gallery
