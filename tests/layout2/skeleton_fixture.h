// The skeleton laboratory of the second layout (skeleton.h) driven as a student drives it: the
// program started, numbers printed with a point, and the ways to its keypad, stand and quiz.
#pragma once

#include <gtest/gtest.h>

#include "tests/common/page_checks.h"
#include "tests/common/program_test.h"
#include "tests/layout2/skeleton.h"

namespace layout2_test {

using course_test::click;
using course_test::showsPageNumber;

class Skeleton : public course_test::ProgramTest<layout2_skeleton::Program> {
 protected:
  // The screens of each role with their own types.
  layout2_skeleton::Title& title() { return static_cast<layout2_skeleton::Title&>(program.title()); }
  layout2_skeleton::Manual& manual() { return static_cast<layout2_skeleton::Manual&>(program.manual()); }
  layout2_skeleton::Theory& theory() { return static_cast<layout2_skeleton::Theory&>(program.theoryBook()); }
  layout2_skeleton::LabContents& labContents() {
    return static_cast<layout2_skeleton::LabContents&>(program.labContents());
  }
  layout2_skeleton::TheoryContents& theoryContents() {
    return static_cast<layout2_skeleton::TheoryContents&>(*program.theoryContents());
  }
  layout2_skeleton::Keypad& keypad() { return static_cast<layout2_skeleton::Keypad&>(program.keypad()); }
  layout2_skeleton::Stand& stand() { return static_cast<layout2_skeleton::Stand&>(program.stand()); }
  layout2_skeleton::Quiz& quiz() { return static_cast<layout2_skeleton::Quiz&>(program.quiz()); }

  // The keypad (lab page 19), nothing typed on it yet.
  layout2_skeleton::Keypad& openKeypad() {
    student.openLabPage(19);
    EXPECT_EQ(top(), &keypad());
    return keypad();
  }

  // The stand at work (lab page 20) for a variant, in its initial state.
  layout2_skeleton::Stand& openStand(int variant) {
    student.standAtWork(variant);
    EXPECT_EQ(top(), &stand());
    return stand();
  }

  // The stand in description view (lab page 4), no variant taken.
  layout2_skeleton::Stand& openDescription() {
    student.standDescribed();
    EXPECT_EQ(top(), &stand());
    return stand();
  }

  // A quiz page, from the lab contents and the quiz's forward arrow.
  layout2_skeleton::Quiz& openQuiz(int page) {
    student.openLabPage(page);
    EXPECT_EQ(top(), &quiz());
    EXPECT_EQ(mod().NStrL, page);
    return quiz();
  }
};

}  // namespace layout2_test
