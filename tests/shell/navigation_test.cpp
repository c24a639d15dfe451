// The page-number protocol, walked through the skeleton course's screens and arrows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/common/student.h"
#include "tests/shell/skeleton.h"

namespace {

using skeleton::Program;

// How many times the screen printed its page number since it came to the front.
int pageNumbersPrinted(forms::Screen& screen) { return screen.printedTexts().count(QStringLiteral("стр.")); }

// Brings the program to a lab page the way a student gets there (variant 07 on the keypad).
void openLabPage(Program& p, int page) {
  // Opens the page with variant 7; an ASSERT failing here returns only from this helper, so the
  // calling test carries on.
  course_test::Student(p).openLabPage(page, 7);
  ASSERT_EQ(p.mod().NStrL, page);
}

// One click from a lab page: the start page, the arrow's name, the NStrL expected after it and the
// name of the screen expected in front.
struct LabCase {
  int from;
  const char* arrow;  // forward, back, home
  int page;
  const char* screen;
};

// A name outside this list gives nullptr.
forms::Screen* screenNamed(Program& p, const std::string& name) {
  if (name == "Title") return &p.titleScreen();
  if (name == "Manual") return &p.manualScreen();
  if (name == "LabContents") return &p.labContentsScreen();
  if (name == "Stand") return &p.standScreen();
  if (name == "Keypad") return &p.keypadScreen();
  if (name == "Quiz") return &p.quizScreen();
  if (name == "Theory") return &p.theoryScreen();
  if (name == "TheoryContents") return &p.theoryContentsScreen();
  return nullptr;
}

// The keypad names its arrows Comm1..3, since Com0..Com9 are its digit keys.
forms::Control* arrowOf(forms::Screen* screen, const std::string& arrow) {
  // Names are tried in order and the first control found is used, so Comm1 is found before the
  // keypad's digit key Com1; if none is found the result is nullptr.
  QStringList names;
  if (arrow == "forward") names = {"Comm1", "Pict1", "Com1"};
  if (arrow == "back") names = {"Comm2", "Pict2", "Com2"};
  if (arrow == "home") names = {"Comm3", "Pict3", "Com3"};
  for (const QString& n : names)
    if (forms::Control* c = screen->control(n)) return c;
  return nullptr;
}

TEST(Navigation, LabArrowsFollowThePagePlan) {
  // Page 10 back skips the stand's page 9 for the keypad's 8, and page 12 forward leaves the lab
  // at NStrL 13, one past its last page, with the title in front.
  const LabCase cases[] = {
      {1, "forward", 2, "LabContents"}, {1, "back", 0, "Title"},
      {1, "home", 1, "Title"},          {2, "back", 1, "Manual"},
      {2, "home", 1, "Title"},          {3, "forward", 4, "Stand"},
      {3, "back", 2, "LabContents"},    {3, "home", 1, "Title"},
      {4, "forward", 5, "Manual"},      {4, "back", 3, "Manual"},
      {4, "home", 1, "Title"},          {5, "back", 4, "Stand"},
      {5, "forward", 6, "Manual"},      {6, "back", 5, "Manual"},
      {7, "forward", 8, "Keypad"},      {7, "home", 1, "Title"},
      {8, "back", 7, "Manual"},         {8, "forward", 8, "Keypad"},  // no variant accepted: forward stays
      {8, "home", 1, "Title"},          {9, "forward", 10, "Manual"},
      {9, "back", 8, "Keypad"},         {9, "home", 1, "Title"},
      {10, "back", 8, "Keypad"},        {10, "forward", 11, "Quiz"},
      {11, "back", 10, "Manual"},       {11, "forward", 12, "Quiz"},
      {12, "home", 1, "Title"},         {12, "forward", 13, "Title"},
      {12, "back", 11, "Quiz"},
  };
  // A fresh Program per case, so no page or variant carries over.
  for (const LabCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.from << " " << c.arrow);
    Program p;
    openLabPage(p, c.from);
    forms::Screen* from = p.window().top();
    // click returns false on a hidden screen, so true shows the front screen took the press.
    ASSERT_TRUE(arrowOf(from, c.arrow)->click());
    EXPECT_EQ(p.mod().NStrL, c.page);
    forms::Screen* target = screenNamed(p, c.screen);
    ASSERT_EQ(p.window().top(), target) << "front screen " << p.window().top()->name().toStdString();
    // The title and stand are exempt; any other target must have printed "стр." exactly once since
    // it came to the front.
    if (target != &p.titleScreen() && target != &p.standScreen()) {
      EXPECT_EQ(pageNumbersPrinted(*target), 1) << "the entry operation draws once on the shown screen";
    }
    // The screen left must be hidden unless the arrow stayed on it, or unless the stand's back led
    // to the keypad at page 8, which leaves the stand shown behind it.
    if (target != from && !(from == &p.standScreen() && c.page == 8)) {
      EXPECT_FALSE(from->shown()) << "the screen left is hidden";
    }
  }
}

