// Driving Malvoret as a student does: clicks on its controls by name, timer ticks, and what the
// screens drew.
#pragma once

#include "labs/sliding/program.h"
#include "labs/sliding/sn1v.h"
#include "labs/sliding/sun1ogl.h"
#include "labs/sliding/sun1st.h"
#include "labs/sliding/sun1v.h"
#include "labs/sliding/sunl1.h"
#include "labs/sliding/sunstab.h"
#include "labs/sliding/sunt1.h"
#include "labs/sliding/suntogl.h"
#include "tests/common/page_checks.h"
#include "tests/common/program_test.h"

namespace malvoret_test {

using course_test::click;
using course_test::showsPageNumber;

class Malvoret : public course_test::ProgramTest<malvoret::Program> {
 protected:
  // The stand at work (lab page 20) for a variant, in its initial state.
  malvoret::Sun1st& openStand(int variant) {
    student.standAtWork(variant);
    EXPECT_EQ(top(), &program.sun1st());
    return program.sun1st();
  }

  // The stand in description view (lab page 4), no variant taken.
  malvoret::Sun1st& openDescription() {
    student.standDescribed();
    EXPECT_EQ(top(), &program.sun1st());
    return program.sun1st();
  }
};

}  // namespace malvoret_test
