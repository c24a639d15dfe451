// Jostrel's pages and scenes, reached through the program's own controls.
#include "gallery/gallery.h"
#include "labs/random/program.h"
#include "labs/random/statvibvar.h"

namespace gallery {

namespace {

// Every page of both books; on the keypad the third realisation length is chosen too, and the
// quiz's first answer is its first button.
void pages(Album& album) {
  jostrel::Program program;
  PageTour tour;
  tour.onKeypad = [&program] { program.statvibvar().List1->setListIndex(2); };
  tour.answerFirst = [](shell::KontrVopr& quiz) { quiz.otvet_Click(1); };
  everyPage(album, program, tour);
}

const Scenes kPages("Jostrel", pages);

}  // namespace

}  // namespace gallery
