// The links theory book as a student reads it: which pictures each page shows, where the lists
// place their pictures, the step and impulse demonstrations against independently computed
// recurrences, the drawn transient of page 15, the tables' frames and the page layout.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "labs/links/formulas.h"
#include "labs/links/oglavlenie.h"
#include "labs/links/program.h"
#include "labs/links/theory_pictures.h"
#include "labs/links/zvstend.h"
#include "labs/links/zvtt.h"
#include "tests/common/figure_labels.h"
#include "tests/common/page_checks.h"

namespace {

namespace formulas = quorrel::formulas;

using course_test::listed;
using course_test::nameSet;
using forms::DrawOp;

const QColor kCurve(220, 0, 0);

class TheoryBook : public ::testing::Test {
 protected:
  quorrel::Program p;

  quorrel::Zvtt& book() { return p.zvtt(); }

  // From the title through the theory contents at `chapter`, then forward to `page`.
  void open(int page, int chapter = 0) {
    if (!p.zvstend().shown()) p.start();
    if (p.window().top() == &book()) book().arrows.home->click();
    if (p.window().top() == &p.ogl_t()) p.ogl_t().arrows.home->click();
    ASSERT_EQ(p.window().top(), &p.zvstend());
    p.zvstend().Cmd2->click();
    p.ogl_t().List1->setListIndex(chapter);
    p.ogl_t().arrows.forward->click();
    while (p.mod().NStrT < page && p.window().top() == &book()) book().arrows.forward->click();
    ASSERT_EQ(p.mod().NStrT, page);
    ASSERT_EQ(p.window().top(), &book());
  }

  // Names of the pictures and demonstration buttons the page shows.
  QSet<QString> visiblePictures() {
    QStringList names;
    for (int i = 0; i <= 10; ++i) names << QStringLiteral("pft(%1)").arg(i);
    for (int i = 0; i <= 7; ++i) names << QStringLiteral("formdel(%1)").arg(i);
    for (int row = 1; row <= 11; ++row)
      for (int e = 0; e < 3; ++e) names << QStringLiteral("txar%1(%2)").arg(row).arg(e);
    names << "txar12"
          << "Com1"
          << "Com2";
    return course_test::visibleControls(book(), names);
  }

  // The red demonstration segments drawn since the recording was last cleared.
  std::vector<DrawOp> curveSegments() {
    std::vector<DrawOp> found = course_test::recorded(book(), DrawOp::Line);
    std::erase_if(found, [](const DrawOp& op) { return op.color != kCurve || op.x2 <= op.x1; });
    return found;
  }

