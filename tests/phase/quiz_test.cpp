// Derivon's quiz: every page against every answer (verdicts, their places, the explanation and
// its picture), the picture answers, paging, and the phase portraits as solutions of their
// systems.
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <functional>
#include <map>

#include "derivon_fixture.h"
#include "forms/text.h"
#include "labs/phase/quiz_pictures.h"
#include "tests/common/figure_labels.h"
#include "tests/common/quiz_checks.h"

namespace derivon_test {

namespace {

using course_test::heightOfPrint;
using course_test::kRightVerdict;
using course_test::kWrongVerdict;
using course_test::VerdictLine;
using course_test::widthOfPrint;
using derivon::pictures::Portrait;

// The right answer of each page.
const std::map<int, int> kKey{{22, 3}, {23, 1}, {24, 2}, {25, 4}, {26, 3}};

// What the explanation of each page looks like: lines (black, then dark blue), type size, the
// first line's top and the explanation picture shown with it.
struct Explanation {
  int plainLines, emphasisedLines;  // black, then dark blue
  double points;
  double firstY;
  int picture;
};
const std::map<int, Explanation> kExplanations{
    {22, {7, 0, 10, 67, 1}}, {23, {4, 0, 10, 72, 2}}, {24, {6, 0, 10, 72, 3}},
    {25, {3, 0, 8, 67, 4}},  {26, {4, 4, 10, 67, 0}},
};

// The portraits of the picture pages, answers 1..4.
const std::map<int, std::array<Portrait, 4>> kPortraitsOnPage{
    {23, {Portrait::StableFocus, Portrait::UnstableFocus, Portrait::StableNode, Portrait::Centre}},
    {24, {Portrait::UnstableFocus, Portrait::StableNode, Portrait::Centre, Portrait::UnstableNode}},
    {25, {Portrait::UnstableNode, Portrait::UnstableFocus, Portrait::Saddle, Portrait::Centre}},
};

class DerivonQuiz : public Derivon {
 protected:
  // The first question, from the lab contents; then forward to the page.
  derivon::Sn1v& openQuiz(int page = 22) {
    student.openLabPage(page);
    derivon::Sn1v& quiz = program.sn1v();
    EXPECT_EQ(mod().NStrL, page);
    EXPECT_EQ(top(), &quiz);
    return quiz;
  }

  // The prints of one answer: the recording starts afresh before the click.
  std::vector<forms::DrawOp> answer(derivon::Sn1v& quiz, const QString& control) {
    return course_test::printsOfClick(quiz, control);
  }

