// Jostrel's frame: the contents' chapter maps, the keypad with its realisation length and its
// router, the hand-over between the stand and the processing screen, the quiz's frame and the title.
// Where every arrow of every lab page leads: tests/random/contracts_test.cpp.
#include <QLineEdit>

#include "jostrel_fixture.h"
#include "tests/common/quiz_checks.h"

namespace jostrel_test {

namespace {

using jostrel::VariantParameters;

class JostrelNavigation : public Jostrel {};

TEST_F(JostrelNavigation, LabContentsOpensEachChapter) {
  struct Row {
    int item;
    forms::Screen* screen;
    int page;
  };
  const Row rows[] = {{0, &program.statl(), 3},    {1, &program.statl(), 13},      {2, &program.statl(), 14},
                      {3, &program.statl(), 15},   {4, &program.statvibvar(), 19}, {5, &program.statl(), 21},
                      {6, &program.statvopr(), 22}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.item);
    student.openLabPage(2);
    jostrel::Statogl_l& contents = program.statogl_l();
    ASSERT_EQ(top(), &contents);
    EXPECT_EQ(contents.ogl->listIndex(), 0);
    EXPECT_TRUE(showsPageNumber(contents, 2));
    course_test::expectLabChapterOpens(student, contents, r.item, r.screen, r.page, "Com1");
  }
  // The keypad opens with no variant taken and the shortest realisation chosen.
  EXPECT_EQ(mod().NVar, 0);
  EXPECT_EQ(program.statvibvar().List1->listIndex(), 0);
  // The quiz opens at its first question with the picture answers.
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(program.statvopr().otvet[k]->visible()) << k;
    EXPECT_FALSE(program.statvopr().otvt[k]->visible()) << k;
  }
}

TEST_F(JostrelNavigation, TheoryContentsOpensEachChapterAndLeavesForTheTitle) {
  const int pages[] = {2, 4, 5, 7, 8, 9, 12, 14};
  for (int item = 0; item < 8; ++item) {
    SCOPED_TRACE(item);
    click(program.tessamor(), "Cmd2");
    jostrel::Statogl_t& contents = program.statogl_t();
    ASSERT_EQ(top(), &contents);
    EXPECT_EQ(mod().NStrT, 1);
    EXPECT_EQ(contents.List1->listIndex(), 0);
    EXPECT_TRUE(showsPageNumber(contents, 1));
    contents.List1->setListIndex(item);
    click(contents, "Pict1");
    EXPECT_EQ(top(), &program.statt());
    EXPECT_EQ(mod().NStrT, pages[item]);
    EXPECT_TRUE(showsPageNumber(program.statt(), pages[item]));
    click(program.statt(), "Pict3");
    EXPECT_EQ(top(), &program.tessamor());
    EXPECT_EQ(mod().NStrT, 1);
  }
  for (const char* arrow : {"Pict2", "Pict3"}) {
    click(program.tessamor(), "Cmd2");
    click(program.statogl_t(), arrow);
    EXPECT_EQ(top(), &program.tessamor());
    EXPECT_EQ(mod().NStrT, 1);
  }
  // Forward past page 14 ends on the title.
  click(program.tessamor(), "Cmd2");
  program.statogl_t().List1->setListIndex(7);
  click(program.statogl_t(), "Pict1");
  click(program.statt(), "Pict1");
  EXPECT_EQ(top(), &program.tessamor());
  EXPECT_EQ(mod().NStrT, 15);
}

TEST_F(JostrelNavigation, KeypadLoadsTheVariantsRegulatorAndRectifier) {
  struct Row {
    const char* digits;
    const char* shown;  // "  ": refused
    VariantParameters expected;
  };
  const VariantParameters v07{0, 20, 1, 0.75f, 1, 0.3f};
  const VariantParameters v50{1, 20, 0.5f, 0.75f, 1, 0.3f};
  const Row rows[] = {
      {"573", "  ", {}},  // the last two digits, 73, lie beyond 50: refused, nothing loaded yet
      {"07", "07", v07},  // odd: P
      {"50", "50", v50},  // even: PI
      {"51", "  ", v50},  // refused: the parameters of 50 stay
      {"00", "  ", v50},
  };
  jostrel::StatVibVar& keypad = openKeypad();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.digits);
    student.typeDigits(r.digits);
    EXPECT_EQ(keypad.Text1->text(), r.shown);
    EXPECT_EQ(mod().TipReg, r.expected.TipReg);
    EXPECT_EQ(mod().Kv, r.expected.Kv);
    EXPECT_EQ(mod().Tv, r.expected.Tv);
    EXPECT_EQ(mod().Rv, r.expected.Rv);
    EXPECT_EQ(mod().Rn0, r.expected.Rn0);
    EXPECT_EQ(mod().Rnsin, r.expected.Rnsin);
  }
  // A refused entry leaves nothing to go forward with.
  click(keypad, "Comm1");
  EXPECT_EQ(top(), &keypad);
  EXPECT_EQ(mod().NStrL, 19);
  // The result window only shows: the student cannot type a variant into it.
  auto* box = static_cast<QLineEdit*>(keypad.Text1->widget());
  EXPECT_TRUE(box->isReadOnly());
}

