// Driving Derivon as a student does: clicks on its controls by name, timer ticks, and what the
// screens drew.
#pragma once

#include <QString>

#include "labs/phase/program.h"
#include "labs/phase/sn1v.h"
#include "labs/phase/sun1.h"
#include "labs/phase/sun1ogl.h"
#include "labs/phase/sun1st.h"
#include "labs/phase/sun1v.h"
#include "labs/phase/sunl1.h"
#include "labs/phase/sunt1.h"
#include "labs/phase/suntogl.h"
#include "tests/common/page_checks.h"
#include "tests/common/program_test.h"

namespace derivon_test {

using course_test::click;
using course_test::showsPageNumber;

class Derivon : public course_test::ProgramTest<derivon::Program> {
 protected:
  // From the title to the keypad (lab page 19) through the lab contents.
  derivon::Sun1v& openKeypad() {
    student.openLabPage(program.plan().keypad);
    EXPECT_EQ(top(), &program.sun1v());
    return program.sun1v();
  }

  // The stand at work (lab page 20) for a variant typed as these digits, in its initial state.
  derivon::Sun1st& openStand(const QString& variant) {
    openKeypad();
    student.typeDigits(variant);
    student.forward();
    return program.sun1st();
  }

  // The stand in description view (lab page 4): manual page 3 from the contents, then forward.
  derivon::Sun1st& openDescription() {
    student.standDescribed();
    EXPECT_EQ(top(), &program.sun1st());
    return program.sun1st();
  }
};

}  // namespace derivon_test
