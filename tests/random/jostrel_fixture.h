// Driving Jostrel as a student does: clicks on its controls by name, timer ticks, and what the
// screens drew.
#pragma once

#include <gtest/gtest.h>

#include <QString>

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
#include "tests/common/student.h"

namespace jostrel_test {

using course_test::showsPageNumber;

// Clicks the named control of a screen; fails the test when the student could not.
inline void click(forms::Screen& screen, const QString& name) {
  EXPECT_TRUE(course_test::click(screen, name)) << qPrintable(screen.name() + "." + name) << " cannot be clicked";
}

class Jostrel : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::setDecimalSeparator(QLatin1Char('.'));
    program.start();
  }
  void TearDown() override {
    forms::setDecimalSeparator(QChar());
    forms::pinRandomSeed(std::nullopt);
  }

  jostrel::StatMod& mod() { return program.mod(); }
  forms::Screen* top() { return program.window().top(); }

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

  jostrel::Program program;
  course_test::Student student{program};
};

}  // namespace jostrel_test
