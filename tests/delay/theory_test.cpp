// Wendolt's theory book as a student reads it: where each formula and symbol stands against the
// text around it, the page frame, that every page fits above its arrows, and the two figures
// against the loop they are computed from (which pictures each page shows: contracts_test.cpp).
#include <QImage>
#include <QRegularExpression>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>

#include "labs/delay/hodographs.h"
#include "labs/delay/theory_pictures.h"
#include "page_layout.h"
#include "tests/common/figure_labels.h"
#include "wendolt_fixture.h"

namespace wendolt_test {

namespace {

using forms::DrawOp;
using Complex = std::complex<double>;

class TheoryBook : public Wendolt {
 protected:
  wendolt::Sut1& book() { return program.sut1(); }

  void open(int page) {
    student.openTheoryPage(page);
    ASSERT_EQ(top(), &book());
    ASSERT_EQ(mod().NStrT, page);
  }

  DrawOp printed(const QString& text) {
    const std::optional<DrawOp> op = course_test::printed(book(), text);
    EXPECT_TRUE(op.has_value()) << text.toStdString();
    return op.value_or(DrawOp{});
  }

  // The print that follows `text` in the page's order.
  DrawOp printedAfter(const QString& text) {
    const std::vector<DrawOp> prints = course_test::recorded(book(), DrawOp::Print);
    for (std::size_t i = 0; i + 1 < prints.size(); ++i)
      if (prints[i].text == text) return prints[i + 1];
    ADD_FAILURE() << "nothing after " << text.toStdString();
    return {};
  }

