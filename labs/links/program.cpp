#include "labs/links/program.h"

#include "labs/links/contents.h"
#include "labs/links/stnd.h"
#include "labs/links/zvl1.h"
#include "labs/links/zvstend.h"
#include "labs/links/zvtt.h"
#include "labs/links/zvvibvar.h"
#include "labs/links/zvvopr.h"
#include "shell/layout1.h"

namespace quorrel {

// Lab side: 1 manual, 2 contents, 3 manual, 4 stand (description), 5..14 manual, 15 keypad,
// 16 stand at work, 17 report, 18..23 quiz; theory pages 2..28.
Program::Program() : LabProgram(shell::layout1::pagePlan(23, 28)) {}

Program::~Program() = default;

ZVstend& Program::zvstend() { return titleScreen(); }
Zvl1& Program::zvl1() { return manualScreen(); }
Zvtt& Program::zvtt() { return theoryScreen(); }
Stnd& Program::stnd() { return standScreen(); }
ZvVibVar& Program::zvVibVar() { return keypadScreen(); }
ZvVopr& Program::zvVopr() { return quizScreen(); }
Ogl_l& Program::ogl_l() { return labContentsScreen(); }
Ogl_t& Program::ogl_t() { return theoryContentsScreen(); }

}  // namespace quorrel
