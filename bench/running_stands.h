// The stands at work that the benchmarks, the soak and the stands-at-work driver run: each set up
// by a student through the program's own screens and controls, its timer running. Every
// laboratory has its way here, runningStand(its Program&), which takes a loop stand's view too
// (runningStand(Program&, bool timeView)): the soak and the driver are built for every laboratory
// of programs.txt and fail to build for one without it.
#pragma once

#include "forms/numbers.h"
#include "labs/delay/program.h"
#include "labs/delay/sulst.h"
#include "labs/links/program.h"
#include "labs/links/stnd.h"
#include "labs/phase/program.h"
#include "labs/phase/sun1st.h"
#include "labs/random/program.h"
#include "labs/random/statst.h"
#include "labs/random/statvibvar.h"
#include "labs/sliding/program.h"
#include "labs/sliding/sun1st.h"
#include "tests/common/loop_stand_student.h"
#include "tests/common/student.h"
#include "tests/delay/wendolt_student.h"

namespace bench {

// Quorrel's stand at work on variant 7 with the oscillatory link on a 3 V step, running.
inline quorrel::Stnd& runningStand(quorrel::Program& program) {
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
inline derivon::Sun1st& runningStand(derivon::Program& program, bool timeView) {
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

// Malvoret's stand at work on variant 1 with Ku 2 at 5 V and SA closed (the sliding mode), in the
// phase view or the time view, in work mode.
inline malvoret::Sun1st& runningStand(malvoret::Program& program, bool timeView) {
  course_test::Student(program).standAtWork(1);
  malvoret::Sun1st& stand = program.sun1st();
  course_test::LoopStandStudent at(stand);
  at.chooseGain(2);
  at.setSetting(50);
  stand.Sa[0]->click();
  if (timeView) stand.VK_Raz->click();
  stand.VibReg->click();
  return stand;
}

// Jostrel's stand at work on variant 39 (P, K 10, setting 5 V) with realisations of 600 points,
// its random source seeded alike in every run.
inline jostrel::Statst& runningStand(jostrel::Program& program) {
  forms::pinRandomSeed(1u);
  course_test::Student student(program);
  student.openLabPage(program.plan().keypad);
  student.typeVariant(39);
  program.statvibvar().List1->setListIndex(5);
  program.statvibvar().arrows.forward->click();
  jostrel::Statst& stand = program.statst();
  stand.upr->click();
  stand.ListuprK->setListIndex(1);
  stand.vozrupr->click();
  stand.Slider1->setValue(50);
  stand.Slider1->click();
  stand.Rab->click();
  return stand;
}

// Wendolt's stand at work on object 3 with the P regulator, K 2 and tau 1.5 (the longest delay
// line a stable loop of it runs), setpoint 5: the loop rings down and the sweep wraps every 415
// ticks.
inline wendolt::Sulst& runningStand(wendolt::Program& program) {
  course_test::Student(program).standAtWork(3);
  wendolt::Sulst& stand = program.sulst();
  wendolt_test::chooseGain(stand, 4);
  wendolt_test::chooseDelay(stand, 3);
  wendolt_test::setSetpoint(stand, 5);
  stand.VibReg->click();
  return stand;
}

// A stand measured in two views, the loop stand's time view and phase view: its way takes the view.
template <class Program>
concept SweepsInTwoViews = requires(Program& program) {
  runningStand(program, true);
};

// A laboratory with its way to the stand at work here.
template <class Program>
concept HasRunningStand = SweepsInTwoViews<Program> || requires(Program& program) {
  runningStand(program);
};

// The laboratory's stand at work, in the time view unless phaseView (a stand of one view has it).
template <HasRunningStand Program>
void takeToStand(Program& program, bool phaseView) {
  if constexpr (SweepsInTwoViews<Program>)
    runningStand(program, !phaseView);
  else
    runningStand(program);
}

}  // namespace bench
