// Driving Malvoret as a student does: clicks on its controls by name, timer ticks, and what the
// screens drew.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "forms/numbers.h"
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
#include "tests/common/student.h"

namespace malvoret_test {

using course_test::showsPageNumber;

// Clicks the named control of a screen; fails the test when the student could not.
inline void click(forms::Screen& screen, const QString& name) {
  EXPECT_TRUE(course_test::click(screen, name)) << qPrintable(screen.name() + "." + name) << " cannot be clicked";
}

class Malvoret : public ::testing::Test {
 protected:
  // Numbers print with a point, whatever the machine's regional setting.
  void SetUp() override {
    forms::setDecimalSeparator(QLatin1Char('.'));
    program.start();
  }
  void TearDown() override { forms::setDecimalSeparator(QChar()); }

  malvoret::Modul1& mod() { return program.mod(); }
  forms::Screen* top() { return program.window().top(); }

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

  malvoret::Program program;
  course_test::Student student{program};
};

}  // namespace malvoret_test
