// The layout's manual on the skeleton: the page frame of every page, the passages every manual of
// the layout shares (the title page, the chapters' headings, the plant's outputs, the stand's two
// modes, the oscilloscope's 10 V line and sweep) in their colour, type and place, every line of
// them at its height, and the type and the position they leave to the line after them, and the
// bench's keys in the running text of the passages that place them.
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
// bold leaving it black: whatever type the page had before them. The keys' lines in the page's own
// type, which they leave to it.
TEST_F(Manual, SharedPassagesHaveTheirColourTypeAndPlace) {
  const QColor heading(200, 0, 200), body(0, 0, 0), setupMode(0, 0, 200), workMode(200, 0, 0);
  const QColor note(0, 190, 0), output(0, 0, 255), scaleBar(255, 0, 255), pageType(0, 128, 0);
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
      {13, " В левом", scaleBar, 12, true, false, false, -1, {}},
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
      {13, "  В левом  верхнем  углу экрана изображается", scaleBar, 12, true, false, false, -1, {}},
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
      {7, " использовать  клавиши    ", pageType, 14, false, false, false, 0, {}},
      {7, ".   Величина  установленного  напря-", pageType, 14, false, false, false, -1, {}},
      {7, " Для  этого  служит  переключатель  знака   ", pageType, 14, false, false, false, 0, {}},
      {7, ".", pageType, 14, false, false, false, -1, {}},
      {7, "далее", pageType, 14, false, false, false, 0, {}},
      {8, "    кнопка управления разверткой ;", pageType, 14, false, false, false, -1, {}},
      {8, "  кнопка управления  режимом развертки ;", pageType, 14, false, false, false, -1, {}},
      {8, "         кнопка запуска развертки в ждущем режиме ;", pageType, 14, false, false, false, -1, {}},
      {8, "        кнопка изменения масштаба изображения .", pageType, 14, false, false, false, -1, {}},
      {8, "далее", pageType, 14, false, false, false, 0, {}},
  };
  course_test::expectFixedTexts(cases, manual(), [this](int page) { openManualPage(page); });
}

// Every line of a page of passages, in the order printed after the page's "страница N": its text
// (null for one that SharedPassagesHaveTheirColourTypeAndPlace quotes), its x (-1 for a run or a
// key's caption going on along its line, which RunsGoOnAlongTheirLine and KeysStandInTheRunningText
// place) and its y.
struct LineOfPage {
  QString text;
  double x, y;
};
struct LinesOfPage {
  int page;
  std::vector<LineOfPage> lines;
};