  std::vector<const forms::Control*> shownPictures() {
    std::vector<const forms::Control*> shown;
    for (const forms::Image* image :
         {book().Imf1, book().Imf2, book().Imf3, book().Imf4, book().Imf5, book().Imf7, book().Imf8, book().Imf9})
      if (image->visible()) shown.push_back(image);
    for (int i = 1; i <= 6; ++i)
      if (book().Imf6[i]->visible()) shown.push_back(book().Imf6[i]);
    return shown;
  }
};

// A symbol in a line: its left where the text before it ends, its top `down` below that line's
// top; the text after it from `textFrom` right of its left edge and `up` above its top.
TEST_F(TheoryBook, SymbolsStandInTheirLines) {
  struct Case {
    int page;
    QString before;
    int imf6;
    double down, textFrom, up;
    QString after;
  };
  const Case cases[] = {
      {3, " ке  на  угол   ", 1, 3, 15, 2, "   ( см.  рис.1 )."},
      {3, "      При возрастании  ", 2, 2, 10, 2, " угол поворота  увеличивается.   Поскольку"},
      {3, " при  больших  значениях   частоты,  модуль  ", 3, 2, 20, 2, "  обычно  мал,"},
      {4, " темы  без  запаздывания   ", 3, 2, 20, 2, "  можно легко  найти  критическое  время"},
      {4, " время  запаздывания  ", 4, 3, 13, 3, "- такое время запаздывания, при котором"},
      {6, "      угол   ", 5, 3, 6, 2, ";"},
      {6, "      частоты  ", 6, 3, 10, 3, ",  называемой  в"},
      {6, "        вания   ", 4, 3, 10, 3, "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << ", Imf6(" << c.imf6 << ")");
    open(c.page);
    const DrawOp before = printed(c.before);
    const DrawOp after = printedAfter(c.before);
    const forms::Image* symbol = book().Imf6[c.imf6];
    EXPECT_TRUE(symbol->visible());
    EXPECT_NEAR(symbol->Left(), endOf(before), 1e-9);
    EXPECT_NEAR(symbol->Top(), before.y1 + c.down, 1e-9);
    EXPECT_EQ(after.text, c.after);
    EXPECT_NEAR(after.x1, symbol->Left() + c.textFrom, 1e-9);
    EXPECT_NEAR(after.y1, symbol->Top() - c.up, 1e-9);
    // The glyphs after the symbol stand clear of it.
    EXPECT_GE(inkOf(after).left(), symbol->Left() + symbol->Width());
  }

  // p = jω in its line on page 2; the line under it starts at x 1, 10 units below its top.
  open(2);
  const DrawOp before = printed(" устойчивости.  Использование  принципа  аргумента  при   ");
  const DrawOp next = printedAfter(before.text);
  EXPECT_NEAR(book().Imf2->Left(), endOf(before), 1e-9);
  EXPECT_NEAR(book().Imf2->Top(), before.y1 + 2, 1e-9);
  EXPECT_EQ(next.x1, 1);
  EXPECT_NEAR(next.y1, book().Imf2->Top() + 10, 1e-9);
}

// Display formulas and figures at their left edges, their tops measured from the line before,
// the numbers "(  n  )" at the right margin and the text going on below them.
TEST_F(TheoryBook, DisplayFormulasFiguresAndTheirNumbers) {
  struct Case {
    int page;
    QString lineBefore;  // the last print before the picture; empty: the page number
    QString picture;
    double left, down;
    int number;  // 0: none
    double numberDown;
    QString textAfter;  // the next text of the page, at `textX`, `textDown` below the picture's top
    double textX, textDown;
  };
  const Case cases[] = {
      {1, " вид :", "Imf1", 70, -3, 1, 5, "     Звено чистого запаздывания устойчиво, но относится к неминимально-", 0,
       23},
      {2, " может быть записана в виде", "Imf3", 60, 3, 2, 8, "применение критерия  Найквиста для определения", 50, 30},
      {3, " с запаздыванием при этом записывается в виде", "Imf4", 50, 3, 3, 8,
       "     Из выражения (3) следует, что для построения амплитудно-фазовой", 1, 32},
      {3, " системы без запаздывания", "Imf5", 60, 3, 0, 0,
       "и повернуть каждый вектор этого годографа по часовой стрел-", 1, 32},
      {4, "", "Imf7", 60, -5, 0, 0, "Рис. 1.", 26, 32},
      {5, "      характеристикой;", "Imf8", 60, 5, 0, 0, "Рис. 2.", -1, -1},
      {6, "", "Imf8", 105, 2, 0, 0, "Рис. 2.", -1, -1},
      {6, ".", "Imf9", 80, 10, 4, 8, "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << ", " << c.picture.toStdString());
    open(c.page);
    const auto* picture = book().control<forms::Image>(c.picture);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->visible());
    const DrawOp before = printed(c.lineBefore.isEmpty() ? QStringLiteral(" %1 ").arg(c.page) : c.lineBefore);
    EXPECT_NEAR(picture->Left(), c.left, 1e-9);
    EXPECT_NEAR(picture->Top(), lineBelow(before) + c.down, 1e-9);
    if (c.number > 0) {
      const DrawOp number = printed(QStringLiteral("(  %1  )").arg(c.number));
      EXPECT_EQ(number.x1, 170);
      EXPECT_NEAR(number.y1, picture->Top() + c.numberDown, 1e-9);
    }
    if (c.textAfter.isEmpty()) continue;
    const DrawOp after = printed(c.textAfter);
    if (c.textX < 0) {  // a caption centred under the figure
      EXPECT_NEAR(after.x1, picture->Left() + picture->Width() / 2 - 10, 1e-9);
      EXPECT_NEAR(after.y1, picture->Top() + picture->Height() + 3, 1e-9);
    } else {
      EXPECT_EQ(after.x1, c.textX);
      EXPECT_NEAR(after.y1, picture->Top() + c.textDown, 1e-9);
    }
  }
}

// Formula (4) divides an angle by a frequency in 1/s, so φ goes in radians while the student
// measures it on Рис. 2 in degrees: page 6 says so under the formula, with Рис. 2's own angle
// turned into radians.
TEST_F(TheoryBook, FormulaFourTakesTheAngleInRadians) {
  open(6);
  std::optional<DrawOp> note;
  for (const DrawOp& op : course_test::recorded(book(), DrawOp::Print))
    if (op.text.contains("радиан")) note = op;
  ASSERT_TRUE(note.has_value());
  EXPECT_EQ(note->x1, 0);
  EXPECT_GE(note->y1, book().Imf9->Top() + book().Imf9->Height());
  EXPECT_TRUE(note->text.contains("φ"));

  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(\\d+)° = (\\d+),(\\d+) рад")).match(note->text);
  ASSERT_TRUE(m.hasMatch()) << note->text.toStdString();
  const double degrees = m.captured(1).toDouble();
  const double radians = (m.captured(2) + "." + m.captured(3)).toDouble();
  EXPECT_NEAR(degrees, wendolt::hodographs::kBookLoop.criticalAngle() * 180 / std::numbers::pi, 0.5);
  EXPECT_NEAR(radians, degrees * std::numbers::pi / 180, 0.005);
}

// No line of the book runs up to the window's right edge: every text ends at least three blank
// widths short of it.
TEST_F(TheoryBook, LinesKeepClearOfTheRightEdge) {
  open(1);
  const double margin = 3 * kPageUnits.widthOf(forms::FontSpec{forms::kSansSerif, 14}, QStringLiteral(" "));
  for (int page = 1; page <= 7; ++page) {
    SCOPED_TRACE(page);
    for (const DrawOp& op : course_test::recorded(book(), DrawOp::Print)) {
      if (op.text.trimmed().isEmpty()) continue;
      EXPECT_LE(inkOf(op).right(), 200 - margin) << op.text.toStdString();
    }
    click(book(), "Pict1");
  }
}

// Рис. 2 moves from the middle of page 5 to the right of page 6 and back.
TEST_F(TheoryBook, FigureTwoMovesBetweenItsPages) {
  open(5);
  EXPECT_EQ(book().Imf8->Left(), 60);
  click(book(), "Pict1");
  EXPECT_EQ(book().Imf8->Left(), 105);
  EXPECT_TRUE(book().Imf8->visible());
  click(book(), "Pict2");
  EXPECT_EQ(book().Imf8->Left(), 60);
  EXPECT_TRUE(book().Imf8->visible());
  EXPECT_FALSE(book().Imf9->visible());
}

// Every page starts with "стр." and its number, regular, black and 14-point at (180, 1), whatever
// the page before left; the heading of page 1 is the only bold, italic and underlined text.
TEST_F(TheoryBook, PageNumberIsRegularAndEveryPageLeavesTheTypeRegular) {
  open(1);
  for (int page = 1; page <= 7; ++page) {
    SCOPED_TRACE(page);
    const std::vector<DrawOp> prints = course_test::recorded(book(), DrawOp::Print);
    ASSERT_GE(prints.size(), 3u);
    EXPECT_EQ(prints[0].text, "стр.");
    EXPECT_EQ(prints[0].x1, 180);
    EXPECT_EQ(prints[0].y1, 1);
    EXPECT_EQ(prints[1].text, QStringLiteral(" %1 ").arg(page));
    for (const DrawOp& op : {prints[0], prints[1]}) {
      EXPECT_EQ(op.color, QColor(0, 0, 0));
      EXPECT_EQ(op.font.points, 14);
      EXPECT_FALSE(op.font.bold || op.font.italic || op.font.underline);
    }
    for (std::size_t i = 2; i < prints.size(); ++i) {
      const bool heading = page == 1 && prints[i].font.points == 24;
      EXPECT_EQ(prints[i].font.bold, heading) << prints[i].text.toStdString();
      EXPECT_EQ(prints[i].font.italic, heading);
      EXPECT_EQ(prints[i].font.underline, heading);
    }
    EXPECT_FALSE(book().Font.bold || book().Font.italic || book().Font.underline);
    click(book(), "Pict1");
  }

  // Outside the book only the frame; drawing page 1 again lands on the same text and places.
  open(1);
  book().cls();
  book().Stran(8);
  EXPECT_EQ(book().printedTexts(), QStringList({"стр.", " 8 "}));
  book().cls();
  book().Stran(1);
  const QStringList once = book().printedTexts();
  const double top = book().Imf1->Top();
  book().Stran(1);
  EXPECT_EQ(book().printedTexts(), once + once);
  EXPECT_EQ(book().Imf1->Top(), top);
}

TEST_F(TheoryBook, EveryPageFitsAboveItsArrowsClearOfItsPictures) {
  QStringList besideArrows;
  open(1);
  for (int page = 1; page <= 7; ++page) {
    const PageLayout layout = layoutOf(book(), book().arrows, shownPictures());
    EXPECT_TRUE(layout.problems.isEmpty()) << "page " << page << ":\n" << layout.problems.join('\n').toStdString();
    besideArrows << layout.besideArrows;
    course_test::expectPrintsVisible(book(), kPageUnits);
    click(book(), "Pict1");
  }
  // The last line at x 50 of page 3 and the caption of Рис. 2 on page 5 run down beside the
  // arrows, clear of them.
  EXPECT_EQ(besideArrows, QStringList({"чивается  вокруг  нуля.", "Рис. 2."}));
}

// ---- The figures ----

// Independently of the pictures: the loop's W0(jω) = K / (1 + jωT) and W(jω) = W0(jω) e^(-jωτ).
Complex w0(double omega) {
  const wendolt::hodographs::FirstOrderLoop& l = wendolt::hodographs::kBookLoop;
  return l.gain / Complex(1, omega * l.timeConstant);
}
Complex w(double omega) {
  return w0(omega) * Complex(std::cos(omega * wendolt::hodographs::kBookLoop.delay),
                             -std::sin(omega * wendolt::hodographs::kBookLoop.delay));
}

// The frequency where |W0(jω)| = 1, by bisection.
double unitFrequency() {
  double lo = 0, hi = 100;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (std::abs(w0(mid)) > 1 ? lo : hi) = mid;
  }
  return lo;
}

bool isBlue(QColor c) { return c.blue() > c.red() + 60 && c.blue() > c.green() + 60; }
bool isRed(QColor c) { return c.red() > c.green() + 60 && c.red() > c.blue() + 60; }
bool isTeal(QColor c) {
  return c.green() > c.red() + 50 && c.blue() > c.red() + 50 && std::abs(c.green() - c.blue()) < 40;
}

// Whether a pixel of a colour lies within a pixel of `at`.
template <class Test>
bool near(const QImage& image, QPointF at, Test test) {
  const int x = int(std::floor(at.x())), y = int(std::floor(at.y()));
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.valid(x + dx, y + dy) && test(image.pixelColor(x + dx, y + dy))) return true;
  return false;
}

double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// The points of a curve that a check can see: clear of the axes and the origin, and of the
// other curve drawn over it.
struct CurveCheck {
  int checked = 0, missed = 0;
};
template <class Test>
CurveCheck checkCurve(const QImage& image, const shell::plane::Plane& g, const std::vector<Complex>& points,
                      const std::vector<QPointF>& coveredBy, Test test) {
  CurveCheck r;
  for (const Complex& v : points) {
    const QPointF at = g.at(v.real(), v.imag());
    if (std::abs(at.x() - g.origin.x()) < 3 || std::abs(at.y() - g.origin.y()) < 3) continue;
    if (distance(at, g.origin) < 12) continue;
    bool covered = false;
    for (const QPointF& other : coveredBy) covered = covered || distance(at, other) < 3;
    if (covered) continue;
    ++r.checked;
    if (!near(image, at, test)) ++r.missed;
  }
  return r;
}

std::vector<Complex> sampled(Complex (*f)(double), double from, double to, double step) {
  std::vector<Complex> points;
  for (double omega = from; omega <= to; omega += step) points.push_back(f(omega));
  return points;
}

std::vector<QPointF> pixels(const shell::plane::Plane& g, const std::vector<Complex>& points) {
  std::vector<QPointF> at;
  for (const Complex& v : points) at.push_back(g.at(v.real(), v.imag()));
  return at;
}

// The names of the axes, the curves' names, ωτ, φ, ωкр and -1 stand clear of the axes, the
// curves, the vectors and one another.
TEST(WendoltFigures, MarksStandClearOfAxesAndCurves) {
  using namespace wendolt::theory_pictures;
  course_test::expectLabelsClear({{"Imf7", imf7, Qt::white}, {"Imf8", imf8, Qt::white}});
}

TEST(WendoltFigures, FigureOneDrawsBothCharacteristicsOfTheLoop) {
  using namespace wendolt::theory_pictures;
  const QImage image = imf7();
  ASSERT_EQ(image.size(), kImf7Size);
  const shell::plane::Plane g = imf7Plane();
  const std::vector<Complex> half = sampled(w0, 0, 60, 0.005);
  const std::vector<Complex> spiral = sampled(w, 0, kSpiralLastFrequency, 0.002);
  const CurveCheck blue = checkCurve(image, g, half, pixels(g, spiral), isBlue);
  const CurveCheck red = checkCurve(image, g, spiral, {}, isRed);
  EXPECT_GT(blue.checked, 1000);
  EXPECT_EQ(blue.missed, 0);
  EXPECT_GT(red.checked, 2000);
  EXPECT_EQ(red.missed, 0);

  // Both start at K on the real axis; the spiral goes round the origin more than once before it
  // ends within an eighth of a unit of it.
  double turned = 0;
  for (double omega = 0.001; omega <= kSpiralLastFrequency; omega += 0.001)
    turned += std::arg(w(omega) / w(omega - 0.001));
  EXPECT_LT(turned, -2 * 2 * std::numbers::pi);
  EXPECT_LE(std::abs(w(kSpiralLastFrequency)), 0.13);
  // The vectors of one frequency end on the curves: teal up to their ends.
  const Complex blueEnd = w0(wendolt::hodographs::kBookVectorFrequency);
  const Complex redEnd = w(wendolt::hodographs::kBookVectorFrequency);
  for (const Complex& end : {blueEnd, redEnd})
    EXPECT_TRUE(near(image, g.at(0.6 * end.real(), 0.6 * end.imag()), isTeal));
  // Рис. 1's delay leaves the loop stable: below the critical delay of Рис. 2.
  EXPECT_LT(wendolt::hodographs::kBookLoop.delay, wendolt::hodographs::kBookLoop.criticalDelay());
}

TEST(WendoltFigures, FigureTwoFindsTheCriticalDelayWithTheUnitArc) {
  using namespace wendolt::theory_pictures;
  const QImage image = imf8();
  ASSERT_EQ(image.size(), kImf8Size);
  const shell::plane::Plane g = imf8Plane();
  const double omegaCritical = unitFrequency();
  const Complex crossing = w0(omegaCritical);
  const double lineAngle = std::arg(crossing);

  // The critical values as the book computes them: the turn φ of the vector W0(jωкр) from the
  // negative real axis, and τкр = φ / ωкр, with which W(jωкр) reaches the point -1.
  const wendolt::hodographs::FirstOrderLoop& loop = wendolt::hodographs::kBookLoop;
  EXPECT_NEAR(loop.criticalFrequency(), omegaCritical, 1e-9);
  EXPECT_NEAR(loop.criticalAngle(), std::numbers::pi + lineAngle, 1e-9);
  const double tau = loop.criticalDelay();
  const Complex atCritical = crossing * Complex(std::cos(omegaCritical * tau), -std::sin(omegaCritical * tau));
  EXPECT_NEAR(atCritical.real(), -1, 1e-9);
  EXPECT_NEAR(atCritical.imag(), 0, 1e-9);

  // The blue half circle, the red unit arc from -1 down to the crossing and no further, the
  // teal line from the origin through the crossing.
  std::vector<Complex> arc, beyond, line;
  for (double a = -std::numbers::pi + 0.02; a < lineAngle - 0.02; a += 0.005) arc.push_back(std::polar(1.0, a));
  for (double a = lineAngle + 0.12; a < 3; a += 0.01) beyond.push_back(std::polar(1.0, a));
  for (double t = 0.45; t < 1.25; t += 0.01) line.push_back(std::polar(t, lineAngle));
  const CurveCheck blue = checkCurve(image, g, sampled(w0, 0, 60, 0.005), pixels(g, arc), isBlue);
  const CurveCheck red = checkCurve(image, g, arc, {}, isRed);
  EXPECT_GT(blue.checked, 1000);
  EXPECT_EQ(blue.missed, 0);
  EXPECT_GT(red.checked, 300);
  EXPECT_EQ(red.missed, 0);
  int redBeyond = 0;
  for (const Complex& v : beyond) redBeyond += near(image, g.at(v.real(), v.imag()), isRed) ? 1 : 0;
  EXPECT_EQ(redBeyond, 0);
  const CurveCheck teal = checkCurve(image, g, line, {g.at(crossing.real(), crossing.imag())}, isTeal);
  EXPECT_GT(teal.checked, 40);
  EXPECT_EQ(teal.missed, 0);
  // The crossing lies on both curves.
  EXPECT_TRUE(near(image, g.at(crossing.real(), crossing.imag()), isRed));
  EXPECT_NEAR(std::abs(crossing), 1, 1e-9);
}

}  // namespace

}  // namespace wendolt_test
