// The laboratory manual as a student pages through it: which pictures each page shows and where
// the text goes on beside them, the page frame, the fixed headings and runs, the three tables of
// results, and that every page fits its screen beside its pictures and clear of the arrows.
#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "derivon_fixture.h"
#include "labs/layout2/bench_pictures.h"
#include "labs/phase/manual_pictures.h"
#include "tests/common/page_checks.h"

namespace derivon_test {

namespace {

using forms::DrawOp;

constexpr double kUnitTwipsX = 47.4;  // the manual's user scale
constexpr double kUnitTwipsY = 33.975;

const std::vector<int> kManualPages = {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21};

constexpr course_test::PageUnits kUnits{kUnitTwipsX, kUnitTwipsY};
// Where a printed text's glyphs lie, in the manual's units.
QRectF inkOf(const DrawOp& op) {
  const QFontMetricsF metrics(forms::font(op.font));
  const QRectF ink = metrics.tightBoundingRect(op.text).translated(0, metrics.ascent());
  return QRectF(op.x1 + ink.left() * 15.0 / kUnitTwipsX, op.y1 + ink.top() * 15.0 / kUnitTwipsY,
                ink.width() * 15.0 / kUnitTwipsX, ink.height() * 15.0 / kUnitTwipsY);
}

class Manual : public Derivon {
 protected:
  void SetUp() override {
    Derivon::SetUp();
    click(program.sun1(), "Cmd1");  // ЛАБОРАТОРИЯ: the manual at page 1
    ASSERT_EQ(top(), &manual());
  }

  derivon::Sunl1& manual() { return program.sunl1(); }

  std::map<std::string, forms::Image*> pictures() {
    derivon::Sunl1& m = manual();
    return {{"r_KL", m.r_KL},   {"r_KN", m.r_KN},   {"r_Kraz", m.r_Kraz}, {"regos", m.regos},
            {"r_kpu", m.r_kpu}, {"r_lup", m.r_lup}, {"virag2", m.virag2}, {"zn1", m.zn1}};
  }

