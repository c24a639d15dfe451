// A test of one program as a student drives it: the program started, numbers printed with a point
// whatever the machine's regional setting, its module and its screen on top, a student at it,
// and clicks that fail the test when the student could not make them. Each laboratory's fixture
// derives from it and adds its own ways to its screens.
#pragma once

#include <gtest/gtest.h>

#include <QChar>
#include <QString>

#include "forms/numbers.h"
#include "forms/screen.h"
#include "tests/common/student.h"

namespace course_test {

// Clicks the named control of a screen; fails the test when the student could not.
inline void click(forms::Screen& screen, const QString& name) {
  EXPECT_TRUE(tryClick(screen, name)) << qPrintable(screen.name() + "." + name) << " cannot be clicked";
}

template <class Program>
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::setDecimalSeparator(QLatin1Char('.'));
    program.start();
  }
  void TearDown() override { forms::setDecimalSeparator(QChar()); }

  auto& mod() { return program.mod(); }
  forms::Screen* top() { return program.window().top(); }

  Program program;
  Student student{program};
};

}  // namespace course_test
