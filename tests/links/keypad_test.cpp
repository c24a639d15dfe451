// The variant keypad of the links laboratory: digits, ввод with the variant table, and the
// arrows that carry the accepted variant to the stand.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "labs/links/contents.h"
#include "labs/links/program.h"
#include "labs/links/stnd.h"
#include "labs/links/zvl1.h"
#include "labs/links/zvstend.h"
#include "labs/links/zvvibvar.h"
#include "tests/common/student.h"

namespace {

using quorrel::Program;

// The keypad opened from the lab contents, as a student opens it.
void openKeypad(Program& p) {
  course_test::Student(p).openLabPage(p.plan().keypad);
  ASSERT_EQ(p.window().top(), &p.zvVibVar());
  ASSERT_EQ(p.mod().NStrL, 15);
}

// Presses the digit keys of `digits`, then ввод when asked.
void press(Program& p, const std::string& digits, bool enter = true) {
  for (char c : digits) ASSERT_TRUE(p.zvVibVar().Com[c - '0']->click()) << c;
  if (enter) {
    ASSERT_TRUE(p.zvVibVar().vvodvar->click());
  }
}

// The six parameters as decimals of the table, compared as the floats nearest to them.
struct Row {
  const char *K, *T, *T1, *T2, *Ksi, *Tau;
};

void expectParameters(const Program& p, const Row& r) {
  const quorrel::ZvMod& m = p.mod();
  EXPECT_EQ(m.K, std::strtof(r.K, nullptr));
  EXPECT_EQ(m.T, std::strtof(r.T, nullptr));
  EXPECT_EQ(m.T1, std::strtof(r.T1, nullptr));
  EXPECT_EQ(m.T2, std::strtof(r.T2, nullptr));
  EXPECT_EQ(m.Ksi, std::strtof(r.Ksi, nullptr));
  EXPECT_EQ(m.Tau, std::strtof(r.Tau, nullptr));
}

const Row kNone{"0", "0", "0", "0", "0", "0"};
const Row kVariant7{"2", "2", "7", "3", "0.25", "4"};
const Row kVariant50{"0.5", "3", "7", "1", "0.03", "4"};

TEST(Keypad, EnterAcceptsOneToFiftyAndLoadsTheRow) {
  struct Case {
    std::string digits;  // typed from a fresh keypad, then ввод
    const char* typed;   // the entry window
    const char* result;  // the result window
    Row row;             // the parameters after ввод
  };
  const Case cases[] = {
      {"07", "07", "07", kVariant7},
      {"50", "50", "50", kVariant50},
      {"1", "01", "01", {"0.5", "2", "4.5", "2", "0.3", "2"}},
      {"123", "23", "23", {"1.3", "4", "6", "2.5", "0.08", "2"}},  // only the last two digits count
      {"51", "51", "  ", kNone},
      {"99", "99", "  ", kNone},
      {"", "00", "  ", kNone},
      {"500", "00", "  ", kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("digits " + c.digits);
    Program p;
    openKeypad(p);
    press(p, c.digits);
    EXPECT_EQ(p.zvVibVar().klush->text(), QString(c.typed));
    EXPECT_EQ(p.zvVibVar().Text1->text(), QString(c.result));
    expectParameters(p, c.row);
    EXPECT_EQ(p.mod().NVar, 0) << "ввод sets no variant; forward does";
    EXPECT_EQ(p.window().top(), &p.zvVibVar()) << "ввод stays on the keypad";
  }
}

TEST(Keypad, ForwardTakesOnlyAnAcceptedVariant) {
  struct Case {
    std::string before;  // accepted first ("" for none)
    std::string digits;  // then typed and entered
    bool reachesStand;
    int variant;
    Row row;
  };
  const Case cases[] = {
      {"", "07", true, 7, kVariant7},
      {"", "50", true, 50, kVariant50},
      {"", "00", false, 0, kNone},
      {"", "51", false, 0, kNone},
      // A refused entry blanks the result but leaves the accepted parameters in force.
      {"07", "51", false, 0, kVariant7},
      {"50", "00", false, 0, kVariant50},
      // ввод twice on the same digits loads the same row again.
      {"07", "07", true, 7, kVariant7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("after '" + c.before + "' enter " + c.digits);
    Program p;
    openKeypad(p);
    if (!c.before.empty()) press(p, c.before);
    press(p, c.digits);
    EXPECT_TRUE(p.zvVibVar().arrows.forward->click());
    expectParameters(p, c.row);
    EXPECT_EQ(p.mod().NVar, c.variant);
    if (c.reachesStand) {
      EXPECT_EQ(p.window().top(), &p.stnd());
      EXPECT_EQ(p.mod().NStrL, 16);
      EXPECT_FALSE(p.zvVibVar().shown());
    } else {
      EXPECT_EQ(p.window().top(), &p.zvVibVar());
      EXPECT_EQ(p.mod().NStrL, 15);
      EXPECT_FALSE(p.stnd().shown());
    }
  }
}

TEST(Keypad, BackFromTheStandKeepsTheVariantAndItsParameters) {
  Program p;
  openKeypad(p);
  press(p, "50");
  p.zvVibVar().arrows.forward->click();
  ASSERT_EQ(p.window().top(), &p.stnd());
  p.stnd().arrows.back->click();
  EXPECT_EQ(p.window().top(), &p.zvVibVar());
  EXPECT_EQ(p.mod().NStrL, 15);
  EXPECT_EQ(p.mod().NVar, 0);
  EXPECT_EQ(p.zvVibVar().klush->text(), QStringLiteral("00"));
  EXPECT_EQ(p.zvVibVar().Text1->text(), QStringLiteral("50"));
  // Digits typed without ввод change nothing: forward goes back to the stand with variant 50.
  press(p, "07", false);
  EXPECT_EQ(p.zvVibVar().klush->text(), QStringLiteral("07"));
  p.zvVibVar().arrows.forward->click();
  EXPECT_EQ(p.window().top(), &p.stnd());
  EXPECT_EQ(p.mod().NStrL, 16);
  EXPECT_EQ(p.mod().NVar, 50);
  expectParameters(p, kVariant50);
}

TEST(Keypad, HomeBlanksBothWindowsAndForwardThenWaitsForEnter) {
  Program p;
  openKeypad(p);
  press(p, "07");
  press(p, "4", false);
  p.zvVibVar().arrows.home->click();
  EXPECT_EQ(p.window().top(), &p.zvstend());
  EXPECT_EQ(p.mod().NStrL, 1);
  EXPECT_EQ(p.zvVibVar().klush->text(), QStringLiteral("00"));
  EXPECT_EQ(p.zvVibVar().Text1->text(), QStringLiteral("  "));
  expectParameters(p, kVariant7);  // the parameters outlive the display

  // Back on the keypad, forward needs a new ввод.
  p.zvstend().Cmd1->click();
  p.zvl1().arrows.forward->click();
  p.ogl_l().ogl->setListIndex(4);
  p.ogl_l().arrows.forward->click();
  ASSERT_EQ(p.window().top(), &p.zvVibVar());
  p.zvVibVar().arrows.forward->click();
  EXPECT_EQ(p.window().top(), &p.zvVibVar());
  press(p, "07");
  p.zvVibVar().arrows.forward->click();
  EXPECT_EQ(p.window().top(), &p.stnd());
}

TEST(Keypad, BackLeavesTheResultWindowAsItWas) {
  Program p;
  openKeypad(p);
  press(p, "07");
  p.zvVibVar().arrows.back->click();
  EXPECT_EQ(p.window().top(), &p.zvl1());
  EXPECT_EQ(p.mod().NStrL, 14);
  p.zvl1().arrows.forward->click();
  ASSERT_EQ(p.window().top(), &p.zvVibVar());
  EXPECT_EQ(p.zvVibVar().Text1->text(), QStringLiteral("07"));
  EXPECT_EQ(p.zvVibVar().klush->text(), QStringLiteral("00"));
  p.zvVibVar().arrows.forward->click();
  EXPECT_EQ(p.mod().NVar, 7);
}

// Keys typed on the keyboard into a window of the keypad.
void typeInto(forms::TextBox* box, const QString& keys) {
  QWidget* w = box->widget();
  w->setFocus();
  for (QChar c : keys) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (c.unicode() - '0'), Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + (c.unicode() - '0'), Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(w, &release);
  }
}

TEST(Keypad, NoNumberCanBeTypedIntoEitherWindow) {
  Program p;
  openKeypad(p);
  // A student types a variant straight into the result window: it stays blank, forward stays.
  typeInto(p.zvVibVar().Text1, QStringLiteral("42"));
  typeInto(p.zvVibVar().klush, QStringLiteral("42"));
  EXPECT_EQ(p.zvVibVar().Text1->text(), QString());
  EXPECT_EQ(p.zvVibVar().klush->text(), QStringLiteral("00"));
  EXPECT_EQ(p.zvVibVar().Bufer, QStringLiteral("00"));
  p.zvVibVar().arrows.forward->click();
  EXPECT_EQ(p.window().top(), &p.zvVibVar());
  EXPECT_EQ(p.mod().NVar, 0);

  // Nor can a number beyond the 16-bit variant replace an accepted one.
  press(p, "07");
  typeInto(p.zvVibVar().Text1, QStringLiteral("99999"));
  EXPECT_EQ(p.zvVibVar().Text1->text(), QStringLiteral("07"));
  p.zvVibVar().arrows.forward->click();
  EXPECT_EQ(p.mod().NVar, 7);
}

}  // namespace
