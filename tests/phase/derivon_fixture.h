// Driving Derivon as a student does: clicks on its controls by name, timer ticks, and what the
// screens drew.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <optional>

#include "forms/numbers.h"
#include "labs/phase/program.h"
#include "labs/phase/sn1v.h"
#include "labs/phase/sun1.h"
#include "labs/phase/sun1ogl.h"
#include "labs/phase/sun1st.h"
#include "labs/phase/sun1v.h"
#include "labs/phase/sunl1.h"
#include "labs/phase/sunt1.h"
#include "labs/phase/suntogl.h"
#include "tests/common/student.h"

namespace derivon_test {

// Clicks the named control of a screen; fails the test when the student could not.
inline void click(forms::Screen& screen, const QString& name) {
  EXPECT_TRUE(course_test::click(screen, name)) << qPrintable(screen.name() + "." + name) << " cannot be clicked";
}

// "стр. N" as the page frame prints it.
inline bool showsPageNumber(const forms::Screen& screen, int page) {
  const QStringList texts = screen.printedTexts();
  for (int i = 0; i + 1 < texts.size(); ++i)
    if (texts[i] == QStringLiteral("стр.") && texts[i + 1] == forms::plainNumber(page)) return true;
  return false;
}

class Derivon : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::setDecimalSeparator(QLatin1Char('.'));
    program.start();
  }
  void TearDown() override { forms::setDecimalSeparator(QChar()); }

  derivon::Modul1& mod() { return program.mod(); }
  forms::Screen* top() { return program.window().top(); }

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

  derivon::Program program;
  course_test::Student student{program};
};

}  // namespace derivon_test
