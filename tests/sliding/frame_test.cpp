// Malvoret's frame: its screens' designs, the contents' chapter maps, the theory book's and the
// manual's page frames and pictures, and the quiz's page frame and key. Where every arrow of every
// lab page leads: tests/sliding/contracts_test.cpp; the layout's keypad: tests/layout2.
#include <QCoreApplication>
#include <QKeyEvent>
#include <functional>
#include <optional>

#include "malvoret_fixture.h"
#include "tests/common/quiz_checks.h"

namespace malvoret_test {

namespace {

class MalvoretFrame : public Malvoret {
 protected:
  // The first print of `text` on a screen.
  static std::optional<forms::DrawOp> printed(const forms::Screen& screen, const QString& text) {
    return course_test::printed(screen, text);
  }
};

TEST_F(MalvoretFrame, ScreensCarryTheirCaptionBackgroundAndArrows) {
  const QString caption = QStringLiteral("Нелинейные системы автоматического регулирования");
  struct Row {
    forms::Screen* screen;
    bool fullStop;
    QColor back;
    double arrowsTop;  // twips; back, home and forward at 0, 720 and 1440, 735 wide
  };
  const Row rows[] = {
      {&program.sunl1(), false, {255, 255, 192}, 6319},  {&program.sunt1(), true, {255, 255, 192}, 6302},
      {&program.sun1st(), false, {255, 255, 255}, 0},    {&program.sun1v(), false, {255, 255, 192}, 6319},
      {&program.sn1v(), true, {192, 255, 255}, 6319},    {&program.sun1ogl(), false, {255, 255, 192}, 6319},
      {&program.suntogl(), true, {255, 255, 192}, 6302},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.screen->name().toStdString());
    forms::Screen* s = r.screen;
    EXPECT_EQ(s->caption(), r.fullStop ? caption + "." : caption);
    EXPECT_EQ(s->backColor(), r.back);
    const struct {
      const char* name;
      double left;
    } arrows[] = {{"Pict2", 0}, {"Pict3", 720}, {"Pict1", 1440}};
    for (const auto& a : arrows) {
      forms::Control* c = s->control(QString::fromLatin1(a.name));
      ASSERT_NE(c, nullptr) << a.name;
      EXPECT_EQ(c->twips().left, a.left) << a.name;
      EXPECT_EQ(c->twips().top, r.arrowsTop) << a.name;
      EXPECT_EQ(c->twips().width, 735) << a.name;
      EXPECT_EQ(c->twips().height, 495) << a.name;
    }
  }
  EXPECT_EQ(program.sunstab().caption(), caption);
  EXPECT_EQ(program.sunstab().backColor(), QColor(255, 0, 0));
}

TEST_F(MalvoretFrame, TitleOpensBothSidesAndCreditsItsAuthor) {
  malvoret::Sunstab& title = program.sunstab();
  EXPECT_EQ(title.Cmd1->caption(), "ЛАБОРАТОРИЯ");
  EXPECT_EQ(title.Cmd2->caption(), "ТЕОРИЯ");
  EXPECT_EQ(title.Cmd3->caption(), "Выход");
  EXPECT_FALSE(title.Label1->caption.isEmpty());
  click(title, "Cmd1");
  EXPECT_EQ(top(), &program.sunl1());
  EXPECT_EQ(mod().NStrL, 1);
  EXPECT_TRUE(showsPageNumber(program.sunl1(), 1));
  EXPECT_FALSE(title.shown());
  click(program.sunl1(), "Pict3");
  click(title, "Cmd2");
  EXPECT_EQ(top(), &program.suntogl());
  EXPECT_EQ(mod().NStrT, 1);
  EXPECT_TRUE(showsPageNumber(program.suntogl(), 1));
}

TEST_F(MalvoretFrame, LabContentsOpensEachChapter) {
  struct Row {
    int item;
    forms::Screen* screen;
    int page;
  };
  forms::Screen* manual = &program.sunl1();
  const Row rows[] = {{0, manual, 3},          {1, manual, 13},           {2, manual, 14},
                      {3, manual, 15},         {4, &program.sun1v(), 19}, {5, manual, 21},
                      {6, &program.sn1v(), 22}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.item);
    student.openLabPage(2);
    malvoret::Sun1ogl& contents = program.sun1ogl();
    ASSERT_EQ(top(), &contents);
    EXPECT_EQ(contents.ogl->listIndex(), 0);
    course_test::expectLabChapterOpens(student, contents, r.item, r.screen, r.page);
  }
}

