// The random-processes theory book as a student reads it: the figures of random realisations
// drawn from a scripted random source against vertices computed here, one reseed for every
// drawing of a figure page and none for the buttons, pages 4 and 7 opening in their first
// variant, where the drawing box, the buttons and the captions stand, the correlation function
// of Рис. 6, and that every page can be read: nothing runs off it, into the arrows or onto a
// picture. Which pictures each page shows: tests/random/contracts_test.cpp.
#include <QImage>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "jostrel_fixture.h"
#include "labs/random/theory_pictures.h"
#include "tests/common/figure_labels.h"

namespace jostrel_test {

namespace {

using forms::DrawOp;

// The figures' colours by their role.
const QColor kRealisation(220, 0, 0);
const QColor kGrid(0, 0, 220);
const QColor kAxis(0, 0, 0);
const QColor kMeanLine(0, 200, 0);
const QColor kLevelAndTrend(0, 255, 0);
const QColor kSampling(220, 0, 220);
const QColor kMeanArrow(0, 190, 0);

constexpr double kUnitTwipsY = 33.975;  // the page's scale down

// A scripted uniform source: value k of the script is r_k below, spread over [0, 1) with both
// ends in it; reseeding starts the script again, as a fixed seed would.
float scripted(int k) {
  if (k % 17 == 0) return 0.0f;
  if (k % 17 == 1) return std::nextafter(1.0f, 0.0f);
  return float(std::fmod(k * 0.6180339887, 1.0));
}

class TheoryBook : public Jostrel {
 protected:
  void SetUp() override {
    Jostrel::SetUp();
    jostrel::Statt& b = program.statt();  // created (and loaded) before the hooks go in
    b.randomSource = [this] { return scripted(next++); };
    b.reseedFromClock = [this] {
      ++reseeds;
      next = 0;
    };
  }

  jostrel::Statt& book() { return program.statt(); }
  forms::PictureBox& box() { return *book().Pic[0]; }

  // From the title through the theory contents' chapter that opens `page` (or the last before
  // it), then forward.
  void open(int page) {
    student.openTheoryPage(page);
    ASSERT_EQ(top(), &book());
    ASSERT_EQ(mod().NStrT, page);
  }

  std::vector<DrawOp> boxLines(const QColor& color) {
    std::vector<DrawOp> found = course_test::recorded(box(), DrawOp::Line);
    std::erase_if(found, [&](const DrawOp& op) { return op.color != color; });
    return found;
  }

  // The realisation drawn in the box: 101 segments two units wide, red, width 2, joined end to
  // start, from x 0 on; each vertex y = line - offset, the first offset floor((r_s - 0.5) A0)
  // of the script's value s = `first`, each later one floor((r - 0.5) A) of the next value,
  // plus 100 sin(0.012 x) at the segment's left end x for the trend.
  void expectTrace(double line, double firstAmplitude, double amplitude, bool trend, int first) {
    const std::vector<DrawOp> segments = boxLines(kRealisation);
    ASSERT_EQ(segments.size(), 101u);
    double previous = line - std::floor((double(scripted(first)) - 0.5) * firstAmplitude);
    for (int i = 0; i < 101; ++i) {
      const DrawOp& s = segments[i];
      const double x = 2.0 * i;
      double offset = (double(scripted(first + 1 + i)) - 0.5) * amplitude;
      if (trend) offset += 100 * std::sin(0.012 * x);
      const double vertex = line - std::floor(offset);
      EXPECT_EQ(s.x1, x) << i;
      EXPECT_EQ(s.x2, x + 2) << i;
      EXPECT_EQ(s.y1, previous) << i;
      EXPECT_EQ(s.y2, vertex) << i;
      EXPECT_EQ(s.width, 2) << i;
      previous = vertex;
    }
  }

