// Every text of every page fits its page: walked through the program as a student pages it; every
// word-wrapped label breaks its lines where its blanks meant it to.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <algorithm>

#include "labs/links/contents.h"
#include "labs/links/program.h"
#include "labs/links/stnd.h"
#include "labs/links/zvl1.h"
#include "labs/links/zvstend.h"
#include "labs/links/zvtt.h"
#include "labs/links/zvvibvar.h"
#include "labs/links/zvvopr.h"
#include "tests/common/label_checks.h"

namespace {

// The texts printed on the front screen that run past its right or bottom edge.
QStringList overflowing(forms::Screen& screen, const QString& where) {
  QStringList found;
  // Texts are measured in the screen's own scale units: the right and bottom limits come from
  // scaleWidth and scaleHeight, and font metrics in pixels are converted with fromPixelX and
  // fromPixelY.
  const double right = screen.scaleWidth(), bottom = screen.scaleHeight();
  for (const forms::DrawOp& op : screen.recording()) {
    // Only Print operations carry text, so every other recorded draw operation is skipped.
    if (op.kind != forms::DrawOp::Print) continue;
    const QFontMetricsF m(forms::font(op.font));
    // Trailing blanks widen run-on texts but draw nothing.
    QString inked = op.text;
    while (inked.endsWith(QLatin1Char(' '))) inked.chop(1);
    // The ink ends at the start x plus the advance of the text with its trailing blanks chopped,
    // turned from pixels into scale units.
    const double end = op.x1 + screen.fromPixelX(m.horizontalAdvance(inked));
    const double foot = op.y1 + screen.fromPixelY(m.height());
    // A margin of 0.01 units on each edge keeps a text ending exactly on an edge from being
    // reported, and a start left of zero counts as running off too.
    if (end > right + 0.01 || foot > bottom + 0.01 || op.x1 < -0.01)
      found << QStringLiteral("%1: \"%2\" ends at %3 of %4")
                   .arg(where, op.text)
                   .arg(end, 0, 'f', 1)
                   .arg(right, 0, 'f', 1);
  }
  return found;
}

TEST(Layout, EveryLabPageFitsItsScreen) {
  quorrel::Program p;
  p.start();
  p.zvstend().Cmd1->click();
  QStringList problems;
  // The walk goes on while the lab page number NStrL has not passed plan().quizLast, and the guard
  // of 40 rounds ends the test rather than looping forever if some click never moves the page on.
  for (int guard = 0; guard < 40 && p.mod().NStrL <= p.plan().quizLast; ++guard) {
    forms::Screen* top = p.window().top();
    const QString where = QStringLiteral("lab page %1").arg(p.mod().NStrL);
    problems << overflowing(*top, where);
    // Each kind of top screen has its own way forward: on zvVibVar, Com[7] is pressed, then
    // vvodvar, then the forward arrow.
    if (top == &p.zvVibVar()) {
      p.zvVibVar().Com[7]->click();
      p.zvVibVar().vvodvar->click();
      p.zvVibVar().arrows.forward->click();
    } else if (top == &p.zvVopr()) {
      // Each of the four answers is clicked and the screen is checked again after each, so
      // whatever an answer prints is measured too.
      for (int answer = 1; answer <= 4; ++answer) {
        p.zvVopr().otvt_Click(answer);
        problems << overflowing(*top, where + QStringLiteral(" answer %1").arg(answer));
      }
      p.zvVopr().arrows.forward->click();
    } else if (top == &p.stnd()) {
      p.stnd().arrows.forward->click();
    } else if (top == &p.ogl_l()) {
      p.ogl_l().arrows.forward->click();
    } else {
      // Any other top screen is paged as zvl1, through its forward arrow.
      p.zvl1().arrows.forward->click();
    }
  }
  // Every report is gathered first and printed one per line, so a single run lists all pages that
  // overflow.
  EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

TEST(Layout, EveryTheoryPageFitsItsScreen) {
  quorrel::Program p;
  p.start();
  // Cmd2 and then ogl_t's forward arrow reach the first theory page; the loop ends as soon as zvtt
  // is no longer on top.
  p.zvstend().Cmd2->click();
  p.ogl_t().arrows.forward->click();
  QStringList problems;
  for (int guard = 0; guard < 40 && p.window().top() == &p.zvtt(); ++guard) {
    problems << overflowing(p.zvtt(), QStringLiteral("theory page %1").arg(p.mod().NStrT));
    p.zvtt().arrows.forward->click();
  }
  EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

TEST(Layout, WordWrappedLabelsBreakWhereTheirBlanksMeantTo) {
  quorrel::Program p;
  p.start();
  const QStringList faults = course_test::labelWrapFaults(
      {&p.zvstend(), &p.zvl1(), &p.zvtt(), &p.stnd(), &p.zvVibVar(), &p.zvVopr(), &p.ogl_l(), &p.ogl_t()});
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();

  // The captions laid out with runs of blanks stay the system's own, blank for blank; the word
  // after each of their line-ending runs starts a line.
  struct Designed {
    const forms::Label* label;
    QString caption;
    QStringList lineStarts;
  };
  // Each entry fixes a caption exactly and lists texts that must begin some wrapped line; Label4,
  // for example, must break before "После  появления" and before "<< вперед >>.".
  const Designed designed[] = {
      {p.zvVibVar().Label3,
       QStringLiteral("   С  помощью  цифровых  клавиш  и  курсора,  щелкая  левой  клавишей  мыши,    установите    "
                      "желаемый  номер  варианта.                     Номер  варианта  должен  лежать    в    "
                      "диапазоне  от   01     до      50."),
       {QStringLiteral("Номер  варианта")}},
      {p.zvVibVar().Label4,
       QStringLiteral("Нажмите    на    клавишу  <<ввод>>.                     После  появления  номера  варианта    "
                      "в    правом  окошечке  переходите  к  исследованиям  звеньев,  щелкнув  по  клавише             "
                      "<< вперед >>."),
       {QStringLiteral("После  появления"), QStringLiteral("<< вперед >>.")}},
      {p.ogl_t().Label1,
       QStringLiteral("         ДИНАМИЧЕСКИЕ        ЗВЕНЬЯ                                       и     их           "
                      "                    ВРЕМЕННЫЕ          ХАРАКТЕРИСТИКИ."),
       {QStringLiteral("и     их"), QStringLiteral("ВРЕМЕННЫЕ          ХАРАКТЕРИСТИКИ.")}},
  };
  for (const Designed& d : designed) {
    SCOPED_TRACE(d.label->name().toStdString());
    // The caption is compared blank for blank, since its runs of blanks decide where the lines
    // break.
    EXPECT_EQ(d.label->caption, d.caption);
    const QStringList lines = d.label->lines();
    for (const QString& start : d.lineStarts) {
      // Each line is trimmed before startsWith, so blanks left at the start of a line after a
      // break do not hide the expected word.
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                              [&](const QString& line) { return line.trimmed().startsWith(start); }))
          << start.toStdString() << " starts no line of:\n"
          << lines.join('\n').toStdString();
    }
  }
}

}  // namespace