  std::set<std::string> visiblePictures() { return course_test::visibleOf(pictures()); }
  std::vector<DrawOp> ops(DrawOp::Kind kind) { return course_test::recorded(manual(), kind); }
  std::vector<DrawOp> prints() { return ops(DrawOp::Print); }
  std::optional<DrawOp> printed(const QString& text) { return course_test::printed(manual(), text); }
};

// Which pictures each page shows, and that the arrows hide them: tests/phase/contracts_test.cpp.

TEST_F(Manual, HidingThePicturesTwiceChangesNothing) {
  openManualPage(7);
  manual().Skrit();
  EXPECT_TRUE(visiblePictures().empty());
  manual().Skrit();
  EXPECT_TRUE(visiblePictures().empty());
}

TEST_F(Manual, TextGoesOnBesideThePicturesInTheLine) {
  struct Case {
    int page;
    std::string picture;
    QString textBefore;  // the run-on text it follows; empty: it starts the line at x 0
    QString textAfter;   // the print that follows it on the same line
    double dx, dy;       // from the print position to the picture's corner
    double gapAfter;     // from the picture's right edge to the text after it
  };
  const std::vector<Case> cases = {
      {7, "r_KL", " использовать  клавиши    ", ".   Величина  установленного  напря-", 0, 0, 1},
      {7, "r_KN", " Для  этого  служит  переключатель  знака   ", ".", 0, 2, 1},
      {8, "r_Kraz", "", "    кнопка управления разверткой ;", 2, 1, 1},
      {8, "regos", "", "  кнопка управления  режимом развертки ;", 2, 1, 1},
      {8, "r_kpu", "", "         кнопка запуска развертки в ждущем режиме ;", 2, 2, 1},
      {8, "r_lup", "", "        кнопка изменения масштаба изображения .", 2, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    openManualPage(c.page);
    course_test::expectPictureInLine(manual(), kUnits, *pictures().at(c.picture), c.textBefore, c.textAfter, c.dx, c.dy,
                                     c.gapAfter);
  }

  // Page 8: the four buttons stand one under the other at x 2, a line of the captions' font apart.
  openManualPage(8);
  const double line = kUnits.lineHeightOf(printed("    кнопка управления разверткой ;")->font);
  derivon::Sunl1& m = manual();
  EXPECT_DOUBLE_EQ(m.r_Kraz->Left(), 2);
  EXPECT_DOUBLE_EQ(m.regos->Left(), 2);
  EXPECT_DOUBLE_EQ(m.r_kpu->Left(), 2);
  EXPECT_DOUBLE_EQ(m.r_lup->Left(), 2);
  EXPECT_NEAR(m.regos->Top() - m.r_Kraz->Top(), line, 1e-9);
  EXPECT_NEAR(m.r_kpu->Top() - m.regos->Top(), line + 1, 1e-9);
  EXPECT_NEAR(m.r_lup->Top() - m.r_kpu->Top(), line - 1, 1e-9);
}

TEST_F(Manual, DeltaStandsInTheTablesRowAndInTheReportsFourthItem) {
  // Page 13: in table 2's label column, with " ,%" right at its edge.
  openManualPage(13);
  forms::Image* delta = manual().zn1;
  EXPECT_DOUBLE_EQ(delta->Left(), 15);
  EXPECT_DOUBLE_EQ(delta->Top(), 103);
  const std::optional<DrawOp> percent = printed(" ,%");
  ASSERT_TRUE(percent.has_value());
  EXPECT_NEAR(percent->x1, 15 + 8 * 15.0 / kUnitTwipsX, 1e-9);
  EXPECT_EQ(percent->y1, 101);

  // Page 21: after the run-on text, 3 units lower; the text goes on 4 units right of its left edge.
  openManualPage(21);
  const std::optional<DrawOp> before = printed(" 4. Зависимости  перерегулирования  ");
  const std::optional<DrawOp> after = printed(",  времени  регулирования  tp");
  ASSERT_TRUE(before.has_value());
  ASSERT_TRUE(after.has_value());
  EXPECT_NEAR(delta->Left(), before->x1 + kUnits.widthOf(*before), 1e-9);
  EXPECT_NEAR(delta->Top(), before->y1 + 3, 1e-9);
  EXPECT_NEAR(after->x1, delta->Left() + 4, 1e-9);
  EXPECT_EQ(after->y1, before->y1);
}

TEST_F(Manual, TaskFormulaHasALineOfItsOwnAfterTheFifthItem) {
  openManualPage(12);
  const std::vector<DrawOp> all = prints();
  const auto third =
      std::find_if(all.begin(), all.end(), [](const DrawOp& op) { return op.text.startsWith(QStringLiteral(" 5. ")); });
  ASSERT_NE(third, all.end());
  ASSERT_TRUE(third + 3 < all.end());
  const DrawOp& itemEnd = *(third + 2);  // the fifth item's third line
  const double line = kUnits.lineHeightOf(itemEnd.font);
  forms::Image* formula = manual().virag2;
  EXPECT_DOUBLE_EQ(formula->Left(), 9);
  EXPECT_NEAR(formula->Top(), itemEnd.y1 + line, 1e-9);
  // An empty line under the formula; the text goes on below it.
  const DrawOp& next = *(third + 3);
  EXPECT_NEAR(next.y1, itemEnd.y1 + 2 * line, 1e-9);
  // The picture is a pixel taller than the line it stands on.
  EXPECT_GE(next.y1, formula->Top() + formula->Height() - 15.0 / kUnitTwipsY);
}

TEST_F(Manual, PageNumberStandsFurtherLeftFromPageTenAndIsAlwaysBold) {
  // Pages of other screens get the frame only.
  const std::vector<std::pair<int, double>> cases = {{1, 180},  {8, 180},  {9, 180},  {0, 180},  {2, 180},  {4, 180},
                                                     {3, 180},  {10, 177}, {13, 177}, {19, 177}, {20, 177}, {21, 177},
                                                     {22, 177}, {26, 177}, {18, 177}, {5, 180}};
  for (const auto& [page, x] : cases) {
    SCOPED_TRACE(page);
    openManualPage(page);  // drawn after the page before it, whatever that left bold, italic or coloured
    const std::vector<DrawOp> all = prints();
    course_test::expectPageFrame(all, kUnits, x, page, true);
    const bool owned = std::find(kManualPages.begin(), kManualPages.end(), page) != kManualPages.end();
    if (!owned) {
      EXPECT_EQ(manual().recording().size(), 2u);
      EXPECT_TRUE(visiblePictures().empty());
    }
  }
}

TEST_F(Manual, PagesWithoutAPlaceOfTheirOwnStartBelowThePageNumber) {
  for (const int page : {10, 11, 17, 18}) {
    SCOPED_TRACE(page);
    openManualPage(page);
    const std::vector<DrawOp> all = prints();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[2].x1, 0);
    EXPECT_NEAR(all[2].y1, 1 + kUnits.lineHeightOf(all[1].font), 1e-9);
  }
  // Page 9 moves down to y 9 first.
  openManualPage(9);
  EXPECT_EQ(prints().at(2).x1, 0);
  EXPECT_EQ(prints().at(2).y1, 9);
}

TEST_F(Manual, FixedTextsHaveTheirColourSizeStyleAndPlace) {
  const QColor text(0, 0, 0);  // the body text
  const std::vector<course_test::FixedText> cases = {
      {1, " Лабораторная  работа", {0, 0, 220}, 28, true, true, true, 31, 8},
      {1, "ИССЛЕДОВАНИЕ", {220, 0, 0}, 24, true, false, false, 51, 40},
      {1, "НЕЛИНЕЙНОЙ  СИСТЕМЫ", {220, 0, 0}, 24, true, false, false, 33, {}},
      {1, "АВТОМАТИЧЕСКОГО", {220, 0, 0}, 24, true, false, false, 46, {}},
      {1, "РЕГУЛИРОВАНИЯ", {220, 0, 0}, 24, true, false, false, 51, {}},
      {1, "Цель  работы:   ", {0, 180, 0}, 18, true, false, false, 5, 110},
      {3, "1.  Описание виртуального лабораторного", {200, 0, 200}, 18, true, true, true, 2, 7},
      {3, "стенда.", {200, 0, 200}, 18, true, true, true, 50, {}},
      {3, " - объект  регулирования;", text, 14, false, false, false, 0, {}},
      {3, " - кнопку  выбора  режима.", text, 14, false, false, false, 0, {}},
      {3, "На следующей странице только изображение", {0, 190, 0}, 14, false, true, false, 55, 175},
      {3, "виртуального лабораторного стенда.", {0, 190, 0}, 14, false, true, false, 55, {}},
      {5, "Объект  регулирования.", {220, 0, 0}, 18, true, true, true, 2, 1},
      {5, "x", {0, 0, 255}, 14, false, false, false, -1, {}},
      {5, " и  производная  от  выходной  величины   ", text, 14, false, false, false, 0, {}},
      {5, "dx/dt.", {0, 0, 255}, 14, false, false, false, -1, {}},
      {5, "Усилитель.", {220, 0, 0}, 18, true, true, true, 2, {}},
      {6, "Нелинейный  элемент.", {220, 0, 0}, 18, true, true, true, 2, 5},
      {6, " < Исходное  положение >.   ", {0, 194, 104}, 14, false, false, false, 0, {}},
      {7, "Задающее  устройство.", {220, 0, 0}, 18, true, true, true, 2, 5},
      {8, "Осциллограф.", {0, 170, 0}, 18, true, true, true, 2, 2},
      {8, " В левом", {255, 0, 255}, 12, true, false, false, -1, {}},
      {9, "  В левом  верхнем  углу экрана изображается", {255, 0, 255}, 12, true, false, false, -1, {}},
      {9, " линия, длина которой равна 10 В.", {255, 0, 255}, 12, true, false, false, 0, {}},
      {9, " Развертка  осциллографа  включается  в  режиме  <РАБОТА>.", {240, 0, 0}, 14, true, false, false, 0, {}},
      {12, "2.   ЗАДАНИЕ.", {220, 0, 200}, 18, true, true, true, 2, 5},
      {12, "      линейной  части  системы    А = f(Ку).", text, 14, false, false, false, 45, {}},
      {13, "Таблица  1.", text, 14, false, false, false, 140, 13},
      {14, "3.  Подготовка  к  выполнению  лабораторной", {200, 0, 200}, 18, true, true, true, 2, 7},
      {14, "работы.", {200, 0, 200}, 18, true, true, true, 50, {}},
      {14, " автоматического  управления >>:   ", text, 14, false, false, false, 0, {}},
      {15, "4.  Порядок  выполнения  лабораторной  работы.", {200, 0, 200}, 18, true, true, true, 2, 7},
      {15, " Выполнение  первого  пункта  задания.", {128, 0, 128}, 14, false, false, false, 2, {}},
      {15, "элементов.", text, 14, false, false, false, 45, {}},
      {16, " Выполнение  третьего  пункта  задания.", {128, 0, 128}, 14, false, false, false, 2, 7},
      {17, " Выполнение  четвертого  пункта  задания.", {128, 0, 128}, 14, false, false, false, 0, {}},
      {21, "5.  Содержание   отчета", {200, 0, 200}, 18, true, true, true, 2, 7},
      {21, " Отчет  должен  содержать :", {0, 0, 180}, 14, false, false, false, 2, {}},
      {21, " 4. Зависимости  перерегулирования  ", text, 14, false, false, false, 0, {}},
  };
  course_test::expectFixedTexts(cases, manual(), [this](int page) { openManualPage(page); });
}

// The stand's two modes are described where this manual puts them: the layout's passage, whose
// colours, type and runs tests/layout2 checks, on page 10 and the work mode's heading on page 11.
TEST_F(Manual, TheTwoModesStandOnTheirPages) {
  course_test::expectPrintedOnTheirPages({{10, " режимах :    "}, {10, " Исходное  положение."}, {11, " Работа. "}},
                                         manual(), [this](int page) { openManualPage(page); });
}

// A run that goes on along its line starts where the text before it ends.
TEST_F(Manual, ColouredRunsContinueTheirLine) {
  course_test::expectRunsContinueTheirLine({{5, " Выходными  сигналами  объекта  являются  выходная  величина  ", "x"},
                                            {5, " и  производная  от  выходной  величины   ", "dx/dt."},
                                            {14, " автоматического  управления >>:   ", {}}},
                                           manual(), kUnits, [this](int page) { openManualPage(page); });
}

TEST_F(Manual, TablesOfResultsAreRuledInBlackTwoPixelsWide) {
  openManualPage(13);
  using Segment = std::tuple<double, double, double, double>;
  std::set<Segment> boxes, lines;
  for (const DrawOp& op : manual().recording()) {
    if (op.kind != DrawOp::Box && op.kind != DrawOp::Line) continue;
    EXPECT_EQ(op.color, QColor(0, 0, 0));
    EXPECT_EQ(op.width, 2);
    (op.kind == DrawOp::Box ? boxes : lines).insert({op.x1, op.y1, op.x2, op.y2});
  }
  EXPECT_EQ(boxes, (std::set<Segment>{{5, 25, 195, 67}, {5, 85, 180, 127}, {5, 145, 180, 173}}));
  std::set<Segment> expected = {{5, 45, 195, 45}, {5, 99, 180, 99}, {5, 113, 180, 113}, {5, 159, 180, 159}};
  for (const double x : {45, 75, 105, 135, 165}) expected.insert({x, 25, x, 67});
  for (const double x : {5, 30, 55, 80, 105, 130, 155, 180}) {
    expected.insert({x, 85, x, 127});
    expected.insert({x, 145, x, 173});
  }
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(ops(DrawOp::FilledBox).empty());

  // The texts of the cells, all 14-point plain black.
  struct Cell {
    QString text;
    double x, y;
  };
  auto n = [](int v) { return forms::plainNumber(v); };
  std::vector<Cell> cells = {
      {"Таблица  1.", 140, 13},  {"Вариант", 7, 30},       {"Нелинейные", 7, 47}, {"элементы", 7, 54},
      {"1, 2, 4", 50, 50},       {"6, 3, 5", 80, 50},      {"8, 1, 2", 110, 50},  {"2, 5, 1", 140, 50},
      {"7, 2, 5", 170, 50},      {"Таблица  2.", 140, 73}, {"Ку", 15, 87},        {"tр, c", 15, 115},
      {"Таблица  3.", 140, 133}, {"Ку", 13, 147},          {"А, в", 13, 161},
  };
  for (int k = 1; k <= 5; ++k) cells.push_back({n(k), 28.0 + 30 * k, 30});
  const int gains[] = {1, 2, 4, 6, 8, 10};
  for (int j = 1; j <= 6; ++j) {
    cells.push_back({n(gains[j - 1]), 15.0 + 25 * j, 87});
    cells.push_back({n(gains[j - 1]), 15.0 + 25 * j, 147});
  }
  std::multiset<std::tuple<QString, double, double>> drawn, wanted;
  for (const Cell& c : cells) wanted.insert({c.text, c.x, c.y});
  for (const DrawOp& op : prints()) {
    if (op.y1 <= 1) continue;  // the page frame
    drawn.insert({op.text, op.x1, op.y1});
    EXPECT_EQ(op.font.points, 14);
    EXPECT_FALSE(op.font.bold || op.font.italic || op.font.underline);
    EXPECT_EQ(op.color, QColor(0, 0, 0));
  }
  drawn.erase(std::tuple<QString, double, double>{" ,%", 15 + 8 * 15.0 / kUnitTwipsX, 101});
  EXPECT_EQ(drawn, wanted);

  // The line width stays at 2 for every later page.
  openManualPage(14);
  EXPECT_EQ(manual().DrawWidth, 2);
}

TEST_F(Manual, EveryPageFitsItsScreenBesideItsPicturesAndClearOfTheArrows) {
  const double right = manual().scaleWidth(), bottom = manual().scaleHeight();
  const double arrowsTop = manual().arrows.forward->Top();
  std::vector<QRectF> arrows;
  for (forms::Control* arrow : {manual().arrows.forward, manual().arrows.back, manual().arrows.home})
    arrows.emplace_back(arrow->Left(), arrow->Top(), arrow->Width(), arrow->Height());
  int besideArrows = 0;
  for (const int page : kManualPages) {
    SCOPED_TRACE(page);
    openManualPage(page);
    const std::vector<QRectF> shown = course_test::shownPictureBoxes(pictures(), right, arrowsTop);
    std::vector<QRectF> texts;
    for (const DrawOp& op : prints()) {
      SCOPED_TRACE(op.text.toStdString());
      // Trailing blanks may reach a picture placed after them or the page's edge; ink may not.
      QString inked = op.text;
      while (inked.endsWith(QLatin1Char(' '))) inked.chop(1);
      const QRectF r(op.x1, op.y1, kUnits.widthOf(op.font, inked), kUnits.lineHeightOf(op.font));
      EXPECT_GE(r.left(), 0);
      EXPECT_LE(r.right(), right) << "overflow " << r.right() - right;
      EXPECT_LE(r.bottom(), bottom);
      for (const QRectF& arrow : arrows) EXPECT_FALSE(r.intersects(arrow));
      if (r.bottom() > arrowsTop) ++besideArrows;
      // No glyph runs into another text (the page number included) by a pixel, or under a picture.
      const QRectF ink = inkOf(op);
      for (const QRectF& other : texts) {
        const QRectF overlap = ink.intersected(other);
        EXPECT_TRUE(overlap.isEmpty() || overlap.height() < 15.0 / kUnitTwipsY) << "runs into another text";
      }
      if (!ink.isEmpty()) texts.push_back(ink);
      for (const QRectF& picture : shown) EXPECT_FALSE(ink.intersects(picture)) << "runs under a picture";
    }
    // The next page's frame sets colour, bold and size only: italic and underline end off.
    EXPECT_FALSE(manual().Font.italic);
    EXPECT_FALSE(manual().Font.underline);
  }
  // Only the stand's note on page 3, at its fixed place, runs down beside the arrows.
  EXPECT_EQ(besideArrows, 1);
}

// What the student sees: placing and showing the pictures wipes none of the page's printing.
TEST_F(Manual, PrintedTextStaysVisibleAroundThePictures) {
  for (const int page : kManualPages) {
    SCOPED_TRACE(page);
    openManualPage(page);
    course_test::expectPrintsVisible(manual(), kUnits);
  }
}

// ---- The pictures ----

TEST_F(Manual, PicturesHaveTheirDesignedSizes) {
  const std::map<std::string, QSize> sizes = {
      {"r_KL", {43, 23}}, {"r_KN", {32, 16}},  {"r_Kraz", {32, 16}},  {"regos", {43, 16}},
      {"r_kpu", {9, 9}},  {"r_lup", {15, 15}}, {"virag2", {195, 22}}, {"zn1", {8, 12}},
  };
  for (const auto& [name, image] : pictures()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(image->picture().size(), sizes.at(name));
    EXPECT_NEAR(image->Width(), sizes.at(name).width() * 15.0 / kUnitTwipsX, 1e-9);
    EXPECT_NEAR(image->Height(), sizes.at(name).height() * 15.0 / kUnitTwipsY, 1e-9);
  }
}

// Whether `part` lies in `image` at `at`, pixel for pixel.
bool contains(const QImage& image, const QImage& part, QPoint at) {
  for (int y = 0; y < part.height(); ++y)
    for (int x = 0; x < part.width(); ++x)
      if (image.pixel(at.x() + x, at.y() + y) != part.pixel(x, y)) return false;
  return true;
}

TEST(ManualPictures, ButtonsLookAsOnTheStand) {
  namespace mp = derivon::manual_pictures;
  namespace pics = layout2::pictures;
  EXPECT_EQ(mp::rKpu(), pics::khPv());  // released
  EXPECT_EQ(mp::rLup(), pics::lupa());
  // The switches carry the stand's toggle at their right: raised for the sign's plus, pressed in
  // for the sweep switched off.
  const QPoint key(32 - 13, 2);
  EXPECT_TRUE(contains(mp::rKn(), pics::knPl(), key));
  EXPECT_TRUE(contains(mp::rKraz(), pics::knMi(), key));
  // The mode button: the stand's "режим" inside a one-pixel green edge.
  const QImage regos = mp::regos(), regosv = pics::regosv();
  EXPECT_TRUE(contains(regos, regosv.copy(2, 2, 39, 12), {2, 2}));
  for (int x = 0; x < regos.width(); ++x) {
    EXPECT_EQ(regos.pixelColor(x, 0), QColor(0, 110, 70));
    EXPECT_EQ(regos.pixelColor(x, 15), QColor(0, 110, 70));
  }
}

TEST(ManualPictures, FormulasAreBlackOnLightYellowAndNotCut) {
  namespace mp = derivon::manual_pictures;
  for (const QImage& image : {mp::virag2(), mp::zn1()}) {
    SCOPED_TRACE(image.width());
    int ink = 0, edgeInk = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (qGray(c.rgb()) >= 100) continue;
        ++ink;
        if (x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1) ++edgeInk;
      }
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 255, 128));
    EXPECT_GT(ink, image.width() == 8 ? 6 : 80);
    EXPECT_EQ(edgeInk, 0);
  }
}

}  // namespace

}  // namespace derivon_test