  static QString pictureAnswerOrButton(derivon::Sn1v& quiz, int k) {
    return quiz.Pictur[k]->visible() ? QStringLiteral("Pictur%1").arg(k) : QStringLiteral("otvet%1").arg(k);
  }
};

TEST_F(DerivonQuiz, EveryAnswerOfEveryPageGetsItsVerdictAndTheSameExplanation) {
  derivon::Sn1v& quiz = openQuiz();
  const double left = quiz.Rezult->Left(), top_ = quiz.Rezult->Top();
  const double right = left + quiz.Rezult->Width(), bottom = top_ + quiz.Rezult->Height();
  for (int page = 22; page <= 26; ++page) {
    ASSERT_EQ(mod().NStrL, page);
    const Explanation& e = kExplanations.at(page);
    QStringList firstExplanation;
    for (int k = 1; k <= 4; ++k) {
      SCOPED_TRACE(QStringLiteral("page %1, answer %2").arg(page).arg(k).toStdString());
      const std::vector<forms::DrawOp> prints = answer(quiz, pictureAnswerOrButton(quiz, k));
      const bool right_ = k == kKey.at(page);
      const std::vector<VerdictLine>& verdict = right_ ? kRightVerdict : kWrongVerdict;
      const std::size_t verdictLines = verdict.size();
      ASSERT_EQ(prints.size(), verdictLines + e.plainLines + e.emphasisedLines);

      // The verdict at its place in the panel, bold; "Правильно !" underlined too.
      course_test::expectVerdict(prints, verdict, *quiz.Rezult);
      if (right_) {
        EXPECT_TRUE(prints[0].font.underline);
      }

      // The explanation: regular type, one line under the other from (110, first y), black
      // then dark blue, every line inside the panel and above the picture.
      QStringList explanation;
      double y = e.firstY;
      const double pictureTop = e.picture > 0 ? quiz.Vopr[e.picture]->Top() : bottom;
      for (std::size_t i = verdictLines; i < prints.size(); ++i) {
        const forms::DrawOp& line = prints[i];
        explanation << line.text;
        EXPECT_DOUBLE_EQ(line.x1, 110) << qPrintable(line.text);
        EXPECT_NEAR(line.y1, y, 1e-9) << qPrintable(line.text);
        EXPECT_EQ(line.font.points, e.points);
        EXPECT_FALSE(line.font.bold || line.font.italic || line.font.underline);
        const bool emphasised = i - verdictLines >= std::size_t(e.plainLines);
        EXPECT_EQ(line.color, emphasised ? QColor(0, 0, 220) : QColor(0, 0, 0)) << qPrintable(line.text);
        EXPECT_LE(line.x1 + widthOfPrint(quiz, line), right - 1) << qPrintable(line.text);
        y += heightOfPrint(quiz, line);
      }
      EXPECT_LE(y, pictureTop) << "the explanation runs into its picture";
      if (k == 1) firstExplanation = explanation;
      EXPECT_EQ(explanation, firstExplanation);

      // Its picture, and no other.
      for (int i = 1; i <= 4; ++i) EXPECT_EQ(quiz.Vopr[i]->visible(), i == e.picture) << "Vopr(" << i << ")";
    }
    click(quiz, "Pict1");
  }
  EXPECT_EQ(top(), &program.sun1());
  EXPECT_EQ(mod().NStrL, 27);
}

TEST_F(DerivonQuiz, ExplanationPicturesLieInsideTheResultPanel) {
  derivon::Sn1v& quiz = openQuiz();
  const QRect panel = quiz.Rezult->pixelRect();
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(quiz.Vopr[i]->picture().size(), derivon::pictures::voprSize(i)) << i;
    EXPECT_TRUE(panel.contains(quiz.Vopr[i]->pixelRect())) << "Vopr(" << i << ")";
  }
}

TEST_F(DerivonQuiz, PicturePagesShowTheirPortraitsOnBlankButtons) {
  derivon::Sn1v& quiz = openQuiz();
  for (int page = 22; page <= 26; ++page) {
    ASSERT_EQ(mod().NStrL, page);
    const auto portraits = kPortraitsOnPage.find(page);
    for (int k = 1; k <= 4; ++k) {
      SCOPED_TRACE(QStringLiteral("page %1, answer %2").arg(page).arg(k).toStdString());
      forms::Button* button = quiz.answer(k);
      EXPECT_TRUE(button->visible() && button->enabled());
      if (portraits == kPortraitsOnPage.end()) {
        EXPECT_FALSE(quiz.Pictur[k]->visible());
        EXPECT_FALSE(button->caption().isEmpty());
        continue;
      }
      EXPECT_EQ(button->caption(), "");
      EXPECT_TRUE(quiz.Pictur[k]->visible());
      EXPECT_EQ(quiz.Pictur[k]->picture(), derivon::pictures::portrait(portraits->second[k - 1]));
      // The picture lies on its own button.
      EXPECT_TRUE(button->pixelRect().contains(quiz.Pictur[k]->pixelRect()));
    }
    click(quiz, "Pict1");
  }
}

// A picture's names as a page shows them: the picture painted again at its place on the window as
// drawn, so that each name's ink box, widened by the margin, holds nothing but the name and the
// picture's ground, beyond the picture's edge too (its button's face and highlight, the result
// panel round it).
course_test::LabelledFigure shownOnPage(const std::string& name, forms::Screen& screen, const forms::Control& control,
                                        std::function<QImage()> paint, QColor ground) {
  QPoint at = control.pixelRect().topLeft();
  for (const forms::Control* c = control.container(); c; c = c->container()) at += c->pixelRect().topLeft();
  const QImage window = screen.render();
  return {name,
          [=] {
            QImage shown = window;
            QPainter(&shown).drawImage(at, paint());
            return shown;
          },
          ground, QRect(at, control.pixelRect().size())};
}

// Every answer portrait's names on its button, as each picture page places it (the centre's top
// against its button's highlight on pages 23 and 25, five rows under it on page 24), and the
// centre's y in the result panel of page 25: clear of every other ink of the page by two pixels.
// The saddle's 0 alone touches its curves (MarksStandClearOfAxesAndTrajectories).
TEST_F(DerivonQuiz, PortraitNamesStandClearOnThePagesAsShown) {
  using derivon::pictures::portrait;
  derivon::Sn1v& quiz = openQuiz(23);
  for (int page = 23; page <= 25; ++page) {
    for (int k = 1; k <= 4; ++k) {
      const Portrait which = kPortraitsOnPage.at(page)[std::size_t(k - 1)];
      const std::string name = "page " + std::to_string(page) + ", answer " + std::to_string(k);
      const course_test::LabelledFigure shown = shownOnPage(
          name, quiz, *quiz.Pictur[k], [which] { return portrait(which); }, QColor(192, 192, 192));
      for (const course_test::LabelFault& f : course_test::labelFaults(shown)) {
        EXPECT_TRUE(which == Portrait::Saddle && f.label == 2)
            << name << ": label " << f.label << " with its ink at " << f.ink.x() << "," << f.ink.y() << ": "
            << f.what.toStdString();
      }
    }
    if (page < 25) click(quiz, "Pict1");
  }
  answer(quiz, "Pictur4");
  ASSERT_TRUE(quiz.Vopr[4]->visible());
  const course_test::LabelledFigure explanation = shownOnPage(
      "Vopr(4)", quiz, *quiz.Vopr[4], [] { return derivon::pictures::vopr(4); }, Qt::white);
  for (const course_test::LabelFault& f : course_test::labelFaults(explanation)) {
    EXPECT_NE(f.label, 1) << "the centre's y at " << f.ink.x() << "," << f.ink.y() << ": " << f.what.toStdString();
  }
}

TEST_F(DerivonQuiz, APictureAndTheButtonMarginAroundItGiveTheSameVerdict) {
  derivon::Sn1v& quiz = openQuiz(23);
  for (int page = 23; page <= 25; ++page) {
    for (int k = 1; k <= 4; ++k) {
      SCOPED_TRACE(QStringLiteral("page %1, answer %2").arg(page).arg(k).toStdString());
      const std::vector<forms::DrawOp> onPicture = answer(quiz, QStringLiteral("Pictur%1").arg(k));
      const std::vector<forms::DrawOp> onButton = answer(quiz, QStringLiteral("otvet%1").arg(k));
      ASSERT_FALSE(onPicture.empty());
      ASSERT_EQ(onPicture.size(), onButton.size());
      for (std::size_t i = 0; i < onPicture.size(); ++i) EXPECT_EQ(onPicture[i].text, onButton[i].text);
      EXPECT_EQ(onPicture[0].text, k == kKey.at(page) ? "Правильно !" : "Неверно.");
    }
    click(quiz, "Pict1");
  }
}

TEST_F(DerivonQuiz, TextAnswersFitTheirButtons) {
  derivon::Sn1v& quiz = openQuiz();
  for (int page : {22, 26}) {
    while (mod().NStrL < page) click(quiz, "Pict1");
    for (int k = 1; k <= 4; ++k) {
      forms::Button* button = quiz.answer(k);
      const QFontMetricsF metrics(button->widget()->font());
      EXPECT_EQ(button->widget()->font(), forms::font(forms::FontSpec{forms::kSansSerif, page == 22 ? 8.0 : 10.0}));
      const QRect box = button->pixelRect();
      const QStringList lines = forms::wrapText(button->caption(), metrics, box.width() - 8);
      EXPECT_LE(lines.size() * metrics.height(), box.height() - 4) << "page " << page << ", answer " << k;
    }
  }
}

TEST_F(DerivonQuiz, PagingClearsTheVerdictAndThePictures) {
  derivon::Sn1v& quiz = openQuiz(23);
  answer(quiz, "Pictur1");
  ASSERT_TRUE(quiz.Vopr[2]->visible());
  click(quiz, "Pict1");  // page 24: the verdict, its picture and the old portraits are gone
  EXPECT_FALSE(quiz.Vopr[2]->visible());
  EXPECT_FALSE(quiz.printedTexts().contains("Правильно !"));
  EXPECT_EQ(quiz.Pictur[1]->picture(), derivon::pictures::portrait(Portrait::UnstableFocus));
  click(quiz, "Pict1");
  click(quiz, "Pict1");  // page 26: text answers only
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(quiz.Pictur[k]->visible()) << k;

  // Leaving forward draws only the frame of page 27, then the title is in front.
  click(quiz, "Pict1");
  EXPECT_EQ(top(), &program.sun1());
  EXPECT_EQ(mod().NStrL, 27);
}

TEST_F(DerivonQuiz, HomeFromAPicturePageLeavesNoPicturesForTheNextVisit) {
  derivon::Sn1v& quiz = openQuiz(24);
  answer(quiz, "Pictur2");
  ASSERT_TRUE(quiz.Vopr[3]->visible());
  click(quiz, "Pict3");
  EXPECT_EQ(top(), &program.sun1());
  EXPECT_EQ(mod().NStrL, 1);
  openQuiz(22);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_FALSE(quiz.Pictur[k]->visible()) << k;
    EXPECT_FALSE(quiz.answer(k)->caption().isEmpty()) << k;
  }
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(quiz.Vopr[i]->visible()) << i;
  // Back from the first question: the report page.
  click(quiz, "Pict2");
  EXPECT_EQ(top(), &program.sunl1());
  EXPECT_EQ(mod().NStrL, 21);
}

