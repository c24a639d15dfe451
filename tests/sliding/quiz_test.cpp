// Malvoret's quiz as a student answers it: every page against every answer (verdict, explanation,
// picture), the questions and answers as they stand, and the explanations' narrow column.
#include <QFontMetricsF>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <vector>

#include "forms/text.h"
#include "malvoret_fixture.h"
#include "tests/common/quiz_checks.h"

namespace malvoret_test {

namespace {

using course_test::kRightVerdict;
using course_test::kWrongVerdict;
using course_test::VerdictLine;

// The right answer of each page; answer 3 is right on none.
const std::map<int, int> kKey{{22, 2}, {23, 1}, {24, 4}};

// The explanation of each page: its lines and how far below the result panel's top it starts.
struct Explanation {
  int lines;
  double below;
};
const std::map<int, Explanation> kExplanations{{22, {8, 25}}, {23, {5, 30}}, {24, {9, 30}}};

class Quiz : public Malvoret {
 protected:
  malvoret::Sn1v& quiz() { return program.sn1v(); }

  // The first question, from the lab contents; then forward to the page.
  void open(int page) {
    student.openLabPage(page);
    ASSERT_EQ(top(), &quiz());
    ASSERT_EQ(mod().NStrL, page);
  }

  // The prints of one answer: the recording starts afresh before the click.
  std::vector<forms::DrawOp> answer(int k) {
    return course_test::printsOfClick(quiz(), QStringLiteral("otvet%1").arg(k));
  }

  // The width and line height of a print in the screen's units, in the type it was printed in.
  double widthOf(const forms::DrawOp& op) { return course_test::widthOfPrint(quiz(), op); }
  double heightOf(const forms::DrawOp& op) { return course_test::heightOfPrint(quiz(), op); }

