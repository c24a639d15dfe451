// The second layout's navigation: every arrow of Derivon's page plan, the contents' chapter maps,
// the keypad and the quiz's verdict places; the screens' word-wrapped labels.
#include <algorithm>

#include "derivon_fixture.h"
#include "tests/common/label_checks.h"

namespace derivon_test {

namespace {

class DerivonNavigation : public Derivon {
 protected:
  // Walks the lab side forward from the title to a page, as a student does (variant 07).
  void walkTo(int page) {
    click(program.sun1(), "Cmd1");
    for (int guard = 0; guard < 40 && mod().NStrL != page; ++guard) {
      forms::Screen* screen = top();
      if (screen == &program.sun1v() && program.sun1v().Text1->text().trimmed().isEmpty()) student.typeDigits("07");
      click(*screen, "Pict1");
    }
    ASSERT_EQ(mod().NStrL, page);
  }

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
  const Row rows[] = {{0, "Sunl1", 3},  {1, "Sunl1", 12}, {2, "Sunl1", 14}, {3, "Sunl1", 15},
                      {4, "Sun1v", 19}, {5, "Sunl1", 21}, {6, "Sn1v", 22}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.item);
    walkTo(2);
    derivon::Sun1ogl& contents = program.sun1ogl();
    EXPECT_EQ(contents.ogl->listIndex(), 0);
    EXPECT_TRUE(showsPageNumber(contents, 2));
    course_test::expectLabChapterOpens(student, contents, r.item, screenNamed(r.screen), r.page);
    click(*top(), "Pict3");
    ASSERT_EQ(top(), &program.sun1());
  }
}

TEST_F(DerivonNavigation, ContentsPageNumberStandsBoldAtX180) {
  walkTo(2);
  for (const forms::DrawOp& op : program.sun1ogl().recording()) {
    if (op.text != "стр.") continue;
    EXPECT_EQ(op.x1, 180);
    EXPECT_EQ(op.y1, 1);
    EXPECT_TRUE(op.font.bold);
    EXPECT_EQ(op.font.points, 14);
  }
}

TEST_F(DerivonNavigation, TheorySideWalksBetweenContentsAndTitle) {
  struct Row {
    int item;
    int page;
  };
  const Row chapters[] = {{0, 2}, {1, 3}, {2, 8}, {3, 10}, {4, 11}, {5, 18}};
  for (const Row& r : chapters) {
    click(program.sun1(), "Cmd2");
    derivon::Suntogl& contents = program.suntogl();
    ASSERT_EQ(top(), &contents);
    EXPECT_EQ(mod().NStrT, 1);
    EXPECT_EQ(contents.List1->listIndex(), 0);
    EXPECT_FALSE(contents.List1->hasFocus());
    EXPECT_TRUE(showsPageNumber(contents, 1));
    course_test::expectTheoryChapterOpens(student, contents, r.item, r.page);
    click(program.sunt1(), "Pict3");
    EXPECT_EQ(top(), &program.sun1());
    EXPECT_EQ(mod().NStrT, 1);
    EXPECT_FALSE(program.sunt1().shown());
  }

  // Forward from the last page leaves the book for the title; back from page 2 opens the contents.
  click(program.sun1(), "Cmd2");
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
  click(program.sun1(), "Cmd2");
  click(program.suntogl(), "Pict1");
  click(program.sunt1(), "Pict2");
  EXPECT_EQ(top(), &program.suntogl());
  EXPECT_EQ(mod().NStrT, 1);
  EXPECT_EQ(program.suntogl().List1->listIndex(), 0);
  for (const char* arrow : {"Pict2", "Pict3"}) {
    if (top() != &program.suntogl()) click(program.sun1(), "Cmd2");
    click(program.suntogl(), arrow);
    EXPECT_EQ(top(), &program.sun1());
    EXPECT_EQ(mod().NStrT, 1);
  }
}

TEST_F(DerivonNavigation, KeypadSetsTheElementParameters) {
  struct Row {
    const char* digits;
    const char* shown;
    float zona, uroven;
  };
  const Row rows[] = {
      {"01", "01", 1, 12},    {"10", "10", 5, 16.5f}, {"11", "11", 1, 12.5f},
      {"37", "37", 2, 16.5f}, {"50", "50", 5, 18.5f}, {"123", "23", 3, 14},  // only the last two digits count
  };
  derivon::Sun1v& keypad = openKeypad();
  EXPECT_EQ(keypad.klush->text(), "00");
  for (const Row& r : rows) {
    student.typeDigits(r.digits);
    EXPECT_EQ(keypad.Text1->text(), r.shown) << r.digits;
    EXPECT_EQ(mod().Zona, r.zona) << r.digits;
    EXPECT_EQ(mod().Uroven, r.uroven) << r.digits;
  }
  // Refused entries blank the result and keep the parameters.
  for (const char* refused : {"00", "51", "99"}) {
    student.typeDigits(refused);
    EXPECT_EQ(keypad.Text1->text(), "  ") << refused;
    EXPECT_EQ(mod().NVar, 0);
    EXPECT_EQ(mod().Zona, 3);
    EXPECT_EQ(mod().Uroven, 14);
  }
  click(keypad, "Pict1");  // nothing shown: forward stays
  EXPECT_EQ(top(), &keypad);
  EXPECT_EQ(mod().NStrL, 19);
}

TEST_F(DerivonNavigation, KeypadStartAndRouterOfTheSecondLayout) {
  derivon::Sun1v& keypad = openKeypad();
  bool heading = false;
  for (const forms::DrawOp& op : keypad.recording()) {
    if (op.text == "стр.") {
      EXPECT_EQ(op.x1, 177);
    }
    if (op.text == "Выбор   варианта") {
      heading = true;
      EXPECT_EQ(op.x1, 70);
      EXPECT_EQ(op.y1, 10);
      EXPECT_EQ(op.color, QColor(0, 0, 230));
      EXPECT_TRUE(op.font.underline);
    }
  }
  EXPECT_TRUE(heading);
  EXPECT_TRUE(showsPageNumber(keypad, 19));
  // The router leaves the resume flag alone.
  mod().Vozvr = 5;
  student.typeDigits("07");
  click(keypad, "Pict1");
  EXPECT_EQ(top(), &program.sun1st());
  EXPECT_EQ(mod().NVar, 7);
  EXPECT_EQ(mod().Vozvr, 5);
  // Back from the stand: the entry starts anew, the accepted variant stays, forward needs no ввод.
  click(program.sun1st(), "Pict2");
  EXPECT_EQ(keypad.klush->text(), "00");
  EXPECT_EQ(keypad.Text1->text(), "07");
  EXPECT_EQ(mod().NVar, 0);
  click(keypad, "Pict1");
  EXPECT_EQ(top(), &program.sun1st());
  // Home from the keypad empties both windows.
  click(program.sun1st(), "Pict2");
  click(keypad, "Pict3");
  EXPECT_EQ(top(), &program.sun1());
  EXPECT_EQ(keypad.Text1->text(), "  ");
  EXPECT_EQ(keypad.klush->text(), "00");
}

TEST_F(DerivonNavigation, QuizVerdictsStandAtTheirPlacesInTheResultPanel) {
  walkTo(22);
  derivon::Sn1v& quiz = program.sn1v();
  const double left = quiz.Rezult->Left(), top = quiz.Rezult->Top();
  EXPECT_NEAR(left, 108.86, 0.01);
  EXPECT_NEAR(top, 42.38, 0.01);
  auto at = [&quiz](const QString& text) {
    for (const forms::DrawOp& op : quiz.recording())
      if (op.text == text) return std::optional<forms::DrawOp>(op);
    return std::optional<forms::DrawOp>();
  };
  click(quiz, "otvet3");  // right on page 22
  auto right = at("Правильно !");
  ASSERT_TRUE(right);
  EXPECT_EQ(right->x1, left + 25);
  EXPECT_EQ(right->y1, top + 2);
  EXPECT_EQ(right->color, QColor(255, 0, 0));
  EXPECT_TRUE(right->font.underline);
  EXPECT_EQ(right->font.points, 18);
  click(quiz, "otvet1");
  auto wrong = at("Неверно.");
  auto hint = at("вот правильный ответ");
  ASSERT_TRUE(wrong && hint);
  EXPECT_EQ(wrong->x1, left + 30);
  EXPECT_EQ(wrong->y1, top + 1);
  EXPECT_EQ(wrong->font.points, 16);
  EXPECT_EQ(hint->x1, left + 15);
  EXPECT_EQ(hint->y1, top + 15);
  EXPECT_EQ(hint->color, QColor(255, 0, 0));

  // The answer buttons stay shown and enabled across pages; clearing only empties captions.
  quiz.otvet2->setCaption("ответ");
  click(quiz, "Pict1");
  EXPECT_EQ(mod().NStrL, 23);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(quiz.answer(k)->visible() && quiz.answer(k)->enabled()) << k;
    EXPECT_EQ(quiz.answer(k)->caption(), "") << k;
  }
  EXPECT_TRUE(showsPageNumber(quiz, 23));
  click(quiz, "otvet1");  // right on page 23
  EXPECT_TRUE(at("Правильно !"));
}

