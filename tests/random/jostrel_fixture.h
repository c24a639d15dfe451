// Driving Jostrel as a student does: clicks on its controls by name, timer ticks, and what the
// screens drew.
#pragma once

#include <optional>

#include "forms/numbers.h"
#include "labs/random/program.h"
#include "labs/random/statl.h"
#include "labs/random/statobr.h"
#include "labs/random/statogl_l.h"
#include "labs/random/statogl_t.h"
#include "labs/random/statst.h"
#include "labs/random/statt.h"
#include "labs/random/statvibvar.h"
#include "labs/random/statvopr.h"
#include "labs/random/tessamor.h"
#include "tests/common/page_checks.h"
#include "tests/common/program_test.h"

namespace jostrel_test {

using course_test::click;
using course_test::showsPageNumber;

class Jostrel : public course_test::ProgramTest<jostrel::Program> {
 protected:
  void TearDown() override {
    ProgramTest::TearDown();
    forms::pinRandomSeed(std::nullopt);
  }

  // From the title to the keypad (lab page 19) through the lab contents.
  jostrel::StatVibVar& openKeypad() {
    student.openLabPage(program.plan().keypad);
    EXPECT_EQ(top(), &program.statvibvar());
    return program.statvibvar();
  }

  // The stand at work (lab page 20) for a variant, with the realisation length of list item
  // `lengthItem` (100 k + 100), in its initial state.
  jostrel::Statst& openStand(int variant, int lengthItem = 0) {
    openKeypad();
    student.typeVariant(variant);
    program.statvibvar().List1->setListIndex(lengthItem);
    click(program.statvibvar(), "Comm1");
    EXPECT_EQ(top(), &program.statst());
    return program.statst();
  }
};

}  // namespace jostrel_test