TEST_F(DerivonQuiz, AClickOffTheQuizPagesOnlyRepaintsThePanel) {
  derivon::Sn1v& quiz = openQuiz();
  answer(quiz, "otvet3");
  for (int page : {21, 27}) {
    mod().NStrL = std::int16_t(page);
    EXPECT_TRUE(answer(quiz, "otvet3").empty()) << page;
  }
}

// ---- The portraits ----

// The kind of singular point of a linear system, from its trace and determinant.
Portrait kindOf(const derivon::pictures::LinearSystem& s) {
  const double trace = s.a + s.d, det = s.a * s.d - s.b * s.c;
  if (det < 0) return Portrait::Saddle;
  const double discriminant = trace * trace - 4 * det;
  if (discriminant < 0) {
    if (trace == 0) return Portrait::Centre;
    return trace < 0 ? Portrait::StableFocus : Portrait::UnstableFocus;
  }
  return trace < 0 ? Portrait::StableNode : Portrait::UnstableNode;
}

// The answers' portraits and the explanations' pictures, each on its ground.
std::vector<course_test::LabelledFigure> quizFigures() {
  using namespace derivon::pictures;
  std::vector<course_test::LabelledFigure> figures;
  for (Portrait which : kPortraits)
    figures.push_back(
        {"portrait " + std::to_string(int(which)), [which] { return portrait(which); }, QColor(192, 192, 192)});
  for (int i = 1; i <= 4; ++i)
    figures.push_back({"vopr(" + std::to_string(i) + ")", [i] { return vopr(i); }, Qt::white});
  return figures;
}