  int next = 0;
  int reseeds = 0;
};

// ---- The realisations ----

TEST_F(TheoryBook, RealisationsHaveTheirVerticesWhereTheFiguresPutThem) {
  struct Row {
    int page;
    bool secondVariant;
    double line, firstAmplitude, amplitude;
    bool trend;
  };
  const Row rows[] = {
      {2, false, 100, 70, 150, false}, {4, false, 60, 50, 50, false}, {4, true, 160, 50, 50, true},
      {5, false, 60, 50, 50, false},   {7, false, 60, 50, 50, false}, {7, true, 100, 50, 50, false},
      {10, false, 100, 50, 50, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "page " << r.page << (r.secondVariant ? " second variant" : ""));
    open(r.page);
    int first = 0;
    if (r.secondVariant) {
      first = next;  // the button goes on with the sequence the page began
      click(book(), "Comnstac");
    }
    expectTrace(r.line, r.firstAmplitude, r.amplitude, r.trend, first);
    EXPECT_EQ(box().DrawWidth, 1);
  }
}

// The first vertex of each kind of trace at the extremes of the source: r = 0 gives the floor of
// -A0/2, the largest r below 1 gives A0/2 - 1.
TEST_F(TheoryBook, FirstVertexSpansItsRangeAndNoFurther) {
  struct Row {
    int page;
    double line, firstAmplitude;
  };
  for (const Row& r : {Row{2, 100, 70}, Row{5, 60, 50}}) {
    for (float value : {0.0f, std::nextafter(1.0f, 0.0f)}) {
      book().randomSource = [value] { return value; };
      open(r.page);
      const std::vector<DrawOp> segments = boxLines(kRealisation);
      ASSERT_FALSE(segments.empty());
      const double offset = value == 0.0f ? -r.firstAmplitude / 2 : r.firstAmplitude / 2 - 1;
      EXPECT_EQ(segments.front().y1, r.line - offset) << "page " << r.page << " r " << value;
    }
  }
}

// Page 4's second variant: the trend as 201 points of width 2, from y 160 up to 60 where
// 0.012 x = π/2 and back to about 92 at x 200, drawn before the trace that follows it.
TEST_F(TheoryBook, TrendOfTheNonStationaryProcess) {
  open(4);
  click(book(), "Comnstac");
  const std::vector<DrawOp> points = course_test::recorded(box(), DrawOp::Point);
  ASSERT_EQ(points.size(), 201u);
  for (int i = 0; i <= 200; ++i) {
    EXPECT_EQ(points[i].x1, i);
    EXPECT_DOUBLE_EQ(points[i].y1, 160 - 100 * std::sin(0.012 * i));
    EXPECT_EQ(points[i].color, kLevelAndTrend);
    EXPECT_EQ(points[i].width, 2);
  }
  EXPECT_NEAR(points[200].y1, 92.4, 0.1);
  // No mean line in this variant: the only green line is gone.
  EXPECT_TRUE(boxLines(kLevelAndTrend).empty());
}

// ---- What each figure draws besides its realisation ----

TEST_F(TheoryBook, GridLinesAndPicturesOfEachFigure) {
  struct Line {
    double x1, y1, x2, y2;
    int width;
  };
  struct Row {
    int page;
    bool secondVariant;
    std::map<QRgb, std::vector<Line>> lines;  // every line but the grid, the trace and the sampling
    int samplingLines;
    std::vector<std::pair<int, QPointF>> pictures;  // formul(k) painted at its top left
  };
  const std::vector<Row> rows = {
      {2, false, {{kAxis.rgb(), {{0, 100, 200, 100, 1}}}}, 0, {}},
      {4, false, {{kAxis.rgb(), {{0, 190, 200, 190, 1}}}, {kLevelAndTrend.rgb(), {{0, 60, 200, 60, 2}}}}, 0, {}},
      {7, false, {{kAxis.rgb(), {{0, 190, 200, 190, 2}}}, {kMeanLine.rgb(), {{0, 60, 200, 60, 2}}}}, 0, {}},
      {7, true, {{kMeanLine.rgb(), {{0, 100, 200, 100, 2}}}}, 0, {}},
      // Pages 5 and 10: the axis and the shaft of the interval T.
      {5,
       false,
       {{kAxis.rgb(), {{0, 190, 200, 190, 2}, {0, 160, 200, 160, 1}}}, {kMeanLine.rgb(), {{0, 60, 200, 60, 2}}}},
       41,
       {{3, {100, 120}}, {4, {35, 110}}, {5, {146, 110}}}},
      {10,
       false,
       {{kAxis.rgb(), {{0, 185, 200, 185, 1}}}, {kMeanLine.rgb(), {{0, 100, 200, 100, 2}}}},
       41,
       {{3, {100, 150}}, {4, {35, 13}}, {22, {50, 25}}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "page " << r.page << (r.secondVariant ? " second variant" : ""));
    open(r.page);
    if (r.secondVariant) click(book(), "Comnstac");
    // The grid first: seven lines across at y 25..175, then seven down at x 25..175.
    const std::vector<DrawOp>& all = box().recording();
    ASSERT_GE(all.size(), 14u);
    for (int i = 0; i < 14; ++i) {
      const DrawOp& g = all[i];
      const double at = 25.0 * (i % 7 + 1);
      EXPECT_EQ(g.color, kGrid);
      if (i < 7) {
        EXPECT_EQ(QLineF(g.x1, g.y1, g.x2, g.y2), QLineF(0, at, 200, at));
      } else {
        EXPECT_EQ(QLineF(g.x1, g.y1, g.x2, g.y2), QLineF(at, 0, at, 200));
      }
    }
    for (const QColor& c : {kAxis, kMeanLine, kLevelAndTrend}) {
      std::vector<Line> drawn;
      for (const DrawOp& op : boxLines(c))
        if (op.y1 == op.y2 && op.x1 == 0 && op.x2 == 200) drawn.push_back({op.x1, op.y1, op.x2, op.y2, op.width});
      const auto want = r.lines.find(c.rgb());
      const std::vector<Line> expected = want == r.lines.end() ? std::vector<Line>{} : want->second;
      ASSERT_EQ(drawn.size(), expected.size()) << c.name().toStdString();
      for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].y1, expected[i].y1);
        EXPECT_EQ(drawn[i].width, expected[i].width);
      }
    }
    const std::vector<DrawOp> sampling = boxLines(kSampling);
    ASSERT_EQ(int(sampling.size()), r.samplingLines);
    for (int i = 0; i < r.samplingLines; ++i)
      EXPECT_EQ(QLineF(sampling[i].x1, sampling[i].y1, sampling[i].x2, sampling[i].y2), QLineF(5 * i, 25, 5 * i, 188));
    const std::vector<DrawOp> pictures = course_test::recorded(box(), DrawOp::Picture);
    ASSERT_EQ(pictures.size(), r.pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const auto& [k, at] = r.pictures[i];
      EXPECT_EQ(QPointF(pictures[i].x1, pictures[i].y1), at) << "formul(" << k << ")";
      const QSize size = book().formul[k]->picture().size();
      EXPECT_NEAR(box().toPixelX(pictures[i].x2 - pictures[i].x1), size.width(), 1e-9);
      EXPECT_NEAR(box().toPixelY(pictures[i].y2 - pictures[i].y1), size.height(), 1e-9);
    }
  }
}

