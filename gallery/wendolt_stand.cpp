// Wendolt's stand: on arrival, with its frames open, at work with each regulator, a stable and an
// unstable loop, a run stopped at the bound, the waiting sweep and the description view.
#include <vector>

#include "gallery/gallery.h"
#include "labs/delay/program.h"
#include "labs/delay/sul1.h"
#include "labs/delay/sulst.h"
#include "tests/delay/wendolt_student.h"

namespace gallery {

namespace {

using wendolt_test::chooseDelay;
using wendolt_test::chooseRegulator;

// The stand at work for an object: keypad, "ввод", forward.
wendolt::Sulst& standAtWork(wendolt::Program& program, int object) {
  course_test::Student(program).standAtWork(object);
  return program.sulst();
}

struct Run {
  const char* name;
  int object;
  int type;
  int first, second;  // the list items of the type: KU; T1U and T2U; KU2 and TU2; TU2
  int tauIndex;       // 0, .5, 1, .. 10
  int setpoint;
  int ticks;
  bool waiting;
};

void runStand(Album& album, const Run& r) {
  wendolt::Program program;
  wendolt::Sulst& st = standAtWork(program, r.object);
  switch (r.type) {
    case wendolt::kP:
      chooseRegulator(st, r.type, {{st.KU, r.first}});
      break;
    case wendolt::kPI:
      chooseRegulator(st, r.type, {{st.T1U, r.first}, {st.T2U, r.second}});
      break;
    case wendolt::kPD:
      chooseRegulator(st, r.type, {{st.KU2, r.first}, {st.TU2, r.second}});
      break;
    default:
      chooseRegulator(st, r.type, {{st.TU2, r.first}});
      break;
  }
  chooseDelay(st, r.tauIndex);
  wendolt_test::setSetpoint(st, r.setpoint);
  if (r.waiting) st.Regim->click();
  st.VibReg->click();
  for (int i = 0; i < r.ticks && st.Timer1.enabled(); ++i) st.Timer1.fire();
  album.snap(program.window(), QString::fromLatin1(r.name));
  st.Timer1.setEnabled(false);
}

void stand(Album& album) {
  {
    wendolt::Program program;
    wendolt::Sulst& st = standAtWork(program, 3);
    album.snap(program.window(), "stand-arrival");
    st.UstW->click();
    st.UstPar->click();
    st.UstVr->click();
    st.UstTz->setListIndex(4);
    album.snap(program.window(), "stand-frames-open");
    st.SA->click();
    album.snap(program.window(), "stand-loop-open");
  }

  const Run runs[] = {
      // Object 3 with K 2: the critical delay is 1.81, so tau 1.5 settles and tau 2 grows.
      {"stand-p-stable-tau-1.5", 3, wendolt::kP, 4, 0, 3, 5, 400, false},
      {"stand-p-unstable-tau-2", 3, wendolt::kP, 4, 0, 4, 5, 400, false},
      {"stand-pi", 3, wendolt::kPI, 3, 1, 2, 5, 400, false},
      {"stand-pd", 8, wendolt::kPD, 0, 0, 1, 3, 400, false},
      {"stand-i", 3, wendolt::kI, 2, 0, 2, 5, 400, false},
      // Object 1 with K 4 and tau 0.5 grows until its values pass the bound: the run stops and
      // the stand is back in its initial mode.
      {"stand-p-stopped-at-the-bound", 1, wendolt::kP, 12, 0, 1, 5, 2000, false},
      {"stand-waiting-sweep-stopped", 3, wendolt::kP, 0, 0, 2, 10, 600, true},
  };
  for (const Run& r : runs) runStand(album, r);

  // The description view on lab page 4, reached from the manual.
  wendolt::Program program;
  course_test::Student(program).standDescribed();
  album.snap(program.window(), "stand-description");
}

const Scenes kStand("Wendolt", stand);

}  // namespace

}  // namespace gallery
