// Wendolt's pages, reached through the program's own controls.
#include "gallery/gallery.h"
#include "labs/delay/program.h"

namespace gallery {

namespace {

// Every page of the lab side and of the book (which has no contents); object 42 on the keypad.
void pages(Album& album) {
  wendolt::Program program;
  PageTour tour;
  tour.number = 42;
  tour.numberName = "object";
  everyPage(album, program, tour);
}

const Scenes kPages("Wendolt", pages);

}  // namespace

}  // namespace gallery
