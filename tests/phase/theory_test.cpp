// The phase-plane theory book as a student reads it: which pictures each page shows and that
// they go when the page is left, the layout of the characteristic pages, the singular-point
// portraits, the demonstration of pages 12 to 16 against independently computed motions, the
// characteristics' rules and their drawn graphs, and that every text fits its page.
#include <QFontMetricsF>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "labs/phase/theory_pictures.h"
#include "tests/common/figure_labels.h"
#include "tests/common/page_checks.h"
#include "theory_book.h"

namespace {

using course_test::listed;
using course_test::nameSet;
using derivon_test::click;
using derivon_test::TheoryBook;
using forms::DrawOp;

// The book's colours by their role.
const QColor kTimePoint(255, 0, 0);   // the demonstration's x(t)
const QColor kPhasePoint(0, 0, 255);  // the demonstration's representing point
const QColor kCaption(0, 0, 255);     // the portraits' captions
const QColor kTrajectory(220, 0, 0);  // the portraits' trajectories
const QColor kRule(0, 0, 240);        // the rules between the characteristics

// Twips of the arrows' top edge in page units.
constexpr double kArrowsTop = 6302 / 33.975;

const QSet<QString> kDemonstration = nameSet({"Sh1", "Fram1", "Opt1", "Opt2", "Combat"});

// ---- Pictures ----

// Which pictures each page shows, and that leaving hides them: tests/phase/contracts_test.cpp.

TEST_F(TheoryBook, PicturesHaveTheirDesignSizes) {
  open(2);
  struct Case {
    QString name;
    int widthTwips, heightTwips;
  };
  std::vector<Case> cases = {{"Imf1", 6135, 1440},    {"Imf2(1)", 5610, 1575},  {"Imf2(2)", 6210, 1575},
                             {"Imf2(3)", 5100, 1590}, {"Imf2(4)", 5265, 1575},  {"Imf2(5)", 6180, 1575},
                             {"Imf2(6)", 6180, 1500}, {"Imf2(7)", 5265, 1575},  {"Imf2(8)", 6570, 1575},
                             {"Imf2(9)", 6075, 1950}, {"Imf2(10)", 7785, 1500}, {"Ris12n", 4890, 2070},
                             {"Ris13n", 3375, 1920},  {"sedlo", 3375, 2145},    {"Lin(0)", 3255, 2010}};
  for (int i = 1; i <= 4; ++i) cases.push_back({QStringLiteral("Lin(%1)").arg(i), 3285, 2025});
  for (const Case& c : cases) {
    auto* image = book().control<forms::Image>(c.name);
    ASSERT_NE(image, nullptr) << c.name.toStdString();
    EXPECT_EQ(image->picture().size(), QSize(c.widthTwips / 15, c.heightTwips / 15)) << c.name.toStdString();
  }
}

// Pages 3 to 7: each caption starts 2 units below the rule above it, its picture 2 units below
// the caption at x 45 (Imf2(10) at 25), and the next rule 4 units below the picture, rounded.
TEST_F(TheoryBook, CharacteristicPagesStackCaptionPictureAndRule) {
  const std::map<int, std::pair<int, int>> pictures = {
      {3, {1, 2}}, {4, {3, 4}}, {5, {5, 6}}, {6, {7, 8}}, {7, {9, 10}}};
  for (const auto& [page, pair] : pictures) {
    open(page);
    std::vector<double> rules;
    std::vector<const DrawOp*> captions;  // the first caption line under each rule
    for (const DrawOp& op : book().recording()) {
      if (op.kind == DrawOp::Line && op.color == kRule) {
        EXPECT_EQ(op.width, 2);
        EXPECT_EQ(op.x1, 1);
        EXPECT_EQ(op.x2, 198);
        rules.push_back(op.y1);
      }
      if (op.kind == DrawOp::Print && rules.size() == captions.size() + 1 && op.text.startsWith(QLatin1Char(' ')) &&
          op.text.trimmed().front().isDigit())
        captions.push_back(&op);
    }
    ASSERT_EQ(rules.size(), 3u) << "page " << page;
    ASSERT_EQ(captions.size(), 2u) << "page " << page;
    if (page > 3) {
      EXPECT_EQ(rules[0], 12);
    }
    for (int i = 0; i < 2; ++i) {
      const int k = i == 0 ? pair.first : pair.second;
      const forms::Image* picture = book().Imf2[k];
      EXPECT_EQ(captions[i]->y1, rules[i] + 2) << "page " << page;
      EXPECT_EQ(captions[i]->x1, 1);
      EXPECT_NEAR(picture->Left(), k == 10 ? 25 : 45, 0.03) << k;
      EXPECT_EQ(rules[i + 1], std::nearbyint(picture->Top() + picture->Height() + 4)) << k;
    }
    EXPECT_EQ(book().DrawWidth, 1);
  }
}

// Every page, whatever came before, prints its head regular, black and 14 points at (180, 1)
// and leaves the style regular and the line width 1; a page outside the book gets the head only.
TEST_F(TheoryBook, PageHeadAndTheStateEachPageLeaves) {
  open(2);
  for (int page = 2; page <= 22; ++page) {
    ASSERT_EQ(mod().NStrT, page);
    const DrawOp& head = book().recording().front();
    EXPECT_EQ(head.text, "стр.");
    EXPECT_EQ(head.x1, 180);
    EXPECT_EQ(head.y1, 1);
    EXPECT_EQ(head.color, QColor(Qt::black));
    EXPECT_EQ(head.font.points, 14);
    EXPECT_FALSE(head.font.bold || head.font.italic || head.font.underline) << page;
    EXPECT_FALSE(book().Font.bold || book().Font.italic || book().Font.underline) << page;
    EXPECT_EQ(book().DrawWidth, 1) << page;
    if (page >= 12 && page <= 16) {  // the demonstration step leaves width 1 as well
      click(book(), "Combat");
      ticks(3);
      EXPECT_EQ(book().DrawWidth, 1);
    }
    click(book(), "Pict1");
  }

  open(5);
  book().cls();
  book().Stran(30);
  EXPECT_EQ(book().printedTexts(), QStringList({"стр.", " 30 "}));
  EXPECT_EQ(listed(visiblePictures()), "");
}

// ---- The names of the figures ----

// Ink a name may touch where no place near its point is clear of every line: the curves crowded
// within `radius` pixels of a singular point. The name stands where it touches the least ink there,
// the curves whole over it.
std::function<bool(QPoint)> crowdedRound(std::vector<QPointF> points, double radius) {
  return [points, radius](QPoint p) {
    return std::any_of(points.begin(), points.end(),
                       [&](QPointF c) { return std::hypot(p.x() + 0.5 - c.x(), p.y() + 0.5 - c.y()) <= radius; });
  };
}

// ---- The static portraits ----

TEST_F(TheoryBook, PortraitsAndTheirCaptions) {
  struct Row {
    int page;
    const char* caption;
    double captionDy;
    int trajectoryLines;  // segments drawn in the trajectories' colour
  };
  // Foci: 2 spirals of 201 segments and 2 arrowheads of 3; nodes: 19 or 18 segments and 14 or
  // 12 arrowheads; the centre: 3 arrowheads round its ellipses.
  const Row rows[] = {{12, "0 - особая точка    центр", 28, 9},
                      {13, "0 - особая точка   устойчивый  фокус.", 28, 408},
                      {14, "0 - особая точка   неустойчивый  фокус.", 28, 408},
                      {15, "0 - особая точка   устойчивый  узел.", 32, 19 + 42},
                      {16, "0 - особая точка   неустойчивый  узел.", 32, 18 + 36}};
  for (const Row& r : rows) {
    open(r.page);
    EXPECT_EQ(book().XOs, 50);
    EXPECT_EQ(book().YOs, 90);
    int trajectoryLines = 0;
    const DrawOp* caption = nullptr;
    for (const DrawOp& op : book().recording()) {
      if (op.kind == DrawOp::Line && op.color == kTrajectory) {
        ++trajectoryLines;
        EXPECT_EQ(op.width, 1);
      }
      if (op.kind == DrawOp::Print && op.text == QString::fromUtf8(r.caption)) caption = &op;
    }
    EXPECT_EQ(trajectoryLines, r.trajectoryLines) << "page " << r.page;
    ASSERT_NE(caption, nullptr) << "page " << r.page;
    EXPECT_EQ(caption->x1, 27);
    EXPECT_EQ(caption->y1, 90 + r.captionDy);
    EXPECT_EQ(caption->font.points, 8);
    EXPECT_EQ(caption->color, kCaption);
  }

  // The centre: three ellipses, half as high as wide.
  open(12);
  std::vector<double> radii;
  for (const DrawOp& op : book().recording())
    if (op.kind == DrawOp::Circle) {
      EXPECT_EQ(op.color, kTrajectory);
      EXPECT_EQ(op.y2, 0.5);  // aspect
      EXPECT_EQ(QPointF(op.x1, op.y1), QPointF(50, 90));
      radii.push_back(op.x2);
    }
  EXPECT_EQ(radii, (std::vector<double>{10, 20, 30}));
}

// The portraits of pages 12 to 16 with their names x, y and 0, and the demonstration's axes with
// theirs, each figure the part of the page it takes: the names stand clear (the 0 among the turns
// round each focus excepted) and no curve gives way to them.
TEST_F(TheoryBook, PortraitNamesStandClearAndLeaveTheTrajectoriesWhole) {
  for (int page = 12; page <= 16; ++page) {
    open(page);
    const QPointF point(book().toPixelX(50), book().toPixelY(90));
    course_test::LabelledFigure portrait{"page " + std::to_string(page),
                                         [this, page] {
                                           book().cls();
                                           book().Stran(page);
                                           return book().render();
                                         },
                                         book().backColor(), QRect(0, 100, 300, 200)};
    if (page == 13 || page == 14) portrait.mayTouch = crowdedRound({point}, 30);
    const course_test::LabelledFigure idle{"page " + std::to_string(page) + ", the demonstration's axes",
                                           portrait.paint, Qt::white, book().Sh1->pixelRect()};
    course_test::expectLabelsClear({portrait, idle});
  }
}

// The demonstration traced to its end, its names printed with the axes before the motion: they
// stand clear of everything but the trace, which runs over them where the motion goes (by the
// origin and by the t of the time axis). Each figure is the panel after a second "Пуск", whose
// arrowheads keep the black of the page (the first takes the caption's blue).
TEST_F(TheoryBook, DemonstrationNamesStandClearOfAllButTheTrace) {
  for (int page = 12; page <= 16; ++page) {
    open(page);
    const auto run = [this] {
      click(book(), "Combat");
      ticks(140);
      return book().render();
    };
    const QImage traced = run().convertToFormat(QImage::Format_RGB32);
    course_test::LabelledFigure panel{"page " + std::to_string(page) + ", the demonstration traced", run, Qt::white,
                                      book().Sh1->pixelRect()};
    panel.mayTouch = [traced](QPoint p) {
      const QRgb pixel = traced.pixel(p) | 0xff000000u;
      return pixel == kTimePoint.rgb() || pixel == kPhasePoint.rgb();
    };
    course_test::expectLabelsClear({panel});
  }
}

// The spirals of the foci, computed here from their equations: spiral 1 scaled, spiral 2 with
// its coordinates exchanged, each segment from the previous point.
TEST_F(TheoryBook, FocusSpiralsFollowTheirEquations) {
  struct Row {
    int page;
    double amplitude, growth, scale;
    float p, q;
  };
  for (const Row& r : {Row{13, 25, -1, 0.8, 0, 25}, Row{14, 3, 1, 1.25, 0, 0}}) {
    open(r.page);
    std::vector<DrawOp> segments;
    for (const DrawOp& op : book().recording())
      if (op.kind == DrawOp::Line && op.color == kTrajectory) segments.push_back(op);
    ASSERT_GE(segments.size(), 402u);
    float p = r.p, q = r.q;
    for (int i = 0; i <= 200; ++i) {
      const float x = float(r.amplitude * std::exp(r.growth * i / 100.0) * std::sin(i / 10.0));
      const float y = float(r.amplitude * std::exp(r.growth * i / 100.0) * std::cos(i / 10.0));
      // Positions are worked out in double precision from the stored floats.
      const double px = p, qy = q, dx = x, dy = y;
      const DrawOp& one = segments[2 * i];
      const DrawOp& two = segments[2 * i + 1];
      EXPECT_DOUBLE_EQ(one.x1, 50 + r.scale * px) << i;
      EXPECT_DOUBLE_EQ(one.y1, 90 - r.scale * qy) << i;
      EXPECT_DOUBLE_EQ(one.x2, 50 + r.scale * dx) << i;
      EXPECT_DOUBLE_EQ(one.y2, 90 - r.scale * dy) << i;
      EXPECT_DOUBLE_EQ(two.x1, 50 + qy) << i;
      EXPECT_DOUBLE_EQ(two.y1, 90 + px) << i;
      EXPECT_DOUBLE_EQ(two.x2, 50 + dy) << i;
      EXPECT_DOUBLE_EQ(two.y2, 90 + dx) << i;
      p = x;
      q = y;
    }
    // The stable focus starts with a single point, the unstable one with a line out of the origin.
    const QPointF first(segments[0].x1, segments[0].y1);
    EXPECT_EQ(first, r.page == 13 ? QPointF(segments[0].x2, segments[0].y2) : QPointF(50, 90));
  }
}

// ---- The demonstration ----

struct Motion {
  float x, y;
};

// The phase point of page `page` at time t, as the book defines it, stored as 32-bit floats.
Motion motion(int page, float t, float amplitude) {
  const double A = amplitude, T = t, phase = T / 5 + 1.57;
  switch (page) {
    case 12:
      return {float(A * std::sin(phase)), float(A * std::cos(phase) / 2)};
    case 13:
      return {float(A * std::exp(-T / 25) * std::sin(phase)), float(A * std::exp(-T / 25) * std::cos(phase))};
    case 14:
      return {float(A * std::exp(T / 25) * std::sin(phase)), float(A * std::exp(T / 25) * std::cos(phase))};
    case 15: {
      const double x = A * std::exp(-T / 10) / 5 + A * std::exp(-T / 25);
      return {float(x), float(-A * std::exp(-T / 25) - A * std::exp(-T / 10) / 5)};
    }
    default: {
      const float x = float(A * std::exp(T / 25) / 5 + A * std::exp(T / 25));
      return {x, x};
    }
  }
}

TEST_F(TheoryBook, DemonstrationRunsOneHundredFortyStepsToSeventy) {
  struct Row {
    int page;
    float option1, option2;
  };
  const Row rows[] = {{12, 10, 25}, {13, 10, 25}, {14, 1, 3}, {15, 10, 20}, {16, 0.5f, 1.5f}};
  for (const Row& r : rows) {
    for (int option = 1; option <= 2; ++option) {
      SCOPED_TRACE(testing::Message() << "page " << r.page << " option " << option);
      open(r.page);
      EXPECT_TRUE(book().Opt1->value());  // the start frame comes with option 1
      if (option == 2) click(book(), "Opt2");
      book().clearRecording();
      click(book(), "Combat");
      const float amplitude = option == 1 ? r.option1 : r.option2;
      EXPECT_EQ(book().Ampl, amplitude);
      EXPECT_EQ(book().XFaz, 156);
      EXPECT_EQ(book().YFaz, 95);
      EXPECT_EQ(book().XVr, 121);
      EXPECT_EQ(book().YVr, 157);
      ASSERT_TRUE(book().Timer1.enabled());
      EXPECT_EQ(book().Timer1.interval(), 50);

      ticks(139);
      EXPECT_TRUE(book().Timer1.enabled());
      ticks(1);
      EXPECT_FALSE(book().Timer1.enabled()) << "stopped after the step at t = 70";
      EXPECT_EQ(book().Vrem, 70.0f);

      const std::vector<DrawOp> trace = points(kTimePoint), phase = points(kPhasePoint);
      ASSERT_EQ(trace.size(), 140u);
      ASSERT_EQ(phase.size(), 140u);
      float t = 0;
      for (int step = 0; step < 140; ++step) {
        t = float(double(t) + 0.5f);
        if (step != 0 && step != 139 && step % 35 != 0) continue;  // first, last and a few between
        const Motion m = motion(r.page, t, amplitude);
        EXPECT_DOUBLE_EQ(trace[step].x1, 121 + double(t)) << step;
        EXPECT_DOUBLE_EQ(trace[step].y1, 157 - double(m.x)) << step;
        EXPECT_DOUBLE_EQ(phase[step].x1, 156 + double(m.x)) << step;
        EXPECT_DOUBLE_EQ(phase[step].y1, 95 - double(m.y)) << step;
        EXPECT_EQ(trace[step].width, 2);
      }
      EXPECT_DOUBLE_EQ(trace.front().x1, 121.5);
      EXPECT_DOUBLE_EQ(trace.back().x1, 191);
      EXPECT_EQ(book().DrawWidth, 1);
    }
  }
}

TEST_F(TheoryBook, DemonstrationShapesOfTheMotion) {
  // Centre: an ellipse twice as wide as high; foci and nodes: the distance from the origin
  // shrinks or grows more than tenfold; nodes run along y = -x into the origin or y = x out.
  struct Row {
    int page;
    double growth;  // last distance over first: below 0.1 or above 10
    int diagonal;   // y = diagonal * x, 0 for none
  };
  for (const Row& r : {Row{12, 1, 0}, Row{13, 0.1, 0}, Row{14, 10, 0}, Row{15, 0.1, -1}, Row{16, 10, 1}}) {
    SCOPED_TRACE(r.page);
    open(r.page);
    click(book(), "Combat");
    ticks(140);
    const std::vector<DrawOp> ph = points(kPhasePoint);
    ASSERT_EQ(ph.size(), 140u);
    QRectF extent;
    for (const DrawOp& op : ph) {
      const QPointF v(op.x1 - 156, 95 - op.y1);
      extent = extent.united(QRectF(v, QSizeF(1e-9, 1e-9)));
      if (r.diagonal != 0) {
        EXPECT_NEAR(v.y(), r.diagonal * v.x(), 1e-4);
      }
    }
    const auto distance = [](const DrawOp& op) { return std::hypot(op.x1 - 156, 95 - op.y1); };
    const double ratio = distance(ph.back()) / distance(ph.front());
    if (r.growth < 1) {
      EXPECT_LT(ratio, r.growth);
    } else if (r.growth > 1) {
      EXPECT_GT(ratio, r.growth);
    } else {
      EXPECT_NEAR(extent.width(), 20, 0.1);
      EXPECT_NEAR(extent.height(), 10, 0.1);
    }
  }
}

// Leaving a page mid-run (forward, back or home) stops the timer, so nothing more is drawn;
// coming back shows a fresh idle panel with option 1 selected.
TEST_F(TheoryBook, LeavingThePageMidRunDrawsNothingMore) {
  for (const char* arrow : {"Pict1", "Pict2", "Pict3"}) {
    SCOPED_TRACE(arrow);
    open(14);
    click(book(), "Opt2");
    click(book(), "Combat");
    ticks(30);
    click(book(), arrow);
    EXPECT_FALSE(book().Timer1.enabled());
    forms::Screen* now = top();
    const std::size_t before = now->recording().size();
    ticks(10);  // a tick can no longer be delivered
    EXPECT_EQ(now->recording().size(), before);
    EXPECT_TRUE(points(kTimePoint).empty());

    open(14);
    EXPECT_TRUE(book().Opt1->value());
    EXPECT_FALSE(book().Opt2->value());
    EXPECT_FALSE(book().Timer1.enabled());
    EXPECT_TRUE(points(kTimePoint).empty());
  }
}

// Another option mid-run changes nothing until "Пуск", which restarts from t = 0 on a wiped
// panel with the option then selected.
TEST_F(TheoryBook, PuskRestartsWithTheOptionThenSelected) {
  open(13);
  click(book(), "Combat");
  ticks(20);
  click(book(), "Opt2");
  book().clearRecording();
  ticks(1);
  EXPECT_EQ(book().Ampl, 10.0f);
  EXPECT_DOUBLE_EQ(points(kTimePoint).front().y1, 157 - double(motion(13, 10.5f, 10).x));

  click(book(), "Combat");
  EXPECT_EQ(book().Vrem, 0.0f);
  EXPECT_EQ(book().Ampl, 25.0f);
  book().clearRecording();
  ticks(1);
  EXPECT_DOUBLE_EQ(points(kTimePoint).front().x1, 121.5);
  EXPECT_DOUBLE_EQ(points(kTimePoint).front().y1, 157 - double(motion(13, 0.5f, 25).x));

  // The panel was repainted: no point of the first run is left inside it.
  const QRect panel = book().Sh1->pixelRect().adjusted(4, 4, -4, -4);
  const QImage shot = book().render();
  int timePoints = 0;
  for (int y = panel.top(); y <= panel.bottom(); ++y)
    for (int x = panel.left(); x <= panel.right(); ++x)
      if (shot.pixelColor(x, y) == kTimePoint) ++timePoints;
  EXPECT_LE(timePoints, 8) << "only the one new point";
}

// The axes' arrowheads are drawn partly in the fore colour of the moment: black when the page
// is drawn, the portrait caption's blue at the first "Пуск", black again at the next.
TEST_F(TheoryBook, DemonstrationAxesTakeTheForeColourOfTheMoment) {
  open(12);
  const auto barbColours = [this] {
    QSet<QString> colours;
    for (const DrawOp& op : book().recording())
      if (op.kind == DrawOp::Line && op.x1 >= 116 && op.color != QColor(Qt::black)) colours << op.color.name();
    return colours;
  };
  EXPECT_EQ(listed(barbColours()), "") << "black when drawn with the page";
  book().clearRecording();
  click(book(), "Combat");
  EXPECT_EQ(listed(barbColours()), "#0000ff");
  book().clearRecording();
  click(book(), "Combat");
  EXPECT_EQ(listed(barbColours()), "");
}

// ---- The characteristics ----

// The rules of the pictures against the formulas typeset beside them, at the parameters the
// pictures use. The dead zone with saturation is u = k (x - b sign x), so it reaches s at a.
TEST(Characteristics, RulesFollowTheirFormulas) {
  using derivon::theory::characteristic;
  using derivon::theory::parameters;
  struct Case {
    int k;
    double x;
    bool rising;
    double u;  // in units of the picture's parameters, computed below
  };
  std::vector<Case> cases;
  for (int k = 1; k <= 10; ++k) {
    const auto c = parameters(k);
    const double a = c.a, b = c.b, s = c.s, kk = c.k;
    switch (k) {
      case 1:
        EXPECT_DOUBLE_EQ(kk, s / a);
        cases.insert(
            cases.end(),
            {{1, a / 2, true, kk * a / 2}, {1, a, true, s}, {1, -2 * a, true, -s}, {1, -a / 2, false, -kk * a / 2}});
        break;
      case 2:
        EXPECT_DOUBLE_EQ(kk, s / (a - b));
        cases.insert(cases.end(), {{2, b / 2, true, 0},
                                   {2, (a + b) / 2, true, kk * (a - b) / 2},
                                   {2, -(a + b) / 2, true, -kk * (a - b) / 2},
                                   {2, a - 1e-9, true, s - kk * 1e-9},
                                   {2, a, true, s},
                                   {2, -a - 1, true, -s}});
        break;
      case 3:
        cases.insert(cases.end(),
                     {{3, b, true, 0}, {3, b + 1e-9, true, kk * (b + 1e-9)}, {3, -2 * b, true, -2 * kk * b}});
        break;
      case 4:
        cases.insert(cases.end(), {{4, 0, true, s}, {4, -1e-9, true, -s}});
        break;
      case 5:
        cases.insert(cases.end(), {{5, 0, true, -s}, {5, a, true, s}, {5, 0, false, s}, {5, -a, false, -s}});
        break;
      case 6:
        cases.insert(cases.end(),
                     {{6, (a + b) / 2, true, -s}, {6, a, true, s}, {6, (a + b) / 2, false, s}, {6, b, false, -s}});
        break;
      case 7:
        cases.insert(cases.end(), {{7, a - 1e-9, true, 0}, {7, a, true, s}, {7, -a, false, -s}});
        break;
      case 8:
        cases.insert(cases.end(), {{8, -b, true, -s},
                                   {8, 0, true, 0},
                                   {8, a, true, s},
                                   {8, b, false, s},
                                   {8, 0, false, 0},
                                   {8, -a, false, -s},
                                   {8, (a + b) / 2, true, 0},
                                   {8, -(a + b) / 2, false, 0}});
        break;
      case 9:
        EXPECT_DOUBLE_EQ(kk, s / (b - a));
        cases.insert(cases.end(), {{9, a, true, 0},
                                   {9, -a, false, 0},
                                   {9, b, true, s},
                                   {9, -b, false, -s},
                                   {9, 0, true, -kk * a},
                                   {9, 0, false, kk * a}});
        break;
      case 10:
        cases.insert(cases.end(), {{10, -b, true, s},
                                   {10, 0, true, 0},
                                   {10, a, true, s},
                                   {10, b, false, s},
                                   {10, 0, false, 0},
                                   {10, -a, false, s},
                                   {10, (a + b) / 2, true, 0},
                                   {10, -(a + b) / 2, false, 0}});
        break;
      default:
        break;
    }
  }
  for (const Case& c : cases)
    EXPECT_NEAR(characteristic(c.k, c.x, c.rising), c.u, 1e-12)
        << "k " << c.k << " x " << c.x << " rising " << c.rising;
}

// The red of each graph lies where the rule puts it, on both branches, across its range.
TEST(Characteristics, DrawnGraphsMatchTheirRules) {
  using namespace derivon::theory;
  const auto isCurve = [](const QImage& image, QPointF at) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const QPoint p(int(std::floor(at.x())) + dx, int(std::floor(at.y())) + dy);
        if (!image.rect().contains(p)) continue;
        const QColor c = image.pixelColor(p);
        if (c.red() > 180 && c.green() < 90 && c.blue() < 90) return true;
      }
    return false;
  };
  for (int k = 1; k <= 10; ++k) {
    const QImage image = imf2(k);
    ASSERT_EQ(image.size(), imf2Size(k));
    EXPECT_EQ(image.pixelColor(0, 0), kFigureGround);
    const auto c = parameters(k);
    const double range = graphHalfRange(k);
    int checked = 0;
    for (int i = 0; i <= 60; ++i) {
      const double x = -range + 2 * range * i / 60;
      // Skip the points next to a jump or a bend, where the drawn corner rounds off.
      bool nearThreshold = false;
      for (double t : {c.a, -c.a, c.b, -c.b, 0.0, c.b - 2 * c.a, 2 * c.a - c.b})
        if (std::fabs(graphPoint(k, x, 0).x() - graphPoint(k, t, 0).x()) < 3) nearThreshold = true;
      if (nearThreshold) continue;
      for (bool rising : {true, false}) {
        EXPECT_TRUE(isCurve(image, graphPoint(k, x, characteristic(k, x, rising))))
            << "k " << k << " x " << x << " rising " << rising;
        ++checked;
      }
    }
    EXPECT_GT(checked, 40) << k;
  }
}

