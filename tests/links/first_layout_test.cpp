// Quorrel's own places and faces of the shell's pieces in the first layout: the keypad's heading,
// the verdicts in the result panel, the explanation picture's home, the title's credit, geometry
// and caption. (The shell's behaviour itself is tested on a skeleton course, tests/shell.)
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "labs/links/contents.h"
#include "labs/links/program.h"
#include "labs/links/zvl1.h"
#include "labs/links/zvstend.h"
#include "labs/links/zvvibvar.h"
#include "labs/links/zvvopr.h"
#include "tests/common/student.h"

namespace {

using quorrel::Program;

// A failed ASSERT here returns only from this helper, so the calling test goes on and later checks
// may fail as a result.
void openKeypad(Program& p) {
  course_test::Student(p).openLabPage(p.plan().keypad);
  ASSERT_EQ(p.window().top(), &p.zvVibVar());
}

// Presses 4 and 2, then calls cls and Nash. Afterwards the entry must read 00 and no variant may
// be set, and the recording must hold exactly three texts in drawing order: the page label, the
// page number 15 and the underlined bold heading.
TEST(FirstLayout, KeypadHeadingAndPageNumber) {
  Program p;
  openKeypad(p);
  quorrel::ZvVibVar& k = p.zvVibVar();
  k.Com[4]->click();
  k.Com[2]->click();
  k.cls();
  k.Nash();
  EXPECT_EQ(k.klush->text(), "00");
  EXPECT_EQ(p.mod().NVar, 0);
  const auto& ops = k.recording();
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0].text, "стр.");
  EXPECT_DOUBLE_EQ(ops[0].x1, 225);
  EXPECT_EQ(ops[1].text, " 15 ");
  EXPECT_EQ(ops[2].text, "Выбор   варианта");
  EXPECT_NEAR(ops[2].x1, 96.1, 0.05);
  EXPECT_NEAR(ops[2].y1, 10.3, 0.05);
  EXPECT_EQ(ops[2].color, QColor(0, 0, 230));
  EXPECT_TRUE(ops[2].font.bold && ops[2].font.underline);
  EXPECT_EQ(ops[2].font.points, 14);
  EXPECT_FALSE(k.Font.bold || k.Font.underline) << "Nash leaves bold and underline off";
}

// The quiz engine on its first page, answered right (2) and wrong (1).
class FirstLayoutQuiz : public testing::Test {
 protected:
  // Starts the program, puts page 18 into the model, then shows the quiz form and loads page 18
  // into it, so each test begins on the quiz's first page.
  void SetUp() override {
    p.start();
    p.mod().NStrL = 18;
    p.zvVopr().Show();
    p.zvVopr().Strankv(18);
  }
  Program p;
};

TEST_F(FirstLayoutQuiz, RightAnswerVerdict) {
  quorrel::ZvVopr& q = p.zvVopr();
  // Clearing drops what the page itself drew, so that ops[0] is the verdict.
  q.clearRecording();
  q.otvt_Click(2);
  const auto& ops = q.recording();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops[0].text, "Правильно !");
  EXPECT_NEAR(ops[0].x1, 151.4, 0.05);
  EXPECT_NEAR(ops[0].y1, 40.9, 0.05);
  EXPECT_EQ(ops[0].color, QColor(255, 0, 0));
  EXPECT_EQ(ops[0].font.points, 18);
  EXPECT_TRUE(ops[0].font.bold && ops[0].font.underline);
  // The verdict's underline and red colour must not stay on the form: its font and ForeColor are
  // checked back to plain black.
  EXPECT_FALSE(q.Font.underline);
  EXPECT_EQ(q.ForeColor, QColor(0, 0, 0));
}

TEST_F(FirstLayoutQuiz, WrongAnswerVerdict) {
  quorrel::ZvVopr& q = p.zvVopr();
  q.clearRecording();
  // A wrong answer draws two lines: a black bold 16 pt verdict, and then a red 12 pt hint 10 units
  // further left and 14 units lower.
  q.otvet_Click(1);
  const auto& ops = q.recording();
  ASSERT_GE(ops.size(), 2u);
  EXPECT_EQ(ops[0].text, "Неверно.");
  EXPECT_NEAR(ops[0].x1, 161.4, 0.05);
  EXPECT_NEAR(ops[0].y1, 39.9, 0.05);
  EXPECT_EQ(ops[0].color, QColor(0, 0, 0));
  EXPECT_EQ(ops[0].font.points, 16);
  EXPECT_TRUE(ops[0].font.bold);
  EXPECT_FALSE(ops[0].font.underline);
  EXPECT_EQ(ops[1].text, "вот правильный ответ");
  EXPECT_NEAR(ops[1].x1, 151.4, 0.05);
  EXPECT_NEAR(ops[1].y1, 53.9, 0.05);
  EXPECT_EQ(ops[1].color, QColor(255, 0, 0));
  EXPECT_EQ(ops[1].font.points, 12);
}

// The picture is moved away first, so that Oshist has to put it back at XImotv and YImotv (137,
// 138).
TEST_F(FirstLayoutQuiz, TheExplanationPictureComesBackToItsDesignedPlace) {
  quorrel::ZvVopr& q = p.zvVopr();
  q.Imotv0->move(10, 10);
  q.Oshist();
  EXPECT_EQ(q.XImotv, 137);
  EXPECT_EQ(q.YImotv, 138);
  EXPECT_NEAR(q.Imotv0->Left(), 137, 1e-9);
  EXPECT_NEAR(q.Imotv0->Top(), 138, 1e-9);
}

// The credit is three 16 pt lines at x 50, starting at y 3. Each line sits one font line height
// below the last, converted from pixels to the form's scale by fromPixelY. After Cmd2 and the home
// arrow, the recording is empty and the rendered image differs.
TEST(FirstLayoutTitle, CreditPrintsThreeLinesThatAreNotKept) {
  Program p;
  p.start();
  quorrel::ZVstend& t = p.zvstend();
  ASSERT_TRUE(t.Picture1->click());
  const auto& ops = t.recording();
  ASSERT_EQ(ops.size(), 3u);
  const QColor colours[] = {QColor(0, 0, 220), QColor(0, 0, 0), QColor(0, 224, 0)};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(ops[i].x1, 50);
    EXPECT_EQ(ops[i].color, colours[i]);
    EXPECT_EQ(ops[i].font.points, 16);
    if (i > 0) {
      const double lineHeight = t.fromPixelY(QFontMetricsF(forms::font(ops[i].font)).height());
      EXPECT_NEAR(ops[i].y1 - ops[i - 1].y1, lineHeight, 1e-9);
    }
  }
  EXPECT_DOUBLE_EQ(ops[0].y1, 3);
  const QImage withCredit = t.render();
  t.Cmd2->click();
  p.ogl_t().arrows.home->click();
  ASSERT_EQ(p.window().top(), &t);
  EXPECT_TRUE(t.recording().empty());
  EXPECT_NE(t.render(), withCredit) << "the credit is gone after hide and show";
}

// The window is 792 by 573 pixels, while the title form's scale spans about 626.6 by 632.5 units.
TEST(FirstLayoutTitle, ScreenGeometryAndCaption) {
  Program p;
  p.start();
  EXPECT_EQ(p.window().size(), QSize(792, 573));
  EXPECT_EQ(p.window().windowTitle(), "Динамические звенья и их характеристики.");
  EXPECT_NEAR(p.zvstend().scaleWidth(), 626.6, 0.1);
  EXPECT_NEAR(p.zvstend().scaleHeight(), 632.5, 0.1);
}

}  // namespace
