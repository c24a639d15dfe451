// Malvoret's theory book entered as a student enters its chapters: each opened from the theory
// contents, and the page before the second chapter reached back from it.
#include "gallery/gallery.h"
#include "labs/sliding/program.h"
#include "labs/sliding/sunt1.h"

namespace gallery {

namespace {

void chapters(Album& album) {
  malvoret::Program program;
  forms::Window& window = program.window();
  eachTheoryChapter(program, {0, 1}, [&](int item) {
    album.snap(window, QStringLiteral("theory-chapter-%1").arg(item + 1));
    if (item == 1) {
      program.sunt1().arrows.back->click();  // page 7, the end of the first chapter
      album.snap(window, "theory-back-from-chapter-2");
    }
  });
}

const Scenes kChapters("Malvoret", chapters);

}  // namespace

}  // namespace gallery