// The portraits carry the colours their pages name: the red rest segment, the red stable and
// the black unstable cycle, red closed curves round the centre.
TEST(PortraitPictures, CarryTheColoursThePagesName) {
  using namespace derivon::theory;
  const auto count = [](const QImage& image, auto test) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (test(image.pixelColor(x, y))) ++n;
    return n;
  };
  const auto red = [](QColor c) { return c.red() > 180 && c.green() < 60 && c.blue() < 60; };
  const auto blue = [](QColor c) { return c.blue() > 180 && c.red() < 60 && c.green() < 60; };
  const auto black = [](QColor c) { return c.red() < 40 && c.green() < 40 && c.blue() < 40; };
  // Lin(1)'s cycle is red, so its black is the axes and marks alone: a black cycle adds to that.
  const int axesAndMarks = count(lin(1), black);
  struct Row {
    int lin;
    bool hasRed;
    bool blackCycle;
  };
  for (const Row& r :
       {Row{0, true, false}, Row{1, true, false}, Row{2, false, true}, Row{3, true, true}, Row{4, true, true}}) {
    const QImage image = lin(r.lin);
    EXPECT_EQ(image.pixelColor(1, image.height() - 1), kPaper) << r.lin;
    EXPECT_EQ(count(image, red) > 40, r.hasRed) << "Lin(" << r.lin << ")";
    EXPECT_GT(count(image, blue), 200) << "Lin(" << r.lin << ")";
    if (r.blackCycle) {
      EXPECT_GT(count(image, black), axesAndMarks + 100) << "Lin(" << r.lin << ")";
    }
  }
  EXPECT_EQ(sedlo().size(), kSedloSize);
  EXPECT_GT(count(sedlo(), red), 100);
  EXPECT_GT(count(ris13n(), blue), 150);
  EXPECT_GT(count(ris13n(), red), 150);
}

