// The layout's page plan walked with the arrows of the skeleton's screens (keypad 19, stand at
// work 20, report 21, quiz from 22), and its two contents screens.
#include <QStringList>
#include <optional>
#include <string>

#include "tests/layout2/skeleton_fixture.h"

namespace layout2_test {

namespace {

class Navigation : public Skeleton {
 protected:
  forms::Screen* screenNamed(const std::string& name) {
    if (name == "Title") return &title();
    if (name == "Manual") return &manual();
    if (name == "LabContents") return &labContents();
    if (name == "Stand") return &stand();
    if (name == "Keypad") return &keypad();
    if (name == "Quiz") return &quiz();
    return nullptr;
  }
};

// Where the arrows of the pages around the layout's fixed pages lead, by their numbers: the
// stand's description between manual pages 3 and 5, the keypad after page 18, the stand at work
// after it, the report before the quiz, and past the last question the title. Back from the
// stand at work leaves the stand shown behind the keypad.
TEST_F(Navigation, ArrowsFollowTheLayoutsPagePlan) {
  struct Case {
    int from;
    const char* arrow;  // Pict1 forward, Pict2 back, Pict3 home
    int page;
    const char* screen;
  };
  const Case cases[] = {
      {1, "Pict2", 0, "Title"},    {1, "Pict1", 2, "LabContents"}, {3, "Pict2", 2, "LabContents"},
      {3, "Pict1", 4, "Stand"},    {4, "Pict2", 3, "Manual"},      {4, "Pict1", 5, "Manual"},
      {5, "Pict2", 4, "Stand"},    {18, "Pict1", 19, "Keypad"},    {19, "Pict2", 18, "Manual"},
      {19, "Pict1", 20, "Stand"},  {20, "Pict2", 19, "Keypad"},    {20, "Pict1", 21, "Manual"},
      {21, "Pict2", 19, "Keypad"}, {21, "Pict1", 22, "Quiz"},      {22, "Pict2", 21, "Manual"},
      {23, "Pict2", 22, "Quiz"},   {24, "Pict1", 25, "Title"},     {4, "Pict3", 1, "Title"},
      {19, "Pict3", 1, "Title"},   {20, "Pict3", 1, "Title"},      {22, "Pict3", 1, "Title"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.from << " " << c.arrow);
    student.openLabPage(c.from, 7);
    ASSERT_EQ(mod().NStrL, c.from);
    forms::Screen* left = top();
    if (c.from == 19 && std::string(c.arrow) == "Pict1") student.typeVariant(7);
    click(*left, c.arrow);
    EXPECT_EQ(mod().NStrL, c.page);
    forms::Screen* reached = screenNamed(c.screen);
    EXPECT_EQ(top(), reached) << qPrintable(top()->name());
    if (reached != &title() && reached != &stand()) {
      EXPECT_TRUE(showsPageNumber(*reached, c.page));
    }
    if (left != reached) {
      EXPECT_EQ(left->shown(), c.from == 20 && reached == &keypad());
    }
    stand().Timer1.setEnabled(false);
  }
}

// The theory book ends with the plan's last page: forward from it leaves for the title, back from
// its first page returns to the contents with the first chapter chosen.
TEST_F(Navigation, TheoryBookLeavesAtTheEndsOfThePlansPages) {
  student.openTheoryPage(4);
  ASSERT_EQ(top(), &theory());
  click(theory(), "Pict1");
  EXPECT_EQ(top(), &title());
  EXPECT_EQ(mod().NStrT, 5);
  student.openTheoryPage(2);
  theoryContents().List1->setListIndex(1);
  click(theory(), "Pict2");
  EXPECT_EQ(top(), &theoryContents());
  EXPECT_EQ(mod().NStrT, 1);
  EXPECT_EQ(theoryContents().List1->listIndex(), 0);
}

// The lab contents: the seven chapters in their order, each opening the page the program gives it
// (the keypad and the quiz their own screens), the first chosen on arrival.
TEST_F(Navigation, LabContentsOpensEachOfItsSevenChapters) {
  struct Row {
    const char* chapter;
    const char* screen;
    int page;
  };
  const Row rows[] = {
      {"Описание  виртуального  лабораторного  стенда", "Manual", 3},
      {"Задание", "Manual", 6},
      {"Подготовка  к  выполнению  лабораторной  работы", "Manual", 9},
      {"Порядок  выполнения  лабораторной  работы", "Manual", 12},
      {"Лабораторная  работа", "Keypad", 19},
      {"Содержание  отчета", "Manual", 21},
      {"Контрольные  вопросы", "Quiz", 22},
  };
  layout2_skeleton::LabContents& contents = labContents();
  ASSERT_EQ(contents.ogl->count(), 7);
  EXPECT_EQ(contents.Label1->caption, "О Г Л А В Л Е Н И Е");
  for (int item = 0; item < 7; ++item) {
    const Row& r = rows[item];
    SCOPED_TRACE(r.chapter);
    EXPECT_EQ(contents.ogl->item(item), QString::fromUtf8(r.chapter));
    student.openLabPage(2);
    ASSERT_EQ(top(), &contents);
    EXPECT_EQ(contents.ogl->listIndex(), 0);
    course_test::expectLabChapterOpens(student, contents, item, screenNamed(r.screen), r.page);
  }
}

// Both contents print "стр." and the page bold, 14-point and black at (180, 1); the theory
// contents choose the first chapter without taking the keyboard's focus.
TEST_F(Navigation, ContentsPrintTheirPageBoldAtX180) {
  for (const bool theorySide : {false, true}) {
    SCOPED_TRACE(theorySide ? "theory contents" : "lab contents");
    program.start();
    click(title(), theorySide ? "Cmd2" : "Cmd1");
    if (!theorySide) click(manual(), "Pict1");
    forms::Screen* contents =
        theorySide ? static_cast<forms::Screen*>(&theoryContents()) : static_cast<forms::Screen*>(&labContents());
    ASSERT_EQ(top(), contents);
    EXPECT_TRUE(showsPageNumber(*contents, theorySide ? 1 : 2));
    const std::optional<forms::DrawOp> number = course_test::printed(*contents, QStringLiteral("стр."));
    ASSERT_TRUE(number);
    EXPECT_EQ(number->x1, 180);
    EXPECT_EQ(number->y1, 1);
    EXPECT_TRUE(number->font.bold);
    EXPECT_EQ(number->font.points, 14);
    EXPECT_EQ(number->color, QColor(0, 0, 0));
  }
  layout2_skeleton::TheoryContents& theory = theoryContents();
  EXPECT_EQ(theory.List1->listIndex(), 0);
  EXPECT_FALSE(theory.List1->hasFocus());
}

}  // namespace

}  // namespace layout2_test