// The dimension arrows of pages 5 and 10: each shaft between its ends, each head from its tip
// 4 units back and 5 to either side; the mean arrow of page 5 with heads 20 back and 2 aside.
TEST_F(TheoryBook, DimensionArrowsPointAtTheirEnds) {
  struct Head {
    double tipX, tipY, back, aside;  // back: signed along x (or y for the mean arrow)
    bool vertical;
  };
  struct Arrow {
    QLineF shaft;
    std::vector<Head> heads;
    QColor color;
  };
  const std::map<int, std::vector<Arrow>> arrows = {
      {5,
       {{{0, 160, 200, 160}, {{200, 160, -4, 5, false}, {0, 160, 4, 5, false}}, kAxis},
        {{15, 138, 25, 138}, {{25, 138, -4, 5, false}}, kAxis},
        {{40, 138, 30, 138}, {{30, 138, 4, 5, false}}, kAxis},
        {{152, 60, 152, 190}, {{152, 60, 20, 2, true}, {152, 190, -20, 2, true}}, kMeanArrow}}},
      {10,
       {{{0, 185, 200, 185}, {{200, 185, -4, 5, false}, {0, 185, 4, 5, false}}, kAxis},
        {{15, 40, 25, 40}, {{25, 40, -4, 5, false}}, kAxis},
        {{40, 40, 30, 40}, {{30, 40, 4, 5, false}}, kAxis},
        {{25, 61, 80, 61}, {{80, 61, -4, 5, false}, {25, 61, 4, 5, false}}, kAxis}}},
  };
  for (const auto& [page, list] : arrows) {
    SCOPED_TRACE(page);
    open(page);
    for (const Arrow& a : list) {
      const std::vector<DrawOp> lines = boxLines(a.color);
      const auto has = [&](QPointF p, QPointF q) {
        for (const DrawOp& op : lines) {
          const QPointF u(op.x1, op.y1), v(op.x2, op.y2);
          if ((u == p && v == q) || (u == q && v == p)) return op.width == 1;
        }
        return false;
      };
      EXPECT_TRUE(has(a.shaft.p1(), a.shaft.p2())) << "shaft " << a.shaft.x1() << "," << a.shaft.y1();
      for (const Head& h : a.heads) {
        const QPointF tip(h.tipX, h.tipY);
        for (int side : {-1, 1}) {
          const QPointF barb = h.vertical ? QPointF(h.tipX + side * h.aside, h.tipY + h.back)
                                          : QPointF(h.tipX + h.back, h.tipY + side * h.aside);
          EXPECT_TRUE(has(tip, barb)) << "head at " << h.tipX << "," << h.tipY << " side " << side;
        }
      }
    }
  }
}

