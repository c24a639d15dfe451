// The page-number protocol, walked through Quorrel's own screens and arrows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "labs/links/oglavlenie.h"
#include "labs/links/program.h"
#include "labs/links/stnd.h"
#include "labs/links/zvl1.h"
#include "labs/links/zvstend.h"
#include "labs/links/zvtt.h"
#include "labs/links/zvvibvar.h"
#include "labs/links/zvvopr.h"

namespace {

using quorrel::Program;

// How many times the screen printed its page number since it came to the front.
int pageNumbersPrinted(forms::Screen& screen) { return screen.printedTexts().count(QStringLiteral("стр.")); }

// Brings the program to a lab page the way a student gets there: from the title through the
// contents or by paging.
void openLabPage(Program& p, int page) {
  p.zvstend().Cmd1->click();
  while (p.ZvMod_.NStrL < page) {
    forms::Screen* top = p.window().top();
    if (top == &p.zvl1()) p.zvl1().arrows.forward->click();
    else if (top == &p.ogl_l()) p.ogl_l().arrows.forward->click();  // item 0: manual page 3
    else if (top == &p.stnd()) p.stnd().arrows.forward->click();
    else if (top == &p.zvVopr()) p.zvVopr().arrows.forward->click();
    else if (top == &p.zvVibVar()) {
      p.zvVibVar().Com[0]->click();
      p.zvVibVar().Com[7]->click();
      p.zvVibVar().vvodvar->click();
      p.zvVibVar().arrows.forward->click();
    } else {
      FAIL() << "no way on from lab page " << p.ZvMod_.NStrL;
    }
  }
  ASSERT_EQ(p.ZvMod_.NStrL, page);
}

struct LabCase {
  int from;
  const char* arrow;  // forward, back, home
  int page;
  const char* screen;
};

forms::Screen* screenNamed(Program& p, const std::string& name) {
  if (name == "ZVstend") return &p.zvstend();
  if (name == "Zvl1") return &p.zvl1();
  if (name == "Ogl_l") return &p.ogl_l();
  if (name == "Stnd") return &p.stnd();
  if (name == "ZvVibVar") return &p.zvVibVar();
  if (name == "ZvVopr") return &p.zvVopr();
  if (name == "Zvtt") return &p.zvtt();
  if (name == "Ogl_t") return &p.ogl_t();
  return nullptr;
}

// The keypad names its arrows Comm1..3, since Com0..Com9 are its digit keys.
forms::Control* arrowOf(forms::Screen* screen, const std::string& arrow) {
  QStringList names;
  if (arrow == "forward") names = {"Comm1", "Pict1", "Com1"};
  if (arrow == "back") names = {"Comm2", "Pict2", "Com2"};
  if (arrow == "home") names = {"Comm3", "Pict3", "Com3"};
  for (const QString& n : names)
    if (forms::Control* c = screen->control(n)) return c;
  return nullptr;
}

TEST(Navigation, LabArrowsFollowThePagePlan) {
  const LabCase cases[] = {
      {1, "forward", 2, "Ogl_l"},   {1, "back", 0, "ZVstend"},    {1, "home", 1, "ZVstend"},
      {2, "back", 1, "Zvl1"},       {2, "home", 1, "ZVstend"},    {3, "forward", 4, "Stnd"},
      {3, "back", 2, "Ogl_l"},      {3, "home", 1, "ZVstend"},    {4, "forward", 5, "Zvl1"},
      {4, "back", 3, "Zvl1"},       {4, "home", 1, "ZVstend"},    {5, "back", 4, "Stnd"},
      {5, "forward", 6, "Zvl1"},    {10, "back", 9, "Zvl1"},      {14, "forward", 15, "ZvVibVar"},
      {14, "home", 1, "ZVstend"},   {15, "back", 14, "Zvl1"},     {15, "forward", 15, "ZvVibVar"},  // no variant accepted: forward stays
      {15, "home", 1, "ZVstend"},   {16, "forward", 17, "Zvl1"},  {16, "back", 15, "ZvVibVar"},
      {16, "home", 1, "ZVstend"},   {17, "back", 15, "ZvVibVar"}, {17, "forward", 18, "ZvVopr"},
      {18, "back", 17, "Zvl1"},     {18, "forward", 19, "ZvVopr"}, {20, "home", 1, "ZVstend"},
      {23, "forward", 24, "ZVstend"}, {23, "back", 22, "ZvVopr"},
  };
  for (const LabCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.from << " " << c.arrow);
    Program p;
    p.start();
    openLabPage(p, c.from);
    forms::Screen* from = p.window().top();
    ASSERT_TRUE(arrowOf(from, c.arrow)->click());
    EXPECT_EQ(p.ZvMod_.NStrL, c.page);
    forms::Screen* target = screenNamed(p, c.screen);
    ASSERT_EQ(p.window().top(), target) << "front screen " << p.window().top()->name().toStdString();
    if (target != &p.zvstend() && target != &p.stnd()) {
      EXPECT_EQ(pageNumbersPrinted(*target), 1) << "the entry operation draws once on the shown screen";
    }
    if (target != from && !(from == &p.stnd() && c.page == 15)) {
      EXPECT_FALSE(from->shown()) << "the screen left is hidden";
    }
  }
}

