// The layout's variant keypad on the skeleton: its start, its ввод that takes the variant's zone
// and level, its router that leaves the resume flag alone, and its instructions.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "tests/common/label_checks.h"
#include "tests/layout2/skeleton_fixture.h"

namespace layout2_test {

namespace {

class Keypad : public Skeleton {};

// ввод takes a variant 01..50 (the last two digits typed) and sets the element's b and c of it;
// 00 and 51..99 blank the result, clear the variant and keep b and c, so forward stays; nothing
// typed on the keyboard into the result window takes a variant either.
TEST_F(Keypad, EnterTakesTheVariantsZoneAndLevel) {
  EXPECT_EQ(mod().Zona, 0);  // nothing accepted yet
  EXPECT_EQ(mod().Uroven, 0);
  struct Row {
    const char* digits;
    const char* shown;
    float zona, uroven;
  };
  const Row rows[] = {
      {"01", "01", 1, 12},    {"10", "10", 5, 16.5f}, {"11", "11", 1, 12.5f},
      {"37", "37", 2, 16.5f}, {"50", "50", 5, 18.5f}, {"123", "23", 3, 14},
  };
  layout2_skeleton::Keypad& k = openKeypad();
  EXPECT_EQ(k.klush->text(), "00");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.digits);
    student.typeDigits(r.digits);
    EXPECT_EQ(k.Text1->text(), r.shown);
    EXPECT_EQ(mod().Zona, r.zona);
    EXPECT_EQ(mod().Uroven, r.uroven);
  }
  for (const char* refused : {"00", "51", "99"}) {
    SCOPED_TRACE(refused);
    student.typeDigits(refused);
    EXPECT_EQ(k.Text1->text(), "  ");
    EXPECT_EQ(mod().NVar, 0);
    EXPECT_EQ(mod().Zona, 3);
    EXPECT_EQ(mod().Uroven, 14);
    click(k, "Pict1");
    EXPECT_EQ(top(), &k);
    EXPECT_EQ(mod().NStrL, 19);
  }
  QWidget* result = k.Text1->widget();
  result->setFocus();
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, QStringLiteral("42"));
  QCoreApplication::sendEvent(result, &typed);
  EXPECT_EQ(k.Text1->text(), "  ");
  click(k, "Pict1");
  EXPECT_EQ(top(), &k);
}

// The start prints "стр. 19" at x 177 and the heading at (70, 10), and starts the entry anew
// while the accepted variant stays shown: back from the stand or the contents' keypad chapter
// need no new ввод to go forward. The router leaves the resume flag alone; home blanks the result.
TEST_F(Keypad, StartAndRouterOfTheLayout) {
  layout2_skeleton::Keypad& k = openKeypad();
  EXPECT_TRUE(showsPageNumber(k, 19));
  const std::optional<forms::DrawOp> number = course_test::printed(k, QStringLiteral("стр."));
  ASSERT_TRUE(number);
  EXPECT_EQ(number->x1, 177);
  EXPECT_EQ(number->y1, 1);
  EXPECT_TRUE(number->font.bold);
  const std::optional<forms::DrawOp> heading = course_test::printed(k, QStringLiteral("Выбор   варианта"));
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->x1, 70);
  EXPECT_EQ(heading->y1, 10);
  EXPECT_EQ(heading->color, QColor(0, 0, 230));
  EXPECT_TRUE(heading->font.bold && heading->font.underline);
  EXPECT_EQ(heading->font.points, 14);

  mod().Vozvr = 5;
  student.typeDigits("07");
  click(k, "Pict1");
  EXPECT_EQ(top(), &stand());
  EXPECT_EQ(mod().NVar, 7);
  EXPECT_EQ(mod().Vozvr, 5);

  click(stand(), "Pict2");
  EXPECT_EQ(top(), &k);
  EXPECT_EQ(k.klush->text(), "00");
  EXPECT_EQ(k.Text1->text(), "07");
  EXPECT_EQ(mod().NVar, 0);
  click(k, "Pict1");
  EXPECT_EQ(top(), &stand());
  EXPECT_EQ(mod().NVar, 7);

  click(stand(), "Pict2");
  click(k, "Pict2");
  EXPECT_EQ(top(), &manual());
  EXPECT_EQ(mod().Vozvr, 5);
  student.openLabPage(2);
  labContents().ogl->setListIndex(4);
  click(labContents(), "Pict1");
  EXPECT_EQ(top(), &k);
  EXPECT_EQ(mod().NStrL, 19);
  EXPECT_EQ(mod().NVar, 0);
  EXPECT_EQ(k.klush->text(), "00");
  EXPECT_EQ(k.Text1->text(), "07");
  EXPECT_TRUE(course_test::printed(k, QStringLiteral("Выбор   варианта")));

  click(k, "Pict3");
  EXPECT_EQ(top(), &title());
  EXPECT_EQ(k.Text1->text(), "  ");
  EXPECT_EQ(k.klush->text(), "00");
  EXPECT_EQ(mod().Vozvr, 5);
}

// The instructions keep their runs of blanks, and the one that ends the first paragraph of the
// entry's instructions ends its line.
TEST_F(Keypad, InstructionsBreakWhereTheirBlanksMeanTo) {
  layout2_skeleton::Keypad& k = openKeypad();
  EXPECT_EQ(k.Label3->caption,
            QStringLiteral("   С  помощью  цифровых  клавиш  и  курсора,  щелкая  левой  клавишей  мыши,    "
                           "установите    желаемый  номер  варианта.                          Номер  варианта  "
                           "должен  лежать  в  диапазоне  от   01  до  50."));
  EXPECT_EQ(k.Label4->caption,
            QStringLiteral("Нажмите  на  клавишу  <<ввод>>.  После  появления  номера  варианта  в  правом  "
                           "окошечке  переходите  к  исследованиям  САР,  щелкнув  по  клавише             "
                           "<< вперед >>."));
  const QStringList lines = k.Label3->lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& line) {
    return line.trimmed().startsWith(QStringLiteral("Номер"));
  })) << lines.join('\n').toStdString();
  const QStringList faults = course_test::labelWrapFaults({&k});
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

}  // namespace

}  // namespace layout2_test
