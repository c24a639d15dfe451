// Malvoret's manual entered as a student enters its chapters: each text chapter opened from the
// lab contents, drawn on the manual as the contents show it.
#include "gallery/gallery.h"
#include "labs/sliding/program.h"
#include "labs/sliding/sun1ogl.h"
#include "labs/sliding/sunl1.h"
#include "labs/sliding/sunstab.h"

namespace gallery {

namespace {

void chapters(Album& album) {
  malvoret::Program program;
  forms::Window& window = program.window();
  program.start();
  malvoret::Sun1ogl& contents = program.sun1ogl();
  const std::vector<shell::Chapter>& chapterList = contents.chapterList();
  for (int item = 0; item < int(chapterList.size()); ++item) {
    if (window.top() != &program.sunstab()) window.top()->control("Pict3")->click();
    program.sunstab().Cmd1->click();
    program.sunl1().arrows.forward->click();  // the contents
    contents.ogl->setListIndex(item);
    contents.arrows.forward->click();
    if (window.top() != &program.sunl1()) continue;  // the keypad and the quiz have scenes of their own
    album.snap(window, QStringLiteral("manual-chapter-%1").arg(chapterList[item].page, 2, 10, QLatin1Char('0')));
  }
}

const Scenes kChapters("Malvoret", chapters);

}  // namespace

}  // namespace gallery