TEST(Navigation, BackFromTheStandAtWorkLeavesItBehindTheKeypad) {
  Program p;
  p.start();
  openLabPage(p, 16);
  p.stnd().Timer1.setEnabled(true);
  p.stnd().arrows.back->click();
  EXPECT_EQ(p.window().top(), &p.zvVibVar());
  EXPECT_TRUE(p.stnd().shown());
  EXPECT_FALSE(p.stnd().Timer1.enabled());
  EXPECT_EQ(p.zvVibVar().klush->text(), QStringLiteral("00"));
  EXPECT_EQ(p.zvVibVar().Text1->text(), QStringLiteral("07"));
  // Forward takes the variant still shown, without a new ввод.
  p.zvVibVar().arrows.forward->click();
  EXPECT_EQ(p.window().top(), &p.stnd());
  EXPECT_EQ(p.ZvMod_.NStrL, 16);
  EXPECT_EQ(p.ZvMod_.NVar, 7);
}

TEST(Navigation, HomeFromARunningStandStopsItsTimerFirst) {
  Program p;
  p.start();
  openLabPage(p, 16);
  p.stnd().Timer1.setEnabled(true);
  p.stnd().arrows.home->click();
  EXPECT_FALSE(p.stnd().Timer1.enabled());
  EXPECT_FALSE(p.stnd().shown());
  EXPECT_EQ(p.window().top(), &p.zvstend());
  EXPECT_EQ(p.ZvMod_.NStrL, 1);
}

TEST(Navigation, ContentsItemsOpenTheirPages) {
  struct Item {
    int index;
    int page;
    const char* screen;
  };
  const Item items[] = {{0, 3, "Zvl1"},      {1, 11, "Zvl1"}, {2, 12, "Zvl1"},   {3, 13, "Zvl1"},
                        {4, 15, "ZvVibVar"}, {5, 17, "Zvl1"}, {6, 18, "ZvVopr"}};
  for (const Item& item : items) {
    SCOPED_TRACE(item.index);
    Program p;
    p.start();
    openLabPage(p, 2);
    p.ogl_l().ogl->setListIndex(item.index);
    p.ogl_l().arrows.forward->click();
    EXPECT_EQ(p.ZvMod_.NStrL, item.page);
    EXPECT_EQ(p.window().top(), screenNamed(p, item.screen));
    EXPECT_FALSE(p.ogl_l().shown());
    EXPECT_EQ(pageNumbersPrinted(*p.window().top()), 1);
  }
}

