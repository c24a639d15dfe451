// The random-processes quiz as a student answers it: every question with its answers of the
// right kind (the formula pictures of questions 1 and 2 on the picture buttons, the texts of the
// others in their type size on the text buttons), every answer judged by the key, the
// explanation with its formula where the pages put it and inside the result panel, and the
// explanation's formula back at its designed place on every new page. The verdicts' places and
// the page frame: tests/random/navigation_test.cpp.
#include <QImage>
#include <map>

#include "jostrel_fixture.h"

namespace jostrel_test {

namespace {

using forms::DrawOp;

constexpr int kFirst = 22, kLast = 27;

// The quiz: each page's right button, its kind of answers (the Im pictures of buttons 1..4, or
// none: texts in that type size) and the explanation's formula Imotv(k).
struct Row {
  int right;
  std::array<int, 4> pictures;
  double textPoints;
  int formula;
};
const std::map<int, Row> kQuiz{
    {22, {2, {0, 1, 2, 3}, 0, 1}},      {23, {1, {4, 7, 5, 6}, 0, 2}},     {24, {4, {-1, -1, -1, -1}, 10, 3}},
    {25, {4, {-1, -1, -1, -1}, 10, 4}}, {26, {3, {-1, -1, -1, -1}, 9, 5}}, {27, {2, {-1, -1, -1, -1}, 10, 6}},
};

class Quiz : public Jostrel {
 protected:
  jostrel::Statvopr& openQuiz(int page) {
    student.openLabPage(page);
    EXPECT_EQ(top(), &quiz());
    EXPECT_EQ(mod().NStrL, page);
    return quiz();
  }
  jostrel::Statvopr& quiz() { return program.statvopr(); }

  // Clicks answer `k` of the page's kind with the recording started afresh.
  void answer(int page, int k) {
    quiz().clearRecording();
    const bool pictures = kQuiz.at(page).pictures[0] >= 0;
    click(quiz(), QStringLiteral("%1(%2)").arg(pictures ? "otvet" : "otvt").arg(k));
  }