// With Timer1 running on page 9, back stops the timer and puts the keypad in front of a
// still-shown stand; forward then returns to page 9 with NVar 7.
TEST(Navigation, BackFromTheStandAtWorkLeavesItBehindTheKeypad) {
  Program p;
  openLabPage(p, 9);
  p.standScreen().Timer1.setEnabled(true);
  p.standScreen().arrows.back->click();
  EXPECT_EQ(p.window().top(), &p.keypadScreen());
  EXPECT_TRUE(p.standScreen().shown());
  EXPECT_FALSE(p.standScreen().Timer1.enabled());
  EXPECT_EQ(p.keypadScreen().klush->text(), QStringLiteral("00"));
  EXPECT_EQ(p.keypadScreen().Text1->text(), QStringLiteral("07"));
  // Forward takes the variant still shown, without a new ввод.
  p.keypadScreen().arrows.forward->click();
  EXPECT_EQ(p.window().top(), &p.standScreen());
  EXPECT_EQ(p.mod().NStrL, 9);
  EXPECT_EQ(p.mod().NVar, 7);
}

// Home must stop Timer1 as well as hide the stand.
TEST(Navigation, HomeFromARunningStandStopsItsTimerFirst) {
  Program p;
  openLabPage(p, 9);
  p.standScreen().Timer1.setEnabled(true);
  p.standScreen().arrows.home->click();
  EXPECT_FALSE(p.standScreen().Timer1.enabled());
  EXPECT_FALSE(p.standScreen().shown());
  EXPECT_EQ(p.window().top(), &p.titleScreen());
  EXPECT_EQ(p.mod().NStrL, 1);
}

// From page 2, contents items 0 to 4 open pages 3, 5, 8, 10 and 11.
TEST(Navigation, ContentsItemsOpenTheirPages) {
  struct Item {
    int index;
    int page;
    const char* screen;
  };
  const Item items[] = {{0, 3, "Manual"}, {1, 5, "Manual"}, {2, 8, "Keypad"}, {3, 10, "Manual"}, {4, 11, "Quiz"}};
  for (const Item& item : items) {
    SCOPED_TRACE(item.index);
    Program p;
    openLabPage(p, 2);
    p.labContentsScreen().ogl->setListIndex(item.index);
    p.labContentsScreen().arrows.forward->click();
    EXPECT_EQ(p.mod().NStrL, item.page);
    EXPECT_EQ(p.window().top(), screenNamed(p, item.screen));
    EXPECT_FALSE(p.labContentsScreen().shown());
    EXPECT_EQ(pageNumbersPrinted(*p.window().top()), 1);
  }
}

// Cmd2 on the title sets NStrT to 1 with item 0 selected; item 0 opens page 2 and item 1 opens
// page 4.
TEST(Navigation, TheoryContentsAndBook) {
  const int firstPages[] = {2, 4};
  for (int index = 0; index < 2; ++index) {
    SCOPED_TRACE(index);
    Program p;
    p.start();
    p.titleScreen().Cmd2->click();
    EXPECT_EQ(p.mod().NStrT, 1);
    ASSERT_EQ(p.window().top(), &p.theoryContentsScreen());
    EXPECT_EQ(p.theoryContentsScreen().List1->listIndex(), 0);
    p.theoryContentsScreen().List1->setListIndex(index);
    p.theoryContentsScreen().arrows.forward->click();
    EXPECT_EQ(p.mod().NStrT, firstPages[index]);
    EXPECT_EQ(p.window().top(), &p.theoryScreen());
    EXPECT_EQ(pageNumbersPrinted(p.theoryScreen()), 1);
  }

  // Opened at page 4, back steps through 3 and 2 on the same screen, each redrawn with one page
  // number.
  Program p;
  p.start();
  p.titleScreen().Cmd2->click();
  p.theoryContentsScreen().List1->setListIndex(1);
  p.theoryContentsScreen().arrows.forward->click();
  // Back walks 3, 2, then the contents with item 0 selected and "стр. 1".
  for (int page = 3; page >= 2; --page) {
    p.theoryScreen().arrows.back->click();
    ASSERT_EQ(p.mod().NStrT, page);
    ASSERT_EQ(p.window().top(), &p.theoryScreen());
    ASSERT_EQ(pageNumbersPrinted(p.theoryScreen()), 1) << "a cleared page redrawn once";
  }
  // Back from page 2 leaves the book for the contents, at NStrT 1 with item 0 reselected and " 1 "
  // printed.
  p.theoryScreen().arrows.back->click();
  EXPECT_EQ(p.mod().NStrT, 1);
  EXPECT_EQ(p.window().top(), &p.theoryContentsScreen());
  EXPECT_EQ(p.theoryContentsScreen().List1->listIndex(), 0);
  EXPECT_TRUE(p.theoryContentsScreen().printedTexts().contains(" 1 "));
  EXPECT_FALSE(p.theoryScreen().shown());

  // Forward from the last page leaves the book for the title, home too.
  p.theoryContentsScreen().List1->setListIndex(1);
  // From page 4, forward reaches 5, the last page; the second forward leaves NStrT at 6 with the
  // title in front.
  p.theoryContentsScreen().arrows.forward->click();
  p.theoryScreen().arrows.forward->click();
  p.theoryScreen().arrows.forward->click();
  EXPECT_EQ(p.mod().NStrT, 6);
  EXPECT_EQ(p.window().top(), &p.titleScreen());
  p.titleScreen().Cmd2->click();
  p.theoryContentsScreen().arrows.forward->click();
  // Home from inside the book returns NStrT to 1 and brings the title to the front.
  p.theoryScreen().arrows.home->click();
  EXPECT_EQ(p.mod().NStrT, 1);
  EXPECT_EQ(p.window().top(), &p.titleScreen());

  // Back and home on the theory contents both lead to the title.
  for (const char* arrow : {"back", "home"}) {
    // Each pass re-enters the contents from the title, where the previous pass ended.
    p.titleScreen().Cmd2->click();
    arrowOf(&p.theoryContentsScreen(), arrow)->click();
    EXPECT_EQ(p.window().top(), &p.titleScreen());
    EXPECT_FALSE(p.theoryContentsScreen().shown());
    EXPECT_EQ(p.mod().NStrT, 1);
  }
}

