// Malvoret's theory book entered as a student enters its chapters: each opened from the theory
// contents, and the page before the second chapter reached back from it.
#include "gallery/gallery.h"
#include "labs/sliding/program.h"
#include "labs/sliding/sunstab.h"
#include "labs/sliding/sunt1.h"
#include "labs/sliding/suntogl.h"

namespace gallery {

namespace {

void chapters(Album& album) {
  malvoret::Program program;
  forms::Window& window = program.window();
  program.start();
  malvoret::Suntogl& contents = program.suntogl();
  for (int item = 0; item < 2; ++item) {
    program.sunstab().Cmd2->click();
    contents.List1->setListIndex(item);
    contents.arrows.forward->click();
    album.snap(window, QStringLiteral("theory-chapter-%1").arg(item + 1));
    if (item == 1) {
      program.sunt1().arrows.back->click();  // page 7, the end of the first chapter
      album.snap(window, "theory-back-from-chapter-2");
    }
    program.sunt1().arrows.home->click();
  }
}

const Scenes kChapters("Malvoret", chapters);

}  // namespace

}  // namespace gallery