  void ticks(int n) {
    for (int i = 0; i < n; ++i) book().Timer1.fire();
  }
};

// The output of a demonstration curve, tick by tick, computed as the book's recurrences say:
// each stored value a 32-bit float, the rate stored before the output uses it.
std::vector<float> demonstrationCurve(int page, int curve) {
  const double damping = page == 7 ? (curve == 1 ? 0.4 : 1.4) : (curve == 1 ? 0.5 : 1.4);
  const double input = page == 7 ? 1.0 : 0.0;
  float rate = 0, out = page == 7 ? 0.0f : 1.0f;
  std::vector<float> values;
  for (int tick = 1; tick <= 70; ++tick) {
    if (curve == 3) {
      out = float(out + (input - out) * 0.1);
    } else {
      const double gain = curve == 1 ? 0.5 : 0.1;
      rate = float(rate + (input - damping * rate - out) * gain);
      out = float(double(out) + rate);
    }
    values.push_back(out);
  }
  return values;
}

// ---- Pictures ----

// Which pictures each page shows, and that leaving hides them: tests/links/contracts_test.cpp.

TEST_F(TheoryBook, PicturesHaveTheirDesignSizes) {
  open(2);
  struct Case {
    QString name;
    QSize pixels;
  };
  std::vector<Case> cases;
  for (int i = 0; i <= 10; ++i)
    cases.push_back({QStringLiteral("pft(%1)").arg(i), {formulas::pft(i).width, formulas::pft(i).height}});
  for (int i = 0; i <= 7; ++i)
    cases.push_back({QStringLiteral("formdel(%1)").arg(i), {formulas::formdel(i).width, formulas::formdel(i).height}});
  const std::map<int, int> heights = {{1, 3000}, {2, 3000}, {3, 4920}, {4, 4920},  {5, 4050}, {6, 3000},
                                      {7, 3000}, {8, 4050}, {9, 4050}, {10, 3000}, {11, 3000}};
  for (const auto& [row, twips] : heights)
    for (int e = 0; e < 3; ++e)
      cases.push_back({QStringLiteral("txar%1(%2)").arg(row).arg(e), {3675 / 15, twips / 15}});
  cases.push_back({"txar12", {7200 / 15, 1875 / 15}});
  for (const Case& c : cases) {
    auto* image = book().control<forms::Image>(c.name);
    ASSERT_NE(image, nullptr) << c.name.toStdString();
    EXPECT_EQ(image->picture().size(), c.pixels) << c.name.toStdString();
  }
}

// The plots are drawn: every graph cell carries the red of its curve, every name cell none.
TEST(TheoryPictures, GraphCellsCarryTheirCurvesAndNameCellsNone) {
  const auto redPixels = [](const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 180 && c.green() < 70 && c.blue() < 70) ++n;
      }
    return n;
  };
  for (int row = 1; row <= 11; ++row) {
    EXPECT_EQ(redPixels(quorrel::theory::txar(row, 0)), 0) << "row " << row;
    EXPECT_GT(redPixels(quorrel::theory::txar(row, 1)), 40) << "row " << row << " h(t)";
    EXPECT_GT(redPixels(quorrel::theory::txar(row, 2)), 40) << "row " << row << " w(t)";
  }
  EXPECT_GT(redPixels(quorrel::theory::txar12()), 100);
}

// The two-time-constant link's h(t): the tangent at the inflection point, found here by
// differentiating h(t) numerically, meets the time axis at about 0.17 with T3 = 1, T4 = 0.4,
// and the dimension c is drawn from 0 to that foot.
// Every plot of the tables and of reading a time constant: the names t, h and w at the arrowheads,
// the ticks' marks, the dimensions' letters and the cell's formula clear of the axes, curves,
// deltas, construction lines and one another.
TEST(TheoryPictures, MarksStandClearOfAxesAndCurves) {
  using namespace quorrel::theory;
  std::vector<course_test::LabelledFigure> figures;
  for (int row = 1; row <= 11; ++row)
    for (int element : {1, 2})
      figures.push_back({"txar" + std::to_string(row) + "(" + std::to_string(element) + ")",
                         [row, element] { return txar(row, element); }, kPaper});
  figures.push_back({"txar12", txar12, kPaper});
  course_test::expectLabelsClear(figures);
}

