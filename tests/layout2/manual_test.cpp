// The layout's manual on the skeleton: the page frame of every page, the passages every manual of
// the layout shares (the title page, the chapters' headings, the plant's outputs, the stand's two
// modes, the oscilloscope's 10 V line and sweep) in their colour, type and place and the type they
// leave, and the bench's keys in the running text of the passages that place them.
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

// The title page: the heading, the topic in red bold capitals from y 40, "Цель  работы:" at
// (5, 110), the goal in bold black from y 112 and its subjects in blue. The chapters' headings
// bold, italic and underlined at (2, 7), their second line at x 50; the note that the stand
// follows in green italics at y 175, italics off after it; the procedure's first item in purple
// and the report's first line in dark blue, regular 14-point, the type left black for what
// follows. The plant's outputs and the two modes as runs in their colours, each mode's heading
// leaving the type black; the 10 V line of the phase view leaving it blue, the sweep's mode in red
// bold leaving it black: whatever type the page had before them.
TEST_F(Manual, SharedPassagesHaveTheirColourTypeAndPlace) {
  const QColor heading(200, 0, 200), body(0, 0, 0), setupMode(0, 0, 200), workMode(200, 0, 0);
  const QColor note(0, 190, 0), output(0, 0, 255), scaleBar(255, 0, 255);
  const std::vector<course_test::FixedText> cases = {
      {1, " Лабораторная  работа", {0, 0, 220}, 28, true, true, true, 31, 8},
      {1, "КАРКАС", {220, 0, 0}, 24, true, false, false, 51, 40},
      {1, "Цель  работы:   ", {0, 180, 0}, 18, true, false, false, 5, 110},
      {1, " цель", body, 14, true, false, false, 65, 112},
      {1, " предметы", {0, 0, 220}, 14, true, false, false, 65, {}},
      {3, "1.  Описание виртуального лабораторного", heading, 18, true, true, true, 2, 7},
      {3, "стенда.", heading, 18, true, true, true, 50, {}},
      {3, "На следующей странице только изображение", note, 14, false, true, false, 55, 175},
      {3, "виртуального лабораторного стенда.", note, 14, false, true, false, 55, {}},
      {3, "далее", note, 14, false, false, false, 0, {}},
      {5, " Выходными  сигналами  объекта  являются  выходная  величина  ", body, 14, false, false, false, 0, {}},
      {5, "x", output, 14, false, false, false, -1, {}},
      {5, " и  производная  от  выходной  величины   ", body, 14, false, false, false, 0, {}},
      {5, "dx/dt.", output, 14, false, false, false, -1, {}},
      {13, " В левом", scaleBar, 12, true, false, false, 0, {}},
      {13,
       " нижнем углу экрана изображается линия, длина которой равна 10 В.",
       scaleBar,
       12,
       true,
       false,
       false,
       0,
       {}},
      {13, "после  линии", {0, 0, 220}, 12, true, false, false, 0, {}},
      {13, "  В левом  верхнем  углу экрана изображается", scaleBar, 12, true, false, false, 0, {}},
      {13, " линия, длина которой равна 10 В.", scaleBar, 12, true, false, false, 0, {}},
      {13, " Развертка  осциллографа  включается  в  режиме  <РАБОТА>.", {240, 0, 0}, 14, true, false, false, 0, {}},
      {13, "после  развертки", body, 14, true, false, false, 0, {}},
      {9, "3.  Подготовка  к  выполнению  лабораторной", heading, 18, true, true, true, 2, 7},
      {9, "работы.", heading, 18, true, true, true, 50, {}},
      {12, "4.  Порядок  выполнения  лабораторной  работы.", heading, 18, true, true, true, 2, 7},
      {12, " Выполнение  первого  пункта  задания.", {128, 0, 128}, 14, false, false, false, 2, {}},
      {12, "далее", body, 14, false, false, false, 0, {}},
      {21, "5.  Содержание   отчета", heading, 18, true, true, true, 2, 7},
      {21, " Отчет  должен  содержать :", {0, 0, 180}, 14, false, false, false, 2, {}},
      {21, "далее", body, 14, false, false, false, 0, {}},
      {10, " режимах :    ", body, 14, false, false, false, 0, {}},
      {10, " Исходное  положение ", setupMode, 14, false, false, false, -1, {}},
      {10, "  и  ", body, 14, false, false, false, -1, {}},
      {10, "  Работа ", workMode, 14, false, false, false, -1, {}},
      {10, ".", body, 14, false, false, false, -1, {}},
      {10, " Режим  ", body, 14, false, false, false, 0, {}},
      {10, " Исходное  положение.", setupMode, 14, false, false, false, -1, {}},
      {10, "далее", body, 14, false, false, false, 0, {}},
      {11, " Режим  ", body, 14, false, false, false, 0, {}},
      {11, " Работа. ", workMode, 14, false, false, false, -1, {}},
      {11, "далее", body, 14, false, false, false, 0, {}},
  };
  course_test::expectFixedTexts(cases, manual(), [this](int page) { openManualPage(page); });
}

// The runs of the plant's outputs and of the two-modes passage go on along their line, each where
// the one before it ends.
TEST_F(Manual, RunsGoOnAlongTheirLine) {
  course_test::expectRunsContinueTheirLine({{5, " Выходными  сигналами  объекта  являются  выходная  величина  ", "x"},
                                            {5, " и  производная  от  выходной  величины   ", "dx/dt."},
                                            {10, " режимах :    ", " Исходное  положение "},
                                            {10, " Исходное  положение ", "  и  "},
                                            {10, "  и  ", "  Работа "},
                                            {10, "  Работа ", "."},
                                            {10, " Режим  ", " Исходное  положение."},
                                            {11, " Режим  ", " Работа. "}},
                                           manual(), kUnits, [this](int page) { openManualPage(page); });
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
