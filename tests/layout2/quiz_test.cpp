// The layout's quiz on the skeleton: the frame of every page, the verdicts and the start of the
// explanation at their places in the result panel, the four text answers that are always there,
// and the picture answers that lie on them.
#include <QRect>
#include <vector>

#include "tests/common/quiz_checks.h"
#include "tests/layout2/skeleton_fixture.h"

namespace layout2_test {

namespace {

using course_test::kRightVerdict;
using course_test::kWrongVerdict;

class Quiz : public Skeleton {};

constexpr int kKey[] = {3, 1, 4};  // the right answers of pages 22, 23 and 24

// Every quiz page prints "стр." bold at x 177, the two headings and the instruction line.
TEST_F(Quiz, EveryPageHasTheLayoutsFrame) {
  layout2_skeleton::Quiz& q = openQuiz(22);
  for (int page = 22; page <= 24; ++page) {
    SCOPED_TRACE(page);
    ASSERT_EQ(mod().NStrL, page);
    EXPECT_TRUE(showsPageNumber(q, page));
    const std::optional<forms::DrawOp> number = course_test::printed(q, QStringLiteral("стр."));
    ASSERT_TRUE(number);
    EXPECT_EQ(number->x1, 177);
    EXPECT_EQ(number->y1, 1);
    EXPECT_TRUE(number->font.bold);
    EXPECT_EQ(number->font.points, 14);
    course_test::expectQuizPageFrame(q);
    click(q, "Pict1");
  }
}

// Each answer button checks the answer of its number: the right one prints "Правильно !" in red
// underlined 18 points 25 units into the result panel, a wrong one "Неверно." and "вот правильный
// ответ" at theirs; then the explanation starts one unit right of the panel's edge, 25 or 30 units
// under its top, on whole units, in regular 10-point type.
TEST_F(Quiz, VerdictsAndTheExplanationStandAtTheirPlacesInTheResultPanel) {
  layout2_skeleton::Quiz& q = openQuiz(22);
  EXPECT_NEAR(q.Rezult->Left(), 108.86, 0.01);
  EXPECT_NEAR(q.Rezult->Top(), 42.38, 0.01);
  for (int page = 22; page <= 24; ++page) {
    ASSERT_EQ(mod().NStrL, page);
    for (int k = 1; k <= 4; ++k) {
      SCOPED_TRACE(testing::Message() << "page " << page << ", answer " << k);
      const std::vector<forms::DrawOp> prints = course_test::printsOfClick(q, QStringLiteral("otvet%1").arg(k));
      const bool right = k == kKey[page - 22];
      const std::vector<course_test::VerdictLine>& verdict = right ? kRightVerdict : kWrongVerdict;
      ASSERT_EQ(prints.size(), verdict.size() + 1);
      course_test::expectVerdict(prints, verdict, *q.Rezult);
      EXPECT_EQ(prints[0].font.underline, right);
      const forms::DrawOp& explanation = prints.back();
      EXPECT_EQ(explanation.text, QStringLiteral("пояснение %1").arg(page));
      EXPECT_EQ(explanation.x1, 110);
      EXPECT_EQ(explanation.y1, page == 23 ? 72 : 67);
      EXPECT_EQ(explanation.font.points, 10);
      EXPECT_FALSE(explanation.font.bold || explanation.font.italic || explanation.font.underline);
      EXPECT_EQ(explanation.color, QColor(0, 0, 0));
    }
    click(q, "Pict1");
  }
}

// The four text answers are shown and enabled on every page; paging empties their captions and
// a text page fills them again. On the picture page the buttons are blank and each picture lies
// on its own button, taken from the hidden source of its number; paging wipes the verdict and
// hides the pictures, and forward past the last question leaves for the title.
TEST_F(Quiz, AnswersStayAndPicturesLieOnThemForTheirPageAlone) {
  layout2_skeleton::Quiz& q = openQuiz(22);
  for (int page = 22; page <= 24; ++page) {
    ASSERT_EQ(mod().NStrL, page);
    for (int k = 1; k <= 4; ++k) {
      SCOPED_TRACE(testing::Message() << "page " << page << ", answer " << k);
      forms::Button* button = q.answer(k);
      EXPECT_EQ(q.control(QStringLiteral("otvet%1").arg(k)), button);
      EXPECT_TRUE(button->visible() && button->enabled());
      EXPECT_FALSE(q.otv[k]->visible());
      if (page == 23) {
        EXPECT_EQ(button->caption(), "");
        EXPECT_TRUE(q.Pictur[k]->visible());
        EXPECT_EQ(q.Pictur[k]->picture(), q.otv[k]->picture());
        EXPECT_TRUE(button->pixelRect().contains(q.Pictur[k]->pixelRect()));
      } else {
        EXPECT_EQ(button->caption(), QStringLiteral("ответ %1").arg(k));
        EXPECT_EQ(button->widget()->font(), forms::font(forms::FontSpec{forms::kSansSerif, 10}));
        EXPECT_FALSE(q.Pictur[k]->visible());
      }
    }
    click(q, QStringLiteral("otvet%1").arg(kKey[page - 22]));
    ASSERT_TRUE(q.printedTexts().contains("Правильно !"));
    click(q, "Pict1");
    EXPECT_FALSE(q.printedTexts().contains("Правильно !"));
  }
  EXPECT_EQ(top(), &title());
  EXPECT_EQ(mod().NStrL, 25);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(q.answer(k)->caption(), "") << k;
}

// Home from the picture page hides its pictures, so the next visit to the quiz shows question 1
// with its text answers only; back from it is the report page.
TEST_F(Quiz, HomeFromThePicturePageLeavesNoPicturesForTheNextVisit) {
  layout2_skeleton::Quiz& q = openQuiz(23);
  ASSERT_TRUE(q.Pictur[1]->visible());
  click(q, "Pict3");
  EXPECT_EQ(top(), &title());
  EXPECT_EQ(mod().NStrL, 1);
  EXPECT_EQ(mod().NStrT, 1);
  openQuiz(22);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_FALSE(q.Pictur[k]->visible()) << k;
    EXPECT_EQ(q.answer(k)->caption(), QStringLiteral("ответ %1").arg(k));
  }
  click(q, "Pict2");
  EXPECT_EQ(top(), &manual());
  EXPECT_EQ(mod().NStrL, 21);
}

}  // namespace

}  // namespace layout2_test