// Without theory contents ТЕОРИЯ opens the book at page 1, and every way out of the book (back
// from page 1, forward from the last page, home) returns to the title.
TEST(Navigation, BookWithoutContentsOpensAtPageOne) {
  // One Program serves all three exits, so each pass also checks that re-entry restarts at page 1
  // with exactly its three texts.
  skeleton::ProgramWithoutTheoryContents p;
  EXPECT_EQ(p.theoryContents(), nullptr);
  p.start();
  for (const char* leave : {"back", "forward", "home"}) {
    SCOPED_TRACE(leave);
    p.titleScreen().Cmd2->click();
    ASSERT_EQ(p.window().top(), &p.theoryScreen());
    EXPECT_EQ(p.mod().NStrT, 1);
    EXPECT_EQ(p.theoryScreen().printedTexts(), QStringList({"стр.", " 1 ", "теория 1"}));
    const std::string arrow = leave;
    if (arrow == "forward") {
      // Forward first walks to page 3, the last, so the exit below is forward past it.
      for (int page = 2; page <= 3; ++page) {
        p.theoryScreen().arrows.forward->click();
        ASSERT_EQ(p.mod().NStrT, page);
      }
    }
    arrowOf(&p.theoryScreen(), arrow)->click();
    EXPECT_EQ(p.window().top(), &p.titleScreen());
    EXPECT_FALSE(p.theoryScreen().shown());
  }
}

// Forward from page 12 leaves NStrL at 13; Cmd1 must still open the lab at page 1 on the manual.
TEST(Navigation, LaboratoryAlwaysStartsAtPageOne) {
  Program p;
  openLabPage(p, 12);
  p.quizScreen().arrows.forward->click();
  EXPECT_EQ(p.mod().NStrL, 13);
  p.titleScreen().Cmd1->click();
  EXPECT_EQ(p.mod().NStrL, 1);
  EXPECT_EQ(p.window().top(), &p.manualScreen());
  EXPECT_EQ(pageNumbersPrinted(p.manualScreen()), 1);
  EXPECT_FALSE(p.titleScreen().shown());
}

TEST(Navigation, QuizHomeResetsBothPages) {
  Program p;
  openLabPage(p, 11);
  // Set by hand so that home from the quiz is seen to reset the theory page too.
  p.mod().NStrT = 4;
  p.quizScreen().arrows.home->click();
  EXPECT_EQ(p.mod().NStrL, 1);
  EXPECT_EQ(p.mod().NStrT, 1);
  EXPECT_EQ(p.window().top(), &p.titleScreen());
}

TEST(Navigation, OnlyTheFrontScreenTakesClicks) {
  Program p;
  p.start();
  p.titleScreen().Cmd1->click();
  // Cmd1 hid the title, so its button refuses the click and reports itself unreachable.
  EXPECT_FALSE(p.titleScreen().Cmd1->click()) << "the title is hidden";
  EXPECT_FALSE(p.titleScreen().Cmd1->reachable());
}

}  // namespace
