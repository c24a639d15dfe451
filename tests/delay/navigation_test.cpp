// Wendolt's frame: the theory door without contents, the lab contents' chapters, the object
// keypad, the stand's arrows that leave the stand running, the quiz's answer key and the captions.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <optional>

#include "wendolt_fixture.h"

namespace wendolt_test {

namespace {

// Adds screenNamed so the table-driven tests below can name the screen they expect as a string.
class WendoltNavigation : public Wendolt {
 protected:
  // Any name not listed yields nullptr, so a misspelt row compares top() against nullptr instead
  // of a real screen.
  forms::Screen* screenNamed(const QString& name) {
    if (name == "Suz1") return &program.suz1();
    if (name == "Sul1") return &program.sul1();
    if (name == "Sauzogl") return &program.sauzogl();
    if (name == "Sulst") return &program.sulst();
    if (name == "Sulv") return &program.sulv();
    if (name == "Suzv") return &program.suzv();
    if (name == "Sut1") return &program.sut1();
    return nullptr;
  }
};

TEST_F(WendoltNavigation, TheoryDoorOpensPageOneAndEveryWayOutLeadsToTheTitle) {
  // The theory door has no contents screen; ТЕОРИЯ (Cmd2) goes straight to the book.
  EXPECT_EQ(program.theoryContents(), nullptr);
  wendolt::Sut1& book = program.sut1();

  // Forward seven times from page 1 leaves the book at NStrT 8; ТЕОРИЯ opens page 1 again.
  click(program.suz1(), "Cmd2");
  ASSERT_EQ(top(), &book);
  EXPECT_EQ(mod().NStrT, 1);
  EXPECT_TRUE(showsPageNumber(book, 1));
  EXPECT_FALSE(program.suz1().shown());
  // Each forward arrow adds one to NStrT and prints the new page number, so after this loop the
  // book is on page 7.
  for (int page = 2; page <= 7; ++page) {
    click(book, "Pict1");
    ASSERT_EQ(mod().NStrT, page);
    EXPECT_TRUE(showsPageNumber(book, page));
  }
  // One more forward from page 7 closes the book: NStrT still advances to 8, but the title screen
  // comes back on top and the book is hidden.
  click(book, "Pict1");
  EXPECT_EQ(top(), &program.suz1());
  EXPECT_EQ(mod().NStrT, 8);
  EXPECT_FALSE(book.shown());

  // Back from page 1 leaves at NStrT 0, home at 1; the router hides every picture of the book.
  struct Way {
    const char* arrow;
    int page;
  };
  // Pict2 from page 1 gives NStrT 1 - 1 = 0, while Pict3 sets it to 1; both return to the title
  // screen.
  for (const Way& way : {Way{"Pict2", 0}, Way{"Pict3", 1}}) {
    SCOPED_TRACE(way.arrow);
    click(program.suz1(), "Cmd2");
    ASSERT_EQ(top(), &book);
    EXPECT_EQ(mod().NStrT, 1);
    // Reopening the book prints the page number once, so the prints from earlier visits do not
    // pile up.
    EXPECT_EQ(book.printedTexts().count("стр."), 1);
    // These pictures are forced visible so that their hidden state afterwards can only come from
    // the router.
    book.Imf1->setVisible(true);
    book.Imf6[4]->setVisible(true);
    click(book, way.arrow);
    EXPECT_EQ(top(), &program.suz1());
    EXPECT_EQ(mod().NStrT, way.page);
    EXPECT_FALSE(book.Imf1->visible());
    EXPECT_FALSE(book.Imf6[4]->visible());
  }
}

// The page number sits at (180, 1) in 14-point black, and its bold flag stays off.
TEST_F(WendoltNavigation, TheoryPageNumberKeepsTheWeightTheBookLeft) {
  click(program.suz1(), "Cmd2");
  std::optional<forms::DrawOp> number = course_test::printed(program.sut1(), "стр.");
  ASSERT_TRUE(number);
  EXPECT_EQ(number->x1, 180);
  EXPECT_EQ(number->y1, 1);
  EXPECT_EQ(number->font.points, 14);
  EXPECT_EQ(number->color, QColor(0, 0, 0));
  EXPECT_FALSE(number->font.bold);
}

TEST_F(WendoltNavigation, LabContentsOpensEachChapter) {
  struct Row {
    int item;
    const char* screen;
    int page;
  };
  // Each row maps a contents item to the screen it opens and the NStrL it sets: item 4 opens the
  // keypad at 19, item 6 opens the quiz at 22, and the others open Sul1.
  const Row rows[] = {{0, "Sul1", 3},  {1, "Sul1", 12}, {2, "Sul1", 14}, {3, "Sul1", 15},
                      {4, "Sulv", 19}, {5, "Sul1", 21}, {6, "Suzv", 22}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.item);
    // The contents are reopened for every row, so each item is picked from a fresh list whose
    // index is 0.
    student.openLabPage(2);
    wendolt::Sauzogl& contents = program.sauzogl();
    ASSERT_EQ(top(), &contents);
    EXPECT_EQ(contents.ogl->listIndex(), 0);
    EXPECT_TRUE(showsPageNumber(contents, 2));
    course_test::expectLabChapterOpens(student, contents, r.item, screenNamed(r.screen), r.page);
  }
}

TEST_F(WendoltNavigation, KeypadTakesTheObjectsGainAndTimeConstant) {
  struct Row {
    const char* digits;
    const char* shown;
    float kob, tob;
  };
  // Kob is built by 32-bit steps of 0.1 from 0.8: 0.9 lies one unit in the last place above the
  // float nearest to it, 1.4 two steps of rounding away (both as the table's runs give them).
  float run = 0.8f;
  std::array<float, 8> kobOfPlace{};
  for (int place = 0; place < 8; ++place) {
    kobOfPlace[place] = run;
    run = static_cast<float>(run + 0.1);
  }
  // A digit alone right after the keypad's start follows the 0 it starts with.
  const Row rows[] = {
      {"7", "07", kobOfPlace[6], 3.5f},  {"42", "42", 0.90000004f, 2.5f}, {"123", "23", kobOfPlace[6], 2.5f},
      {"01", "01", 0.8f, 0.5f},          {"49", "49", 1.0f, 2.0f},        {"50", "50", 1.0f, 2.5f},
      {"48", "48", kobOfPlace[7], 1.5f},
  };
  wendolt::Sulv& keypad = openKeypad();
  EXPECT_EQ(kobOfPlace[1], 0.90000004f);
  EXPECT_EQ(keypad.klush->text(), "00");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.digits);
    student.typeDigits(r.digits);
    EXPECT_EQ(keypad.klush->text(), r.shown);
    EXPECT_EQ(keypad.Text1->text(), r.shown);
    EXPECT_EQ(mod().Kob, r.kob);
    EXPECT_EQ(mod().Tob, r.tob);
  }
  // Refused entries blank the result, clear NomOb and keep the object; forward then stays.
  for (const char* refused : {"51", "00", "99"}) {
    SCOPED_TRACE(refused);
    student.typeDigits(refused);
    EXPECT_EQ(keypad.Text1->text(), "  ");
    EXPECT_EQ(mod().NomOb, 0);
    EXPECT_EQ(mod().Kob, kobOfPlace[7]);
    EXPECT_EQ(mod().Tob, 1.5f);
    click(keypad, "Pict1");
    EXPECT_EQ(top(), &keypad);
    EXPECT_EQ(mod().NStrL, 19);
  }
}