TEST(TheoryPictures, DimensionCEndsAtTheFootOfTheInflectionTangent) {
  namespace theory = quorrel::theory;
  const double T3 = theory::kTwoLagT3, T4 = theory::kTwoLagT4;
  const auto h = [&](double t) { return 1 - T3 / (T3 - T4) * std::exp(-t / T3) + T4 / (T3 - T4) * std::exp(-t / T4); };
  const double dt = 1e-4;
  const auto rate = [&](double t) { return (h(t + dt) - h(t - dt)) / (2 * dt); };
  double inflection = dt, steepest = 0;
  for (double t = dt; t < 3; t += dt)
    if (rate(t) > steepest) steepest = rate(t), inflection = t;
  const double foot = inflection - h(inflection) / steepest;
  EXPECT_NEAR(foot, 0.17, 0.005);
  const theory::InflectionTangent tangent = theory::inflectionTangent(T3, T4);
  EXPECT_NEAR(tangent.inflection, inflection, 1e-3);
  EXPECT_NEAR(tangent.slope, steepest, 1e-6);
  EXPECT_NEAR(tangent.foot, foot, 1e-4);
  // The tangent reaches the level k = 1 a = T3 + T4 after the inflection point.
  EXPECT_NEAR(foot + 1 / steepest, inflection + T3 + T4, 1e-3);

  // In the picture: the blue tangent's lowest pixel, on the time axis, and the green dimension
  // line under the axis, whose arrowheads point in from outside, centred between the value axis
  // and that foot.
  const QImage cell = theory::txar(3, 1);
  const auto blue = [&](int x, int y) {
    const QColor c = cell.pixelColor(x, y);
    return c.blue() > 150 && c.red() < 100 && c.green() < 100;
  };
  const auto green = [&](int x, int y) {
    const QColor c = cell.pixelColor(x, y);
    return c.green() > 100 && c.red() < 90 && c.blue() < 90;
  };
  const auto brown = [&](int x, int y) {
    const QColor c = cell.pixelColor(x, y);
    return c.red() > c.green() + 30 && c.green() > c.blue() + 30;
  };
  // The time axis: the lowest row that is brown across most of the cell; the value axis: the
  // first column brown well above it.
  int axisRow = -1, valueAxis = -1;
  for (int y = cell.height() - 1; y > 0 && axisRow < 0; --y) {
    int brownPixels = 0;
    for (int x = 0; x < cell.width(); ++x) brownPixels += brown(x, y);
    if (brownPixels > cell.width() / 2) axisRow = y;
  }
  ASSERT_GT(axisRow, 0);
  for (int x = 0; x < cell.width() && valueAxis < 0; ++x)
    if (brown(x, axisRow - 40) && brown(x, axisRow - 60)) valueAxis = x;
  ASSERT_GT(valueAxis, 0);
  int tangentFoot = cell.width();
  for (int y = axisRow - 4; y <= axisRow; ++y)
    for (int x = valueAxis + 1; x < cell.width(); ++x)
      if (blue(x, y)) tangentFoot = std::min(tangentFoot, x);
  ASSERT_LT(tangentFoot, cell.width());
  int dimensionRow = -1;
  for (int y = cell.height() - 1; y > axisRow && dimensionRow < 0; --y)
    for (int x = 0; x < cell.width() / 2; ++x)
      if (green(x, y)) dimensionRow = y;
  ASSERT_GT(dimensionRow, axisRow);
  int left = cell.width(), right = -1;
  for (int x = 0; x < cell.width() / 2; ++x) {
    if (!green(x, dimensionRow)) continue;
    left = std::min(left, x);
    right = std::max(right, x);
  }
  EXPECT_NEAR((left + right) / 2.0, (valueAxis + tangentFoot) / 2.0, 1.5);
  EXPECT_LT(right, tangentFoot + 12) << "c reaches no farther than the foot's outside arrowhead";
}

TEST_F(TheoryBook, ListsPlaceTheirPicturesAfterTheNames) {
  open(3);
  quorrel::Zvtt& z = book();
  // The column starts where "с замедлением    " ends (its blanks included), 20 pt plain.
  z.Font = forms::FontSpec{forms::kSansSerif, 20};
  const double column = 40 + z.textWidth(QStringLiteral("с замедлением    "));
  EXPECT_NEAR(z.pft[2]->Left(), column, 0.03);
  EXPECT_EQ(z.XRis, std::lround(column));
  for (int i = 3; i <= 5; ++i) EXPECT_NEAR(z.pft[i]->Left(), z.XRis, 0.03) << i;

  z.arrows.forward->click();
  const double column4 = 20 + z.textWidth(QStringLiteral("дифференцирующее  "));
  EXPECT_NEAR(z.pft[6]->Left(), column4, 0.03);
  for (int i = 7; i <= 8; ++i) EXPECT_NEAR(z.pft[i]->Left(), std::lround(column4), 0.03) << i;

  // Buttons and table pictures stand where the pages put them, whatever went before.
  open(7);
  EXPECT_NEAR(z.Com1->Left(), 75, 0.03);
  EXPECT_NEAR(z.Com1->Top(), 160, 0.03);
  EXPECT_NEAR(z.Com2->Left(), 150, 0.03);
  EXPECT_NEAR(z.Com2->Top(), 160, 0.03);
  open(18, 5);
  const double lefts[3] = {4, 87, 169};
  for (int e = 0; e < 3; ++e) {
    EXPECT_NEAR(z.txar[2][e]->Left(), lefts[e], 0.03);
    EXPECT_NEAR(z.txar[2][e]->Top(), 85, 0.03);
  }
}