TEST(Navigation, TheoryContentsAndBook) {
  const int firstPages[] = {2, 6, 8, 11, 14, 16, 22, 25, 27};
  for (int index = 0; index < 9; ++index) {
    SCOPED_TRACE(index);
    Program p;
    p.start();
    p.zvstend().Cmd2->click();
    EXPECT_EQ(p.ZvMod_.NStrT, 1);
    ASSERT_EQ(p.window().top(), &p.ogl_t());
    EXPECT_EQ(p.ogl_t().List1->listIndex(), 0);
    p.ogl_t().List1->setListIndex(index);
    p.ogl_t().arrows.forward->click();
    EXPECT_EQ(p.ZvMod_.NStrT, firstPages[index]);
    EXPECT_EQ(p.window().top(), &p.zvtt());
    EXPECT_EQ(pageNumbersPrinted(p.zvtt()), 1);
  }

  Program p;
  p.start();
  p.zvstend().Cmd2->click();
  p.ogl_t().List1->setListIndex(8);
  p.ogl_t().arrows.forward->click();
  // Back walks 26, 25, ... 2, then the contents with item 0 selected and "стр. 1".
  for (int page = 26; page >= 2; --page) {
    p.zvtt().arrows.back->click();
    ASSERT_EQ(p.ZvMod_.NStrT, page);
    ASSERT_EQ(p.window().top(), &p.zvtt());
    ASSERT_EQ(pageNumbersPrinted(p.zvtt()), 1) << "a cleared page redrawn once";
  }
  p.zvtt().arrows.back->click();
  EXPECT_EQ(p.ZvMod_.NStrT, 1);
  EXPECT_EQ(p.window().top(), &p.ogl_t());
  EXPECT_EQ(p.ogl_t().List1->listIndex(), 0);
  EXPECT_TRUE(p.ogl_t().printedTexts().contains(" 1 "));
  EXPECT_FALSE(p.zvtt().shown());

  // Forward from the last page leaves the book for the title, home too.
  p.ogl_t().List1->setListIndex(8);
  p.ogl_t().arrows.forward->click();
  p.zvtt().arrows.forward->click();
  p.zvtt().arrows.forward->click();
  EXPECT_EQ(p.ZvMod_.NStrT, 29);
  EXPECT_EQ(p.window().top(), &p.zvstend());
  p.zvstend().Cmd2->click();
  p.ogl_t().arrows.forward->click();
  p.zvtt().arrows.home->click();
  EXPECT_EQ(p.ZvMod_.NStrT, 1);
  EXPECT_EQ(p.window().top(), &p.zvstend());

  // Back and home on the theory contents both lead to the title.
  for (const char* arrow : {"back", "home"}) {
    p.zvstend().Cmd2->click();
    arrowOf(&p.ogl_t(), arrow)->click();
    EXPECT_EQ(p.window().top(), &p.zvstend());
    EXPECT_FALSE(p.ogl_t().shown());
    EXPECT_EQ(p.ZvMod_.NStrT, 1);
  }
}

TEST(Navigation, LaboratoryAlwaysStartsAtPageOne) {
  Program p;
  p.start();
  openLabPage(p, 23);
  p.zvVopr().arrows.forward->click();
  EXPECT_EQ(p.ZvMod_.NStrL, 24);
  p.zvstend().Cmd1->click();
  EXPECT_EQ(p.ZvMod_.NStrL, 1);
  EXPECT_EQ(p.window().top(), &p.zvl1());
  EXPECT_EQ(pageNumbersPrinted(p.zvl1()), 1);
  EXPECT_FALSE(p.zvstend().shown());
}

TEST(Navigation, QuizHomeResetsBothPages) {
  Program p;
  p.start();
  openLabPage(p, 20);
  p.ZvMod_.NStrT = 12;
  p.zvVopr().arrows.home->click();
  EXPECT_EQ(p.ZvMod_.NStrL, 1);
  EXPECT_EQ(p.ZvMod_.NStrT, 1);
  EXPECT_EQ(p.window().top(), &p.zvstend());
}

TEST(Navigation, OnlyTheFrontScreenTakesClicks) {
  Program p;
  p.start();
  p.zvstend().Cmd1->click();
  EXPECT_FALSE(p.zvstend().Cmd1->click()) << "the title is hidden";
  EXPECT_FALSE(p.zvstend().Cmd1->reachable());
}

}  // namespace