// ---- Seeds and variants ----

// Every drawing of a figure page reseeds once; its buttons, the pages without a figure and
// leaving do not.
TEST_F(TheoryBook, OneReseedForEveryDrawingOfAFigurePage) {
  open(2);
  EXPECT_EQ(reseeds, 1);
  const std::map<int, int> figurePages = {{4, 1}, {5, 1}, {7, 1}, {10, 1}};
  int expected = 1;
  for (int page = 3; page <= 14; ++page) {
    click(book(), "Pict1");
    ASSERT_EQ(mod().NStrT, page);
    expected += figurePages.count(page);
    EXPECT_EQ(reseeds, expected) << "forward to " << page;
    if (page == 4 || page == 7) {
      for (const char* button : {"Comnstac", "Comstac", "Comnstac"}) click(book(), button);
      EXPECT_EQ(reseeds, expected) << "the buttons of page " << page;
    }
  }
  click(book(), "Pict2");  // back to 13
  click(book(), "Pict2");
  click(book(), "Pict2");  // 11
  click(book(), "Pict2");  // 10
  EXPECT_EQ(reseeds, expected + 1);
  click(book(), "Pict3");
  EXPECT_EQ(reseeds, expected + 1);
}

// Whatever variant was last chosen, pages 4 and 7 open on their first; the buttons draw their
// variant on a cleared box.
TEST_F(TheoryBook, PagesFourAndSevenOpenInTheirFirstVariant) {
  for (int page : {4, 7}) {
    SCOPED_TRACE(page);
    open(page);
    click(book(), "Comnstac");
    EXPECT_EQ(book().Nstac, 1);
    EXPECT_EQ(boxLines(kRealisation).size(), 101u) << "the box is cleared before the second variant";
    click(book(), "Pict1");
    EXPECT_EQ(book().Nstac, 1) << "the variant is kept while another page is shown";
    click(book(), "Pict2");
    EXPECT_EQ(book().Nstac, 0);
    // The first variant: its mean line at 60, no trend points.
    EXPECT_TRUE(course_test::recorded(box(), DrawOp::Point).empty());
    bool meanAt60 = false;
    for (const DrawOp& op : box().recording())
      meanAt60 = meanAt60 || (op.kind == DrawOp::Line && op.y1 == 60 && op.y2 == 60 && op.x1 == 0 && op.x2 == 200);
    EXPECT_TRUE(meanAt60);
    // From the contents too.
    click(book(), "Comnstac");
    click(book(), "Pict3");
    open(page);
    EXPECT_EQ(book().Nstac, 0);
  }
}

// With the clock's own seed two drawings of a page, however close in time, show different
// realisations.
TEST_F(TheoryBook, TwoDrawingsFromTheClockDiffer) {
  book().randomSource = forms::rnd;
  book().reseedFromClock = [] { forms::randomize(); };
  open(2);
  const std::vector<DrawOp> first = boxLines(kRealisation);
  click(book(), "Pict1");
  click(book(), "Pict2");
  const std::vector<DrawOp> second = boxLines(kRealisation);
  ASSERT_EQ(first.size(), second.size());
  bool differ = false;
  for (std::size_t i = 0; i < first.size(); ++i) differ = differ || first[i].y2 != second[i].y2;
  EXPECT_TRUE(differ);
}

// ---- Places ----