// ---- Demonstrations ----

TEST_F(TheoryBook, StepDemonstrationDrawsCurveOneThenCurveTwo) {
  open(7);
  quorrel::Zvtt& z = book();
  z.clearRecording();
  z.Com1->click();
  EXPECT_EQ(z.NKriv, 1);
  EXPECT_TRUE(z.Timer1.enabled());
  const std::vector<float> curve1 = demonstrationCurve(7, 1);
  ASSERT_FLOAT_EQ(curve1[0], 0.5f);
  ASSERT_FLOAT_EQ(curve1[1], 1.15f);
  ASSERT_NEAR(curve1[2], 1.595, 1e-6);
  ASSERT_NEAR(curve1[3], 1.6535, 1e-6);
  ticks(69);
  EXPECT_TRUE(z.Timer1.enabled());
  ticks(1);
  EXPECT_FALSE(z.Timer1.enabled()) << "the 70th tick stops the timer";
  ticks(5);  // a stopped timer delivers nothing

  const std::vector<DrawOp> drawn = curveSegments();
  ASSERT_EQ(drawn.size(), 70u);
  EXPECT_DOUBLE_EQ(drawn.front().x1, 160);
  EXPECT_DOUBLE_EQ(drawn.front().y1, 105);
  for (int i = 0; i < 70; ++i) {
    EXPECT_DOUBLE_EQ(drawn[i].x2, 161 + i);
    EXPECT_DOUBLE_EQ(drawn[i].y2, 105 - 40.0 * curve1[i]) << "tick " << i + 1;
  }
  EXPECT_DOUBLE_EQ(drawn.back().x2, 230);
  EXPECT_NEAR(z.Vyh, 1.0, 1e-3);

  z.clearRecording();
  z.Com1->click();
  EXPECT_EQ(z.NKriv, 2);
  ticks(70);
  const std::vector<float> curve2 = demonstrationCurve(7, 2);
  const std::vector<DrawOp> second = curveSegments();
  ASSERT_EQ(second.size(), 70u);
  for (int i = 0; i < 70; ++i) EXPECT_DOUBLE_EQ(second[i].y2, 105 - 40.0 * curve2[i]) << "tick " << i + 1;
}

TEST_F(TheoryBook, CurvesCycleAndEachPageHasItsRecurrence) {
  struct Case {
    int page;
    int curve;
    std::vector<double> first;  // the outputs after the first ticks, as the book states them
  };
  const std::vector<Case> cases = {
      {7, 1, {0.5, 1.15, 1.595, 1.6535}}, {7, 2, {0.1, 0.28}},
      {7, 3, {0.1, 0.19, 0.271}},         {10, 1, {0.5, -0.125, -0.53, -0.57}},
      {10, 2, {0.9, 0.72, 0.50, 0.26}},   {10, 3, {0.9, 0.81, 0.729}},
  };
  for (const Case& c : cases) {
    const std::vector<float> values = demonstrationCurve(c.page, c.curve);
    for (size_t i = 0; i < c.first.size(); ++i)
      EXPECT_NEAR(values[i], c.first[i], 0.006) << "page " << c.page << " curve " << c.curve << " tick " << i + 1;
  }

  // Pressed in turn on page 10, after one press on page 7: curves 2, 3, 1 on page 10.
  open(7);
  book().Com1->click();
  ticks(70);
  open(10, 2);
  const double zeroLine = 85;
  for (int expectedCurve : {2, 3, 1}) {
    book().clearRecording();
    book().Com1->click();
    ASSERT_EQ(book().NKriv, expectedCurve);
    ticks(70);
    const std::vector<float> values = demonstrationCurve(10, expectedCurve);
    const std::vector<DrawOp> drawn = curveSegments();
    ASSERT_EQ(drawn.size(), 70u);
    // The curve goes on from the top of the jump to 1 drawn at t = 0.
    EXPECT_DOUBLE_EQ(drawn.front().x1, 160);
    EXPECT_DOUBLE_EQ(drawn.front().y1, zeroLine - 40);
    for (int i = 0; i < 70; ++i)
      EXPECT_DOUBLE_EQ(drawn[i].y2, zeroLine - 40.0 * values[i]) << "curve " << expectedCurve << " tick " << i + 1;
  }
}

