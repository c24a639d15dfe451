// Quorrel's pages and scenes, reached through the program's own controls.
#include "gallery/gallery.h"
#include "labs/links/program.h"
#include "labs/links/zvstend.h"

namespace gallery {

namespace {

// Every page of both books; on the title its credit too, and the quiz's first answer checked.
void pages(Album& album) {
  quorrel::Program program;
  PageTour tour;
  tour.onTitle = [&] {
    program.zvstend().Picture1->click();
    album.snap(program.window(), "title-credit");
  };
  tour.answerFirst = [](shell::KontrVopr& quiz) { quiz.ProvOtv1(); };
  everyPage(album, program, tour);
}

const Scenes kPages("Quorrel", pages);

}  // namespace

}  // namespace gallery