// The names x, y and y = dx/dt at the arrowheads, the origin's 0, the coordinates of the point at
// t0, the names of the point and of the trajectory and the captions stand clear of the axes, the
// trajectories, the leaders and one another. One place has no clear ground within reach: the
// saddle's separatrices and hyperbolas close in on its origin from every side, and its 0 stands
// where it touches the least of their ink.
TEST(DerivonQuizPortraits, MarksStandClearOfAxesAndTrajectories) {
  for (const course_test::LabelledFigure& figure : quizFigures()) {
    for (const course_test::LabelFault& f : course_test::labelFaults(figure)) {
      const bool saddleZero = figure.name == "portrait 5" && f.label == 2 && !f.ink.isEmpty();
      EXPECT_TRUE(saddleZero) << figure.name << ": label " << f.label << " with its ink at " << f.ink.x() << ","
                              << f.ink.y() << ": " << f.what.toStdString();
    }
  }
}

// A name left out changes only the pixels its own glyphs cover: no patch of ground under a name
// erases a piece of a curve, an axis or an arrowhead.
TEST(DerivonQuizPortraits, NamesEraseNothingUnderThem) {
  shell::plane::LabelCensus census;
  for (const course_test::LabelledFigure& figure : quizFigures()) {
    census.restart();
    const QImage whole = figure.paint().convertToFormat(QImage::Format_RGB32);
    const int names = census.count();
    ASSERT_GT(names, 1) << figure.name;
    for (int i = 0; i < names; ++i) {
      census.restart(i);
      const QImage without = figure.paint().convertToFormat(QImage::Format_RGB32);
      int erased = 0;
      for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
          if (whole.pixel(x, y) != without.pixel(x, y) && whole.pixelColor(x, y) == figure.ground) ++erased;
      EXPECT_EQ(erased, 0) << figure.name << ", name " << i;
    }
  }
}

TEST(DerivonQuizPortraits, EachShowsASystemWithItsKindOfSingularPoint) {
  for (Portrait p : derivon::pictures::kPortraits) {
    const derivon::pictures::LinearSystem s = derivon::pictures::portraitSystem(p);
    EXPECT_EQ(kindOf(s), p) << int(p);
    // A phase plane: the second coordinate is the rate of the first.
    EXPECT_EQ(s.a, 0);
    EXPECT_EQ(s.b, 1);
  }
}

