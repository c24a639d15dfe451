// The layout's manual on the skeleton: the page frame of every page, and the bench's keys in the
// running text of the passages that place them.
#include <map>
#include <string>
#include <vector>

#include "tests/layout2/skeleton_fixture.h"

namespace layout2_test {

namespace {

using forms::DrawOp;

constexpr course_test::PageUnits kUnits{47.4, 33.975};

class Manual : public Skeleton {
 protected:
  void SetUp() override {
    Skeleton::SetUp();
    click(title(), "Cmd1");
    ASSERT_EQ(top(), &manual());
  }
  std::vector<DrawOp> prints() { return course_test::recorded(manual(), DrawOp::Print); }
};

// "стр." and the number in bold black 14 points at y 1: at x 180 below page 10, at 177 from it
// on; a page of another screen gets the frame alone.
TEST_F(Manual, PageFrameStandsFurtherLeftFromPageTenInBold) {
  const std::pair<int, double> cases[] = {{1, 180}, {4, 180}, {9, 180}, {10, 177}, {18, 177}, {20, 177}, {21, 177}};
  for (const auto& [page, x] : cases) {
    SCOPED_TRACE(page);
    openManualPage(page);
    const std::vector<DrawOp> all = prints();
    course_test::expectPageFrame(all, kUnits, x, page, true);
    if (!program.plan().isManualPage(page)) {
      EXPECT_EQ(all.size(), 2u);
    }
  }
}

// A key stands where the text before it ends (or 2 units from the left edge where it starts its
// line), `dy` below the line's top, and the text after it goes on one unit right of it; the
// oscilloscope's four buttons stand one under the other at x 2.
TEST_F(Manual, KeysStandInTheRunningText) {
  struct Case {
    int page;
    forms::Image* key;
    QString textBefore;  // the run it follows; empty: it starts the line
    QString textAfter;   // the print that follows it on the same line
    double dx, dy;       // from the print position to the key's corner
  };
  layout2_skeleton::Manual& m = manual();
  const std::vector<Case> cases = {
      {7, m.r_KL, " использовать  клавиши    ", ".   Величина  установленного  напря-", 0, 0},
      {7, m.r_KN, " Для  этого  служит  переключатель  знака   ", ".", 0, 2},
      {8, m.r_Kraz, "", "    кнопка управления разверткой ;", 2, 1},
      {8, m.regos, "", "  кнопка управления  режимом развертки ;", 2, 1},
      {8, m.r_kpu, "", "         кнопка запуска развертки в ждущем режиме ;", 2, 2},
      {8, m.r_lup, "", "        кнопка изменения масштаба изображения .", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(qPrintable(c.key->name()));
    openManualPage(c.page);
    EXPECT_TRUE(c.key->visible());
    course_test::expectPictureInLine(m, kUnits, *c.key, c.textBefore, c.textAfter, c.dx, c.dy);
  }
  openManualPage(8);
  const double line = kUnits.lineHeightOf(course_test::printed(m, "    кнопка управления разверткой ;")->font);
  for (forms::Image* key : {m.r_Kraz, m.regos, m.r_kpu, m.r_lup}) EXPECT_DOUBLE_EQ(key->Left(), 2);
  EXPECT_NEAR(m.regos->Top() - m.r_Kraz->Top(), line, 1e-9);
  EXPECT_NEAR(m.r_kpu->Top() - m.regos->Top(), line + 1, 1e-9);
  EXPECT_NEAR(m.r_lup->Top() - m.r_kpu->Top(), line - 1, 1e-9);
}

}  // namespace

}  // namespace layout2_test
