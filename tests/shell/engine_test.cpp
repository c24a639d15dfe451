// The keypad's digit entry, the quiz engine and the title's exit, on the skeleton course.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "tests/common/student.h"
#include "tests/shell/skeleton.h"

namespace {

using skeleton::Program;

// Opens the keypad's lab page as a student would; the check is EXPECT, so a wrong front screen is
// reported but the keypad is still returned.
skeleton::Keypad& openKeypad(Program& p) {
  course_test::Student(p).openLabPage(p.plan().keypad);
  EXPECT_EQ(p.window().top(), &p.keypadScreen());
  return p.keypadScreen();
}

// A press appends its digit and keeps the last two: "12" and 3 make "123", which is shown and kept
// as "23".
TEST(Keypad, KeepsTheLastTwoDigits) {
  Program p;
  skeleton::Keypad& k = openKeypad(p);
  EXPECT_EQ(k.klush->text(), "00");
  const struct {
    int digit;
    const char* shown;
  } presses[] = {{1, "01"}, {2, "12"}, {3, "23"}, {4, "34"}, {0, "40"}};
  for (const auto& press : presses) {
    k.Com[press.digit]->click();
    EXPECT_EQ(k.klush->text(), press.shown);
    EXPECT_EQ(k.Bufer, press.shown);
  }
  // Here "34" and 0 made "340", three characters, before it was cut to "40".
  EXPECT_EQ(k.DlBuf, 3) << "the length measured before the cut";
}

// The cases run in turn on one keypad, so "00" right after an accepted "50" must still reset NVar
// to 0 and blank Text1 to two spaces; "749" is cut to 49 and accepted.
TEST(Keypad, EnterAcceptsOneToFiftyOnly) {
  Program p;
  skeleton::Keypad& k = openKeypad(p);
  const struct {
    const char* digits;
    int accepted;
    const char* shown;
  } cases[] = {{"01", 1, "01"}, {"50", 50, "50"}, {"00", 0, "  "}, {"51", 0, "  "}, {"749", 49, "49"}};
  for (const auto& c : cases) {
    course_test::Student(p).typeDigits(c.digits);
    EXPECT_EQ(k.accepted, c.accepted) << c.digits;
    EXPECT_EQ(k.Text1->text(), c.shown) << c.digits;
    if (c.accepted == 0) {
      EXPECT_EQ(p.mod().NVar, 0) << c.digits;
    }
  }
}

// Typing 4 and 2 first shows that after cls and Nash the entry is back to "00" and NVar to 0, and
// that Nash prints just three texts: the label, the page number and the bold underlined heading at
// (60, 10).
TEST(Keypad, NashStartsAFreshEntryAndPrintsItsHeading) {
  Program p;
  skeleton::Keypad& k = openKeypad(p);
  k.Com[4]->click();
  k.Com[2]->click();
  k.cls();
  k.Nash();
  EXPECT_EQ(k.klush->text(), "00");
  EXPECT_EQ(p.mod().NVar, 0);
  const auto& ops = k.recording();
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0].text, "стр.");
  EXPECT_DOUBLE_EQ(ops[0].x1, 170);  // the design's place
  EXPECT_EQ(ops[1].text, " 8 ");
  EXPECT_EQ(ops[2].text, "Выбор   варианта");
  EXPECT_DOUBLE_EQ(ops[2].x1, 60);
  EXPECT_DOUBLE_EQ(ops[2].y1, 10);
  EXPECT_TRUE(ops[2].font.bold && ops[2].font.underline);
  EXPECT_FALSE(k.Font.bold || k.Font.underline) << "Nash leaves bold and underline off";
}

// Neither window can take keyboard focus, so both serve as displays.
TEST(Keypad, EntryWindowsOnlyShow) {
  Program p;
  skeleton::Keypad& k = openKeypad(p);
  EXPECT_EQ(k.klush->widget()->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(k.Text1->widget()->focusPolicy(), Qt::NoFocus);
}

// Going back to the manual and forward again keeps "12" in Text1; home then blanks klush to "00"
// and Text1 to two spaces, and returns NStrL to 1.
TEST(Keypad, HomeBlanksBothWindowsBackKeepsTheResult) {
  Program p;
  skeleton::Keypad& k = openKeypad(p);
  course_test::Student(p).typeDigits("12");
  ASSERT_EQ(k.Text1->text(), "12");
  k.arrows.back->click();
  EXPECT_EQ(k.Text1->text(), "12");
  p.manualScreen().arrows.forward->click();
  k.arrows.home->click();
  EXPECT_EQ(k.klush->text(), "00");
  EXPECT_EQ(k.Text1->text(), "  ");
  EXPECT_EQ(p.mod().NStrL, 1);
}

// The quiz engine on its first page; the skeleton's right answer is 2.
class QuizEngine : public testing::Test {
 protected:
  // Each test gets a fresh Program opened at the first quiz page.
  void SetUp() override { course_test::Student(p).openLabPage(p.plan().quizFirst); }
  skeleton::Quiz& quiz() { return p.quizScreen(); }
  // The result panel's corner in the quiz's units.
  QPointF panel() { return {quiz().Rezult->Left(), quiz().Rezult->Top()}; }
  Program p;
};

// clearRecording drops the page's own drawing, so ops[0] is the verdict; afterwards underline is
// off and ForeColor is black again.
TEST_F(QuizEngine, RightAnswerVerdictThenTheExplanation) {
  skeleton::Quiz& q = quiz();
  q.clearRecording();
  q.otvt_Click(2);
  const auto& ops = q.recording();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops[0].text, "Правильно !");
  EXPECT_NEAR(ops[0].x1, panel().x() + 20, 1e-9);
  EXPECT_NEAR(ops[0].y1, panel().y() + 3, 1e-9);
  EXPECT_EQ(ops[0].color, QColor(255, 0, 0));
  EXPECT_EQ(ops[0].font.points, 18);
  EXPECT_TRUE(ops[0].font.bold && ops[0].font.underline);
  EXPECT_FALSE(q.Font.underline);
  EXPECT_EQ(q.ForeColor, QColor(0, 0, 0));
  EXPECT_EQ(q.explained, 1);
}