  std::vector<DrawOp> prints() { return course_test::recorded(quiz(), DrawOp::Print); }
};

TEST_F(Quiz, EveryQuestionShowsItsAnswersAndJudgesThemByTheKey) {
  for (int page = kFirst; page <= kLast; ++page) {
    SCOPED_TRACE(page);
    jostrel::Statvopr& q = openQuiz(page);
    const Row& row = kQuiz.at(page);
    EXPECT_EQ(q.rightAnswer(page), row.right);
    const bool pictures = row.pictures[0] >= 0;
    const QImage shown = q.render();
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(q.otvet[k]->visible(), pictures) << k;
      EXPECT_EQ(q.otvt[k]->visible(), !pictures) << k;
      forms::Button* button = pictures ? q.otvet[k] : q.otvt[k];
      EXPECT_TRUE(button->enabled()) << k;
      if (pictures) {
        // The student sees Im's picture in the middle of the button.
        const QImage& picture = q.Im[row.pictures[k - 1]]->picture();
        const QRect r(button->widget()->mapTo(&q, QPoint(0, 0)), button->widget()->size());
        const QPoint at = r.topLeft() + QPoint((r.width() - picture.width()) / 2, (r.height() - picture.height()) / 2);
        EXPECT_EQ(shown.copy(QRect(at, picture.size())).convertToFormat(QImage::Format_RGB32),
                  picture.convertToFormat(QImage::Format_RGB32))
            << "otvet(" << k << ")";
        EXPECT_TRUE(q.otvt[k]->caption().isEmpty());
      } else {
        EXPECT_FALSE(q.otvt[k]->caption().isEmpty());
        EXPECT_EQ(button->widget()->font().pixelSize(), forms::font(forms::kSansSerif, row.textPoints).pixelSize());
      }
    }
    // The question: blue bold 12 points from (2, 12).
    const std::vector<DrawOp> all = prints();
    const auto first = std::find_if(all.begin(), all.end(), [](const DrawOp& op) { return op.y1 == 12; });
    ASSERT_NE(first, all.end());
    EXPECT_EQ(first->x1, 2);
    EXPECT_EQ(first->color, QColor(0, 0, 255));
    EXPECT_EQ(first->font.points, 12);
    EXPECT_TRUE(first->font.bold);
    EXPECT_TRUE(first->text.startsWith(QStringLiteral("%1.").arg(page - kFirst + 1)));

    for (int k = 1; k <= 4; ++k) {
      answer(page, k);
      const std::vector<DrawOp> verdict = prints();
      ASSERT_FALSE(verdict.empty()) << k;
      EXPECT_EQ(verdict.front().text, k == row.right ? "Правильно !" : "Неверно.") << k;
      // The explanation's formula is shown with every verdict.
      EXPECT_TRUE(q.Imotv0->visible());
      EXPECT_EQ(q.Imotv0->picture(), q.Imotv[row.formula]->picture()) << k;
      EXPECT_TRUE((pictures ? q.otvet[k] : q.otvt[k])->enabled()) << "every click is judged anew";
    }
  }
}

// The explanation: black, 10 points, not bold, each line at the panel's left + 1, from 25 below
// its top on page 22 and 30 on the others; the first lines of 25..27 in italics; its formula at
// the designed place on 22 and 23 with the 8-point legend under it, below the last line on 24..27;
// all of it inside the panel, clear of the verdict and of itself.
TEST_F(Quiz, ExplanationsStandInsideTheResultPanel) {
  for (int page = kFirst; page <= kLast; ++page) {
    SCOPED_TRACE(page);
    jostrel::Statvopr& q = openQuiz(page);
    const int wrong = kQuiz.at(page).right % 4 + 1;
    answer(page, wrong);  // the longer verdict
    const double x0 = std::nearbyint(q.Rezult->Left() + 1);
    const double y0 = std::nearbyint(q.Rezult->Top() + (page == kFirst ? 25 : 30));
    const int italicLines = page == 25 ? 1 : page >= 26 ? 2 : 0;
    std::vector<DrawOp> lines = prints();
    lines.erase(lines.begin(), lines.begin() + 2);  // "Неверно." and "вот правильный ответ"
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().y1, y0);
    double lastBottom = 0;
    int line = 0;
    for (const DrawOp& op : lines) {
      if (op.y1 >= q.Imotv0->Top()) continue;  // the legend under the formula
      EXPECT_EQ(op.color, QColor(Qt::black)) << op.text.toStdString();
      EXPECT_EQ(op.font.points, 10) << op.text.toStdString();
      EXPECT_FALSE(op.font.bold) << op.text.toStdString();
      if (op.x1 != x0) {  // the upright end of the last italic line
        EXPECT_FALSE(op.font.italic);
        continue;
      }
      EXPECT_EQ(op.font.italic, line < italicLines) << op.text.toStdString();
      ++line;
      lastBottom = std::max(lastBottom, op.y1 + q.fromPixelY(QFontMetricsF(forms::font(op.font)).height()));
    }
    if (page <= 23) {
      // Where the page clearing puts it, or its designed place on the first entry.
      EXPECT_NEAR(q.Imotv0->Left(), q.XImotv, 0.5);
      EXPECT_NEAR(q.Imotv0->Top(), q.YImotv, 0.5);
      EXPECT_NEAR(q.XImotv, std::nearbyint(6480 / 47.4), 1e-9);
      EXPECT_NEAR(q.YImotv, std::nearbyint(4680 / 33.975), 1e-9);
      const auto legend =
          std::find_if(lines.begin(), lines.end(), [&](const DrawOp& op) { return op.y1 >= q.Imotv0->Top(); });
      ASSERT_NE(legend, lines.end());
      EXPECT_EQ(legend->x1, x0 + 10);
      EXPECT_NEAR(legend->y1, q.Imotv0->Top() + q.Imotv0->Height(), 1e-9);
      EXPECT_EQ(legend->font.points, 8);
    } else {
      EXPECT_EQ(q.Imotv0->Left(), x0 + 20);
      EXPECT_NEAR(q.Imotv0->Top(), lastBottom + 5, 1e-9);
    }
    const QStringList problems = layoutProblems(q, {q.Imotv0}, q.arrows);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    const QRectF panel = placeOf(*q.Rezult);
    EXPECT_TRUE(panel.contains(placeOf(*q.Imotv0)));
    for (const DrawOp& op : prints()) {
      const QRectF box(op.x1, op.y1,
                       q.fromPixelX(QFontMetricsF(forms::font(op.font)).horizontalAdvance(op.text.trimmed())),
                       q.fromPixelY(QFontMetricsF(forms::font(op.font)).height()));
      EXPECT_TRUE(panel.contains(box)) << op.text.toStdString();
    }
  }
}

// A formula moved under the lines of pages 24..27 stands at its designed place again on the
// next page, whichever arrow reaches it.
TEST_F(Quiz, ExplanationFormulaReturnsToItsPlaceOnEveryPage) {
  jostrel::Statvopr& q = openQuiz(26);
  answer(26, 3);
  EXPECT_NE(q.Imotv0->Top(), q.YImotv);
  for (int back = 0; back < 4; ++back) click(q, "Com2");
  ASSERT_EQ(mod().NStrL, 22);
  EXPECT_FALSE(q.Imotv0->visible());
  EXPECT_EQ(q.Imotv0->Left(), q.XImotv);
  EXPECT_EQ(q.Imotv0->Top(), q.YImotv);
  answer(22, 2);
  EXPECT_EQ(q.Imotv0->Top(), q.YImotv);
  // Forward from the last question leaves for the title; the next entry starts with pictures.
  for (int page = 22; page < 28; ++page) click(q, "Com1");
  EXPECT_EQ(top(), &program.tessamor());
  EXPECT_EQ(mod().NStrL, 28);
  openQuiz(22);
  EXPECT_TRUE(q.otvet[1]->visible());
  EXPECT_FALSE(q.otvt[1]->visible());
}

// Every question page can be read: its question, answers and hint clear of one another.
TEST_F(Quiz, EveryQuestionPageCanBeRead) {
  for (int page = kFirst; page <= kLast; ++page) {
    jostrel::Statvopr& q = openQuiz(page);
    const QStringList problems = layoutProblems(q, {q.Varotv, q.Rezult}, q.arrows);
    EXPECT_TRUE(problems.isEmpty()) << "page " << page << "\n" << problems.join('\n').toStdString();
  }
}

}  // namespace

}  // namespace jostrel_test
