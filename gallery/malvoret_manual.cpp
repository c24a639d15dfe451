// Malvoret's manual entered as a student enters its chapters: each text chapter opened from the
// lab contents, drawn on the manual as the contents show it.
#include <numeric>

#include "gallery/gallery.h"
#include "labs/sliding/program.h"
#include "labs/sliding/sun1ogl.h"
#include "labs/sliding/sunl1.h"

namespace gallery {

namespace {

void chapters(Album& album) {
  malvoret::Program program;
  const std::vector<shell::Chapter>& chapterList = program.sun1ogl().chapterList();
  std::vector<int> items(chapterList.size());
  std::iota(items.begin(), items.end(), 0);
  eachLabChapter(program, items, [&](int item) {
    if (program.window().top() != &program.sunl1()) return;  // the keypad and the quiz have scenes of their own
    album.snap(program.window(),
               QStringLiteral("manual-chapter-%1").arg(chapterList[item].page, 2, 10, QLatin1Char('0')));
  });
}

const Scenes kChapters("Malvoret", chapters);

}  // namespace

}  // namespace gallery
