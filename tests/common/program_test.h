// A test of one program as a student drives it: the program started, numbers printed with a point
// whatever the machine's regional setting, its module and its screen on top, a student at it,
// and clicks that fail the test when the student could not make them. Each laboratory's fixture
// derives from it and adds its own ways to its screens.
#pragma once

#include <gtest/gtest.h>

#include <QChar>
#include <QString>
#include <cstdint>

#include "forms/numbers.h"
#include "forms/screen.h"
#include "shell/screens.h"
#include "tests/common/page_checks.h"
#include "tests/common/student.h"

namespace course_test {

// Clicks the named control of a screen; fails the test when the student could not.
inline void click(forms::Screen& screen, const QString& name) {
  EXPECT_TRUE(tryClick(screen, name)) << qPrintable(screen.name() + "." + name) << " cannot be clicked";
}

// A chapter chosen in the lab contents on top and its forward arrow (`forward`) clicked: the
// chapter's page opens numbered on `screen`, and the contents are left.
inline void expectLabChapterOpens(Student& student, shell::OglavLab& contents, int item, const forms::Screen* screen,
                                  int page, const QString& forward = QStringLiteral("Pict1")) {
  contents.ogl->setListIndex(item);
  click(contents, forward);
  EXPECT_EQ(student.top(), screen);
  EXPECT_EQ(student.course().mod().NStrL, page);
  EXPECT_FALSE(contents.shown());
  EXPECT_TRUE(showsPageNumber(*student.top(), page));
}

// A chapter chosen in the theory contents on top and its forward arrow Pict1 clicked: the book
// opens at the chapter's page, numbered, and the contents are left.
inline void expectTheoryChapterOpens(Student& student, shell::OglavTeor& contents, int item, int page) {
  contents.List1->setListIndex(item);
  click(contents, QStringLiteral("Pict1"));
  shell::TeorStran& book = student.course().theoryBook();
  EXPECT_EQ(student.top(), &book);
  EXPECT_EQ(student.course().mod().NStrT, page);
  EXPECT_TRUE(showsPageNumber(book, page));
  EXPECT_FALSE(contents.shown());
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

  // The manual at page N, as the lab contents open a chapter: hidden, cleared, shown, then drawn
  // over whatever the page before left in the drawing state.
  void openManualPage(int page) {
    shell::LabStran& manual = program.manual();
    manual.Skrit();
    manual.cls();
    mod().NStrL = static_cast<std::int16_t>(page);
    manual.Show();
    manual.Stranl(mod().NStrL);
  }

  Program program;
  Student student{program};
};

}  // namespace course_test
