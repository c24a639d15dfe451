// Malvoret's stand: at arrival, with its frames open, at work in the time view (also at the scale
// 72 with the trace held at the screen's bottom) and in the phase view, where the sliding mode
// shows as the trajectory reaching the switching line and sliding along it to the setting; and
// the description view.
#include "gallery/gallery.h"
#include "labs/sliding/program.h"
#include "labs/sliding/sun1st.h"
#include "labs/sliding/sunl1.h"
#include "labs/sliding/sunstab.h"
#include "tests/common/loop_stand_student.h"

namespace gallery {

namespace {

struct Run {
  const char* name;
  int variant, ku, type, kc, tenths;
  int closeSaAt;  // the tick at which SA is closed: 0 before work, -1 never
  bool timeView;
  int scaleClicks;
  bool waiting;
  int ticks;
};

void stand(Album& album) {
  // Setup mode after arrival, then with the three frames open.
  {
    malvoret::Program program;
    course_test::Student(program).standAtWork(13);
    malvoret::Sun1st& st = program.sun1st();
    album.snap(program.window(), "stand-arrival");
    st.UstKU->click();
    st.UstNE->click();
    st.UstKc->click();
    st.ListNE->setListIndex(3);
    st.ListKc->setListIndex(4);
    album.snap(program.window(), "stand-frames-open");
  }

  const Run runs[] = {
      // Variant 1 (b 1, c 12), Ku 5, Кс 2, setting 10 V. SA open: the relay's oscillation about
      // the setting grows from swing to swing.
      {"stand-phase-sa-open", 1, 5, 1, 2, 100, -1, false, 1, false, 900},
      // SA closed from the start: the point falls onto the switching line 10 - x - 20 dx/dt = 0
      // and slides along it into the setting, where it stays.
      {"stand-phase-sliding", 1, 5, 1, 2, 100, 0, false, 3, false, 700},
      // SA closed during the oscillation: the arc ends on the switching line, and the point slides
      // to the setting.
      {"stand-phase-sliding-after-closing", 1, 5, 1, 2, 100, 300, false, 2, false, 1200},
      // The three-position relay with hysteresis (variant 6: b 1, c 14.5) under the feedback.
      {"stand-phase-sliding-three-position", 6, 5, 4, 2, 100, 0, false, 3, false, 900},
      {"stand-time-sa-open", 1, 5, 1, 2, 100, -1, true, 0, false, 400},
      {"stand-time-sliding", 1, 5, 1, 2, 100, 0, true, 0, false, 400},
      {"stand-time-waiting-stopped", 1, 2, 1, 1, 50, -1, true, 0, true, 600},
      // Variant 37 at -10 V on the scale 72: the output passes -7.5 V, the trace is held at the
      // bottom of the screen, inside its frame.
      {"stand-time-scale-72-setting-minus-10", 37, 1, 1, 1, -100, -1, true, 1, false, 400},
  };
  for (const Run& r : runs) {
    malvoret::Program program;
    course_test::Student(program).standAtWork(r.variant);
    malvoret::Sun1st& st = program.sun1st();
    course_test::LoopStandStudent at(st);
    at.chooseGain(r.ku);
    at.chooseElement(r.type);
    at.chooseInFrame("UstKc", st.ListKc, r.kc, "VozvrKc");
    at.setSetting(r.tenths);
    if (r.closeSaAt == 0) st.Sa[0]->click();
    if (r.timeView) st.VK_Raz->click();
    if (r.waiting) st.Regim->click();
    for (int i = 0; i < r.scaleClicks; ++i) st.lupa->click();
    st.VibReg->click();
    for (int i = 2; i <= r.ticks; ++i) {
      if (i == r.closeSaAt) st.Sa[0]->click();
      st.Timer1.fire();
    }
    album.snap(program.window(), QString::fromLatin1(r.name));
    st.Timer1.setEnabled(false);
  }

  // The description view on lab page 4, reached from the manual.
  malvoret::Program program;
  course_test::Student(program).standDescribed();
  album.snap(program.window(), "stand-description");
}

const Scenes kStand("Malvoret", stand);

}  // namespace

}  // namespace gallery
