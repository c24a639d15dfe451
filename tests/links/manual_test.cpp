// The laboratory manual as a student pages through it: which pictures each page shows and where,
// the page number, the fixed headings and coloured runs, and that every page fits its screen
// above the arrows without text running under a picture.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "forms/numeric.h"
#include "labs/links/formulas.h"
#include "labs/links/manual_pictures.h"
#include "labs/links/pictures.h"
#include "labs/links/program.h"
#include "labs/links/variants.h"
#include "labs/links/zvl1.h"
#include "labs/links/zvstend.h"
#include "tests/common/page_checks.h"

namespace {

namespace formulas = quorrel::formulas;

using forms::DrawOp;
using quorrel::Zvl1;

constexpr double kUnitTwipsX = 47.39998;  // the manual's user scale
constexpr double kUnitTwipsY = 33.97502;

const std::vector<int> kManualPages = {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17};

constexpr course_test::PageUnits kUnits{kUnitTwipsX, kUnitTwipsY};

class Manual : public testing::Test {
 protected:
  void SetUp() override {
    program.start();
    program.zvstend().Cmd1->click();  // ЛАБОРАТОРИЯ: the manual at page 1
    ASSERT_EQ(program.window().top(), &manual());
  }

  Zvl1& manual() { return program.zvl1(); }

  // The manual at page N, as the lab contents open a chapter: shown, then drawn.
  void open(int page) {
    manual().Skrit();
    manual().cls();
    program.mod().NStrL = static_cast<std::int16_t>(page);
    manual().Show();
    manual().Stranl(program.mod().NStrL);
  }

  std::map<std::string, forms::Image*> pictures() {
    Zvl1& m = manual();
    return {{"Zveno", m.Zveno}, {"Gener", m.Gener}, {"Oscl", m.Oscl},   {"r_KL", m.r_KL},
            {"PF(0)", m.PF[0]}, {"PF(1)", m.PF[1]}, {"PF(2)", m.PF[2]}, {"PF(3)", m.PF[3]}};
  }

  std::set<std::string> visiblePictures() { return course_test::visibleOf(pictures()); }
  std::vector<DrawOp> prints() { return course_test::recorded(manual(), DrawOp::Print); }
  std::optional<DrawOp> printed(const QString& text) { return course_test::printed(manual(), text); }