TEST_F(MalvoretFrame, TheorySideWalksBetweenContentsBookAndTitle) {
  malvoret::Suntogl& contents = program.suntogl();
  EXPECT_EQ(contents.List1->count(), 2);
  EXPECT_EQ(contents.Label1->foreColor, QColor(0, 0, 192));
  EXPECT_EQ(contents.Label1->backColor, QColor(128, 255, 128));
  struct Row {
    int item;
    int page;
  };
  for (const Row& r : {Row{0, 2}, Row{1, 8}}) {
    click(program.sunstab(), "Cmd2");
    ASSERT_EQ(top(), &contents);
    course_test::expectTheoryChapterOpens(student, contents, r.item, r.page);
    click(program.sunt1(), "Pict3");
    EXPECT_EQ(top(), &program.sunstab());
    EXPECT_EQ(mod().NStrT, 1);
  }
  // "Скользящие  режимы." opens page 8, back shows 7; forward on 12 leaves for the title, the
  // book hidden and cleared.
  student.openTheoryPage(8);
  click(program.sunt1(), "Pict2");
  EXPECT_EQ(mod().NStrT, 7);
  EXPECT_TRUE(showsPageNumber(program.sunt1(), 7));
  student.openTheoryPage(12);
  click(program.sunt1(), "Pict1");
  EXPECT_EQ(mod().NStrT, 13);
  EXPECT_EQ(top(), &program.sunstab());
  EXPECT_FALSE(program.sunt1().shown());
  EXPECT_TRUE(program.sunt1().printedTexts().isEmpty());
}

TEST_F(MalvoretFrame, PageNumbersStandWhereEachBookPutsThem) {
  // The manual: bold, at x 180 for one digit and 177 for two; the theory book: regular, at x 180
  // for every page; "стр." and the number on one line at y 1, black, 14 points.
  struct Row {
    forms::Screen* screen;
    int page;
    double x;
    bool bold;
  };
  const Row rows[] = {
      {&program.sunl1(), 9, 180, true},
      {&program.sunl1(), 10, 177, true},
      {&program.sunt1(), 12, 180, false},
      {&program.sn1v(), 22, 177, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.page);
    if (r.screen == &program.sunt1())
      student.openTheoryPage(r.page);
    else
      student.openLabPage(r.page);
    ASSERT_EQ(top(), r.screen);
    bool found = false;
    const auto& ops = r.screen->recording();
    for (size_t i = 0; i + 1 < ops.size(); ++i) {
      if (ops[i].text != "стр." || ops[i + 1].text != forms::plainNumber(r.page)) continue;
      found = true;
      EXPECT_EQ(ops[i].x1, r.x);
      EXPECT_EQ(ops[i].y1, 1);
      EXPECT_EQ(ops[i].font.bold, r.bold);
      EXPECT_EQ(ops[i].font.points, 14);
      EXPECT_EQ(ops[i].color, QColor(0, 0, 0));
    }
    EXPECT_TRUE(found);
  }
}

