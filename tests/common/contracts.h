// What every laboratory's manual, theory book and page arrows must do, as suites parameterised by
// one table a laboratory. A laboratory's test folder includes this header in one file and
// instantiates the suites with its table (tests/<lab>/contracts_test.cpp); the suites themselves
// are compiled once, in contracts.cpp, and linked into each laboratory's tests:
//
//   INSTANTIATE_TEST_SUITE_P(Quorrel, LabContract, testing::Values(quorrelTable()), tableName);
#pragma once

#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "forms/numbers.h"
#include "shell/course.h"
#include "shell/screens.h"
#include "tests/common/page_checks.h"
#include "tests/common/student.h"

namespace course_test {

struct LabTable {
  std::string name;                                      // the program, for the tests' names
  std::function<std::unique_ptr<shell::Course>()> make;  // a fresh program
  QStringList manualPictures;                            // every picture of the manual
  std::map<int, QSet<QString>> manualPages;              // each manual page and the pictures it shows
  QStringList theoryPictures;                            // every picture and demonstration control
  std::map<int, QSet<QString>> theoryPages;              // each theory page and what it shows
};

inline std::string tableName(const testing::TestParamInfo<LabTable>& info) { return info.param.name; }
// A table shows as its program's name in the tests' output.
inline void PrintTo(const LabTable& table, std::ostream* out) { *out << table.name; }

class LabContract : public testing::TestWithParam<LabTable> {
 protected:
  void SetUp() override {
    forms::setDecimalSeparator(QLatin1Char('.'));
    course = GetParam().make();
    student = std::make_unique<Student>(*course);
    course->start();
  }
  void TearDown() override { forms::setDecimalSeparator(QChar()); }

  shell::Module& mod() { return course->mod(); }
  const shell::PagePlan& plan() { return course->plan(); }
  forms::Screen* top() { return course->window().top(); }

  std::string manualShows() { return listed(visibleControls(course->manual(), GetParam().manualPictures)); }
  std::string theoryShows() { return listed(visibleControls(course->theoryBook(), GetParam().theoryPictures)); }
  std::string manualPage(int page) { return listed(GetParam().manualPages.at(page)); }
  std::string theoryPage(int page) { return listed(GetParam().theoryPages.at(page)); }

  // The screen that serves a lab page by the page plan (the title for 0 and past the quiz).
  forms::Screen* servedBy(int page) {
    if (page < 1 || page > plan().quizLast) return &course->title();
    if (page == plan().contents) return &course->labContents();
    if (page == plan().standDescription || page == plan().standWork) return &course->stand();
    if (page == plan().keypad) return &course->keypad();
    if (plan().isQuizPage(page)) return &course->quiz();
    return &course->manual();
  }

  std::unique_ptr<shell::Course> course;
  std::unique_ptr<Student> student;
};

}  // namespace course_test