  quorrel::Program program;
};

// Which pictures each page shows, and that the arrows hide them: tests/links/contracts_test.cpp.

TEST_F(Manual, PicturesBesideRunOnTextStartExactlyWhereTheTextEnds) {
  struct Case {
    int page;
    std::string picture;
    QString textBefore;
  };
  const std::vector<Case> cases = {
      {5, "PF(0)", " 3. апериодическое звено второго порядка "},
      {5, "PF(1)", " 4. колебательное звено  "},
      {5, "PF(2)", " 5. консервативное звено  "},
      {6, "PF(3)", "  11.   звено  чистого  запаздывания   "},
      {7, "r_KL", "   использовать  клавиши    "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    open(c.page);
    const std::optional<DrawOp> text = printed(c.textBefore);
    ASSERT_TRUE(text.has_value());
    forms::Image* picture = pictures().at(c.picture);
    EXPECT_NEAR(picture->Left(), text->x1 + kUnits.widthOf(*text), 1e-9);
    EXPECT_NEAR(picture->Top(), text->y1, 1e-9);
  }

  // The full stop after the keys follows them one unit to the right, on the same line.
  open(7);
  const std::optional<DrawOp> stop = printed(".");
  ASSERT_TRUE(stop.has_value());
  EXPECT_NEAR(stop->x1, manual().r_KL->Left() + manual().r_KL->Width() + 1, 1e-9);
  EXPECT_NEAR(stop->y1, manual().r_KL->Top(), 1e-9);
}

TEST_F(Manual, DevicePicturesStandBelowTheHeadingWithTheTextColumnBesideThem) {
  struct Case {
    int page;
    std::string picture;
    QString heading;
    double left;
    double width, height;  // units
    double columnX;
  };
  const std::vector<Case> cases = {
      {5, "Zveno", "Исследуемое звено.", 10, 85.13, 60.93, 105},
      {7, "Gener", "Генератор пробных сигналов.", 10, 69.62, 49.89, 90},
      {8, "Oscl", "Осциллограф.", 2, 118.35, 111.26, 125},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    open(c.page);
    const std::vector<DrawOp> ops = prints();
    const auto heading = std::find_if(ops.begin(), ops.end(), [&](const DrawOp& op) { return op.text == c.heading; });
    ASSERT_NE(heading, ops.end());
    ASSERT_NE(heading + 1, ops.end());
    forms::Image* picture = pictures().at(c.picture);
    EXPECT_DOUBLE_EQ(picture->Left(), c.left);
    // The heading is followed by an empty line of its size; the picture's top is the line after.
    EXPECT_NEAR(picture->Top(), heading->y1 + 2 * kUnits.lineHeightOf(heading->font), 1e-9);
    EXPECT_NEAR(picture->Width(), c.width, 0.01);
    EXPECT_NEAR(picture->Height(), c.height, 0.01);
    // The column's first line: at the rounded place beside the picture, level with its top.
    const DrawOp& first = *(heading + 1);
    EXPECT_EQ(first.x1, c.columnX);
    EXPECT_EQ(first.y1, forms::roundHalfEven(picture->Top()));
  }
}

TEST_F(Manual, PageNumberStandsFurtherLeftFromPageTen) {
  // Pages the manual does not own get the page number only.
  const std::vector<std::pair<int, double>> cases = {{1, 230},  {2, 230},  {3, 230},  {4, 230},  {5, 230},
                                                     {9, 230},  {10, 225}, {11, 225}, {14, 225}, {15, 225},
                                                     {16, 225}, {17, 225}, {18, 225}, {23, 225}};
  for (const auto& [page, x] : cases) {
    SCOPED_TRACE(page);
    open(page);
    const std::vector<DrawOp> ops = prints();
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[0].text, "стр.");
    EXPECT_EQ(ops[0].x1, x);
    EXPECT_EQ(ops[0].y1, 1);
    EXPECT_EQ(ops[0].color, QColor(0, 0, 0));
    EXPECT_TRUE(ops[0].font.bold);
    EXPECT_EQ(ops[0].font.points, 14);
    EXPECT_EQ(ops[1].text, QStringLiteral(" %1 ").arg(page));
    EXPECT_NEAR(ops[1].x1, x + kUnits.widthOf(ops[0]), 1e-9);
    const bool owned = std::find(kManualPages.begin(), kManualPages.end(), page) != kManualPages.end();
    if (!owned) {
      EXPECT_EQ(ops.size(), 2u);
      EXPECT_TRUE(visiblePictures().empty());
    }
  }
}

TEST_F(Manual, PagesWithoutAPlaceOfTheirOwnStartBelowThePageNumber) {
  for (const int page : {6, 9, 10}) {
    SCOPED_TRACE(page);
    open(page);
    const std::vector<DrawOp> ops = prints();
    ASSERT_GE(ops.size(), 3u);
    EXPECT_EQ(ops[2].x1, 0);
    EXPECT_NEAR(ops[2].y1, 1 + kUnits.lineHeightOf(ops[1].font), 1e-9);
  }
}

TEST_F(Manual, FixedTextsHaveTheirColourSizeStyleAndPlace) {
  const std::vector<course_test::FixedText> cases = {
      {1, " Лабораторная  работа", {0, 190, 0}, 20, true, true, true, 58, 8},
      {1, "ИССЛЕДОВАНИЕ", {220, 0, 0}, 24, true, false, true, 63, 32},
      {1, "ДИНАМИЧЕСКИХ  ЗВЕНЬЕВ", {220, 0, 0}, 24, true, false, true, 37, {}},
      {1, "ОПРЕДЕЛЕНИЕ  ПАРАМЕТРОВ  ЗВЕНЬЕВ", {0, 0, 220}, 18, true, false, true, 33, {}},
      {1, "ПО  ВРЕМЕННЫМ  ХАРАКТЕРИСТИКАМ", {0, 0, 220}, 18, true, false, true, 35, {}},
      {1, "Цель  работы:   ", {0, 180, 0}, 18, true, false, false, 5, 125},
      {3, "1.  Описание виртуального лабораторного стенда.", {200, 0, 200}, 20, true, true, true, 2, 10},
      {3,
       "На следующей странице только изображение виртуального лабораторного стенда.",
       {0, 150, 0},
       16,
       false,
       true,
       true,
       2,
       175},
      {5, "Исследуемое звено.", {220, 0, 0}, 20, true, true, true, 2, 1},
      {5, "Могут быть установлены следующие звенья:", {176, 0, 0}, 14, false, false, false, 105, {}},
      {5, " 1. безынерционное звено   W(p) = K;", {0, 0, 0}, 14, false, false, false, 0, {}},
      {6, " 7. интегрирующее звено с замедлением   W(p) = K/p(1 + Tp) ;", {0, 0, 0}, 14, false, false, false, 0, {}},
      {6,
       " устанавливаются в зависимости от выбранного варианта лабораторной работы.",
       {0, 0, 176},
       14,
       false,
       false,
       false,
       0,
       {}},
      {7, "Генератор пробных сигналов.", {220, 0, 0}, 20, true, true, true, 2, 1},
      {7,
       "  Величина  импульсного  напряжения  в  10  раз  больше,  чем  ступенчатого.",
       {0, 0, 0},
       14,
       false,
       false,
       false,
       0,
       {}},
      {8, "Осциллограф.", {220, 0, 0}, 18, true, true, true, 2, 2},
      {8, " < Пуск. >", {160, 0, 0}, 14, false, false, false, 0, {}},
      {8, " Интервал  между  метками  равен  одной  секунде.", {0, 0, 0}, 14, false, false, false, 0, {}},
      {8,
       " Коэффициенты  усиления  первого  и  второго  входов  одинаковы.",
       {0, 0, 0},
       14,
       false,
       false,
       false,
       51,
       {}},
      {9, " \" Исходное положение \".", {0, 0, 208}, 14, false, false, true, -1, {}},
      {9, " Режим  исходное  положение  служит:", {0, 0, 0}, 14, false, false, false, 0, {}},
      {10, " \"Работа\".", {0, 176, 0}, 14, false, false, true, -1, {}},
      {11, "2.   ЗАДАНИЕ.", {220, 0, 200}, 18, true, true, true, 2, 5},
      {12, "3.  Подготовка  к  выполнению  лабораторной", {200, 0, 200}, 18, true, true, true, 2, 7},
      {12, "работы.", {200, 0, 200}, 18, true, true, true, 50, {}},
      {13, "4.  Порядок  выполнения  лабораторной  работы.", {200, 0, 200}, 18, true, true, true, 2, 7},
      {13, " Выполнение  первого  пункта  задания.", {0, 144, 0}, 14, false, false, true, 0, {}},
      {14, " Закончив  исследование  звена,  переводят  стенд  в режим ", {0, 0, 0}, 14, false, false, false, 2, 7},
      {14, "[Исходное  положение].", {0, 0, 176}, 14, false, false, false, -1, 7},
      {14, " Устанавливают  следующее  звено  и  повторяют  исследование.", {0, 0, 0}, 14, false, false, false, 0, {}},
      {14,
       " Выполнение  второго,  третьего  и  четвертого  пунктов  задания.",
       {0, 144, 0},
       14,
       false,
       false,
       true,
       0,
       {}},
      {14, " Выполнение  пятого  пункта  задания.", {0, 144, 0}, 14, false, false, true, 0, {}},
      {17, "5.  Содержание   отчета", {200, 0, 200}, 18, true, true, true, 2, 7},
      {17, " Отчет  должен  содержать :", {0, 0, 180}, 16, false, false, false, 2, {}},
  };
  course_test::expectFixedTexts(cases, manual(), [this](int page) { open(page); });
}

TEST_F(Manual, ColouredRunsNameModesAndButtons) {
  struct Case {
    int page;
    QString text;
    QColor color;
    int times;
  };
  const std::vector<Case> cases = {
      {5, "   < Установка звена >.", {0, 0, 220}, 1},
      {8, "[ Работа ] ", {0, 0, 176}, 1},
      {8, "  < Останов >", {0, 160, 0}, 1},
      {8, "< Исходное положение >.", {0, 160, 0}, 1},
      {10, "\"Пуск\"", {160, 0, 160}, 3},
      {10, "\"Останов\"", {208, 0, 0}, 3},
      {13, "[ Исходное  положение ].", {0, 0, 176}, 1},
      {13, "[ Исходное  положение ]", {0, 0, 176}, 1},
      {13, " [ Исходное  положение ]", {0, 0, 176}, 1},
      {13, "[ Работа ].", {0, 0, 176}, 1},
      {13, "\" Работа \"", {192, 0, 0}, 1},
      {13, "\" Пуск \"", {192, 0, 0}, 2},
      {13, "\" Останов \"", {192, 0, 0}, 1},
      {14, "[Исходное положение]", {0, 0, 176}, 1},
      {14, "\"импульсное воздействие\"", {192, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    open(c.page);
    int found = 0;
    for (const DrawOp& op : prints()) {
      if (op.text != c.text) continue;
      ++found;
      EXPECT_EQ(op.color, c.color);
    }
    EXPECT_EQ(found, c.times);
  }
  // On page 10 the buttons' names appear only as their coloured runs.
  open(10);
  for (const DrawOp& op : prints()) {
    if (op.text.contains("\"Пуск\"") || op.text.contains("\"Останов\"")) {
      EXPECT_TRUE(op.text == "\"Пуск\"" || op.text == "\"Останов\"") << op.text.toStdString();
    }
  }
}

TEST_F(Manual, EveryPageFitsItsScreenAboveTheArrowsAndBesideItsPictures) {
  const double right = manual().scaleWidth();
  const double arrowsTop = manual().arrows.forward->Top();
  for (const int page : kManualPages) {
    SCOPED_TRACE(page);
    open(page);
    const std::vector<QRectF> shown = course_test::shownPictureBoxes(pictures(), right, arrowsTop);
    for (const DrawOp& op : prints()) {
      SCOPED_TRACE(op.text.toStdString());
      const QRectF r(op.x1, op.y1, kUnits.widthOf(op), kUnits.lineHeightOf(op.font));
      EXPECT_GE(r.left(), 0);
      EXPECT_LE(r.right(), right);
      EXPECT_LE(r.bottom(), arrowsTop);
      // Trailing blanks may reach a picture placed right after them; ink may not. A picture on a
      // text line taller than the line (the arrow keys) may reach two pixels into the next one.
      const QRectF ink(op.x1, op.y1,
                       QFontMetricsF(forms::font(op.font)).horizontalAdvance(op.text.trimmed()) * 15.0 / kUnitTwipsX,
                       kUnits.lineHeightOf(op.font));
      for (const QRectF& picture : shown) {
        const QRectF overlap = ink.intersected(picture);
        EXPECT_TRUE(overlap.width() < 1e-9 || overlap.height() <= 2 * 15.0 / kUnitTwipsY) << overlap.height();
      }
    }
    // The next page's frame sets colour, bold and size only: italic and underline end off.
    EXPECT_FALSE(manual().Font.italic);
    EXPECT_FALSE(manual().Font.underline);
  }
}

// What the student sees: placing and showing the pictures wipes none of the page's printing.
TEST_F(Manual, PrintedTextStaysVisibleAroundThePictures) {
  for (const int visit : {1, 2}) {
    for (const int page : kManualPages) {
      SCOPED_TRACE(testing::Message() << "page " << page << ", visit " << visit);
      open(page);
      course_test::expectPrintsVisible(manual(), kUnits);
    }
  }
}

// ---- The pictures ----

// Pixel colour tests inside a picture.
bool is(const QImage& image, int x, int y, const QColor& color) { return image.pixelColor(x, y) == color; }

TEST(ManualPictures, DevicesShowTheStandAsTheStudentFindsIt) {
  namespace mp = quorrel::manual_pictures;
  namespace pics = quorrel::pictures;
  const QImage gener = mp::gener();
  const QImage zveno = mp::zveno();
  const QImage oscl = mp::oscl();
  EXPECT_EQ(gener.size(), pics::gen().size());
  EXPECT_EQ(zveno.size(), pics::iszv().size());
  EXPECT_EQ(oscl.size(), pics::osc().size());
  EXPECT_EQ(mp::rKl().size(), QSize(43, 23));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(mp::pf(i).size(), QSize(formulas::manualPf(i).width, 22)) << i;

  // Step on (red), impulse off (grey).
  EXPECT_TRUE(is(gener, pics::kGenStepButton.center().x(), pics::kGenStepButton.center().y(), {220, 0, 0}));
  EXPECT_TRUE(is(gener, pics::kGenImpulseButton.center().x(), pics::kGenImpulseButton.center().y(), {192, 192, 192}));
  // The indicator reads something in white, the formula window shows ink.
  auto countIn = [](const QImage& image, const QRect& r, auto&& test) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
  };
  EXPECT_GT(countIn(gener, pics::kGenIndicator, [](QColor c) { return c == QColor(Qt::white); }), 10);
  EXPECT_GT(countIn(zveno, pics::kIszvFormula, [](QColor c) { return qGray(c.rgb()) < 80; }), 10);
}

// The oscilloscope picture holds the run of the oscillatory link computed here step by step:
// x <- x + (K u - 2 Ksi T x - y) h / T / T, then y <- y + x h, every store a float.
TEST(ManualPictures, OscilloscopeShowsTheOscillatoryLinksStepResponse) {
  namespace mp = quorrel::manual_pictures;
  const quorrel::LinkParameters p = quorrel::variantParameters(mp::kOsclVariant).value();
  ASSERT_EQ(mp::kOsclLink, quorrel::Oscillatory);
  const double u = mp::kOsclStep, h = 0.05;

  const QImage image = mp::oscl();
  const QRect screen = quorrel::pictures::kOscScreen;
  const QColor outputBeam(255, 255, 255), inputBeam(255, 96, 255), zeroLine(0, 255, 0), timeMark(220, 220, 0);
  auto row = [](double volts) { return mp::osclPixelY(mp::osclZeroY() - 90 * volts); };

  // The recurrence over one sweep: the steps k with the beam left of the screen's right edge.
  float x = 0, y = 0, peak = 0;
  int peakStep = 0, steps = 0;
  const int sweepEnd = mp::osclBeamX(0) + 2719;  // the right edge, X0 + 2729 rounded
  for (int k = 1; mp::osclBeamX(k) < sweepEnd; ++k) {
    x = forms::single(x + (p.K * u - (2 * double(p.Ksi)) * p.T * x - y) * h / p.T / p.T);
    y = forms::single(y + x * h);
    if (y > peak) {
      peak = y;
      peakStep = k;
    }
    steps = k;
  }
  ASSERT_GT(peak, p.K * u * 1.2);  // an overshoot worth seeing
  ASSERT_LT(peak, 1240.0 / 90);    // below the clip line

  // The zero line: 7 of the screen's 11 rows below its top.
  const double zeroRow = mp::osclPixelY(mp::osclZeroY());
  EXPECT_NEAR(zeroRow, screen.top() + screen.height() * 7.0 / 11, 1.5);
  int nearZeroRow = 0;
  for (int px = screen.left(); px <= screen.right(); ++px)
    for (int py = int(zeroRow) - 1; py <= int(zeroRow) + 1; ++py) nearZeroRow += is(image, px, py, zeroLine);
  EXPECT_GT(nearZeroRow, screen.width() / 2);

  // The input: a level line at the step's height across the sweep.
  const int inputRow = int(std::floor(row(u)));
  int inputPixels = 0;
  for (int px = screen.left(); px <= screen.right(); ++px)
    for (int dy = -1; dy <= 1; ++dy) inputPixels += is(image, px, inputRow + dy, inputBeam);
  EXPECT_GT(inputPixels, screen.width() * 3 / 4);

  // The output: the highest white pixel of each column of the screen (-1: none).
  auto topWhite = [&](int px) {
    for (int py = screen.top(); py <= screen.bottom(); ++py)
      if (is(image, px, py, outputBeam)) return py;
    return -1;
  };
  int topRow = image.height(), lastColumn = -1;
  for (int px = screen.left(); px <= screen.right(); ++px) {
    const int top = topWhite(px);
    if (top < 0) continue;
    topRow = std::min(topRow, top);
    lastColumn = px;
  }
  // Its highest point is the peak, at the peak's step; it ends with the last step, near K u.
  EXPECT_NEAR(topRow, row(peak), 2.0);
  EXPECT_NEAR(topWhite(int(mp::osclPixelX(mp::osclBeamX(peakStep)))), row(peak), 2.0);
  EXPECT_NEAR(lastColumn, mp::osclPixelX(mp::osclBeamX(steps)), 2.0);
  EXPECT_NEAR(topWhite(lastColumn), row(y), 2.0);
  EXPECT_NEAR(y, p.K * u, 0.1 * p.K * u);  // the steady value is reached within the sweep

  // Time marks: the start mark and one every 20 steps (one unit of model time), near the
  // screen's bottom, each two pixels wide and two pixels tall about the mark's middle, 692 units
  // below the zero line.
  std::vector<int> markColumns;
  const int markRow = int(std::floor(mp::osclPixelY(mp::osclZeroY() + 692)));
  for (int px = screen.left(); px <= screen.right(); ++px)
    if (is(image, px, markRow, timeMark) && (markColumns.empty() || px > markColumns.back() + 1))
      markColumns.push_back(px);
  EXPECT_EQ(int(markColumns.size()), 1 + steps / 20);
  ASSERT_GE(markColumns.size(), 2u);
  EXPECT_NEAR(markColumns[1] - markColumns[0], mp::osclPixelX(mp::osclBeamX(20)) - mp::osclPixelX(mp::osclBeamX(0)),
              1.0);
  for (const int px : markColumns) {
    int rows = 0, columns = 0;
    for (int py = markRow - 3; py <= markRow + 3; ++py) rows += is(image, px, py, timeMark);
    for (int dx = -3; dx <= 3; ++dx) columns += is(image, px + dx, markRow, timeMark);
    EXPECT_EQ(rows, 2) << "mark at pixel column " << px;
    EXPECT_EQ(columns, 2) << "mark at pixel column " << px;
  }
}

}  // namespace
