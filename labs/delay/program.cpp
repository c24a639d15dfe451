#include "labs/delay/program.h"

#include "labs/delay/sauzogl.h"
#include "labs/delay/sul1.h"
#include "labs/delay/sulst.h"
#include "labs/delay/sulv.h"
#include "labs/delay/sut1.h"
#include "labs/delay/suz1.h"
#include "labs/delay/suzv.h"
#include "labs/layout2/screens.h"

namespace wendolt {

namespace {

// Lab side: 1 manual, 2 contents, 3 manual, 4 stand (description), 5..18 manual, 19 keypad,
// 20 stand at work, 21 report, 22..26 quiz; theory pages 1..7, with no contents before them.
shell::PagePlan pagePlan() {
  shell::PagePlan plan = layout2::pagePlan(26, 7);
  plan.theoryFirst = 1;
  return plan;
}

}  // namespace

Program::Program() : LabProgram(pagePlan()) {}

Program::~Program() = default;

Suz1& Program::suz1() { return titleScreen(); }
Sul1& Program::sul1() { return manualScreen(); }
Sut1& Program::sut1() { return theoryScreen(); }
Sauzogl& Program::sauzogl() { return labContentsScreen(); }
Sulst& Program::sulst() { return standScreen(); }
Sulv& Program::sulv() { return keypadScreen(); }
Suzv& Program::suzv() { return quizScreen(); }

}  // namespace wendolt
