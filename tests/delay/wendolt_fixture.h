// Driving Wendolt as a student does: clicks on its controls by name, timer ticks, and what the
// screens drew.
#pragma once

#include <QString>

#include "labs/delay/program.h"
#include "labs/delay/sauzogl.h"
#include "labs/delay/sul1.h"
#include "labs/delay/sulst.h"
#include "labs/delay/sulv.h"
#include "labs/delay/sut1.h"
#include "labs/delay/suz1.h"
#include "labs/delay/suzv.h"
#include "tests/common/page_checks.h"
#include "tests/common/program_test.h"

namespace wendolt_test {

using course_test::click;
using course_test::showsPageNumber;

class Wendolt : public course_test::ProgramTest<wendolt::Program> {
 protected:
  void TearDown() override {
    program.sulst().Timer1.setEnabled(false);
    ProgramTest::TearDown();
  }

  // From the title to the keypad (lab page 19) through the lab contents.
  wendolt::Sulv& openKeypad() {
    student.openLabPage(program.plan().keypad);
    EXPECT_EQ(top(), &program.sulv());
    return program.sulv();
  }

  // The stand at work (lab page 20) for an object typed as these digits, in its initial state.
  wendolt::Sulst& openStand(const QString& object) {
    openKeypad();
    student.typeDigits(object);
    click(program.sulv(), "Pict1");
    EXPECT_EQ(top(), &program.sulst());
    return program.sulst();
  }
};

}  // namespace wendolt_test