TEST(DerivonQuizPortraits, TheFlowIsTheSolutionOfTheSystem) {
  // Against a fourth-order Runge-Kutta integration with a fine step, forwards and backwards.
  for (Portrait p : derivon::pictures::kPortraits) {
    const derivon::pictures::LinearSystem s = derivon::pictures::portraitSystem(p);
    for (double t : {0.0, 0.7, 3.0, -1.5}) {
      const QPointF start(0.6, -0.4);
      const int steps = 20000;
      const double h = t / steps;
      double x = start.x(), y = start.y();
      auto f = [&s](double px, double py) { return std::pair{s.a * px + s.b * py, s.c * px + s.d * py}; };
      for (int i = 0; i < steps; ++i) {
        const auto [k1x, k1y] = f(x, y);
        const auto [k2x, k2y] = f(x + h / 2 * k1x, y + h / 2 * k1y);
        const auto [k3x, k3y] = f(x + h / 2 * k2x, y + h / 2 * k2y);
        const auto [k4x, k4y] = f(x + h * k3x, y + h * k3y);
        x += h / 6 * (k1x + 2 * k2x + 2 * k3x + k4x);
        y += h / 6 * (k1y + 2 * k2y + 2 * k3y + k4y);
      }
      const QPointF exact = derivon::pictures::flow(s, start, t);
      const double tolerance = 1e-9 * std::max(1.0, std::hypot(x, y));
      EXPECT_NEAR(exact.x(), x, tolerance) << int(p) << " at t " << t;
      EXPECT_NEAR(exact.y(), y, tolerance) << int(p) << " at t " << t;
    }
  }
}

// Whether a pixel has the hue of a trajectory colour (antialiased edges included).
bool hasHue(QRgb pixel, const QColor& colour) {
  const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  if (colour == QColor(255, 0, 0)) return r > g + 60 && r > b + 60;
  if (colour == QColor(0, 0, 255)) return b > r + 60 && b > g + 60;
  return g > r + 40 && g > b + 40;
}

TEST(DerivonQuizPortraits, TheDrawnCurvesFollowTheTrajectories) {
  using namespace derivon::pictures;
  for (Portrait p : kPortraits) {
    const QImage image = portrait(p);
    ASSERT_EQ(image.size(), kPortraitSize);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(192, 192, 192));
    const PortraitLayout layout = portraitLayout(p);
    const LinearSystem s = portraitSystem(p);
    int checked = 0, missed = 0;
    for (const Trajectory& t : portraitTrajectories(p)) {
      for (double time = t.from; time <= t.to; time += 0.01) {
        const QPointF at = layout.toPixel(flow(s, t.start, time));
        // Inside the plot, up to the origin, where the curves of the nodes and the saddle meet and
        // the last one drawn covers the others; the names move out of the curves' way, nothing
        // cuts them.
        if (!layout.plot.adjusted(1, 1, -1, -1).contains(at)) continue;
        if (std::hypot(at.x() - layout.origin.x(), at.y() - layout.origin.y()) < 4) continue;
        ++checked;
        const int px = int(std::floor(at.x())), py = int(std::floor(at.y()));
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
          for (int dx = -1; dx <= 1 && !found; ++dx) found = hasHue(image.pixel(px + dx, py + dy), t.colour);
        if (!found) ++missed;
      }
    }
    EXPECT_GT(checked, 100) << int(p);
    EXPECT_EQ(missed, 0) << int(p);
  }
}

TEST(DerivonQuizPortraits, TrajectoriesRunTheWayTheirPortraitNames) {
  // Stable points draw the state in, unstable ones push it out, the centre keeps it on its
  // ellipse; the saddle's red separatrix comes in and its blue one goes out.
  using namespace derivon::pictures;
  for (Portrait p : kPortraits) {
    const LinearSystem s = portraitSystem(p);
    for (const Trajectory& t : portraitTrajectories(p)) {
      const QPointF first = flow(s, t.start, t.from), last = flow(s, t.start, t.to);
      const double r0 = std::hypot(first.x(), first.y()), r1 = std::hypot(last.x(), last.y());
      switch (p) {
        case Portrait::StableFocus:
        case Portrait::StableNode:
          EXPECT_LT(r1, 0.1 * r0) << int(p);
          break;
        case Portrait::UnstableFocus:
        case Portrait::UnstableNode:
          EXPECT_GT(r1, 10 * r0) << int(p);
          break;
        case Portrait::Centre:
          EXPECT_NEAR(r1, r0, 1e-3 * r0);
          break;
        case Portrait::Saddle:
          if (t.colour == QColor(255, 0, 0)) {
            EXPECT_LT(r1, 0.01 * r0);
          } else if (t.colour == QColor(0, 0, 255)) {
            EXPECT_GT(r1, 100 * r0);
          }
          break;
      }
      EXPECT_FALSE(t.arrows.empty());
    }
  }
}

}  // namespace

}  // namespace derivon_test
