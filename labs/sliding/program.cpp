/*
 * Builds the laboratory on the second layout's page plan of 24 lab pages and 12 theory pages. It
 * names each screen after its own class, and each of those accessors only forwards to the base's
 * accessor for that screen's role.
 */
#include "labs/sliding/program.h"

#include "labs/layout2/screens.h"
#include "labs/sliding/sn1v.h"
#include "labs/sliding/sun1ogl.h"
#include "labs/sliding/sun1st.h"
#include "labs/sliding/sun1v.h"
#include "labs/sliding/sunl1.h"
#include "labs/sliding/sunstab.h"
#include "labs/sliding/sunt1.h"
#include "labs/sliding/suntogl.h"

namespace malvoret {

// Lab side: 1 manual, 2 contents, 3 manual, 4 stand (description), 5..18 manual, 19 keypad,
// 20 stand at work, 21 report, 22..24 quiz; theory pages 2..12.
Program::Program() : LabProgram(layout2::pagePlan(24, 12)) {}

Program::~Program() = default;

// Each accessor returns the base's own object for the role, so callers through either name reach
// the same screen.
Sunstab& Program::sunstab() { return titleScreen(); }
Sunl1& Program::sunl1() { return manualScreen(); }
Sunt1& Program::sunt1() { return theoryScreen(); }
Sun1st& Program::sun1st() { return standScreen(); }
Sun1v& Program::sun1v() { return keypadScreen(); }
Sn1v& Program::sn1v() { return quizScreen(); }
Sun1ogl& Program::sun1ogl() { return labContentsScreen(); }
Suntogl& Program::suntogl() { return theoryContentsScreen(); }

}  // namespace malvoret