// Pic(0) stands at its designed top until page 4 moves it 10 units lower, where it stays for
// pages 5, 7 and 10 until page 2 puts it back; the captions follow it 2 units below; page 4 lifts
// the buttons to 15 units above it and prints its hint between them.
TEST_F(TheoryBook, DrawingBoxButtonsAndCaptionsStandWhereThePagesPutThem) {
  const double designedTop = 4080 / kUnitTwipsY;
  const double height = 1695 / kUnitTwipsY;
  struct Visit {
    int page;
    double boxTop;
    const char* caption;
  };
  const Visit visits[] = {
      {5, designedTop, "Рис. 3.  Определение математического ожидания."},
      {7, designedTop, "Рис. 4.  Стационарный случайный процесс."},
      {10, designedTop, "Рис. 5.  Определение корреляционной функции."},
      {4, 130, "Рис. 2.  Реализация  случайной  функции."},
      {5, 130, "Рис. 3.  Определение математического ожидания."},
      {7, 130, "Рис. 4.  Стационарный случайный процесс."},
      {10, 130, "Рис. 5.  Определение корреляционной функции."},
      {2, designedTop, "Рис. 1.  Реализация  случайной  функции."},
      {10, designedTop, "Рис. 5.  Определение корреляционной функции."},
  };
  bool pageFourSeen = false;
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.page);
    open(v.page);
    pageFourSeen = pageFourSeen || v.page == 4;
    EXPECT_NEAR(book().Pic[0]->Top(), v.boxTop, 1e-9);
    const auto caption = course_test::printed(book(), QString::fromUtf8(v.caption));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->x1, 50);
    EXPECT_NEAR(caption->y1, v.boxTop + height + 2, 1e-9);
    EXPECT_EQ(caption->font.bold, v.page == 4);
    EXPECT_EQ(caption->font.points, v.page == 4 ? 12 : 14);
    if (v.page == 4 || v.page == 7) {
      const double buttonsTop = pageFourSeen ? 115 : 3600 / kUnitTwipsY;
      EXPECT_NEAR(book().Comstac->Top(), buttonsTop, 1e-9);
      EXPECT_NEAR(book().Comnstac->Top(), buttonsTop, 1e-9);
    }
  }
  open(4);
  const auto hint = course_test::printed(book(), QStringLiteral("Щелкая по кнопкам, посмотрите процессы."));
  ASSERT_TRUE(hint);
  EXPECT_NEAR(hint->x1, book().Pic[0]->Left() + 55, 1e-9);
  EXPECT_EQ(hint->y1, 120);
  EXPECT_EQ(hint->font.points, 8);
  EXPECT_TRUE(hint->font.bold);
  EXPECT_EQ(book().Comstac->caption(), "стационарный");
  EXPECT_EQ(book().Comnstac->caption(), "нестационарный");
  click(book(), "Pict1");
  click(book(), "Pict1");
  click(book(), "Pict1");
  EXPECT_EQ(book().Comstac->caption(), "случайный процесс");
  EXPECT_EQ(book().Comnstac->caption(), "центр. случ. процесс");
}

// The page drawn right after page 4 prints its number bold, as page 4 leaves the type; the
// pages after it print theirs regular.
TEST_F(TheoryBook, PageNumberAfterPageFourIsBold) {
  open(4);
  for (int page = 5; page <= 6; ++page) {
    click(book(), "Pict1");
    const auto number = course_test::printed(book(), QStringLiteral("стр."));
    ASSERT_TRUE(number);
    EXPECT_EQ(number->font.bold, page == 5) << page;
    EXPECT_EQ(number->x1, 180);
  }
  click(book(), "Pict2");
  click(book(), "Pict2");  // back on 4, then 3
  click(book(), "Pict2");
  EXPECT_TRUE(course_test::printed(book(), QStringLiteral("стр."))->font.bold);
}

// The displayed expressions: each picture 70 units right of the line's start (expression 5 at
// 37, 7 at 60) and 2 below it, its number at x 165 level with the picture (or its offset), and
// the text going on under the picture.
TEST_F(TheoryBook, DisplayedExpressionsAndTheirNumbers) {
  struct Row {
    int page, formula, number;
    double dx, dy;
  };
  const Row rows[] = {{5, 0, 1, 70, 3},    {5, 1, 2, 70, 3},    {7, 6, 3, 70, -1},   {8, 8, 4, 70, 3},
                      {8, 9, 5, 37, 3},    {8, 10, 6, 70, 0},   {9, 12, 7, 60, 3},   {10, 23, 8, 70, 0},
                      {12, 27, 9, 70, 0},  {12, 30, 10, 70, 0}, {13, 31, 11, 70, 0}, {13, 32, 12, 70, 0},
                      {13, 33, 13, 70, 0}, {13, 34, 14, 70, 0}, {14, 35, 15, 70, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "expression " << r.number);
    open(r.page);
    const forms::Image* picture = book().formul[r.formula];
    ASSERT_TRUE(picture->visible());
    EXPECT_NEAR(picture->Left(), r.dx, 1e-9);
    const QString label =
        r.number < 10 ? QStringLiteral("(   %1   )").arg(r.number) : QStringLiteral("(  %1   )").arg(r.number);
    const auto number = course_test::printed(book(), label);
    ASSERT_TRUE(number);
    EXPECT_EQ(number->x1, 165);
    EXPECT_NEAR(number->y1, picture->Top() + r.dy, 1e-9);
    EXPECT_EQ(number->color, QColor(Qt::black));
    // The print before the picture ends 2 units above it.
    double above = -1;
    for (const DrawOp& op : book().recording())
      if (op.kind == DrawOp::Print && op.x1 != 165 && op.y1 < picture->Top()) above = std::max(above, op.y1);
    const auto before = std::find_if(book().recording().rbegin(), book().recording().rend(),
                                     [&](const DrawOp& op) { return op.kind == DrawOp::Print && op.y1 == above; });
    const double lineHeight = book().fromPixelY(QFontMetricsF(forms::font(before->font)).height());
    EXPECT_NEAR(picture->Top(), above + lineHeight + 2, 1e-9);
  }
}

