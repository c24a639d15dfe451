// The six questions of the links laboratory: what each page shows, how every answer is judged
// and explained, and what paging leaves behind.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "forms/fonts.h"
#include "forms/formula.h"
#include "forms/text.h"
#include "labs/links/contents.h"
#include "labs/links/formulas.h"
#include "labs/links/program.h"
#include "labs/links/quiz_pictures.h"
#include "labs/links/zvl1.h"
#include "labs/links/zvstend.h"
#include "labs/links/zvvopr.h"
#include "tests/common/figure_labels.h"
#include "tests/common/student.h"

namespace {

namespace formulas = quorrel::formulas;

using quorrel::Program;
using quorrel::ZvVopr;

// The colour of the "Правильно !" verdict. redPixels finds that verdict on screen by a
// red-dominance threshold, not by this exact colour.
const QColor kRightVerdict(255, 0, 0);
// Each line of a question is printed in this blue.
const QColor kQuestionText(0, 0, 255);

// The quiz opened from the lab contents, then paged forward to `page`.
void openQuiz(Program& p, int page) {
  // The ASSERT_EQ checks below end only this helper, not the calling test. A caller that goes on
  // after a failed open works on whatever page and window the student actually reached.
  course_test::Student(p).openLabPage(page);
  ASSERT_EQ(p.window().top(), &p.zvVopr());
  ASSERT_EQ(p.mod().NStrL, page);
}

// Pages 18 to 20 answer with text buttons (otvt); pages 21 to 23 answer with picture buttons
// (otvet). Pages below 18 would also count as text, but the tests only pass quiz pages.
bool textPage(int page) { return page <= 20; }

// The answer button k of the page's kind, as the student sees it.
forms::Button* answerButton(ZvVopr& q, int page, int k) { return textPage(page) ? q.otvt[k] : q.otvet[k]; }

// Print operations in the order they were recorded. Callers index into the result by position, so
// the order of the page's prints matters.
std::vector<forms::DrawOp> prints(const forms::Screen& s) {
  std::vector<forms::DrawOp> out;
  for (const forms::DrawOp& op : s.recording())
    if (op.kind == forms::DrawOp::Print) out.push_back(op);
  return out;
}

// Indexed by page − 18. For example, page 21 reads kKey[3] = 4, so its fourth button is the right
// one.
const int kKey[] = {2, 1, 4, 4, 3, 2};  // right answers of pages 18..23

// Each case opens a fresh Program, so no page inherits buttons or prints from an earlier case.
TEST(Quiz, EachPageShowsItsQuestionAndOneKindOfAnswer) {
  struct Case {
    int page;
    std::vector<QString> question;
    double buttonPoints;  // text answers; 0 for pictures
    std::vector<int> pictures;
  };
  // For a picture page, `pictures` names the Im store shown on buttons 1 to 4 in turn. For
  // example, button 1 of page 22 shows Im(6).
  const Case cases[] = {
      {18, {"1. Что  называется  переходной  функцией  звена ?"}, 9, {}},
      {19, {"2. Что  называется  импульсной  переходной  функцией  звена ?"}, 10, {}},
      {20, {"3. Как  связаны  между  собой  переходная  и  импульсная  переходная  функции ?"}, 10, {}},
      {21,
       {"4. Какая  из  импульсных переходных  характеристик  соответствует",
        "    импульсной  переходной  характеристике  интегрирующего  звена ?"},
       0,
       {0, 1, 2, 3}},
      {22,
       {"5. Какая  из  переходных  характеристик  соответствует  переходной",
        "   характеристике  апериодического  звена  1-го  порядка ?"},
       0,
       {6, 5, 4, 7}},
      {23,
       {"6. Какая  из  переходных  характеристик  соответствует  переходной",
        "   характеристике  консервативного  звена ?"},
       0,
       {8, 9, 10, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    Program p;
    openQuiz(p, c.page);
    ZvVopr& q = p.zvVopr();
    const std::vector<forms::DrawOp> ops = prints(q);
    // The frame, then the question in blue 12-point bold from (2, 12); a second line starts at 0.
    ASSERT_EQ(ops.size(), 5 + c.question.size());
    // The page number is printed with one blank on each side, e.g. " 18 ".
    EXPECT_EQ(ops[1].text, QStringLiteral(" %1 ").arg(c.page));
    EXPECT_EQ(ops[2].text, QStringLiteral("  Контрольный  вопрос"));
    EXPECT_EQ(ops[3].text, QStringLiteral("Результат ответа"));
    EXPECT_EQ(ops[4].text, QStringLiteral("Выбери ответ и нажми соответствующую клавишу."));
    for (size_t i = 0; i < c.question.size(); ++i) {
      const forms::DrawOp& line = ops[5 + i];
      EXPECT_EQ(line.text, c.question[i]);
      EXPECT_EQ(line.color, kQuestionText);
      EXPECT_EQ(line.font.points, 12);
      EXPECT_TRUE(line.font.bold);
      EXPECT_FALSE(line.font.italic);
      EXPECT_DOUBLE_EQ(line.x1, i == 0 ? 2 : 0);
      if (i == 0) {
        EXPECT_DOUBLE_EQ(line.y1, 12);
      }
    }
    for (int k = 1; k <= 4; ++k) {
      SCOPED_TRACE(k);
      forms::Button* shown = answerButton(q, c.page, k);
      // The button of the other kind sits at the same index and must stay hidden on this page.
      forms::Button* other = textPage(c.page) ? q.otvet[k] : q.otvt[k];
      EXPECT_TRUE(shown->reachable());
      EXPECT_FALSE(other->visible());
      if (textPage(c.page)) {
        EXPECT_FALSE(shown->caption().isEmpty());
        const QFont f = shown->widget()->font();
        // Button faces are 9 points on page 18 and 10 points on pages 19 and 20, converted with
        // the same pixelSize the forms use.
        EXPECT_EQ(f.pixelSize(), forms::pixelSize(c.buttonPoints));
        EXPECT_FALSE(f.bold()) << "the plain button face";
      } else {
        // The button shows the graph of its store, centred.
        const QImage expected = q.Im[c.pictures[k - 1]]->picture();
        const QImage face = shown->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The offset uses integer halves of the size difference, so an odd difference puts the
        // extra pixel on the right or bottom.
        const QPoint at((face.width() - expected.width()) / 2, (face.height() - expected.height()) / 2);
        // Both images are converted to RGB32 so that a difference of pixel format alone cannot
        // fail the comparison.
        EXPECT_EQ(face.copy(QRect(at, expected.size())), expected.convertToFormat(QImage::Format_RGB32));
      }
    }
  }
}

TEST(Quiz, TheRightTextAnswerIsTheOneTheKeyNames) {
  // The phrase that makes an answer right, and the page's key must point at it.
  struct Case {
    int page;
    QString rightPhrase;
  };
  const Case cases[] = {
      {18, "единичного ступенчатого воздействия."},
      {19, "на единичное импульсное воздействие"},
      {20, "является  производной  от  переходной  функции"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    Program p;
    openQuiz(p, c.page);
    // Exactly one caption per page may contain the phrase, and that caption must be on the button
    // the key names.
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(p.zvVopr().otvt[k]->caption().contains(c.rightPhrase), k == kKey[c.page - 18]) << k;
  }
  // Captions are kept as written, runs of blanks included.
  Program p;
  openQuiz(p, 18);
  // The comparison is exact, so doubled blanks in a caption must survive intact.
  EXPECT_EQ(p.zvVopr().otvt[2]->caption(),
            QStringLiteral("Переходной  функцией,  или  переходной  характеристикой,  h(t)  называется  переходный  "
                           "процесс  на выходе звена, возникающий при подаче на его вход единичного ступенчатого "
                           "воздействия."));
  // Two forward clicks move from page 18 to page 20. The same otvt button now carries page 20's
  // caption, so captions are replaced on paging rather than left behind.
  p.zvVopr().arrows.forward->click();
  p.zvVopr().arrows.forward->click();
  EXPECT_EQ(p.zvVopr().otvt[2]->caption(),
            QStringLiteral("Импульсная  переходная  функция  w(t)  является  натуральным логарифмом  от  переходной  "
                           "функции  h(t)."));
}

// What a verdict and its explanation printed: the verdict texts and the explanation lines.
struct Judged {
  // The texts recognised as verdict words, in print order.
  QStringList verdict;
  // Every other print, in order. The explanation check at 419 depends on this order.
  QStringList explanation;
  // The same explanation prints with their positions and fonts, for the geometry checks.
  std::vector<forms::DrawOp> explanationOps;
};

Judged judged(const forms::Screen& s) {
  Judged j;
  for (const forms::DrawOp& op : prints(s)) {
    // A print is a verdict only if it matches one of these three texts exactly. Anything else
    // printed after the recording was cleared counts as explanation.
    const bool isVerdict = op.text == QStringLiteral("Правильно !") || op.text == QStringLiteral("Неверно.") ||
                           op.text == QStringLiteral("вот правильный ответ");
    if (isVerdict) {
      j.verdict << op.text;
    } else {
      j.explanation << op.text;
      j.explanationOps.push_back(op);
    }
  }
  return j;
}

// Clicks all four answers of each page. Only the verdict may differ between them; the explanation
// and its picture must be the same each time.
TEST(Quiz, EveryAnswerIsJudgedAndTheRightOneExplained) {
  struct Expected {
    int page;
    int lines;    // explanation lines
    // Imotv0 shows this picture. For example, 103 selects Imotv[3] and 3 selects Im[3].
    int picture;  // shown in Imotv(0): -1 none, 0..11 Im(i), 101..104 Imotv(1..4)
    QPointF picturePlace;
  };
  // Page 20 has no picture, so its place is left empty and never read.
  const Expected pages[] = {
      {18, 9, 101, {136.71, 137.75}}, {19, 8, 102, {137, 138}}, {20, 4, -1, {}},
      {21, 1, 3, {151, 69}},          {22, 0, 103, {141, 69}},  {23, 0, 104, {141, 69}},
  };
  for (const Expected& e : pages) {
    Program p;
    openQuiz(p, e.page);
    ZvVopr& q = p.zvVopr();
    // Holds the first answer's explanation lines; every later answer on the page must print
    // exactly the same lines.
    std::optional<QStringList> explanation;
    for (int k = 1; k <= 4; ++k) {
      SCOPED_TRACE(testing::Message() << "page " << e.page << " answer " << k);
      const bool right = k == kKey[e.page - 18];
      // Clearing the recording first means judged and prints see only what this click drew.
      q.clearRecording();
      ASSERT_TRUE(answerButton(q, e.page, k)->click());
      const Judged j = judged(q);
      // The first print after the click is the verdict's first text, whose colour and font are
      // checked next.
      const forms::DrawOp verdict = prints(q).front();
      if (right) {
        EXPECT_EQ(j.verdict, QStringList{"Правильно !"});
        EXPECT_EQ(verdict.color, kRightVerdict);
        EXPECT_TRUE(verdict.font.bold && verdict.font.underline);
        // A right verdict is 18 points bold and underlined; a wrong one below is 16 points.
        EXPECT_EQ(verdict.font.points, 18);
      } else {
        EXPECT_EQ(j.verdict, (QStringList{"Неверно.", "вот правильный ответ"}));
        EXPECT_EQ(verdict.color, QColor(Qt::black));
        EXPECT_EQ(verdict.font.points, 16);
      }
      // The same explanation of the right answer whatever was clicked.
      EXPECT_EQ(j.explanation.size(), e.lines);
      if (!explanation) explanation = j.explanation;
      EXPECT_EQ(j.explanation, *explanation);
      for (const forms::DrawOp& op : j.explanationOps) EXPECT_FALSE(op.font.underline) << op.text.toStdString();

      if (e.picture < 0) {
        EXPECT_FALSE(q.Imotv0->visible());
      } else {
        EXPECT_TRUE(q.Imotv0->visible());
        // Codes of 100 and above map to Imotv stores, lower codes to Im stores. The displayed
        // image must equal that store's picture.
        const QImage& expected = e.picture >= 100 ? q.Imotv[e.picture - 100]->picture() : q.Im[e.picture]->picture();
        EXPECT_EQ(q.Imotv0->picture(), expected);
        // The first explanation of a page finds the picture at its design place.
        if (k == 1) {
          EXPECT_NEAR(q.Imotv0->Left(), e.picturePlace.x(), 0.01);
          EXPECT_NEAR(q.Imotv0->Top(), e.picturePlace.y(), 0.01);
        }
      }
    }
  }
}

TEST(Quiz, ExplanationsStayInsideTheResultPanel) {
  for (int page = 18; page <= 23; ++page) {
    SCOPED_TRACE(page);
    Program p;
    openQuiz(p, page);
    ZvVopr& q = p.zvVopr();
    q.clearRecording();
    answerButton(q, page, kKey[page - 18])->click();
    // The panel's rectangle in the screen's own units, the same units as the print positions and
    // the picture's place.
    const QRectF panel(q.Rezult->Left(), q.Rezult->Top(), q.Rezult->Width(), q.Rezult->Height());
    const QRectF inside = panel.adjusted(2, 2, -2, -2);  // clear of the 3-pixel border
    const QRectF picture(q.Imotv0->Left(), q.Imotv0->Top(), q.Imotv0->Width(), q.Imotv0->Height());
    if (q.Imotv0->visible()) {
      EXPECT_TRUE(inside.contains(picture));
    }
    const Judged j = judged(q);
    for (size_t i = 0; i < j.explanationOps.size(); ++i) {
      const forms::DrawOp& op = j.explanationOps[i];
      SCOPED_TRACE(op.text.toStdString());
      // textWidth and textHeight measure with the screen's current Font. The op's font is swapped
      // in for the measurement, then the old font is put back so later measures are unaffected.
      forms::FontSpec was = q.Font;
      q.Font = op.font;
      const QRectF box(op.x1, op.y1, q.textWidth(op.text), q.textHeight());
      q.Font = was;
      EXPECT_TRUE(inside.contains(box));
      if (q.Imotv0->visible()) {
        EXPECT_FALSE(box.intersects(picture)) << "a picture over the text";
      }
      if (page <= 20) {
        // Line after line from the panel's left + 5 and top + 30, in plain 10-point black.
        EXPECT_DOUBLE_EQ(op.x1, 116);
        if (i == 0) {
          EXPECT_DOUBLE_EQ(op.y1, 69);
        }
        EXPECT_EQ(op.font.points, 10);
        EXPECT_FALSE(op.font.bold);
        EXPECT_EQ(op.color, QColor(Qt::black));
      }
    }
    if (page == 18) {
      EXPECT_TRUE(j.explanation.join('\n').contains("x(t) = 1(t)"));
      EXPECT_TRUE(j.explanation.contains("и определяется так:  x = 0  при  t <= 0  и  x = 1  при  t > 0."));
    }
    if (page == 21) {
      // Page 21's explanation is a single formula line and nothing else.
      ASSERT_EQ(j.explanationOps.size(), 1u);
      const forms::DrawOp& formula = j.explanationOps[0];
      EXPECT_EQ(formula.text, QStringLiteral("w(t) = K * 1(t)"));
      EXPECT_DOUBLE_EQ(formula.x1, 161);
      // The expected top is fractional, so it is compared within 1e-9 rather than exactly.
      EXPECT_NEAR(formula.y1, 69 + 70 * 15 / 33.97502 + 10, 1e-9);
      EXPECT_EQ(formula.font.points, 14);
    }
  }
}

// Red pixels in a rectangle of the screen given in its units.
int redPixels(forms::Screen& s, QRectF units) {
  // The rectangle is converted from units to pixels by truncating both corners. The loops then
  // include both the right and bottom pixel.
  const QImage image = s.render();
  const QRect r(QPoint(int(s.toPixelX(units.left())), int(s.toPixelY(units.top()))),
                QPoint(int(s.toPixelX(units.right())), int(s.toPixelY(units.bottom()))));
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Red above 200 with green and blue below 90 counts as red. Faint anti-aliased edges are not
      // counted.
      if (c.red() > 200 && c.green() < 90 && c.blue() < 90) ++n;
    }
  return n;
}

TEST(Quiz, ASecondAnswerWipesTheFirstVerdict) {
  Program p;
  openQuiz(p, 18);
  ZvVopr& q = p.zvVopr();
  // "Правильно !" stands in red above the line where "вот правильный ответ" would start.
  const double left = q.Rezult->Left(), top = q.Rezult->Top();
  // A 50 × 10 unit box, 40 units into the panel and 3 below its top, where the right verdict's
  // text falls on page 18.
  const QRectF rightVerdict(left + 40, top + 3, 50, 10);
  q.otvt[2]->click();
  // The box must hold clear red first, so the zero count after the wrong answer shows a real wipe.
  ASSERT_GT(redPixels(q, rightVerdict), 50);
  // Page 18's key is 2, so answer 1 draws the wrong verdict.
  q.otvt[1]->click();
  EXPECT_EQ(redPixels(q, rightVerdict), 0) << "the panel is repainted before the new verdict";
  EXPECT_TRUE(q.Imotv0->visible()) << "the explanation picture is shown again";
  q.otvt[2]->click();
  EXPECT_GT(redPixels(q, rightVerdict), 50);
}

TEST(Quiz, AnExplanationTouchesNothingOutsideThePanel) {
  // The tall pictures of pages 22 and 23 must not wipe the neighbouring page's instruction
  // line when that page's explanation brings the picture back.
  struct Case {
    int from, to;
  };
  // Includes text-page paging (19 to 18) as well as the picture pages, in both directions.
  for (const Case c : {Case{22, 23}, Case{23, 22}, Case{23, 21}, Case{19, 18}}) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    Program p;
    openQuiz(p, c.from);
    ZvVopr& q = p.zvVopr();
    // Answering right first leaves the explanation picture placed where that answer put it before
    // the page changes.
    answerButton(q, c.from, kKey[c.from - 18])->click();
    while (p.mod().NStrL != c.to) (c.to > c.from ? q.arrows.forward : q.arrows.back)->click();
    // The first pixel row two below the panel's bottom edge; everything from there down must be
    // left untouched.
    const int below = int(q.toPixelY(q.Rezult->Top() + q.Rezult->Height())) + 2;
    const QImage before = q.render();
    // Answer 1 is wrong on every page in the list, yet it still draws the explanation and its
    // picture.
    answerButton(q, c.to, 1)->click();
    const QImage after = q.render();
    // The full width of the screen, from `below` down to the last row.
    const QRect outside(0, below, before.width(), before.height() - below);
    EXPECT_EQ(after.copy(outside), before.copy(outside));
  }
}

TEST(Quiz, PagingHidesTheAnswersAndPutsThePictureBack) {
  Program p;
  openQuiz(p, 18);
  ZvVopr& q = p.zvVopr();
  // Checks the state every page change must leave: quiz window on top, picture hidden and back at
  // its design place, only the page's kind of answer reachable, and no verdict text.
  auto expectPage = [&](int page) {
    SCOPED_TRACE(page);
    ASSERT_EQ(p.mod().NStrL, page);
    ASSERT_EQ(p.window().top(), &q);
    EXPECT_FALSE(q.Imotv0->visible());
    // Left 137 and top 138 are the design place stored in XImotv and YImotv, which the right
    // answers must not overwrite.
    EXPECT_EQ(q.Imotv0->Left(), 137);
    EXPECT_EQ(q.Imotv0->Top(), 138);
    EXPECT_EQ(q.XImotv, 137);
    EXPECT_EQ(q.YImotv, 138);
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(q.otvt[k]->reachable(), textPage(page));
      EXPECT_EQ(q.otvet[k]->reachable(), !textPage(page));
      if (!textPage(page)) {
        EXPECT_FALSE(q.otvt[k]->enabled());
        EXPECT_EQ(q.otvt[k]->caption(), QString());
        // A click on a disabled button does nothing and returns false.
        EXPECT_FALSE(q.otvt[k]->click());
      } else {
        EXPECT_FALSE(q.otvet[k]->enabled());
        EXPECT_FALSE(q.otvet[k]->click());
      }
    }
    const QStringList texts = q.printedTexts();
    EXPECT_FALSE(texts.contains("Правильно !") || texts.contains("Неверно.")) << "the verdict went with the page";
  };
  // Forward through every page with its right answer shown (which moves the picture on 21..23),
  // then back again with a wrong one.
  for (int page = 18; page <= 23; ++page) {
    answerButton(q, page, kKey[page - 18])->click();
    if (page < 23) {
      q.arrows.forward->click();
      expectPage(page + 1);
    }
  }
  for (int page = 23; page > 18; --page) {
    // kKey % 4 + 1 is never the key itself. For example, key 4 gives 1 and key 2 gives 3, so each
    // page back is left after a wrong answer.
    answerButton(q, page, kKey[page - 18] % 4 + 1)->click();
    q.arrows.back->click();
    expectPage(page - 1);
  }
}

TEST(Quiz, LeavingTheQuiz) {
  {
    SCOPED_TRACE("forward past the last question");
    Program p;
    openQuiz(p, 23);
    // Page 23's key is 2, so this answers right before leaving.
    p.zvVopr().otvet[2]->click();
    p.zvVopr().arrows.forward->click();
    // Going forward from the last question leaves the quiz for the stand on page 24.
    EXPECT_EQ(p.mod().NStrL, 24);
    EXPECT_EQ(p.window().top(), &p.zvstend());
    EXPECT_FALSE(p.zvVopr().shown());
    EXPECT_FALSE(p.zvVopr().Imotv0->visible());
    // The next way in starts on a clean first question.
    openQuiz(p, 18);
    EXPECT_FALSE(p.zvVopr().Imotv0->visible());
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(p.zvVopr().otvet[k]->visible());
  }
  {
    SCOPED_TRACE("back before the first question");
    Program p;
    openQuiz(p, 18);
    p.zvVopr().otvt[1]->click();
    p.zvVopr().arrows.back->click();
    // Going back from the first question returns to the previous window, on page 17.
    EXPECT_EQ(p.mod().NStrL, 17);
    EXPECT_EQ(p.window().top(), &p.zvl1());
  }
  {
    SCOPED_TRACE("the page just outside the quiz draws only the frame");
    Program p;
    openQuiz(p, 21);
    ZvVopr& q = p.zvVopr();
    // Calls the clearing and page-drawing steps directly for page 24. That page draws only the
    // frame prints and shows no answers.
    q.Oshist();
    q.Strankv(24);
    EXPECT_EQ(q.printedTexts(), (QStringList{"стр.", " 24 ", "  Контрольный  вопрос", "Результат ответа",
                                             "Выбери ответ и нажми соответствующую клавишу."}));
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(q.otvet[k]->visible() || q.otvt[k]->visible());
    // An answer check off the quiz pages judges nothing.
    p.mod().NStrL = 24;
    q.ProvOtv2();
    EXPECT_EQ(q.printedTexts().size(), 5);
  }
}

TEST(Quiz, EveryPageIsLegible) {
  for (int page = 18; page <= 23; ++page) {
    SCOPED_TRACE(page);
    Program p;
    openQuiz(p, page);
    ZvVopr& q = p.zvVopr();
    // Printed lines stay on the screen.
    for (const forms::DrawOp& op : prints(q)) {
      forms::FontSpec was = q.Font;
      q.Font = op.font;
      // The right end of each printed line must stay within the last unit of the screen's width.
      EXPECT_LE(op.x1 + q.textWidth(op.text), q.scaleWidth() - 1) << op.text.toStdString();
      q.Font = was;
    }
    if (!textPage(page)) continue;
    // Word-wrapped captions fit inside their buttons, as the buttons wrap them.
    for (int k = 1; k <= 4; ++k) {
      QWidget* w = q.otvt[k]->widget();
      const QFontMetricsF m(w->font());
      // The 8-unit and 6-unit margins are taken from the button's width and height. The wrapped
      // lines' total height must fit in what remains.
      const QStringList lines = forms::wrapText(q.otvt[k]->caption(), m, w->width() - 8);
      EXPECT_LE(lines.size() * m.height(), w->height() - 6) << k;
      for (const QString& line : lines) EXPECT_LE(m.horizontalAdvance(line), w->width() - 8) << k;
    }
  }
}

// ---- The pictures ----

bool strongRed(QColor c) { return c.red() > 200 && c.green() < 100 && c.blue() < 100; }
// Red, or red blended into the ground at the curve's smooth edge.
bool reddish(QColor c) { return c.red() > 150 && c.red() - std::max(c.green(), c.blue()) > 50; }

// The red curve of an answer picture read back column by column: its height in pixels above the
// time axis at t pixels right of the origin (NaN where the column holds no red).
struct Trace {
  // The answer picture being read, with its curve's axes crossing at `origin`.
  QImage image;
  QPoint origin;
  // v[t] is the curve's height at column origin.x() + t. It holds NaN where a column has no red.
  std::vector<double> v;

