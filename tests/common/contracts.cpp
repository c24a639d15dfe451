// The course's contracts of the manual, the theory book and the page arrows (contracts.h),
// compiled once for every laboratory's tests.
#include "tests/common/contracts.h"

namespace course_test {

// Every manual page shows its own pictures and its number, whether it is opened from the
// contents or reached with the arrows, and the arrows hide the pictures of the page left.
TEST_P(LabContract, ManualPagesShowTheirOwnPicturesAndNumber) {
  for (const auto& [page, shown] : GetParam().manualPages) {
    SCOPED_TRACE(page);
    student->openLabPage(page);
    ASSERT_EQ(top(), &course->manual());
    EXPECT_EQ(manualShows(), listed(shown));
    EXPECT_TRUE(showsPageNumber(course->manual(), page));
  }
  // Forward from the first page after the stand's description to the keypad, then back.
  const int first = plan().standDescription + 1;
  student->openLabPage(first);
  for (int page = first + 1; page < plan().keypad; ++page) {
    ASSERT_TRUE(course->manual().arrows.forward->click());
    ASSERT_EQ(mod().NStrL, page);
    EXPECT_EQ(manualShows(), manualPage(page)) << "forward to " << page;
  }
  for (int page = plan().keypad - 2; page >= first; --page) {
    ASSERT_TRUE(course->manual().arrows.back->click());
    ASSERT_EQ(mod().NStrL, page);
    EXPECT_EQ(manualShows(), manualPage(page)) << "back to " << page;
  }
  // Leaving the manual by any arrow leaves no picture on it.
  for (const auto& [page, shown] : GetParam().manualPages) {
    if (shown.isEmpty() || page < first) continue;
    student->openLabPage(page);
    ASSERT_TRUE(course->manual().arrows.home->click());
    EXPECT_EQ(top(), &course->title());
    EXPECT_EQ(manualShows(), "") << "home from " << page;
  }
  student->openLabPage(plan().keypad - 1);
  ASSERT_TRUE(course->manual().arrows.forward->click());
  EXPECT_EQ(top(), &course->keypad());
  EXPECT_EQ(manualShows(), "");
}

// Every theory page shows its own pictures and demonstration controls and its number; paging
// back hides the page left first; leaving the book leaves nothing shown on it.
TEST_P(LabContract, TheoryPagesShowTheirOwnPicturesAndNumber) {
  student->openTheoryPage(plan().theoryFirst);
  for (int page = plan().theoryFirst; page <= plan().theoryLast; ++page) {
    ASSERT_EQ(mod().NStrT, page);
    ASSERT_EQ(top(), &course->theoryBook());
    EXPECT_EQ(theoryShows(), theoryPage(page)) << "page " << page;
    EXPECT_TRUE(showsPageNumber(course->theoryBook(), page)) << page;
    course->theoryBook().arrows.forward->click();
  }
  EXPECT_EQ(top(), &course->title());
  EXPECT_EQ(theoryShows(), "");

  for (int page = plan().theoryFirst + 1; page <= plan().theoryLast; ++page) {
    student->openTheoryPage(page);
    course->theoryBook().arrows.back->click();
    EXPECT_EQ(theoryShows(), theoryPage(page - 1)) << "back from " << page;
  }
  for (const auto& [page, shown] : GetParam().theoryPages) {
    if (shown.isEmpty()) continue;
    student->openTheoryPage(page);
    course->theoryBook().arrows.home->click();
    EXPECT_EQ(top(), &course->title());
    EXPECT_EQ(theoryShows(), "") << "home from " << page;
  }
  // Back from the first page: the contents, or the title in a book without them.
  student->openTheoryPage(plan().theoryFirst);
  course->theoryBook().arrows.back->click();
  if (shell::OglavTeor* contents = course->theoryContents())
    EXPECT_EQ(top(), contents);
  else
    EXPECT_EQ(top(), &course->title());
  EXPECT_EQ(theoryShows(), "");
}

// From every lab page each arrow leads where the page plan says: forward to the next page (from
// the keypad only with a variant taken), back to the one before (from the stand at work and the
// report: the keypad), home to the title at page 1. The screen left is hidden, except the stand
// behind the keypad; the screen reached draws its page once.
TEST_P(LabContract, LabArrowsFollowThePagePlan) {
  for (int from = 1; from <= plan().quizLast; ++from) {
    for (const char* arrow : {"forward", "back", "home"}) {
      SCOPED_TRACE(testing::Message() << "page " << from << " " << arrow);
      student->openLabPage(from, 7);
      ASSERT_EQ(mod().NStrL, from);
      forms::Screen* left = top();
      const std::string a = arrow;
      int page = 1;
      if (a == "forward") {
        if (from == plan().keypad) student->typeVariant(7);
        ASSERT_TRUE(student->forward());
        page = from + 1;
      } else {
        const bool toKeypad = from == plan().standWork || from == plan().report;
        page = a == "back" ? (toKeypad ? plan().keypad : from - 1) : 1;
        shell::Arrows* arrows = nullptr;
        if (auto* s = dynamic_cast<shell::LabStran*>(left)) arrows = &s->arrows;
        if (auto* s = dynamic_cast<shell::OglavLab*>(left)) arrows = &s->arrows;
        if (auto* s = dynamic_cast<shell::VyborVar*>(left)) arrows = &s->arrows;
        if (auto* s = dynamic_cast<shell::VirtStend*>(left)) arrows = &s->arrows;
        if (auto* s = dynamic_cast<shell::KontrVopr*>(left)) arrows = &s->arrows;
        ASSERT_NE(arrows, nullptr);
        ASSERT_TRUE((a == "back" ? arrows->back : arrows->home)->click());
      }
      EXPECT_EQ(mod().NStrL, page);
      forms::Screen* reached = a == "home" ? &course->title() : servedBy(page);
      EXPECT_EQ(top(), reached) << qPrintable(top()->name());
      if (reached != &course->title() && reached != &course->stand()) {
        EXPECT_TRUE(showsPageNumber(*reached, page));
      }
      const bool standBehindKeypad = from == plan().standWork && reached == &course->keypad();
      if (left != reached) {
        EXPECT_EQ(left->shown(), standBehindKeypad);
      }
      if (a == "home" && plan().isQuizPage(from)) {
        EXPECT_EQ(mod().NStrT, 1) << "home from the quiz starts the theory side anew too";
      }
      course->stand().Timer1.setEnabled(false);
    }
  }
}

}  // namespace course_test
