// Derivon's navigation: the contents' chapter maps, the theory book's ends, the title's doors and
// captions, and the screens' word-wrapped labels. What the layout's arrows, keypad and quiz do for
// every program is tested in tests/layout2.
#include "derivon_fixture.h"
#include "tests/common/label_checks.h"

namespace derivon_test {

namespace {

class DerivonNavigation : public Derivon {
 protected:
  // Walks the lab side forward from the title to a page, as a student does (variant 07).
  void walkTo(int page) {
    // Cmd1 on the title opens the lab side at page 1; Pict1 then steps forward one page per click.
    click(program.sun1(), "Cmd1");
    // The guard stops the walk after 40 clicks, so a page that is never reached ends in the failed
    // assertion below instead of an endless loop.
    for (int guard = 0; guard < 40 && mod().NStrL != page; ++guard) {
      forms::Screen* screen = top();
      // The digits are typed only while Sun1v's Text1 is empty, so passing that screen again does
      // not type the variant a second time.
      if (screen == &program.sun1v() && program.sun1v().Text1->text().trimmed().isEmpty()) student.typeDigits("07");
      click(*screen, "Pict1");
    }
    ASSERT_EQ(mod().NStrL, page);
  }

  // Turns the screen names used in the tables into the program's screens; a name not listed gives
  // nullptr.
  forms::Screen* screenNamed(const QString& name) {
    if (name == "Sun1") return &program.sun1();
    if (name == "Sunl1") return &program.sunl1();
    if (name == "Sun1ogl") return &program.sun1ogl();
    if (name == "Sun1st") return &program.sun1st();
    if (name == "Sun1v") return &program.sun1v();
    if (name == "Sn1v") return &program.sn1v();
    if (name == "Sunt1") return &program.sunt1();
    if (name == "Suntogl") return &program.suntogl();
    return nullptr;
  }
};

// Where every arrow of every lab page leads: tests/phase/contracts_test.cpp.

TEST_F(DerivonNavigation, LabContentsOpensEachChapter) {
  struct Row {
    int item;
    const char* screen;
    int page;
  };
  // Each row is a contents item, the screen expected in front after choosing it, and the lab page
  // it opens; items 4 and 6 open screens other than Sunl1.
  const Row rows[] = {{0, "Sunl1", 3},  {1, "Sunl1", 12}, {2, "Sunl1", 14}, {3, "Sunl1", 15},
                      {4, "Sun1v", 19}, {5, "Sunl1", 21}, {6, "Sn1v", 22}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.item);
    // Every row starts over from the title, so one chapter's page cannot leak into the next; the
    // Pict3 click at the end must bring the title back.
    walkTo(2);
    derivon::Sun1ogl& contents = program.sun1ogl();
    EXPECT_EQ(contents.ogl->listIndex(), 0);
    EXPECT_TRUE(showsPageNumber(contents, 2));
    course_test::expectLabChapterOpens(student, contents, r.item, screenNamed(r.screen), r.page);
    click(*top(), "Pict3");
    ASSERT_EQ(top(), &program.sun1());
  }
}

TEST_F(DerivonNavigation, TheorySideWalksBetweenContentsAndTitle) {
  struct Row {
    int item;
    int page;
  };
  // Theory contents item and the theory page it opens.
  const Row chapters[] = {{0, 2}, {1, 3}, {2, 8}, {3, 10}, {4, 11}, {5, 18}};
  for (const Row& r : chapters) {
    click(program.sun1(), "Cmd2");
    derivon::Suntogl& contents = program.suntogl();
    ASSERT_EQ(top(), &contents);
    EXPECT_EQ(mod().NStrT, 1);
    EXPECT_EQ(contents.List1->listIndex(), 0);
    EXPECT_TRUE(showsPageNumber(contents, 1));
    course_test::expectTheoryChapterOpens(student, contents, r.item, r.page);
    // Home from a theory page puts NStrT back to 1 and hides the page.
    click(program.sunt1(), "Pict3");
    EXPECT_EQ(top(), &program.sun1());
    EXPECT_EQ(mod().NStrT, 1);
    EXPECT_FALSE(program.sunt1().shown());
  }

  // Forward from the last page leaves the book for the title; back from page 2 opens the contents.
  click(program.sun1(), "Cmd2");
  // Item 5 opens page 18, so four forward clicks reach 19 to 22 and a fifth leaves the book with
  // NStrT 23.
  program.suntogl().List1->setListIndex(5);
  click(program.suntogl(), "Pict1");
  for (int page = 19; page <= 22; ++page) {
    click(program.sunt1(), "Pict1");
    EXPECT_EQ(mod().NStrT, page);
    EXPECT_TRUE(showsPageNumber(program.sunt1(), page));
  }
  click(program.sunt1(), "Pict1");
  EXPECT_EQ(top(), &program.sun1());
  EXPECT_EQ(mod().NStrT, 23);
  // With the list back at item 0, Pict1 opens page 2; Pict2 there returns to the contents at page
  // 1 with the list reset.
  click(program.sun1(), "Cmd2");
  click(program.suntogl(), "Pict1");
  click(program.sunt1(), "Pict2");
  EXPECT_EQ(top(), &program.suntogl());
  EXPECT_EQ(mod().NStrT, 1);
  EXPECT_EQ(program.suntogl().List1->listIndex(), 0);
  for (const char* arrow : {"Pict2", "Pict3"}) {
    // The contents are reopened from the title only when the previous arrow has left them.
    if (top() != &program.suntogl()) click(program.sun1(), "Cmd2");
    click(program.suntogl(), arrow);
    EXPECT_EQ(top(), &program.sun1());
    EXPECT_EQ(mod().NStrT, 1);
  }
}

TEST_F(DerivonNavigation, TitleDoorsAndItsLook) {
  derivon::Sun1& title = program.sun1();
  EXPECT_EQ(title.Cmd3->caption(), "Выход");
  EXPECT_EQ(title.caption(), "Нелинейные системы автоматического регулирования");
  // The theory page's caption is the title's with a full stop added.
  EXPECT_EQ(program.sunt1().caption(), "Нелинейные системы автоматического регулирования.");
  click(title, "Cmd1");
  EXPECT_EQ(top(), &program.sunl1());
  EXPECT_EQ(mod().NStrL, 1);
  EXPECT_TRUE(showsPageNumber(program.sunl1(), 1));
  EXPECT_FALSE(title.shown());
}

TEST_F(DerivonNavigation, WordWrappedLabelsBreakWhereTheirBlanksMeantTo) {
  // Any wrap faults from the eight screens are joined one per line into the failure message.
  const QStringList faults =
      course_test::labelWrapFaults({&program.sun1(), &program.sunl1(), &program.sun1ogl(), &program.sun1st(),
                                    &program.sun1v(), &program.sn1v(), &program.sunt1(), &program.suntogl()});
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

}  // namespace

}  // namespace derivon_test