// ---- Рис. 6 ----

// The curve falls from D at τ = 0 through 0,1D at the correlation time: its red lies on
// D e^(−βτ), β = ln 10 / τк, worked out here. Where it has all but reached the τ axis it ends,
// short of the axis's arrowhead.
TEST(CorrelationFunctionPicture, CurveFallsFromTheVarianceThroughATenthAtTheCorrelationTime) {
  using namespace jostrel::theory;
  const QImage image = pic1();
  ASSERT_EQ(image.size(), kPic1Size);
  const auto redNear = [&](QPointF at) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const QPoint p(int(std::floor(at.x())) + dx, int(std::floor(at.y())) + dy);
        if (!image.rect().contains(p)) continue;
        const QColor c = image.pixelColor(p);
        if (c.red() > 180 && c.green() < 110 && c.blue() < 110) return true;
      }
    return false;
  };
  const double beta = std::log(10.0) / kCorrelationTimeWidth;
  for (double tau = 0; tau <= kCurveEnd; tau += 5) {
    const QPointF at(kOrigin.x() + tau, kOrigin.y() - kVarianceHeight * std::exp(-beta * tau));
    EXPECT_TRUE(redNear(at)) << "τ " << tau;
  }
  EXPECT_TRUE(redNear(QPointF(kOrigin.x() + kCorrelationTimeWidth, kOrigin.y() - kVarianceHeight / 10)));
  for (double x = kOrigin.x() + kCurveEnd + 4; x < image.width(); ++x)
    EXPECT_FALSE(redNear(QPointF(x, kOrigin.y()))) << "the curve runs on along the axis at x " << x;
  EXPECT_EQ(image.pixelColor(image.width() - 1, 0), kFigureGround);
}

// Its names and marks (R(τ), τ, 0, D, 0,1D, τк) clear of the axes, the curve and the dashed lines.
TEST(CorrelationFunctionPicture, MarksStandClear) {
  course_test::expectLabelsClear({{"Pic(1)", jostrel::theory::pic1, jostrel::theory::kFigureGround}});
}

// ---- Layout ----

// Every page, reached with the arrows after page 4 and opened from the contents before it, can be
// read: no print runs off the screen, into the arrows or onto a picture, a button or another print.
TEST_F(TheoryBook, EveryPageCanBeRead) {
  QStringList problems;
  const auto check = [&](int page) {
    std::vector<const forms::Control*> obstacles;
    for (forms::Image* f : book().formul)
      if (f->visible()) obstacles.push_back(f);
    for (const forms::Control* c :
         {static_cast<forms::Control*>(book().Pic[0]), static_cast<forms::Control*>(book().Pic[1]),
          static_cast<forms::Control*>(book().Comstac), static_cast<forms::Control*>(book().Comnstac)})
      if (c->visible()) obstacles.push_back(c);
    for (const QString& p : layoutProblems(book(), obstacles, book().arrows))
      problems << QStringLiteral("page %1: ").arg(page) + p;
  };
  for (int page : {5, 7, 10}) {
    open(page);
    check(page);
  }
  open(2);
  for (int page = 2; page <= 14; ++page) {
    ASSERT_EQ(mod().NStrT, page);
    check(page);
    click(book(), "Pict1");
  }
  EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

}  // namespace

}  // namespace jostrel_test