// Both contents screens print "стр." and the number at (180, 1) where no control of theirs
// covers them: the theory contents' title label stands below that line.
TEST_F(MalvoretFrame, ContentsPageNumbersStandClearOfTheirControls) {
  constexpr course_test::PageUnits units{47.4, 33.975};
  struct Row {
    forms::Screen* screen;
    std::function<void()> open;
    QStringList controls;
  };
  const Row rows[] = {
      {&program.suntogl(), [this] { click(program.sunstab(), "Cmd2"); }, {"Label1", "List1"}},
      {&program.sun1ogl(), [this] { student.openLabPage(2); }, {"Label1", "ogl"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.screen->name().toStdString());
    r.open();
    ASSERT_EQ(top(), r.screen);
    const std::optional<forms::DrawOp> label = printed(*r.screen, "стр.");
    ASSERT_TRUE(label.has_value());
    const std::vector<forms::DrawOp> prints = course_test::recorded(*r.screen, forms::DrawOp::Print);
    QRectF number = units.boxOf(*label);
    for (const forms::DrawOp& op : prints)
      if (op.text == forms::plainNumber(1) || op.text == forms::plainNumber(2)) number |= units.boxOf(op);
    EXPECT_GT(number.width(), units.boxOf(*label).width()) << "the number follows \"стр.\"";
    for (const QString& name : r.controls) {
      const forms::Control* c = r.screen->control(name);
      ASSERT_NE(c, nullptr) << name.toStdString();
      EXPECT_FALSE(number.intersects(QRectF(c->Left(), c->Top(), c->Width(), c->Height()))) << name.toStdString();
    }
  }
}

TEST_F(MalvoretFrame, BooksPicturesHaveTheirDesignedSizesAndStartHidden) {
  struct Row {
    const char* name;
    double width, height;  // twips
  };
  // The figures and formula pictures of the theory book; formul(2) is drawn 12 pixels wider
  // than designed, so that its type is as large as the others'.
  const Row theory[] = {
      {"ris(1)", 8265, 2355},    {"ris(2)", 5610, 2670},    {"ris(3)", 7545, 2295},    {"ris(4)", 3225, 1935},
      {"ris(5)", 3225, 1935},    {"ris(6)", 3225, 1935},    {"ris(7)", 7545, 2325},    {"ris(8)", 4155, 2985},
      {"formul(1)", 3720, 1590}, {"formul(2)", 3735, 945},  {"formul(3)", 6870, 1245}, {"formul(4)", 4530, 945},
      {"formul(5)", 7635, 1770}, {"formul(6)", 5700, 1890}, {"formul(7)", 2445, 1215}, {"formul(8)", 1425, 420},
  };
  const Row manual[] = {
      {"r_KL", 645, 345},  {"r_KN", 480, 240},  {"r_Kraz", 480, 240},
      {"regos", 645, 240}, {"r_kpu", 135, 135}, {"r_lup", 225, 225},
  };
  const auto check = [](forms::Screen& screen, const Row& r) {
    SCOPED_TRACE(r.name);
    auto* image = screen.control<forms::Image>(QString::fromLatin1(r.name));
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->visible());
    EXPECT_EQ(image->picture().size(), QSize(int(r.width / 15), int(r.height / 15)));
  };
  for (const Row& r : theory) check(program.sunt1(), r);
  for (const Row& r : manual) check(program.sunl1(), r);
}

TEST_F(MalvoretFrame, QuizPageFrameAndKey) {
  student.openLabPage(22);
  malvoret::Sn1v& quiz = program.sn1v();
  ASSERT_EQ(top(), &quiz);
  course_test::expectQuizPageFrame(quiz);
  // Answer 2 on page 22, 1 on 23 and 4 on 24; answer 3 never.
  const int key[] = {2, 1, 4};
  for (int page = 22; page <= 24; ++page) {
    ASSERT_EQ(mod().NStrL, page);
    for (int k = 1; k <= 4; ++k) {
      SCOPED_TRACE(testing::Message() << "page " << page << " answer " << k);
      click(quiz, QStringLiteral("otvet%1").arg(k));
      const bool right = printed(quiz, "Правильно !").has_value();
      EXPECT_EQ(right, k == key[page - 22]);
      EXPECT_EQ(printed(quiz, "Неверно.").has_value(), !right);
      quiz.cls();
    }
    click(quiz, "Pict1");
  }
  // Forward past the last question leaves the quiz for the title, cleared.
  EXPECT_EQ(mod().NStrL, 25);
  EXPECT_EQ(top(), &program.sunstab());
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(quiz.answer(k)->caption(), "");
}

}  // namespace

}  // namespace malvoret_test