  // For each column, the red pixel rows are averaged. Rows 50 and 52 with origin.y() = 60 give 60
  // − 51 + 0.5 = 9.5. Reddish rather than strongly red pixels count, so anti-aliased edges pull
  // the mean smoothly.
  explicit Trace(int i) : image(quorrel::pictures::answerPicture(i)), origin(quorrel::pictures::answerOrigin(i)) {
    for (int x = origin.x(); x <= quorrel::pictures::kAnswerCurveEnd; ++x) {
      double sum = 0;
      int n = 0;
      for (int y = 0; y < image.height(); ++y)
        if (reddish(image.pixelColor(x, y))) sum += y, ++n;
      v.push_back(n ? origin.y() - sum / n + 0.5 : std::nan(""));
    }
  }
  // Uses at(), so a time past kAnswerCurveEnd throws instead of reading outside the vector.
  double at(int t) const { return v.at(t); }
  // The ranges are half-open, so column `to` itself is not included.
  double maxOver(int from, int to) const { return *std::max_element(v.begin() + from, v.begin() + to); }
  double minOver(int from, int to) const { return *std::min_element(v.begin() + from, v.begin() + to); }
  // Red pixels right beside the value axis between two heights: a jump at t = 0.
  int besideAxis(int fromHeight, int toHeight) const {
    int n = 0;
    // Counts strongly red pixels in the column just right of the value axis, heights fromHeight to
    // toHeight inclusive.
    for (int y = origin.y() - toHeight; y <= origin.y() - fromHeight; ++y)
      n += strongRed(image.pixelColor(origin.x() + 1, y));
    return n;
  }
};

TEST(QuizPictures, AnswerGraphsShowTheirResponses) {
  namespace qp = quorrel::pictures;
  // The response each answer graph must show, judged only from heights sampled along the curve.
  enum Shape { Ray, JumpDecay, Saturating, Step, JumpRamp, CurvingUp, Damped, Undamped, Pulse, SineAboutZero };
  struct Case {
    int picture;
    Shape shape;
    QColor ground;
  };
  // Each question's answers on a ground of their own.
  const QColor impulseAnswers(128, 255, 255), stepAnswers(255, 255, 128), secondStepAnswers(192, 192, 255);
  // Pictures come four to a question, matching the grounds[i / 4] choice in the labels test.
  const Case cases[] = {
      {0, Ray, impulseAnswers},         {1, JumpDecay, impulseAnswers}, {2, Saturating, impulseAnswers},
      {3, Step, impulseAnswers},        {4, Saturating, stepAnswers},   {5, JumpDecay, stepAnswers},
      {6, JumpRamp, stepAnswers},       {7, CurvingUp, stepAnswers},    {8, Damped, secondStepAnswers},
      {9, Undamped, secondStepAnswers}, {10, Pulse, secondStepAnswers}, {11, SineAboutZero, secondStepAnswers},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    const Trace tr(c.picture);
    ASSERT_EQ(tr.image.size(), qp::kAnswerSize);
    // The ground is sampled near the right edge at mid height, a spot expected to be clear of
    // curve and axes.
    EXPECT_EQ(tr.image.pixelColor(qp::kAnswerSize.width() - 2, qp::kAnswerSize.height() / 2), c.ground);
    const int end = int(tr.v.size()) - 1;
    // Columns 0 to 3 next to the value axis may hold no red, so the curve must be continuous only
    // from t = 4 on.
    for (int t = 4; t <= end; ++t) ASSERT_FALSE(std::isnan(tr.at(t))) << "a gap in the curve at " << t;
    const double first = tr.at(4), mid = tr.at(end / 2), last = tr.at(end);
    // A jump at t = 0 shows as at least 5 strong red pixels beside the axis between heights 6 and
    // 12.
    const bool jumps = tr.besideAxis(6, 12) >= 5;
    switch (c.shape) {
      case Ray:
        EXPECT_LE(first, 4);
        EXPECT_GE(last, 35);
        // A straight ray has its middle height within 3 pixels of the mean of its ends.
        EXPECT_NEAR(mid, (first + last) / 2, 3);
        break;
      case JumpDecay:
        EXPECT_TRUE(jumps);
        EXPECT_GE(first, 35);
        EXPECT_LE(last, 4);
        EXPECT_GT(first, mid + 10);
        EXPECT_GT(mid, last + 3);
        break;
      case Saturating:
        EXPECT_FALSE(jumps);
        EXPECT_LE(first, 8);
        EXPECT_GE(last, 30);
        // The curve already stands above 60% of its final level at a quarter of the way, which is
        // how a falling slope shows.
        EXPECT_GT(tr.at(end / 4), 0.6 * last) << "falling slope";
        EXPECT_LE(last - tr.at(3 * end / 4), 3) << "a level approached";
        break;
      case Step:
        EXPECT_TRUE(jumps);
        EXPECT_GE(first, 30);
        // A step stays flat within 2 pixels over the whole traced range.
        EXPECT_LE(tr.maxOver(4, end) - tr.minOver(4, end), 2);
        break;
      case JumpRamp:
        EXPECT_TRUE(jumps);
        EXPECT_GE(first, 8);
        EXPECT_GE(last - first, 25);
        EXPECT_NEAR(mid, (first + last) / 2, 3);
        break;
      case CurvingUp:
        EXPECT_FALSE(jumps);
        EXPECT_LE(first, 3);
        EXPECT_GE(last, 35);
        // Below the straight line by more than 5 pixels at the middle, so the slope grows with
        // time.
        EXPECT_LT(mid, (first + last) / 2 - 5) << "growing slope";
        break;
      case Damped:
        EXPECT_LE(first, 6);
        // The peak of each third is lower than the one before, by more than 3 and then by more
        // than 1 pixel.
        EXPECT_GT(tr.maxOver(0, end / 3), tr.maxOver(end / 3, 2 * end / 3) + 3);
        EXPECT_GT(tr.maxOver(end / 3, 2 * end / 3), tr.maxOver(2 * end / 3, end) + 1);
        EXPECT_GT(tr.minOver(2 * end / 3, end), 15) << "settles about a positive level";
        break;
      case Undamped:
        EXPECT_LE(first, 6);
        // Equal peaks in the first and last thirds, within 2 pixels: no damping.
        EXPECT_NEAR(tr.maxOver(0, end / 3), tr.maxOver(2 * end / 3, end), 2);
        EXPECT_LE(tr.minOver(end / 3, 2 * end / 3), 2) << "back to zero";
        EXPECT_GE(tr.maxOver(0, end), 40);
        break;
      case Pulse: {
        // high counts columns above 20 pixels, runs counts rises into that band, and between
        // counts columns that are low but not at zero.
        int high = 0, runs = 0, between = 0;
        for (int t = 4; t <= end; ++t) {
          const bool up = tr.at(t) > 20;
          high += up;
          // At t = 4 this reads t = 3, which may be NaN. Comparisons with NaN are false, so that
          // column counts as low.
          runs += up && !(tr.at(t - 1) > 20);
          between += !up && tr.at(t) > 3;
        }
        EXPECT_EQ(runs, 1);
        EXPECT_GE(high, 10);
        EXPECT_LE(high, 30);
        EXPECT_LE(between, 6) << "zero elsewhere, but for the pulse's edges";
        break;
      }
      case SineAboutZero:
        EXPECT_GE(tr.maxOver(0, end), 18);
        EXPECT_LE(tr.minOver(0, end), -18);
        // The sine starts from zero at the origin, within 4 pixels.
        EXPECT_NEAR(tr.at(0), 0, 4);
        break;
    }
  }
}

// The answers' graphs and the explanations' plots: the axes' names, 0, the marks of the levels,
// times and half periods stand clear of the axes, arrowheads, curves and one another. On the
// grids of explanations 1 and 2 a name is wider than a cell: there h(t), 1(t), δ(t) and w(t)
// each run across one vertical line of the grid (never the value axis), clear of the rest.
TEST(QuizPictures, MarksStandClearOfAxesAndCurves) {
  using namespace quorrel::pictures;
  // One ground for each question's group of four answer pictures.
  const QColor grounds[] = {QColor(128, 255, 255), QColor(255, 255, 128), QColor(192, 192, 255)};
  std::vector<course_test::LabelledFigure> figures;
  // The answer pictures come first, so the explanation figures follow at indices kAnswerPictures
  // onward.
  for (int i = 0; i < kAnswerPictures; ++i)
    figures.push_back({"Im(" + std::to_string(i) + ")", [i] { return answerPicture(i); }, grounds[i / 4]});
  // The vertical grid lines: every 20 pixels from the value axis at x = 28 in explanation 1,
  // every 22 from x = 30 in explanation 2.
  const auto verticalGridLines = [](int axis, int step) {
    // Passes every x a whole number of steps from the axis except the axis itself. For example,
    // with axis 28 and step 20: x = 48, 68 and also 8 pass, but 28 does not.
    return [axis, step](QPoint p) { return p.x() != axis && (p.x() - axis) % step == 0; };
  };
  for (int i = 1; i <= 4; ++i)
    figures.push_back({"Imotv(" + std::to_string(i) + ")", [i] { return explanationPicture(i); }, Qt::white});
  // Explanations 1 and 2 are the first two figures after the answer pictures.
  figures[kAnswerPictures].mayTouch = verticalGridLines(28, 20);
  figures[kAnswerPictures + 1].mayTouch = verticalGridLines(30, 22);
  course_test::expectLabelsClear(figures);
}

TEST(QuizPictures, ExplanationPictures) {
  namespace qp = quorrel::pictures;
  // The colour names match the roles the test checks for in the case list below.
  const QColor construction(0, 0, 255), grid(192, 192, 192), frame(0, 150, 0), explanationAxes(128, 64, 0);
  struct Case {
    int picture;
    QSize size;
    std::vector<QColor> colours;  // besides the red response and the white ground
    bool formulaAtFoot;
  };
  const Case cases[] = {
      {1, {250, 134}, {construction, grid}, false},
      {2, {240, 138}, {construction, frame}, false},
      {3, {245, 200}, {construction, frame, explanationAxes}, true},
      {4, {245, 270}, {construction, frame, explanationAxes}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    const QImage image = qp::explanationPicture(c.picture);
    ASSERT_EQ(image.size(), c.size);
    EXPECT_EQ(qp::explanationSize(c.picture), c.size);
    // Counts pixels meeting pred over the area, with right and bottom edges included.
    auto count = [&](auto pred, QRect area) {
      int n = 0;
      for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += pred(image.pixelColor(x, y));
      return n;
    };
    const QRect all = image.rect();
    // White must cover more than half of each picture.
    EXPECT_GT(count([](QColor p) { return p == Qt::white; }, all), all.width() * all.height() / 2);
    EXPECT_GT(count(strongRed, all), 150) << "the response curve";
    for (const QColor& colour : c.colours)
      EXPECT_GT(count([&](QColor p) { return p == colour; }, all), 40) << colour.name().toStdString();
    if (c.picture == 2) {
      // The green frame runs round the whole picture.
      for (QPoint corner : {QPoint(0, 0), QPoint(c.size.width() - 1, c.size.height() - 1)})
        EXPECT_EQ(image.pixelColor(corner), frame);
    }
    if (c.formulaAtFoot) {
      // The bottom 34 pixel rows, where pictures 3 and 4 set their formula.
      const QRect foot(0, c.size.height() - 34, c.size.width(), 34);
      // Dark means a colour value below 60, as the typeset formula's ink is.
      EXPECT_GT(count([](QColor p) { return p.value() < 60; }, foot), 100) << "the typeset formula";
      EXPECT_EQ(count(strongRed, foot), 0) << "the graph stays above its formula";
    }
  }
}

TEST(QuizPictures, EveryLabelAndFormulaIsTypeset) {
  namespace ql = formulas::quizlabel;
  // Every label and formula resource the quiz pictures typeset.
  std::vector<const char*> resources{ql::kH,
                                     ql::kW,
                                     ql::kStep,
                                     ql::kDelta,
                                     ql::kT,
                                     ql::kZero,
                                     ql::kK,
                                     ql::kTimeConstant,
                                     formulas::kQuizAperiodic.resource,
                                     formulas::kQuizConservative.resource};
  // The half-period labels come as a list of their own and are appended here.
  for (const char* r : ql::kHalfPeriods) resources.push_back(r);
  // Each resource must typeset to a non-empty size at 14 points.
  for (const char* r : resources) EXPECT_FALSE(forms::formulaSize(r, 14).isEmpty()) << r;
  // The formulas keep a legible type size in their boxes (at least 14 pixels to the em).
  for (const formulas::FormulaPicture& f : {formulas::kQuizAperiodic, formulas::kQuizConservative}) {
    const QRectF placed = forms::formulaRect(f.resource, QRectF(0, 0, f.width, f.height));
    // The placed width divided by the width at 1000 points, times 1000, gives the size the formula
    // is drawn at. Placed width 70 against 3500 at 1000 gives 20, which passes.
    EXPECT_GE(1000.0 * placed.width() / forms::formulaSize(f.resource, 1000).width(), 14) << f.resource;
  }
}

}  // namespace
