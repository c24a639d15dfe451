// Driving Wendolt as a student does: clicks on its controls by name, timer ticks, and what the
// screens drew.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "forms/numbers.h"
#include "labs/delay/program.h"
#include "labs/delay/sauzogl.h"
#include "labs/delay/sul1.h"
#include "labs/delay/sulst.h"
#include "labs/delay/sulv.h"
#include "labs/delay/sut1.h"
#include "labs/delay/suz1.h"
#include "labs/delay/suzv.h"
#include "tests/common/page_checks.h"
#include "tests/common/student.h"

namespace wendolt_test {

// Clicks the named control of a screen; fails the test when the student could not.
inline void click(forms::Screen& screen, const QString& name) {
  EXPECT_TRUE(course_test::click(screen, name)) << qPrintable(screen.name() + "." + name) << " cannot be clicked";
}

using course_test::showsPageNumber;

class Wendolt : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::setDecimalSeparator(QLatin1Char('.'));
    program.start();
  }
  void TearDown() override {
    program.sulst().Timer1.setEnabled(false);
    forms::setDecimalSeparator(QChar());
  }

  wendolt::Modul1& mod() { return program.mod(); }
  forms::Screen* top() { return program.window().top(); }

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

  wendolt::Program program;
  course_test::Student student{program};
};

}  // namespace wendolt_test