// Every figure with axes: the names x, u, y at the arrowheads, the thresholds and levels, the
// formulas and captions, the names of the point, the trajectories and the separatrices stand
// clear of the axes, arrowheads, curves, leaders and one another (or touch the curves crowded
// round a singular point), and none takes ink away from the curves.
TEST(FigureMarks, MarksStandClearOfAxesCurvesAndArrowheads) {
  namespace theory = derivon::theory;
  std::vector<course_test::LabelledFigure> figures;
  for (int k = 1; k <= 10; ++k)
    figures.push_back({"Imf2(" + std::to_string(k) + ")", [k] { return theory::imf2(k); }, theory::kFigureGround});
  figures.push_back({"Ris12n", theory::ris12n, theory::kFigureGround});
  figures.push_back({"Ris13n", theory::ris13n, theory::kFigureGround});
  // The 0 among the asymptotes and the hyperbolas of the saddle.
  figures.push_back({"sedlo", theory::sedlo, theory::kPaper, {}, crowdedRound({{112.5, 71.5}}, 26)});
  const std::function<bool(QPoint)> crowded[5] = {
      {},
      {},
      crowdedRound({{109.5, 67.5}}, 25),  // the 0 among the turns inside the unstable cycle
      crowdedRound({{109.5, 67.5}}, 16),  // the 0 among the turns inside the inner cycle
      // The 0 inside the closed curves of the centre, C1 and C2 between the separatrices over the
      // saddles, under the outer motions.
      crowdedRound({{109.5, 69.5}, {57.5, 69.5}, {161.5, 69.5}}, 16),
  };
  for (int i = 0; i <= 4; ++i)
    figures.push_back(
        {"Lin(" + std::to_string(i) + ")", [i] { return theory::lin(i); }, theory::kPaper, {}, crowded[i]});
  course_test::expectLabelsClear(figures);
}

