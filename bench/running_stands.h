// The stands at work that the benchmarks and the soak run: each set up by a student through the
// program's own screens and controls, its timer running.
#pragma once

#include "labs/links/program.h"
#include "labs/links/stnd.h"
#include "labs/phase/program.h"
#include "labs/phase/sun1st.h"
#include "tests/common/student.h"

namespace bench {

// Quorrel's stand at work on variant 7 with the oscillatory link on a 3 V step, running.
inline quorrel::Stnd& runningLinksStand(quorrel::Program& program) {
  course_test::Student(program).standAtWork(7);
  quorrel::Stnd& stand = program.stnd();
  for (int i = 0; i < 3; ++i) stand.ustzven->click();
  stand.Slider1->setValue(30);
  stand.Slider1->click();
  stand.Rab->click();
  stand.Pusk->click();
  return stand;
}

// Derivon's stand at work on variant 7 with the relay with hysteresis at 5 V, in the phase view
// or the time view, in work mode.
inline derivon::Sun1st& runningPhaseStand(derivon::Program& program, bool timeView) {
  course_test::Student(program).standAtWork(7);
  derivon::Sun1st& stand = program.sun1st();
  stand.UstNE->click();
  stand.ListNE->setListIndex(1);
  stand.VozvrNE->click();
  stand.Slider1->setValue(50);
  stand.Slider1->click();
  if (timeView) stand.VK_Raz->click();
  stand.VibReg->click();
  return stand;
}

}  // namespace bench
