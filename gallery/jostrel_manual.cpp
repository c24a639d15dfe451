// Jostrel's manual paged backwards, as a student leafs back, from the last page before the keypad
// to the first after the stand: each page drawn anew with its own pictures only.
#include "gallery/gallery.h"
#include "labs/random/program.h"
#include "labs/random/statl.h"

namespace gallery {

namespace {

void backwards(Album& album) {
  jostrel::Program program;
  forms::Window& window = program.window();
  course_test::Student(program).openLabPage(18);
  jostrel::Statl& manual = program.statl();
  while (window.top() == &manual) {
    album.snap(window, QStringLiteral("lab-%1-back").arg(program.mod().NStrL, 2, 10, QLatin1Char('0')));
    manual.arrows.back->click();
  }
}

const Scenes kBackwards("Jostrel", backwards);

}  // namespace

}  // namespace gallery