// The names moved off the curves of their figures keep three clear pixels from every other ink:
// the 0 of the rest segment over its right end, and the y of Рис. 13 left of its arrowhead.
TEST(FigureMarks, MovedNamesKeepThreePixelsClear) {
  namespace theory = derivon::theory;
  const struct {
    course_test::LabelledFigure figure;
    int label;
  } names[] = {{{"Lin(0)", [] { return theory::lin(0); }, theory::kPaper}, 2},
               {{"Ris13n", theory::ris13n, theory::kFigureGround}, 1}};
  for (const auto& n : names)
    for (const course_test::LabelFault& f : course_test::labelFaults(n.figure, 3))
      EXPECT_NE(f.label, n.label) << n.figure.name << ": " << f.what.toStdString();
}

// рис. 1: no name takes ink away from it. (Its x and u stand a pixel over the signal line; the
// names X_вх and X_вых are checked against the line below.)
TEST(DiagramPictures, NamesTakeNoInkAway) {
  const course_test::LabelledFigure diagram{"Imf1", derivon::theory::imf1, derivon::theory::kFigureGround};
  EXPECT_EQ(course_test::erasedUnderLabels(diagram).pixels, 0);
}

// рис. 1: the names X_вх and X_вых stand above the signal line, their subscripts tall enough to
// read (their last letter, х, at least 6 pixels) and their feet clear of the line.
TEST(DiagramPictures, SignalNamesStandClearOfTheLine) {
  const QImage image = derivon::theory::imf1();
  const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
  int lineTop = -1;  // the signal line: the first row dark across most of the picture
  for (int y = 0; y < image.height() / 2 && lineTop < 0; ++y) {
    int n = 0;
    for (int x = 0; x < image.width(); ++x) n += dark(x, y);
    if (n > image.width() / 2) lineTop = y;
  }
  ASSERT_GT(lineTop, 10);
  // The label left of the summing junction and the one between the branch point and the arrow.
  for (const auto& [from, to] : {std::pair{10, 60}, std::pair{356, 392}}) {
    SCOPED_TRACE(from);
    int right = -1;
    for (int x = from; x < to; ++x)
      for (int y = 0; y < lineTop - 1; ++y)
        if (dark(x, y)) right = std::max(right, x);
    ASSERT_GT(right, from);
    // The last letter: the ink of the last 8 columns of the label.
    int top = image.height(), bottom = -1;
    for (int x = right - 7; x <= right; ++x)
      for (int y = 0; y < lineTop; ++y)
        if (dark(x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
    EXPECT_GE(bottom - top + 1, 6) << "the subscript is " << bottom - top + 1 << " pixels high";
    EXPECT_LE(bottom, lineTop - 3) << "the subscript's foot touches the line";
  }
}

// ---- Layout ----

// Every text lies on its page, above the arrows and clear of every picture the page shows.
TEST_F(TheoryBook, EveryTextFitsItsPageAndClearsThePictures) {
  QStringList problems;
  open(2);
  for (int page = 2; page <= 22; ++page) {
    QList<QRectF> pictures;
    for (const QString& name : visiblePictures()) {
      forms::Control* c = book().control(name);
      if (dynamic_cast<forms::Image*>(c)) pictures << QRectF(c->Left(), c->Top(), c->Width(), c->Height());
    }
    for (const DrawOp& op : book().recording()) {
      if (op.kind != DrawOp::Print) continue;
      QString inked = op.text;
      while (inked.endsWith(QLatin1Char(' '))) inked.chop(1);
      const QFontMetricsF m(forms::font(op.font));
      const QRectF box(op.x1, op.y1, book().fromPixelX(m.horizontalAdvance(inked)), book().fromPixelY(m.height()));
      const QString where = QStringLiteral("page %1 \"%2\"").arg(page).arg(op.text);
      if (box.right() > 200.01 || box.left() < -0.01)
        problems << where + QStringLiteral(" ends at %1").arg(box.right());
      if (box.bottom() > kArrowsTop) problems << where + QStringLiteral(" runs into the arrows");
      for (const QRectF& p : pictures)
        if (box.adjusted(0.5, 0.5, -0.5, -0.5).intersects(p)) problems << where + QStringLiteral(" lies on a picture");
    }
    click(book(), "Pict1");
  }
  EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

}  // namespace