TEST_F(DerivonNavigation, TitleDoorsAndItsLook) {
  derivon::Sun1& title = program.sun1();
  EXPECT_EQ(title.Cmd3->caption(), "Выход");
  EXPECT_EQ(title.caption(), "Нелинейные системы автоматического регулирования");
  EXPECT_EQ(program.sunt1().caption(), "Нелинейные системы автоматического регулирования.");
  click(title, "Cmd1");
  EXPECT_EQ(top(), &program.sunl1());
  EXPECT_EQ(mod().NStrL, 1);
  EXPECT_TRUE(showsPageNumber(program.sunl1(), 1));
  EXPECT_FALSE(title.shown());
}

TEST_F(DerivonNavigation, WordWrappedLabelsBreakWhereTheirBlanksMeantTo) {
  const QStringList faults =
      course_test::labelWrapFaults({&program.sun1(), &program.sunl1(), &program.sun1ogl(), &program.sun1st(),
                                    &program.sun1v(), &program.sn1v(), &program.sunt1(), &program.suntogl()});
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();

  // The keypad's entry instructions keep their runs of blanks; the one that ends the first
  // paragraph ends its line.
  const forms::Label& entry = *program.sun1v().Label3;
  EXPECT_EQ(
      entry.caption,
      QStringLiteral("   С  помощью  цифровых  клавиш  и  курсора,  щелкая  левой  клавишей  мыши,    установите    "
                     "желаемый  номер  варианта.                          Номер  варианта  должен  лежать  в  "
                     "диапазоне  от   01  до  50."));
  const QStringList lines = entry.lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& line) {
    return line.trimmed().startsWith(QStringLiteral("Номер"));
  })) << lines.join('\n').toStdString();
}

}  // namespace

}  // namespace derivon_test