// A real key event is sent to both boxes; the boxes are read-only, so Text1 stays empty and no
// object is chosen.
TEST_F(WendoltNavigation, KeypadResultCannotBeTypedInto) {
  wendolt::Sulv& keypad = openKeypad();
  for (forms::TextBox* box : {keypad.Text1, keypad.klush}) {
    auto* edit = static_cast<QLineEdit*>(box->widget());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
    QCoreApplication::sendEvent(edit, &press);
    EXPECT_TRUE(edit->isReadOnly()) << qPrintable(box->name());
  }
  // With no entry, forward does not leave the keypad and Tob stays 0.
  EXPECT_EQ(keypad.Text1->text(), "");
  click(keypad, "Pict1");
  EXPECT_EQ(top(), &keypad) << "no object was taken by ввод";
  EXPECT_EQ(mod().Tob, 0);
}

TEST_F(WendoltNavigation, KeypadStartHeadingAndWords) {
  wendolt::Sulv& keypad = openKeypad();
  const std::optional<forms::DrawOp> heading = course_test::printed(keypad, "Выбор   объекта");
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->x1, 70);
  EXPECT_EQ(heading->y1, 10);
  EXPECT_EQ(heading->color, QColor(230, 0, 0));
  EXPECT_TRUE(heading->font.bold && heading->font.underline);
  EXPECT_EQ(heading->font.points, 14);
  EXPECT_EQ(course_test::printed(keypad, "стр.")->x1, 177);
  EXPECT_EQ(keypad.Label1->caption, "       Установка  номера  объекта");
  EXPECT_EQ(keypad.Label2->caption, "Номер  объекта");
  // The name lookup must return the same control as the member.
  EXPECT_EQ(keypad.control("vvodob"), keypad.vvodob);

  // Forward takes the object shown; back from the stand starts the entry anew and keeps the
  // object, so forward needs no new ввод; home blanks it, and then forward needs one.
  student.typeDigits("42");
  // Forward with 42 shown sets both NomOb and NVar to 42.
  click(keypad, "Pict1");
  EXPECT_EQ(top(), &program.sulst());
  EXPECT_EQ(mod().NomOb, 42);
  EXPECT_EQ(mod().NVar, 42);
  // Back from the stand resets klush to "00" and NomOb to 0, but Text1 still shows "42", so the
  // next forward needs no new entry.
  click(program.sulst(), "Pict2");
  EXPECT_EQ(top(), &keypad);
  EXPECT_EQ(mod().NomOb, 0);
  EXPECT_EQ(keypad.klush->text(), "00");
  EXPECT_EQ(keypad.Text1->text(), "42");
  click(keypad, "Pict1");
  EXPECT_EQ(top(), &program.sulst());
  click(program.sulst(), "Pict2");
  // Home blanks Text1 to two spaces, so forward after reopening the keypad finds no object and
  // stays.
  click(keypad, "Pict3");
  EXPECT_EQ(top(), &program.suz1());
  EXPECT_EQ(keypad.Text1->text(), "  ");
  openKeypad();
  click(keypad, "Pict1");
  EXPECT_EQ(top(), &keypad);
}