// otvet_Click judges like otvt_Click: the verdict goes 30 and 2 units into the panel, then the red
// prompt 10 and 16 units in.
TEST_F(QuizEngine, WrongAnswerVerdictThenTheExplanation) {
  skeleton::Quiz& q = quiz();
  q.clearRecording();
  q.otvet_Click(1);
  const auto& ops = q.recording();
  ASSERT_GE(ops.size(), 2u);
  EXPECT_EQ(ops[0].text, "Неверно.");
  EXPECT_NEAR(ops[0].x1, panel().x() + 30, 1e-9);
  EXPECT_NEAR(ops[0].y1, panel().y() + 2, 1e-9);
  EXPECT_EQ(ops[0].color, QColor(0, 0, 0));
  EXPECT_EQ(ops[0].font.points, 16);
  EXPECT_TRUE(ops[0].font.bold);
  EXPECT_FALSE(ops[0].font.underline);
  EXPECT_EQ(ops[1].text, "вот правильный ответ");
  EXPECT_NEAR(ops[1].x1, panel().x() + 10, 1e-9);
  EXPECT_NEAR(ops[1].y1, panel().y() + 16, 1e-9);
  EXPECT_EQ(ops[1].color, QColor(255, 0, 0));
  EXPECT_EQ(ops[1].font.points, 12);
  EXPECT_EQ(q.explained, 1);
}

// The third capture matching the first and not the second shows that each answer repaints the
// whole panel.
TEST_F(QuizEngine, ASecondAnswerWipesTheFirstVerdict) {
  skeleton::Quiz& q = quiz();
  q.otvt_Click(1);
  const QRect r = q.Rezult->pixelRect();
  const QImage wrong = q.render().copy(r);
  q.otvt_Click(2);
  const QImage right = q.render().copy(r);
  q.otvt_Click(1);
  EXPECT_EQ(q.render().copy(r), wrong) << "the panel shows only the last verdict";
  EXPECT_NE(right, wrong);
}

// Indexes 5 and 0 fall outside answers 1 to 4; with NStrL at 13, off the quiz, even the right
// answer 2 is not judged.
TEST_F(QuizEngine, AnswersDispatchByIndexAndOutsideTheQuizJudgeNothing) {
  skeleton::Quiz& q = quiz();
  q.clearRecording();
  q.otvt_Click(5);  // no such answer
  q.otvet_Click(0);
  EXPECT_TRUE(q.printedTexts().isEmpty());
  p.mod().NStrL = 13;
  q.otvt_Click(2);
  EXPECT_TRUE(q.printedTexts().isEmpty());
  EXPECT_EQ(q.explained, 0);
}

// The designed corner is read before Imotv0 is moved and shown, so that Oshist's restoring of it
// can be compared.
TEST_F(QuizEngine, PagingHidesTheAnswersAndPutsThePictureBack) {
  skeleton::Quiz& q = quiz();
  const double home[] = {q.Imotv0->Left(), q.Imotv0->Top()};
  q.Imotv0->move(10, 10);
  q.Imotv0->setVisible(true);
  q.otvt[1]->setVisible(true);
  q.Oshist();
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FALSE(q.otvet[i]->visible() || q.otvet[i]->enabled());
    EXPECT_FALSE(q.otvt[i]->visible() || q.otvt[i]->enabled());
    EXPECT_TRUE(q.otvt[i]->caption().isEmpty());
  }
  EXPECT_FALSE(q.Imotv0->visible());
  EXPECT_NEAR(q.Imotv0->Left(), q.XImotv, 0.5);
  EXPECT_NEAR(q.Imotv0->Top(), q.YImotv, 0.5);
  EXPECT_NEAR(q.XImotv, home[0], 0.5) << "Strankv remembered the designed place";
  EXPECT_NEAR(q.YImotv, home[1], 0.5);
}

// Exit and the close box both end the event loop with code 0.
TEST(Title, ExitAndCloseBoxEndTheProgram) {
  for (bool closeBox : {false, true}) {
    Program p;
    p.start();
    // Queued with a zero timer so it runs inside exec's loop; QCoreApplication::exit called before
    // the loop starts does nothing.
    QTimer::singleShot(0, [&] {
      if (closeBox)
        p.window().close();
      else
        p.titleScreen().Cmd3->click();
    });
    // Ends the loop with 99 after five seconds, so a program that never quits fails instead of
    // hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0) << (closeBox ? "close box" : "exit button");
  }
}

// After start the window is 600 by 400 and carries the front screen's caption.
TEST(Title, WindowTakesTheScreensSizeAndTheFrontScreensCaption) {
  Program p;
  p.start();
  EXPECT_EQ(p.window().size(), QSize(600, 400));
  EXPECT_EQ(p.window().windowTitle(), "Каркас");
}

}  // namespace
