/*
 * Builds the phase-plane laboratory on the second layout's page plan and returns each screen under
 * its own concrete type.
 */
#include "labs/phase/program.h"

#include "labs/layout2/screens.h"
#include "labs/phase/sn1v.h"
#include "labs/phase/sun1.h"
#include "labs/phase/sun1ogl.h"
#include "labs/phase/sun1st.h"
#include "labs/phase/sun1v.h"
#include "labs/phase/sunl1.h"
#include "labs/phase/sunt1.h"
#include "labs/phase/suntogl.h"

namespace derivon {

// Lab side: 1 manual, 2 contents, 3 manual, 4 stand (description), 5..18 manual, 19 keypad,
// 20 stand at work, 21 report, 22..26 quiz; theory pages 2..22.
Program::Program() : LabProgram(layout2::pagePlan(26, 22)) {}

// Defined here, after the screen headers are included, so the members holding Sun1..Suntogl are
// destroyed with complete types.
Program::~Program() = default;

// Each accessor forwards to the shell's matching screen getter.
Sun1& Program::sun1() { return titleScreen(); }
Sunl1& Program::sunl1() { return manualScreen(); }
Sunt1& Program::sunt1() { return theoryScreen(); }
Sun1st& Program::sun1st() { return standScreen(); }
Sun1v& Program::sun1v() { return keypadScreen(); }
Sn1v& Program::sn1v() { return quizScreen(); }
Sun1ogl& Program::sun1ogl() { return labContentsScreen(); }
Suntogl& Program::suntogl() { return theoryContentsScreen(); }

}  // namespace derivon