TEST_F(WendoltNavigation, StandArrowsLeaveTheWorkTimerRunning) {
  struct Row {
    const char* arrow;
    int page;
    const char* screen;
    bool standShown;
  };
  // Forward goes to Sul1 at 21 and home goes to Suz1 at 1, both hiding the stand; back goes to the
  // keypad at 19 and leaves the stand shown.
  const Row rows[] = {{"Pict1", 21, "Sul1", false}, {"Pict2", 19, "Sulv", true}, {"Pict3", 1, "Suz1", false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.arrow);
    wendolt::Sulst& stand = openStand("03");
    // The timer is enabled before the click and checked after it, showing that no arrow stops it.
    stand.Timer1.setEnabled(true);
    click(stand, r.arrow);
    EXPECT_EQ(mod().NStrL, r.page);
    EXPECT_EQ(top(), screenNamed(r.screen));
    EXPECT_EQ(stand.shown(), r.standShown);
    EXPECT_TRUE(stand.Timer1.enabled());
    // The timer is switched off after each row, so the next row turns it on itself.
    stand.Timer1.setEnabled(false);
  }
}

TEST_F(WendoltNavigation, QuizJudgesByItsKey) {
  // key[page - 22] is the right button for pages 22 to 26.
  const int key[] = {3, 1, 2, 4, 3};
  student.openLabPage(22);
  wendolt::Suzv& quiz = program.suzv();
  for (int page = 22; page <= 26; ++page) {
    ASSERT_EQ(mod().NStrL, page);
    EXPECT_TRUE(showsPageNumber(quiz, page));
    for (int button = 1; button <= 4; ++button) {
      // Each button's verdict is checked on a cleared page, so earlier prints cannot match.
      quiz.cls();
      click(quiz, QStringLiteral("otvet%1").arg(button));
      const bool right = button == key[page - 22];
      EXPECT_EQ(quiz.printedTexts().contains("Правильно !"), right) << page << " " << button;
      EXPECT_EQ(quiz.printedTexts().contains("Неверно."), !right) << page << " " << button;
    }
    click(quiz, "Pict1");
  }
  // Forward from the last page, 26, sets NStrL to 27 and returns to the title screen.
  EXPECT_EQ(top(), &program.suz1());
  EXPECT_EQ(mod().NStrL, 27);
}

TEST_F(WendoltNavigation, QuizPageFrameAndClearing) {
  // The quiz opens on page 23, so back (Pict2) lands on page 22, which shows no pictures; any
  // picture still visible would be a leftover.
  student.openLabPage(23);
  wendolt::Suzv& quiz = program.suzv();
  for (const char* text :
       {"  Контрольный  вопрос", "Результат ответа", "Выбери ответ и нажми соответствующую клавишу."})
    EXPECT_TRUE(course_test::printed(quiz, text)) << text;
  EXPECT_EQ(course_test::printed(quiz, "Результат ответа")->x1, 125);
  // The arrows' clearing hides the answer and explanation pictures (page 22 shows none).
  for (int k = 1; k <= 4; ++k) quiz.Pictur[k]->setVisible(true);
  quiz.vopr3->setVisible(true);
  click(quiz, "Pict2");
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(quiz.Pictur[k]->visible()) << k;
  EXPECT_FALSE(quiz.vopr3->visible());
}

TEST_F(WendoltNavigation, EveryScreenCarriesTheProgramsCaption) {
  for (forms::Screen* s :
       {static_cast<forms::Screen*>(&program.suz1()), static_cast<forms::Screen*>(&program.sul1()),
        static_cast<forms::Screen*>(&program.sut1()), static_cast<forms::Screen*>(&program.sauzogl()),
        static_cast<forms::Screen*>(&program.sulst()), static_cast<forms::Screen*>(&program.sulv())})
    EXPECT_EQ(s->caption(), "Системы с запаздыванием") << qPrintable(s->name());
  // The quiz's caption differs from the others only in its lower-case first letter.
  EXPECT_EQ(program.suzv().caption(), "системы с запаздыванием");
}

}  // namespace

}  // namespace wendolt_test