TEST_F(JostrelNavigation, ForwardTakesTheShownVariantAndTheChosenLength) {
  for (int item = 0; item < 6; ++item) {
    SCOPED_TRACE(item);
    jostrel::StatVibVar& keypad = openKeypad();
    student.typeVariant(12);
    student.typeDigits("34", false);  // typed after ввод, not entered: the variant stays 12
    keypad.List1->setListIndex(item);
    click(keypad, "Comm1");
    EXPECT_EQ(top(), &program.statst());
    EXPECT_EQ(mod().NVar, 12);
    EXPECT_EQ(mod().NStrL, 20);
    EXPECT_EQ(mod().DlReal, 100 * item + 100);
    // Back from the stand: the keypad over the stand, the variant still shown, the list at 100.
    click(program.statst(), "Com2");
    EXPECT_EQ(top(), &keypad);
    EXPECT_TRUE(program.statst().shown());
    EXPECT_EQ(keypad.Text1->text(), "12");
    EXPECT_EQ(keypad.List1->listIndex(), 0);
    click(keypad, "Comm3");
    EXPECT_EQ(keypad.Text1->text(), "  ");
  }
}

// Every way out of the keypad clears the resume flag, so the stand reached from it starts anew.
TEST_F(JostrelNavigation, EveryWayOutOfTheKeypadClearsTheResumeFlag) {
  for (const char* arrow : {"Comm1", "Comm2", "Comm3"}) {
    SCOPED_TRACE(arrow);
    jostrel::StatVibVar& keypad = openKeypad();
    student.typeVariant(3);
    mod().Vozvr = 1;
    click(keypad, arrow);
    EXPECT_EQ(mod().Vozvr, 0);
    EXPECT_NE(top(), &keypad);
  }
}

TEST_F(JostrelNavigation, ProcessingIsReachedFromTheStandAndReturnsToIt) {
  jostrel::Statst& stand = openStand(5);
  mod().RealU[2][7] = 42;
  click(stand, "Rab");
  click(stand, "Obr");
  jostrel::Statobr& processing = program.statobr();
  EXPECT_EQ(top(), &processing);
  EXPECT_FALSE(stand.shown());
  EXPECT_FALSE(stand.Timer1.enabled());
  EXPECT_EQ(mod().Vozvr, 1);
  EXPECT_EQ(processing.NomR, 0);
  EXPECT_EQ(processing.List1->listIndex(), 0);

  // Back: the stand resumes with the realisations kept.
  click(processing, "Com2");
  EXPECT_EQ(top(), &stand);
  EXPECT_FALSE(processing.shown());
  EXPECT_EQ(mod().RealU[2][7], 42);

  // Home from processing: the title, the lab page stays 20; "ЛАБОРАТОРИЯ" starts at page 1.
  click(stand, "Obr");
  click(processing, "Com3");
  EXPECT_EQ(top(), &program.tessamor());
  EXPECT_EQ(mod().NStrL, 20);
  click(program.tessamor(), "Cmd1");
  EXPECT_EQ(mod().NStrL, 1);

  // The stand reached from the keypad starts anew and empties the tables.
  openStand(5);
  EXPECT_EQ(mod().Vozvr, 0);
  EXPECT_EQ(mod().RealU[2][7], 0);
}

TEST_F(JostrelNavigation, ProcessingButtonInDescriptionViewOnlySetsTheResumeFlag) {
  student.openLabPage(4);
  jostrel::Statst& stand = program.statst();
  ASSERT_EQ(top(), &stand);
  click(stand, "Obr");
  EXPECT_EQ(top(), &stand);
  EXPECT_EQ(mod().Vozvr, 1);
  EXPECT_FALSE(program.statobr().shown());
}

TEST_F(JostrelNavigation, QuizFrameAndVerdictsStandAtTheirPlaces) {
  student.openLabPage(22);
  jostrel::Statvopr& quiz = program.statvopr();
  ASSERT_EQ(top(), &quiz);
  course_test::expectQuizPageFrame(quiz);
  const double left = quiz.Rezult->Left(), panelTop = quiz.Rezult->Top();
  quiz.Neverno();
  const auto wrong = course_test::printed(quiz, QStringLiteral("Неверно."));
  const auto hint = course_test::printed(quiz, QStringLiteral("вот правильный ответ"));
  ASSERT_TRUE(wrong && hint);
  EXPECT_EQ(wrong->x1, left + 30);
  EXPECT_EQ(wrong->y1, panelTop + 1);
  EXPECT_EQ(hint->x1, left + 15);
  EXPECT_EQ(hint->y1, panelTop + 15);
  quiz.Pravilno();
  const auto right = course_test::printed(quiz, QStringLiteral("Правильно !"));
  ASSERT_TRUE(right);
  EXPECT_EQ(right->x1, left + 25);
  EXPECT_EQ(right->y1, panelTop + 2);
  EXPECT_EQ(right->font.points, 18);
  EXPECT_TRUE(right->font.underline);
}

TEST_F(JostrelNavigation, TitleDoorsAndCaptions) {
  jostrel::Tessamor& title = program.tessamor();
  EXPECT_EQ(title.Cmd3->caption(), "В ы х о д");
  EXPECT_NEAR(title.Cmd3->Top(), 5040 / 13.59, 1e-9);
  const QString caption = QStringLiteral("Случайные процессы в автоматических системах управления.");
  for (forms::Screen* screen : std::initializer_list<forms::Screen*>{
           &program.tessamor(), &program.statl(), &program.statt(), &program.statogl_l(), &program.statogl_t(),
           &program.statst(), &program.statvibvar(), &program.statvopr(), &program.statobr()})
    EXPECT_EQ(screen->caption(), caption) << qPrintable(screen->name());
}

}  // namespace

}  // namespace jostrel_test
