#include "labs/random/program.h"

#include "labs/layout2/screens.h"
#include "labs/random/statl.h"
#include "labs/random/statobr.h"
#include "labs/random/statogl_l.h"
#include "labs/random/statogl_t.h"
#include "labs/random/statst.h"
#include "labs/random/statt.h"
#include "labs/random/statvibvar.h"
#include "labs/random/statvopr.h"
#include "labs/random/tessamor.h"

namespace jostrel {

// Lab side: 1 manual, 2 contents, 3 manual, 4 stand (description), 5..18 manual, 19 keypad,
// 20 stand at work, 21 report, 22..27 quiz; theory pages 2..14. The processing screen is reached
// from the stand at work and has no page of its own.
Program::Program() : LabProgram(layout2::pagePlan(27, 14)) {}

Program::~Program() = default;

Tessamor& Program::tessamor() { return titleScreen(); }
Statl& Program::statl() { return manualScreen(); }
Statt& Program::statt() { return theoryScreen(); }
Statogl_l& Program::statogl_l() { return labContentsScreen(); }
Statogl_t& Program::statogl_t() { return theoryContentsScreen(); }
Statst& Program::statst() { return standScreen(); }
StatVibVar& Program::statvibvar() { return keypadScreen(); }
Statvopr& Program::statvopr() { return quizScreen(); }
Statobr& Program::statobr() { return statobr_.get(*this); }

}  // namespace jostrel
