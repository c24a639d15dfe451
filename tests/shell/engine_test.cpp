// The keypad's digit entry, the quiz engine and the title screen, on Quorrel's screens.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "labs/links/oglavlenie.h"
#include "labs/links/program.h"
#include "labs/links/zvl1.h"
#include "labs/links/zvstend.h"
#include "labs/links/zvvibvar.h"
#include "labs/links/zvvopr.h"

namespace {

using quorrel::Program;

void openKeypad(Program& p) {
  p.start();
  p.ZvMod_.NStrL = 14;
  p.zvl1().Show();
  p.zvl1().arrows.forward->click();
  ASSERT_EQ(p.window().top(), &p.zvVibVar());
}

TEST(Keypad, KeepsTheLastTwoDigits) {
  Program p;
  openKeypad(p);
  quorrel::ZvVibVar& k = p.zvVibVar();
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
  EXPECT_EQ(k.DlBuf, 3) << "the length measured before the cut";
}

TEST(Keypad, NashStartsAFreshEntryAndPrintsItsHeading) {
  Program p;
  openKeypad(p);
  quorrel::ZvVibVar& k = p.zvVibVar();
  k.Com[4]->click();
  k.Com[2]->click();
  k.cls();
  k.Nash();
  EXPECT_EQ(k.klush->text(), "00");
  EXPECT_EQ(p.ZvMod_.NVar, 0);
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

TEST(Keypad, EntryWindowsOnlyShow) {
  Program p;
  openKeypad(p);
  EXPECT_EQ(p.zvVibVar().klush->widget()->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(p.zvVibVar().Text1->widget()->focusPolicy(), Qt::NoFocus);
}

TEST(Keypad, HomeBlanksBothWindowsBackKeepsTheResult) {
  Program p;
  openKeypad(p);
  quorrel::ZvVibVar& k = p.zvVibVar();
  k.Com[1]->click();
  k.Com[2]->click();
  k.vvodvar->click();
  ASSERT_EQ(k.Text1->text(), "12");
  k.arrows.back->click();
  EXPECT_EQ(k.Text1->text(), "12");
  p.zvl1().arrows.forward->click();
  k.arrows.home->click();
  EXPECT_EQ(k.klush->text(), "00");
  EXPECT_EQ(k.Text1->text(), "  ");
  EXPECT_EQ(p.ZvMod_.NStrL, 1);
}

// The quiz engine on its first page, answered right (2) and wrong (1).
class QuizEngine : public testing::Test {
 protected:
  void SetUp() override {
    p.start();
    p.ZvMod_.NStrL = 18;
    p.zvVopr().Show();
    p.zvVopr().Strankv(18);
  }
  Program p;
};

TEST_F(QuizEngine, RightAnswerVerdict) {
  quorrel::ZvVopr& q = p.zvVopr();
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
  EXPECT_FALSE(q.Font.underline);
  EXPECT_EQ(q.ForeColor, QColor(0, 0, 0));
}

TEST_F(QuizEngine, WrongAnswerVerdict) {
  quorrel::ZvVopr& q = p.zvVopr();
  q.clearRecording();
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

TEST_F(QuizEngine, ASecondAnswerWipesTheFirstVerdict) {
  quorrel::ZvVopr& q = p.zvVopr();
  q.otvt_Click(1);
  const QRect panel = q.Rezult->pixelRect();
  const QImage wrong = q.render().copy(panel);
  q.otvt_Click(2);
  const QImage right = q.render().copy(panel);
  q.otvt_Click(1);
  EXPECT_EQ(q.render().copy(panel), wrong) << "the panel shows only the last verdict";
  EXPECT_NE(right, wrong);
}

TEST_F(QuizEngine, OutsideTheQuizAnAnswerJudgesNothing) {
  quorrel::ZvVopr& q = p.zvVopr();
  p.ZvMod_.NStrL = 24;
  q.clearRecording();
  q.otvt_Click(2);
  EXPECT_TRUE(q.printedTexts().isEmpty());
}

TEST_F(QuizEngine, PagingHidesTheAnswersAndPutsThePictureBack) {
  quorrel::ZvVopr& q = p.zvVopr();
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
  EXPECT_EQ(q.XImotv, 137);
  EXPECT_EQ(q.YImotv, 138);
  EXPECT_NEAR(q.Imotv0->Left(), 137, 1e-9);
  EXPECT_NEAR(q.Imotv0->Top(), 138, 1e-9);
}

TEST(Title, CreditPrintsThreeLinesThatAreNotKept) {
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

TEST(Title, ScreenGeometryAndCaption) {
  Program p;
  p.start();
  EXPECT_EQ(p.window().size(), QSize(792, 573));
  EXPECT_EQ(p.window().windowTitle(), "Динамические эвенья и их характеристики.");
  EXPECT_NEAR(p.zvstend().scaleWidth(), 626.6, 0.1);
  EXPECT_NEAR(p.zvstend().scaleHeight(), 632.5, 0.1);
}

// Exit and the close box both end the event loop with code 0.
TEST(Title, ExitAndCloseBoxEndTheProgram) {
  for (bool closeBox : {false, true}) {
    Program p;
    p.start();
    QTimer::singleShot(0, [&] {
      if (closeBox) p.window().close(); else p.zvstend().Cmd3->click();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0) << (closeBox ? "close box" : "exit button");
  }
}

}  // namespace
