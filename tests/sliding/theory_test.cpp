// Malvoret's theory book as a student reads it: where each page places its pictures and where
// the text goes on, the fixed lines as they stand, page 12's rule, that every page fits above the
// arrows; and its figures against their equations: the relays' laws and drawn characteristics,
// the phase portraits as motions of the relay loop, the sliding along the switching line.
#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "labs/sliding/theory_pictures.h"
#include "malvoret_fixture.h"
#include "tests/common/figure_labels.h"

namespace malvoret_test {

namespace {

using forms::DrawOp;
namespace theory = malvoret::theory;

constexpr course_test::PageUnits kUnits{47.4, 33.975};

class TheoryBook : public Malvoret {
 protected:
  malvoret::Sunt1& book() { return program.sunt1(); }

  void open(int page) {
    student.openTheoryPage(page);
    ASSERT_EQ(top(), &book());
    ASSERT_EQ(mod().NStrT, page);
  }

  std::vector<DrawOp> prints() { return course_test::recorded(book(), DrawOp::Print); }
  forms::Image* picture(const QString& name) { return book().control<forms::Image>(name); }
  static double bottomOf(const DrawOp& op) { return op.y1 + kUnits.lineHeightOf(op.font); }
};

// ---- Pages ----

// Each picture stands dx and dy from the print position (x as the page left it, y below the last
// line above it, or two units below the picture it follows at once); where the text goes on under
// it, the next line starts at x 1, two units below.
TEST_F(TheoryBook, PicturesStandWhereTheirPagesPlaceThem) {
  struct Row {
    int page;
    const char* picture;
    double left;  // the print position's x plus dx
    double dy;
    bool textBelow;     // the text goes on under it, not beside it
    const char* after;  // the picture it follows with no line between, if any
  };
  const Row rows[] = {
      {2, "ris(1)", 15, 3, false, nullptr},   {3, "ris(2)", 40, 3, true, nullptr},
      {4, "ris(3)", 20, 3, true, nullptr},    {4, "formul(1)", 20, 3, true, nullptr},
      {5, "formul(2)", 20, 3, true, nullptr}, {5, "formul(3)", 20, 3, true, nullptr},
      {5, "ris(4)", 130, 2, false, nullptr},  {6, "formul(4)", 20, 3, true, nullptr},
      {6, "formul(5)", 20, 3, true, nullptr}, {6, "ris(5)", 131, 2, false, "formul(5)"},
      {7, "formul(6)", 20, 3, true, nullptr}, {7, "ris(6)", 131, 2, false, "formul(6)"},
      {9, "ris(7)", 20, 3, true, nullptr},    {9, "formul(7)", 50, 3, true, nullptr},
      {10, "ris(8)", 110, 2, false, nullptr}, {12, "formul(8)", 50, 3, true, nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "page " << r.page << " " << r.picture);
    open(r.page);
    const forms::Image* p = picture(QString::fromLatin1(r.picture));
    ASSERT_TRUE(p && p->visible());
    EXPECT_NEAR(p->Left(), r.left, 1e-9);
    // The print position: the bottom of the lowest line that ends above it, or just below the
    // picture it follows.
    double position = 0;
    for (const DrawOp& op : prints())
      if (bottomOf(op) <= p->Top() - r.dy + 1e-9) position = std::max(position, bottomOf(op));
    if (r.after) {
      const forms::Image* before = picture(QString::fromLatin1(r.after));
      position = before->Top() + before->Height() + 2;
    }
    EXPECT_NEAR(p->Top(), position + r.dy, 1e-9);
    const double below = p->Top() + p->Height();
    if (r.textBelow) {
      std::optional<DrawOp> next;
      for (const DrawOp& op : prints())
        if (op.y1 >= below && (!next || op.y1 < next->y1)) next = op;
      ASSERT_TRUE(next.has_value());
      EXPECT_NEAR(next->y1, below + 2, 1e-9);
      EXPECT_EQ(next->x1, 1);
    } else if (r.page != 2) {
      // Beside it: a line starts at the print position, at the left edge.
      bool beside = false;
      for (const DrawOp& op : prints())
        if (std::fabs(op.y1 - (p->Top() - r.dy)) < 1e-9 && op.x1 <= 1) beside = true;
      EXPECT_TRUE(beside);
    }
  }
}

// Every text lies on its screen and clear of the pictures; nothing meets the arrows, and only the
// end of page 9's note, set at x 55, runs down beside them.
TEST_F(TheoryBook, EveryPageFitsAboveTheArrows) {
  std::vector<QRectF> arrows;
  for (forms::Control* a : {book().arrows.forward, book().arrows.back, book().arrows.home})
    arrows.emplace_back(a->Left(), a->Top(), a->Width(), a->Height());
  const double arrowsTop = book().arrows.forward->Top();
  QStringList besideArrows;
  open(2);
  for (int page = 2; page <= 12; ++page) {
    SCOPED_TRACE(page);
    ASSERT_EQ(mod().NStrT, page);
    std::vector<QRectF> shown;
    for (int k = 1; k <= 8; ++k)
      for (const forms::Image* p : {book().ris[k], book().formul[k]}) {
        if (!p->visible()) continue;
        const QRectF r(p->Left(), p->Top(), p->Width(), p->Height());
        EXPECT_LE(r.right(), 200) << qPrintable(p->name());
        EXPECT_LE(r.bottom(), 200) << qPrintable(p->name());
        for (const QRectF& a : arrows) EXPECT_FALSE(r.intersects(a)) << qPrintable(p->name());
        shown.push_back(r);
      }
    for (const DrawOp& op : prints()) {
      SCOPED_TRACE(op.text.toStdString());
      const QRectF r = kUnits.boxOf(op);
      EXPECT_GE(r.left(), 0);
      EXPECT_LE(r.right(), 200);
      EXPECT_LE(r.bottom(), 200);
      for (const QRectF& a : arrows) EXPECT_FALSE(r.intersects(a));
      for (const QRectF& p : shown) EXPECT_FALSE(r.adjusted(0.5, 0.5, -0.5, -0.5).intersects(p)) << "lies on a picture";
      if (r.bottom() > arrowsTop) besideArrows << op.text;
    }
    click(book(), "Pict1");
  }
  EXPECT_EQ(besideArrows, QStringList({"в системе, то  Хвх = 0."}));
}

// What the student sees: showing the pictures wipes none of the printing.
TEST_F(TheoryBook, PrintedTextStaysVisibleAroundThePictures) {
  for (int page = 2; page <= 12; ++page) {
    SCOPED_TRACE(page);
    open(page);
    course_test::expectPrintsVisible(book(), kUnits);
  }
}

// The lines the book prints as they stand, in their colour, type and place.
TEST_F(TheoryBook, FixedLinesHaveTheirColourTypeAndPlace) {
  using course_test::FixedText;
  // The body text, the titles, the word for the deviation, and the derivative and other stressed words.
  const QColor body(0, 0, 0), title(0, 0, 200), deviation(0, 0, 220), stressed(220, 0, 0);
  const std::vector<FixedText> fixed = {
      {2, " Простейшие    релейные", title, 24, true, true, true, 28, 5},
      {2, "системы", title, 24, true, true, true, 70, {}},
      {4, " Свободные  движения  в  системе  будут  иметь  место  при", body, 14, false, false, false, 1, {}},
      {4, " Хвх = 0.   Тогда :  E = Хвх - Х  =  - Х.     Х = - E.", body, 14, false, false, false, 0, {}},
      {4, " Уравнения  системы :", body, 14, false, false, false, 0, {}},
      {4, " Уравнение  фазовой  траектории      dY/dX  =  F( E ) / Y.", body, 14, false, false, false, 1, {}},
      {5, " рис.1а", body, 14, false, false, false, 0, {}},
      {5, " В  результате  решения  уравнений  получим", body, 14, false, false, false, 1, {}},
      {6, " В  этом  случае  в  результате  решения  уравнений  получим", body, 14, false, false, false, 1, {}},
      {7, " расходится.", stressed, 14, false, false, false, 0, {}},
      {8, " Скользящие  режимы  работы", title, 24, true, true, true, 28, 5},
      {8, "нелинейных  систем", title, 24, true, true, true, 44, {}},
      {8, "автоматического  управления.", title, 24, true, true, true, 28, {}},
      {8, " в  зависимости  от  величины  ", body, 14, false, false, false, 0, {}},
      {8, "отклонения  ", deviation, 14, false, false, false, -1, {}},
      {8, "и  её  ", body, 14, false, false, false, -1, {}},
      {8, "производной  ", stressed, 14, false, false, false, -1, {}},
      {8, "или", body, 14, false, false, false, -1, {}},
      {8, " производной  выходной  величины.", stressed, 14, false, false, false, 0, {}},
      {9, " Величина  на  входе  нелинейного  элемента", body, 14, false, false, false, 1, {}},
      {9, QString(14, ' ') + "v = E - qY = Xвх - X - qY = -X - qY.", body, 14, false, false, false, 0, {}},
      {9, "Так как рассматриваем  свободное  движение", body, 14, false, false, false, 55, {}},
      {9, "в системе, то  Хвх = 0.", body, 14, false, false, false, 55, {}},
      {10, " Переключение  реле  будет  происходить  при   v = 0.", body, 14, false, false, false, 0, {}},
      {10, " Уравнение  линии  переключения", body, 14, false, false, false, 0, {}},
      {10, QString(38, ' ') + "-X - qY = 0.", body, 14, false, false, false, 0, {}},
      {10, " Откуда", body, 14, false, false, false, 0, {}},
      {10, QString(38, ' ') + "Y = - 1/q X.", body, 14, false, false, false, 0, {}},
      {10, " участок   А - В.", body, 14, false, false, false, 0, {}},
      {11, " линией  ", stressed, 14, false, false, false, -1, {}},
      {11, " скольжения.", stressed, 14, false, false, false, 0, {}},
      {11, QString(24, ' ') + "qY + X = qdX/dt + X = 0.", body, 14, false, false, false, 0, {}},
      {12, " малой  амплитудой  и  большой  частотой.", body, 14, false, false, false, 50, {}},
  };
  course_test::expectFixedTexts(fixed, book(), [this](int page) { open(page); });
}

// Lines that the book repeats on purpose: the openings of pages 2 and 3, of pages 6 and 7, and
// of the two cases of page 12.
TEST_F(TheoryBook, RepeatedOpeningsAreTheSameText) {
  const auto bodyLines = [this](int page) {
    open(page);
    QStringList lines;
    for (const DrawOp& op : prints())
      if (op.y1 > 1 && op.font.points == 14 && !op.font.bold) lines << op.text;
    return lines;
  };
  EXPECT_EQ(bodyLines(2).front(), bodyLines(3).front());
  const QStringList six = bodyLines(6), seven = bodyLines(7);
  EXPECT_EQ(seven[3], six.front()) << "after page 7's three blue lines";
  const QStringList twelve = bodyLines(12);
  EXPECT_EQ(twelve[4], twelve[9]) << "the two cases of page 12";
}

// Paragraphs stand apart: each opens with an indent of five blanks, and the lines it goes on in
// begin with a single blank, so that no line is indented that does not open a paragraph. (The
// displayed formulas of pages 9 to 11 are set with runs of 14 blanks and more.)
TEST_F(TheoryBook, EveryParagraphOpensWithAnIndent) {
  const std::map<int, QStringList> openings = {
      {2, {"В нелинейных системах"}},
      {3, {"В нелинейных системах", "Фазовые траектории легко"}},
      {4, {}},
      {5, {"Рассмотрим идеальное", "Фазовые траектории -", "В такой системе"}},
      {6, {"Заменим теперь", "Зона нечувствительности"}},
      {7, {"Как и в предыдущем", "Заменим теперь", "Если характеристика"}},
      {8, {"Процессы в релейной", "Структурная схема"}},
      {9, {"Если нелинейный элемент"}},
      {10, {"Линия переключения", "На этой линии", "Вне участка"}},
      {11, {"Попав на участок", "Уравнение движения", "Как видно", "Точное движение"}},
      {12, {"В скользящем режиме", "Если нелинейный элемент", "Если нелинейный элемент"}},
  };
  for (const auto& [page, expected] : openings) {
    SCOPED_TRACE(page);
    open(page);
    QStringList opened;
    for (const DrawOp& op : prints()) {
      if (op.font.points != 14 || op.font.bold || op.x1 > 1) continue;  // the running text at the left edge
      const qsizetype blanks = op.text.indexOf(QRegularExpression(QStringLiteral("\\S")));
      if (blanks == 5) {
        opened << op.text.mid(5);
      } else {
        EXPECT_TRUE(blanks <= 1 || blanks >= 14) << "indented, but opens no paragraph: " << op.text.toStdString();
      }
    }
    ASSERT_EQ(opened.size(), expected.size()) << opened.join(" | ").toStdString();
    for (qsizetype i = 0; i < opened.size(); ++i)
      EXPECT_TRUE(opened[i].startsWith(expected[i])) << opened[i].toStdString();
  }
}

// Page 12 ends with a red rule three pixels wide from x 50 to 190, five units below the top of
// the line under the last text, its start kept on whole units.
TEST_F(TheoryBook, PageTwelveEndsWithItsRule) {
  open(12);
  const std::vector<DrawOp> lines = course_test::recorded(book(), DrawOp::Line);
  ASSERT_EQ(lines.size(), 1u);
  const DrawOp last = prints().back();
  EXPECT_EQ(last.text, " малой  амплитудой  и  большой  частотой.");
  const double y = std::nearbyint(bottomOf(last) + 5);
  EXPECT_EQ(lines[0].x1, 50);
  EXPECT_EQ(lines[0].x2, 190);
  EXPECT_EQ(lines[0].y1, y);
  EXPECT_EQ(lines[0].y2, y);
  EXPECT_EQ(lines[0].width, 3);
  EXPECT_EQ(lines[0].color, QColor(255, 0, 0));
  EXPECT_EQ(book().ruleX, 50);
  EXPECT_EQ(book().ruleY, y);
}

// ---- The relays of the figures ----

// Each law against its definition, computed here: ideal, with hysteresis between -a and +a,
// between +b and +a, with a dead zone, with a dead zone and hysteresis (on at a, off at b).
TEST(TheoryRelays, LawsFollowTheirDefinitions) {
  const double a = 1.0, b = 0.4, s = 2;
  struct Case {
    theory::RelayLaw::Kind kind;
    double u, e, want;
  };
  using K = theory::RelayLaw;
  const Case cases[] = {
      {K::Ideal, -s, 0.01, s},
      {K::Ideal, s, -0.01, -s},
      {K::Ideal, s, 0, s},
      {K::Ideal, -s, 0, -s},
      {K::Hysteresis, -s, a - 0.01, -s},
      {K::Hysteresis, -s, a, s},
      {K::Hysteresis, s, -a + 0.01, s},
      {K::Hysteresis, s, -a, -s},
      {K::ShiftedHysteresis, -s, a - 0.01, -s},
      {K::ShiftedHysteresis, -s, a, s},
      {K::ShiftedHysteresis, s, b + 0.01, s},
      {K::ShiftedHysteresis, s, b, -s},
      {K::DeadZone, s, a, 0},
      {K::DeadZone, 0, a + 0.01, s},
      {K::DeadZone, 0, -a - 0.01, -s},
      {K::DeadZone, -s, 0, 0},
      {K::DeadZoneHysteresis, 0, a - 0.01, 0},
      {K::DeadZoneHysteresis, 0, a, s},
      {K::DeadZoneHysteresis, s, b, s},
      {K::DeadZoneHysteresis, s, b - 0.01, 0},
      {K::DeadZoneHysteresis, 0, -a, -s},
      {K::DeadZoneHysteresis, -s, -b, -s},
      {K::DeadZoneHysteresis, -s, -b + 0.01, 0},
      {K::DeadZoneHysteresis, s, -a, -s},
      {K::DeadZoneHysteresis, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const theory::RelayLaw law{c.kind, a, b, s};
    EXPECT_EQ(law.next(c.u, c.e), c.want) << "kind " << c.kind << " u " << c.u << " e " << c.e;
  }
}

// The red of every characteristic lies where its definition puts it, on the rising and the
// falling branch, across its range; the figures are drawn at their designed sizes on white.
TEST(TheoryRelays, DrawnCharacteristicsFollowTheirDefinitions) {
  const auto isCurve = [](const QImage& image, QPointF at) {
    return course_test::colourNear(image, at,
                                   [](QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; });
  };
  // The output of each part on a branch, written out from the figure's caption: 1а ideal, 1б
  // hysteresis ±a, 1в between +b and +a, 2а dead zone ±a, 2б dead zone with hysteresis.
  const auto expected = [](int figure, int part, double e, bool rising) {
    const theory::RelayLaw law = theory::characteristicOf(figure, part);
    const double a = law.a, b = law.b, s = law.s;
    if (figure == 1 && part == 0) return e > 0 ? s : -s;
    if (figure == 1 && part == 1) return rising ? (e >= a ? s : -s) : (e > -a ? s : -s);
    if (figure == 1) return rising ? (e >= a ? s : -s) : (e > b ? s : -s);
    if (part == 0) return e > a ? s : e < -a ? -s : 0.0;
    if (rising) return e >= a ? s : e > -b ? 0.0 : -s;
    return e <= -a ? -s : e < b ? 0.0 : s;
  };
  for (int figure : {1, 2}) {
    const QImage image = theory::ris(figure);
    EXPECT_EQ(image.size(), theory::risSize(figure));
    EXPECT_EQ(image.pixelColor(0, 0), theory::kFigureGround);
    for (int part = 0; part < (figure == 1 ? 3 : 2); ++part) {
      const theory::RelayLaw law = theory::characteristicOf(figure, part);
      const double range = theory::characteristicRange(figure, part);
      int checked = 0;
      for (int i = 0; i <= 60; ++i) {
        const double e = -range + 2 * range * i / 60;
        bool nearSwitch = false;  // the drawn corners round off there
        for (double t : {-law.a, -law.b, 0.0, law.b, law.a})
          if (std::fabs(theory::characteristicPoint(figure, part, e, 0).x() -
                        theory::characteristicPoint(figure, part, t, 0).x()) < 3)
            nearSwitch = true;
        if (nearSwitch) continue;
        for (bool rising : {true, false}) {
          EXPECT_TRUE(isCurve(image, theory::characteristicPoint(figure, part, e, expected(figure, part, e, rising))))
              << "figure " << figure << " part " << part << " e " << e << " rising " << rising;
          ++checked;
        }
      }
      EXPECT_GT(checked, 70);
    }
  }
}

// ---- The phase portraits ----

// The relay looks at its input once a step of the motion, so it switches up to one step late:
// a switching point moves by at most |Y| h and a swing's constant by at most 2 S |Y| h.
double lateSwitching(double s, double yMax) { return 2 * s * yMax * theory::kMotionStep + 1e-6; }

// ris(4): the ideal relay, U = -S sign X, keeps Y²/2 + S|X| (the parabolas Y²/2 ∓ SX = C joined
// on the ordinate): every trajectory is a closed curve through (±C, 0).
TEST(TheoryPortraits, IdealRelayTrajectoriesAreClosedParabolaArcs) {
  const theory::Portrait p = theory::portraitOf(4);
  ASSERT_EQ(p.trajectories.size(), 3u);
  const double s = p.law.s;
  for (const std::vector<QPointF>& t : p.trajectories) {
    const double c = t.front().y() * t.front().y() / 2 + s * std::fabs(t.front().x());
    const double tolerance = 2 * lateSwitching(s, std::sqrt(2 * c / s));  // two switchings a swing
    double left = 0, right = 0;
    for (const QPointF& v : t) {
      EXPECT_NEAR(v.y() * v.y() / 2 + s * std::fabs(v.x()), c, tolerance);
      left = std::min(left, v.x());
      right = std::max(right, v.x());
    }
    EXPECT_NEAR(right, c / s, tolerance / s) << "closed: it comes round to the other side";
    EXPECT_NEAR(left, -c / s, tolerance / s);
    EXPECT_LT(std::hypot(t.back().x() - t.front().x(), t.back().y() - t.front().y()), 0.3) << "and back";
  }
}

// ris(5): with the dead zone |X| <= a the relay is silent and Y keeps its value: the trajectories
// keep Y²/2 + S·max(|X| - a, 0) and run straight across the band.
TEST(TheoryPortraits, DeadZoneTrajectoriesCrossTheBandStraight) {
  const theory::Portrait p = theory::portraitOf(5);
  ASSERT_EQ(p.law.kind, theory::RelayLaw::DeadZone);
  const double a = p.law.a, s = p.law.s;
  for (const std::vector<QPointF>& t : p.trajectories) {
    const auto energy = [&](QPointF v) { return v.y() * v.y() / 2 + s * std::max(std::fabs(v.x()) - a, 0.0); };
    const double c = energy(t.front());
    const double tolerance = 4 * lateSwitching(s, std::sqrt(2 * c));  // four switchings a swing
    int inBand = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
      EXPECT_NEAR(energy(t[i]), c, tolerance);
      if (i > 0 && std::fabs(t[i].x()) < a - 0.01 && std::fabs(t[i - 1].x()) < a - 0.01) {
        EXPECT_NEAR(t[i].y(), t[i - 1].y(), 1e-12);
        ++inBand;
      }
    }
    EXPECT_GT(inBand, 50);
  }
}

// ris(6): with hysteresis the relay pushes until |X| falls to b and brakes only past a, so every
// half swing ends a - b further out: the process diverges.
TEST(TheoryPortraits, HysteresisMakesTheSwingsGrowByAMinusB) {
  const theory::Portrait p = theory::portraitOf(6);
  ASSERT_EQ(p.trajectories.size(), 1u);
  const double a = p.law.a, b = p.law.b;
  ASSERT_LT(b, a);
  const std::vector<QPointF>& t = p.trajectories.front();
  // The turning points: where Y changes sign.
  std::vector<double> turns{std::fabs(t.front().x())};
  for (std::size_t i = 1; i < t.size(); ++i)
    if ((t[i - 1].y() < 0) != (t[i].y() < 0) && t[i - 1].y() != 0) turns.push_back(std::fabs(t[i].x()));
  ASSERT_GE(turns.size(), 3u);
  for (std::size_t i = 1; i < turns.size(); ++i) EXPECT_NEAR(turns[i] - turns[i - 1], a - b, 0.01) << i;
}

// ris(8): the ideal relay on v = -X - qY. Off the switching line the trajectories are the
// parabolas Y²/2 - SX = C (v > 0) and Y²/2 + SX = C (v < 0); a trajectory that reaches the line
// beyond A or B crosses it; one that reaches it between A and B (|Y| < qS) stays on it and slides
// to the origin as X = X0 e^(-t/q). Trajectories come to the segment from both sides.
TEST(TheoryPortraits, TrajectoriesReachTheSwitchingLineAndSlideToTheOrigin) {
  const theory::Portrait p = theory::portraitOf(8);
  ASSERT_EQ(p.law.kind, theory::RelayLaw::Ideal);
  const double q = p.q, s = p.law.s, h = theory::kMotionStep;
  ASSERT_GT(q, 0);
  const auto v = [q](QPointF w) { return -w.x() - q * w.y(); };
  std::set<int> sidesReachingTheSegment;
  int crossingsBeyond = 0;
  for (const std::vector<QPointF>& t : p.trajectories) {
    SCOPED_TRACE(testing::Message() << "from (" << t.front().x() << ", " << t.front().y() << ")");
    // Off the line: one parabola constant per side, kept until the side changes.
    int side = v(t.front()) > 0 ? 1 : -1;
    double c = t.front().y() * t.front().y() / 2 - side * s * t.front().x();
    std::size_t hit = 0;
    for (std::size_t i = 1; i < t.size() && hit == 0; ++i) {
      const int now = v(t[i]) > 0 ? 1 : -1;
      if (now != side) {
        if (std::fabs(t[i].y()) < q * s) {
          sidesReachingTheSegment.insert(side);
          hit = i;
          break;
        }
        ++crossingsBeyond;
        side = now;
        c = t[i].y() * t[i].y() / 2 - side * s * t[i].x();
        continue;
      }
      EXPECT_NEAR(t[i].y() * t[i].y() / 2 - side * s * t[i].x(), c, 1e-3) << i;
    }
    ASSERT_GT(hit, 0u) << "it reaches the segment A-B";
    // On the segment: on the line to the end, sliding in to the origin at the rate 1/q.
    const double x0 = t[hit].x();
    for (std::size_t i = hit; i < t.size(); ++i) {
      EXPECT_LT(std::fabs(v(t[i])), 0.01) << i;
      const double time = double(i - hit) * h;
      EXPECT_NEAR(t[i].x(), x0 * std::exp(-time / q), 0.01 * std::fabs(x0) + 2e-3) << i;
    }
    EXPECT_LT(std::hypot(t.back().x(), t.back().y()), 0.05);
  }
  EXPECT_EQ(sidesReachingTheSegment, (std::set<int>{-1, 1})) << "from both sides";
  EXPECT_GE(crossingsBeyond, 2) << "beyond A and beyond B the line is crossed";
}

// The portraits as drawn: red along every trajectory; in ris(8) the green switching line
// through the origin, Y = -X/q.
TEST(TheoryPortraits, DrawnTrajectoriesAndSwitchingLine) {
  const auto red = [](QColor c) { return c.red() > 170 && c.green() < 110 && c.blue() < 110; };
  const auto green = [](QColor c) { return c.green() > 120 && c.red() < 100 && c.blue() < 100; };
  for (int k : {4, 5, 6, 8}) {
    SCOPED_TRACE(k);
    const QImage image = theory::ris(k);
    EXPECT_EQ(image.size(), theory::risSize(k));
    const theory::Portrait p = theory::portraitOf(k);
    int checked = 0, missed = 0;
    for (const std::vector<QPointF>& t : p.trajectories)
      for (std::size_t i = 0; i < t.size(); i += 25) {
        const QPointF at = theory::portraitPoint(k, t[i]);
        if (!QRectF(image.rect()).adjusted(2, 2, -2, -2).contains(at)) continue;
        ++checked;
        if (!course_test::colourNear(image, at, red)) ++missed;
      }
    EXPECT_GT(checked, 30);
    EXPECT_LE(missed, checked / 50) << "covered by marks or axes at most here and there";
  }
  const QImage eight = theory::ris(8);
  const theory::Portrait p = theory::portraitOf(8);
  for (double x : {-2.5, -1.8, 1.8, 2.5})
    EXPECT_TRUE(course_test::colourNear(eight, theory::portraitPoint(8, QPointF(x, -x / p.q)), green)) << x;
}

// ---- The marks of the figures ----

// Every figure: each name, level, switching point and caption stands clear of the axes,
// arrowheads, curves, switching lines, the loop diagrams' lines and blocks and other marks, also
// in figure 1 where the levels of б) run across the U axis and the switching points stand beside
// the loops' red lines. In figure 6 the switching lines X = ±b run the picture's whole height, 13
// pixels either side of the Y axis: no place by its arrowhead is clear of them, and Y stands on
// the line X = +b, whole under it.
TEST(TheoryFigureMarks, MarksStandClearOfCurvesAndArrowheads) {
  std::vector<course_test::LabelledFigure> figures;
  for (int k : {1, 2, 4, 5, 6, 8, 3, 7})  // the loop diagrams 3 and 7 last
    figures.push_back({"ris(" + std::to_string(k) + ")", [k] { return theory::ris(k); }, theory::kFigureGround});
  const double plusB = theory::portraitPoint(6, QPointF(theory::portraitOf(6).law.b, 0)).x();
  figures[4].mayTouch = [plusB](QPoint p) { return std::abs(p.x() + 0.5 - plusB) <= 1.5; };
  course_test::expectLabelsClear(figures);
}

}  // namespace

}  // namespace malvoret_test