  // Whether the quiz's explanation picture is shown: Malvoret explains in words only.
  bool explanationPictureShown() { return quiz().Imotv0->visible(); }
};

// Pages x answers: the verdict at its place, then the same explanation of the right answer for
// every answer of the page, one line under the other inside the panel; no picture comes with it.
TEST_F(Quiz, EveryAnswerOfEveryPageGetsItsVerdictAndThePagesExplanation) {
  open(22);
  const double left = quiz().Rezult->Left(), panelTop = quiz().Rezult->Top();
  const double right = left + quiz().Rezult->Width(), bottom = panelTop + quiz().Rezult->Height();
  for (int page = 22; page <= 24; ++page) {
    ASSERT_EQ(mod().NStrL, page);
    const Explanation& e = kExplanations.at(page);
    QStringList firstExplanation;
    for (int k = 1; k <= 4; ++k) {
      SCOPED_TRACE(testing::Message() << "page " << page << ", answer " << k);
      const std::vector<forms::DrawOp> prints = answer(k);
      const bool isRight = k == kKey.at(page);
      const std::vector<VerdictLine>& verdict = isRight ? kRightVerdict : kWrongVerdict;
      ASSERT_EQ(prints.size(), verdict.size() + e.lines);

      course_test::expectVerdict(prints, verdict, *quiz().Rezult);
      EXPECT_EQ(prints[0].font.underline, isRight);

      QStringList explanation;
      double y = std::nearbyint(panelTop + e.below);  // on whole units
      for (std::size_t i = verdict.size(); i < prints.size(); ++i) {
        const forms::DrawOp& line = prints[i];
        explanation << line.text;
        EXPECT_DOUBLE_EQ(line.x1, 110) << qPrintable(line.text);  // round(108.86 + 1)
        EXPECT_NEAR(line.y1, y, 1e-9) << qPrintable(line.text);
        EXPECT_EQ(line.font.points, 10);
        EXPECT_FALSE(line.font.bold || line.font.italic || line.font.underline);
        EXPECT_EQ(line.color, QColor(0, 0, 0));
        EXPECT_LE(line.x1 + widthOf(line), right - 1) << qPrintable(line.text);
        y += heightOf(line);
      }
      EXPECT_LE(y, bottom - 2) << "the explanation runs out of the panel";
      if (k == 1) firstExplanation = explanation;
      EXPECT_EQ(explanation, firstExplanation);
      EXPECT_FALSE(explanationPictureShown());
    }
    click(quiz(), "Pict1");
  }
  EXPECT_EQ(top(), &program.sunstab());
}

// The explanations are a narrow column: at most 42 characters a line, two blanks between words,
// a hyphen where a word is split; page 22 and 24 begin as the book has them, page 23 indents its
// first line by four blanks and the others by one.
TEST_F(Quiz, ExplanationsAreANarrowColumn) {
  open(22);
  const QRegularExpression singleBlank(QStringLiteral("\\S \\S"));
  std::map<int, QStringList> explanations;
  for (int page = 22; page <= 24; ++page) {
    const std::vector<forms::DrawOp> prints = answer(kKey.at(page));
    for (std::size_t i = kRightVerdict.size(); i < prints.size(); ++i) explanations[page] << prints[i].text;
    click(quiz(), "Pict1");
  }
  for (const auto& [page, lines] : explanations) {
    for (const QString& line : lines) {
      SCOPED_TRACE(line.toStdString());
      EXPECT_LE(line.size(), 42);
      EXPECT_FALSE(line.contains(singleBlank)) << "words stand two blanks apart";
      EXPECT_FALSE(line.endsWith(QLatin1Char(' ')));
    }
  }
  EXPECT_EQ(explanations[22].front(), "Скользящим  режимом  работы  нелиней-");
  EXPECT_EQ(explanations[24].front(), "Для  стабилизации  нелинейной  системы");
  const QStringList& third = explanations[23];
  EXPECT_TRUE(third.front().startsWith("    ") && !third.front().startsWith("     "));
  for (int i = 1; i < third.size(); ++i)
    EXPECT_TRUE(third[i].startsWith(' ') && !third[i].startsWith("  ")) << third[i].toStdString();
  // Every line but the last of a page goes on into the next: a split word ends in a hyphen,
  // and the next line starts with the rest of it in lower case.
  for (const auto& [page, lines] : explanations)
    for (int i = 0; i + 1 < lines.size(); ++i)
      if (lines[i].endsWith(QLatin1Char('-'))) {
        EXPECT_TRUE(lines[i + 1].trimmed().front().isLower()) << page;
      }
  EXPECT_TRUE(explanations[22].join(' ').contains("автоколе-"));
  EXPECT_TRUE(explanations[24].join(' ').contains("дифференцирующее"));
}

// The questions in blue bold 12 points from (2, 12), the answers on the buttons in the page's
// type size, exactly as they stand.
TEST_F(Quiz, QuestionsAndAnswersStandAsWritten) {
  struct Row {
    int page;
    QStringList question;
    double buttonPoints;
    QString firstAnswer, lastAnswer;
  };
  const Row rows[] = {
      {22,
       {"1. Какой  режим  работы  нелинейной САР  называется  скользящим ?"},
       8,
       "Режим работы при котором движение в нелинейной системе происходит с малой амплитудой колебаний и большой "
       "частотой, зависящей от параметров объекта. ",
       "Режим работы при котором движение в нелинейной системе происходит с большой амплитудой и малой частотой и "
       "не зависит от параметров объекта."},
      {23,
       {"2. От  чего  зависят  параметры  скользящего  режима  работы", "     нелинейной  САР ?"},
       10,
       "Параметры  скользящего  режима  работы  определяются  только  параметрами  цепи  обратной  связи  по  "
       "производной  от  выходной  величины. ",
       "Параметры  скользящего  режима  работы  определяются  только  внешними  воздействиями."},
      {24,
       {"3. Каким  способом  можно  стабилизировать  нелинейную  САР ?"},
       10,
       "Для  стабилизации  нелинейной  системы  следует  ввести  в  закон  регулирования  производную  от  "
       "задающего  воздействия.",
       "Для  стабилизации  нелинейной  системы  следует  ввести  в  закон  регулирования  производную  от  "
       "выходной  величины  или  производную  от  величины  отклонения."},
  };
  open(22);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.page);
    ASSERT_EQ(mod().NStrL, r.page);
    double y = 12;
    for (const QString& line : r.question) {
      const auto op = course_test::printed(quiz(), line);
      ASSERT_TRUE(op.has_value()) << line.toStdString();
      EXPECT_EQ(op->x1, line == r.question.front() ? 2 : 0);
      EXPECT_NEAR(op->y1, y, 1e-9);
      EXPECT_EQ(op->color, QColor(0, 0, 255));
      EXPECT_EQ(op->font.points, 12);
      EXPECT_TRUE(op->font.bold);
      EXPECT_FALSE(op->font.italic);
      y += heightOf(*op);
    }
    EXPECT_EQ(quiz().answer(1)->caption(), r.firstAnswer);
    EXPECT_EQ(quiz().answer(4)->caption(), r.lastAnswer);
    for (int k = 1; k <= 4; ++k) {
      forms::Button* button = quiz().answer(k);
      EXPECT_EQ(button->widget()->font(), forms::font(forms::FontSpec{forms::kSansSerif, r.buttonPoints})) << k;
      // The caption fits its button.
      const QFontMetricsF metrics(button->widget()->font());
      const QRect box = button->pixelRect();
      const QStringList wrapped = forms::wrapText(button->caption(), metrics, box.width() - 8);
      EXPECT_LE(wrapped.size() * metrics.height(), box.height() - 4) << "answer " << k;
    }
    click(quiz(), "Pict1");
  }
}

// A second answer wipes the first verdict and explanation before its own are printed.
TEST_F(Quiz, ASecondAnswerReplacesTheFirst) {
  open(23);
  // Red under the verdict's line: a wrong verdict's "вот правильный ответ"; a right one leaves
  // none there, its red "Правильно !" standing above.
  const auto redUnderVerdict = [this] {
    const QImage shot = quiz().render();
    const QRect panel = quiz().Rezult->pixelRect().adjusted(3, 3, -3, -3);
    const int verdictBottom = int(quiz().toPixelY(quiz().Rezult->Top() + 14));
    int red = 0;
    for (int y = verdictBottom; y <= panel.bottom(); ++y)
      for (int x = panel.left(); x <= panel.right(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
      }
    return red;
  };
  answer(3);
  EXPECT_GT(redUnderVerdict(), 20);
  answer(1);
  EXPECT_EQ(redUnderVerdict(), 0);
  EXPECT_TRUE(course_test::printed(quiz(), "Правильно !").has_value());
  EXPECT_FALSE(course_test::printed(quiz(), "Неверно.").has_value());
}

}  // namespace

}  // namespace malvoret_test
