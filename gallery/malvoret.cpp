// Malvoret's pages, reached through the program's own controls.
#include "gallery/gallery.h"
#include "labs/sliding/program.h"

namespace gallery {

namespace {

// Every page of both books.
void pages(Album& album) {
  malvoret::Program program;
  everyPage(album, program);
}

const Scenes kPages("Malvoret", pages);

}  // namespace

}  // namespace gallery