// Each line of the shared passages at its height, and the line after each where the passage leaves
// the position: a passage that sets its place at its own y (a heading at 7, the title page's
// parts, the note at 175), or one that goes on from the page's running text (the skeleton's
// "страница N" at y 20 in the frame's 14-point type), goes a line of its type down at each line's
// end, and nothing else. The pages draw their lines alone: no stroke, box or picture of their own.
TEST_F(Manual, SharedPassagesAndTheLinesAfterThemStandAtTheirHeights) {
  // A line of type of a size in page units: the face's line spacing, the same in every style.
  auto lineOf = [](double points) { return kUnits.lineHeightOf(forms::FontSpec{forms::kSansSerif, points}); };
  const double l12 = lineOf(12), l14 = lineOf(14), l18 = lineOf(18);
  const double text = 20 + l14;  // the page's running text, under "страница N"
  const std::vector<LinesOfPage> pages = {
      {1,
       {{" Лабораторная  работа", 31, 8},
        {"КАРКАС", 51, 40},
        {"Цель  работы:   ", 5, 110},
        {" цель", 65, 112},
        {" предметы", 65, 112 + l14}}},
      {3,
       {{"1.  Описание виртуального лабораторного", 2, 7},
        {"стенда.", 50, 7 + l18},
        {"текст  главы", 0, 7 + 3 * l18},  // a blank line after the heading
        {{}, 55, 175},                     // the note's first line
        {"виртуального лабораторного стенда.", 55, 175 + l14},
        {"далее", 0, 175 + 2 * l14}}},
      {5,
       {{" Выходными  сигналами  объекта  являются  выходная  величина  ", 0, text},
        {"x", -1, text},
        {" и  производная  от  выходной  величины   ", 0, text + l14},
        {"dx/dt.", -1, text + l14},
        {"далее", 0, text + 2 * l14}}},
      {7,
       {{" использовать  клавиши    ", 0, text},
        {".   Величина  установленного  напря-", -1, text},
        {" Для  этого  служит  переключатель  знака   ", 0, text + l14},
        {".", -1, text + l14},
        {"далее", 0, text + 2 * l14}}},
      {8,
       {{"    кнопка управления разверткой ;", -1, text},
        {"  кнопка управления  режимом развертки ;", -1, text + l14},
        {"         кнопка запуска развертки в ждущем режиме ;", -1, text + 2 * l14},
        {"        кнопка изменения масштаба изображения .", -1, text + 3 * l14},
        {"далее", 0, text + 4 * l14}}},
      {9,
       {{"3.  Подготовка  к  выполнению  лабораторной", 2, 7},
        {"работы.", 50, 7 + l18},
        {"текст  главы", 0, 7 + 3 * l18}}},
      {10,
       {{" Стенд  может  находиться  в  двух", 0, text},
        {" режимах :    ", 0, text + l14},
        {" Исходное  положение ", -1, text + l14},
        {"  и  ", -1, text + l14},
        {"  Работа ", -1, text + l14},
        {".", -1, text + l14},
        {" Режим  ", 0, text + 2 * l14},
        {" Исходное  положение.", -1, text + 2 * l14},
        {"далее", 0, text + 3 * l14}}},
      {11, {{" Режим  ", 0, text}, {" Работа. ", -1, text}, {"далее", 0, text + l14}}},
      {12,
       {{"4.  Порядок  выполнения  лабораторной  работы.", 2, 7},
        {" Выполнение  первого  пункта  задания.", 2, 7 + l18},
        {"далее", 0, 7 + l18 + l14}}},
      {13,
       {{" до  линии", 0, text},
        {" В левом", -1, text},
        {" нижнем углу экрана изображается линия, длина которой равна 10 В.", 0, text + l12},
        {"после  линии", 0, text + 2 * l12},
        {"  В левом  верхнем  углу экрана изображается", -1, text + 2 * l12},
        {" линия, длина которой равна 10 В.", 0, text + 3 * l12},
        {" Развертка  осциллографа  включается  в  режиме  <РАБОТА>.", 0, text + 4 * l12},
        {"после  развертки", 0, text + 4 * l12 + l14}}},
      {21,
       {{"5.  Содержание   отчета", 2, 7},
        {" Отчет  должен  содержать :", 2, 7 + 2 * l18},  // a blank line after the heading
        {"далее", 0, 7 + 2 * l18 + l14}}},
  };
  for (const auto& [page, lines] : pages) {
    SCOPED_TRACE(page);
    openManualPage(page);
    const std::vector<DrawOp> all = prints();
    EXPECT_EQ(all.size(), manual().recording().size()) << "the page draws its lines alone";
    // The frame's two prints and "страница N" come first.
    ASSERT_EQ(all.size(), 3 + lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const DrawOp& op = all[3 + i];
      const LineOfPage& want = lines[i];
      SCOPED_TRACE(op.text.toStdString());
      if (!want.text.isNull()) {
        EXPECT_EQ(op.text, want.text);
      }
      if (want.x >= 0) {
        EXPECT_EQ(op.x1, want.x);
      }
      EXPECT_NEAR(op.y1, want.y, 1e-9);
    }
  }
}

// The runs of the plant's outputs and of the two-modes passage go on along their line, each where
// the one before it ends, and so does each 10 V line from the text it follows.
TEST_F(Manual, RunsGoOnAlongTheirLine) {
  course_test::expectRunsContinueTheirLine({{5, " Выходными  сигналами  объекта  являются  выходная  величина  ", "x"},
                                            {5, " и  производная  от  выходной  величины   ", "dx/dt."},
                                            {10, " режимах :    ", " Исходное  положение "},
                                            {10, " Исходное  положение ", "  и  "},
                                            {10, "  и  ", "  Работа "},
                                            {10, "  Работа ", "."},
                                            {10, " Режим  ", " Исходное  положение."},
                                            {11, " Режим  ", " Работа. "},
                                            {13, " до  линии", " В левом"},
                                            {13, "после  линии", "  В левом  верхнем  углу экрана изображается"}},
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
