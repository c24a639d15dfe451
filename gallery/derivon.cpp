// Derivon's pages and scenes, reached through the program's own controls.
#include "gallery/gallery.h"
#include "labs/phase/program.h"
#include "labs/phase/sun1.h"
#include "labs/phase/sun1st.h"
#include "labs/phase/sunl1.h"
#include "tests/common/loop_stand_student.h"

namespace gallery {

namespace {

// Every page of both books.
void pages(Album& album) {
  derivon::Program program;
  everyPage(album, program);
}

// The stand at work for a variant: keypad, "ввод", forward.
derivon::Sun1st& standAtWork(derivon::Program& program, int variant) {
  course_test::Student(program).standAtWork(variant);
  return program.sun1st();
}

struct Run {
  const char* name;
  int variant, ku, type, tenths;
  bool timeView;
  int scaleClicks;
  bool waiting;
  int ticks;
};

void stand(Album& album) {
  // Setup mode after arrival, with both frames open.
  {
    derivon::Program program;
    derivon::Sun1st& st = standAtWork(program, 13);
    album.snap(program.window(), "stand-arrival");
    st.UstKU->click();
    st.UstNE->click();
    st.ListNE->setListIndex(4);
    album.snap(program.window(), "stand-frames-open");
  }

  const Run runs[] = {
      // Relay with hysteresis: the oscillation about x = 5 V grows from tick to tick.
      {"stand-phase-relay-hysteresis", 7, 1, 2, 50, false, 0, false, 700},
      // Saturation: a slowly damped spiral towards x = 8 V.
      {"stand-phase-saturation", 13, 2, 1, 80, false, 1, false, 260},
      // Three-position relay: a limit cycle.
      {"stand-phase-dead-zone", 25, 3, 4, -60, false, 2, false, 1200},
      {"stand-phase-backlash", 3, 1, 8, 60, false, 2, false, 1600},
      {"stand-time-relay-mid-run", 7, 1, 2, 50, true, 0, false, 300},
      {"stand-time-saturation-scale-72", 13, 2, 1, 80, true, 1, false, 380},
      {"stand-time-waiting-stopped", 7, 1, 2, 50, true, 0, true, 600},
  };
  for (const Run& r : runs) {
    derivon::Program program;
    derivon::Sun1st& st = standAtWork(program, r.variant);
    course_test::LoopStandStudent at(st);
    at.chooseGain(r.ku);
    at.chooseElement(r.type);
    at.setSetting(r.tenths);
    if (r.timeView) st.VK_Raz->click();
    if (r.waiting) st.Regim->click();
    for (int i = 0; i < r.scaleClicks; ++i) st.lupa->click();
    st.VibReg->click();
    for (int i = 1; i < r.ticks; ++i) st.Timer1.fire();
    album.snap(program.window(), QString::fromLatin1(r.name));
    st.Timer1.setEnabled(false);
  }

  // The description view on lab page 4, reached from the manual.
  derivon::Program program;
  course_test::Student(program).standDescribed();
  album.snap(program.window(), "stand-description");
}

const Scenes kPages("Derivon", pages);
const Scenes kStand("Derivon", stand);

}  // namespace

}  // namespace gallery