TEST_F(TheoryBook, PressDuringARunStartsTheNextCurveFromTheLeft) {
  open(7);
  quorrel::Zvtt& z = book();
  z.Com1->click();
  ticks(30);
  z.clearRecording();
  z.Com1->click();
  EXPECT_EQ(z.NKriv, 2);
  EXPECT_EQ(p.mod().Takt, 0);
  ticks(80);
  const std::vector<DrawOp> drawn = curveSegments();
  ASSERT_EQ(drawn.size(), 70u);
  EXPECT_DOUBLE_EQ(drawn.front().x1, 160);
  EXPECT_DOUBLE_EQ(drawn.back().x2, 230);
}

TEST_F(TheoryBook, LeavingOrErasingStopsTheDemonstration) {
  for (const char* how : {"forward", "back", "home", "erase"}) {
    open(7);
    quorrel::Zvtt& z = book();
    z.Com1->click();
    ticks(10);
    const int curve = z.NKriv;
    const QString h = QString::fromLatin1(how);
    if (h == "forward") z.arrows.forward->click();
    if (h == "back") z.arrows.back->click();
    if (h == "home") z.arrows.home->click();
    if (h == "erase") z.Com2->click();
    EXPECT_FALSE(z.Timer1.enabled()) << how;
    z.clearRecording();
    ticks(3);
    EXPECT_TRUE(curveSegments().empty()) << how;
    EXPECT_EQ(z.NKriv, curve) << how << ": the curve number is never reset";
    if (h == "erase") {
      EXPECT_EQ(listed(visiblePictures()), "Com1, Com2");
      z.Com1->click();
      EXPECT_EQ(z.NKriv, curve + 1);
    }
  }
}

TEST_F(TheoryBook, StepLabelIsLargerOnTheFirstPressAfterThePageWasDrawn) {
  open(7);
  quorrel::Zvtt& z = book();
  const auto stepLabelSize = [&] {
    double size = 0;
    for (const DrawOp& op : z.recording())
      if (op.kind == DrawOp::Print && op.text == "1(t)") size = op.font.points;
    return size;
  };
  z.Com1->click();
  EXPECT_EQ(stepLabelSize(), 16);
  z.clearRecording();
  z.Com1->click();
  EXPECT_EQ(stepLabelSize(), 12);
}

// ---- Page 15 and the tables ----

TEST_F(TheoryBook, Page15TransientIsSeventyOneJoinedLines) {
  open(15, 4);
  quorrel::Zvtt& z = book();
  const QColor transient(192, 0, 0);
  const auto& ops = z.recording();
  size_t start = 0;
  while (start < ops.size() && !(ops[start].kind == DrawOp::Point && ops[start].color == transient)) ++start;
  ASSERT_LT(start, ops.size());
  const double x0 = ops[start].x1, y0 = ops[start].y1;
  EXPECT_EQ(x0, z.XBlok + 45);
  EXPECT_EQ(y0, z.YBlok + 90);
  ASSERT_GE(ops.size(), start + 72);
  double top = 0;
  int topAt = -1;
  for (int i = 0; i <= 70; ++i) {
    const DrawOp& op = ops[start + 1 + i];
    ASSERT_EQ(op.kind, DrawOp::Line);
    const double joinedX = i == 0 ? x0 : ops[start + i].x2;
    EXPECT_DOUBLE_EQ(op.x1, joinedX) << i;
    EXPECT_DOUBLE_EQ(op.x2, x0 + i);
    const double ordinate = y0 - op.y2;
    const float expected = float(25.0 * (1.0 - (0.436 * std::sin(0.23 * i) + std::cos(0.23 * i)) * std::exp(-0.1 * i)));
    EXPECT_NEAR(ordinate, expected, 1e-4) << i;
    if (ordinate > top) top = ordinate, topAt = i;
  }
  EXPECT_EQ(topAt, 14);
  EXPECT_NEAR(top, 31.36, 0.01);
  EXPECT_NEAR(y0 - ops[start + 71].y2, 25.02, 0.01);
  EXPECT_EQ(z.DrawWidth, 1);
}

TEST_F(TheoryBook, TableFrameTakesThePenWidthLeftByEarlierPages) {
  const auto frameWidths = [&] {
    QSet<int> widths;
    for (const DrawOp& op : book().recording())
      if (op.kind == DrawOp::Box) widths << op.width;
    return widths;
  };
  open(16, 4);  // forward from page 15, which leaves a 1-pixel pen
  EXPECT_EQ(frameWidths(), QSet<int>{1});
  open(7, 1);
  book().arrows.home->click();
  open(16, 5);  // straight from the contents after page 7
  EXPECT_EQ(frameWidths(), QSet<int>{2});

  // The tallest tables end above the arrows.
  for (int page : {18, 19}) {
    open(page, 5);
    EXPECT_EQ(book().VysTabl, 153);
    double bottom = 0;
    for (const DrawOp& op : book().recording())
      if (op.kind == DrawOp::Box) bottom = std::max(bottom, op.y2);
    EXPECT_EQ(bottom, 233);
    EXPECT_LT(bottom, book().arrows.forward->Top());
  }
}

// ---- Layout ----

// Every text of every page lies on the page, above the arrows' row and clear of every picture.
TEST_F(TheoryBook, NoTextRunsOffThePageUnderAPictureOrUnderTheArrows) {
  const auto rectOf = [](forms::Control* c) { return QRectF(c->Left(), c->Top(), c->Width(), c->Height()); };
  const auto check = [&](const QString& where) {
    QStringList problems;
    quorrel::Zvtt& z = book();
    std::vector<std::pair<QString, QRectF>> covers;
    for (forms::Control* arrow : {z.arrows.forward, z.arrows.back, z.arrows.home})
      covers.push_back({arrow->name(), rectOf(arrow)});
    for (const QString& name : visiblePictures()) covers.push_back({name, rectOf(z.control(name))});
    const QRectF page(0, 0, z.scaleWidth(), z.scaleHeight());
    for (const auto& [name, r] : covers)
      if (!page.contains(r.adjusted(0.1, 0.1, -0.1, -0.1))) problems << where + ": " + name + " leaves the page";
    for (const DrawOp& op : z.recording()) {
      if (op.kind != DrawOp::Print) continue;
      QString inked = op.text;
      while (inked.endsWith(QLatin1Char(' '))) inked.chop(1);
      while (inked.startsWith(QLatin1Char(' '))) inked.remove(0, 1);
      if (inked.isEmpty()) continue;
      const QFontMetricsF m(forms::font(op.font));
      const double lead = z.fromPixelX(m.horizontalAdvance(op.text.left(op.text.indexOf(inked))));
      const QRectF box(op.x1 + lead, op.y1, z.fromPixelX(m.horizontalAdvance(inked)), z.fromPixelY(m.height()));
      // A line's leading and descent space may touch its neighbours: judge the inked middle.
      const QRectF ink = box.adjusted(0.2, box.height() * 0.2, -0.2, -box.height() * 0.2);
      if (!page.contains(ink)) problems << where + ": \"" + op.text + "\" leaves the page";
      for (const auto& [name, r] : covers)
        if (ink.intersects(r)) problems << where + ": \"" + op.text + "\" lies under " + name;
    }
    return problems;
  };
  QStringList problems;
  open(2);
  while (p.window().top() == &book()) {
    const int page = p.mod().NStrT;
    problems << check(QStringLiteral("page %1").arg(page));
    if (page == 7 || page == 10) {
      book().Com1->click();
      book().Timer1.fire();
      problems << check(QStringLiteral("page %1 running").arg(page));
    }
    book().arrows.forward->click();
  }
  EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

}  // namespace
