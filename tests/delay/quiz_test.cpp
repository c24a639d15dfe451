// Wendolt's quiz: every page against every answer (verdict, explanation, picture), the pictures
// each page shows, the text answers on their buttons, the page cleared on every entry, and the
// answer sketches and explanation plots against the curves they show.
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>

#include "forms/text.h"
#include "labs/delay/hodographs.h"
#include "labs/delay/quiz_pictures.h"
#include "page_layout.h"
#include "tests/common/figure_labels.h"
#include "wendolt_fixture.h"

namespace wendolt_test {

namespace {

using forms::DrawOp;

// What the explanation of a page looks like: type size, the first line's top, its lines by
// colour, the quoted lines it must hold, and the picture shown with it (0: none).
struct ColourRun {
  QColor color;
  int lines;
};
struct Explanation {
  int right;
  double points;
  double firstY;
  std::vector<ColourRun> runs;
  QStringList quoted;
  int picture;
};
const std::map<int, Explanation> kPages{
    {22, {3, 10, 67, {{QColor(0, 0, 0), 8}}, {"Уравнение  звена  чистого  запаздыва-", "ния  имеет  вид."}, 1}},
    {23, {1, 10, 72, {{QColor(0, 0, 0), 2}}, {"Передаточная  функция  звена  чистого", "запаздывания  имеет  вид"}, 2}},
    {24,
     {2,
      10,
      72,
      {{QColor(0, 0, 0), 3}},
      {"Амплитудно-фазовая  характеристика", "звена  чистого  запаздывания", "имеет  вид"},
      3}},
    {25,
     {4,
      8,
      67,
      {{QColor(0, 0, 0), 6}, {QColor(0, 0, 255), 4}, {QColor(0, 160, 0), 5}},
      {"Пример.", "Кривая  Михайлова", "устойчивой системы", "с запаздыванием", "при   n = 2."},
      4}},
    {26, {3, 10, 67, {{QColor(0, 0, 0), 4}, {QColor(0, 0, 220), 5}}, {}, 0}},
};

// The clear pixels an answer's text or formula keeps inside its button or box.
constexpr int kClearGround = 3;

// A caption as the button shows it: the blanks that do not break a line read as blanks.
QString shownText(const forms::Button& button) {
  return QString(button.caption()).replace(QChar::Nbsp, QLatin1Char(' '));
}

class Quiz : public Wendolt {
 protected:
  wendolt::Suzv& quiz() { return program.suzv(); }

  // The first question, from the lab contents; then forward to the page.
  void openQuiz(int page = 22) {
    student.openLabPage(page);
    ASSERT_EQ(top(), &quiz());
    ASSERT_EQ(mod().NStrL, page);
  }

  // The prints of one click; the recording starts afresh before it.
  std::vector<DrawOp> answer(const QString& control) {
    quiz().clearRecording();
    click(quiz(), control);
    return course_test::recorded(quiz(), DrawOp::Print);
  }

  forms::PictureBox* vopr(int i) {
    const std::array<forms::PictureBox*, 5> all{nullptr, quiz().vopr1, quiz().vopr2, quiz().vopr3, quiz().vopr4};
    return all[i];
  }

  QString shownPictures() {
    QStringList shown;
    for (int k = 1; k <= 4; ++k)
      if (quiz().Pictur[k]->visible()) shown << QStringLiteral("Pictur%1").arg(k);
    for (int i = 1; i <= 4; ++i)
      if (vopr(i)->visible()) shown << QStringLiteral("vopr%1").arg(i);
    return shown.join(", ");
  }
};

TEST_F(Quiz, EveryAnswerOfEveryPageGetsItsVerdictTheExplanationAndItsPicture) {
  openQuiz();
  const forms::Shape& panel = *quiz().Rezult;
  for (int page = 22; page <= 26; ++page) {
    ASSERT_EQ(mod().NStrL, page);
    const Explanation& e = kPages.at(page);
    QStringList first;
    for (int k = 1; k <= 4; ++k) {
      SCOPED_TRACE(testing::Message() << "page " << page << ", answer " << k);
      const std::vector<DrawOp> prints = answer(QStringLiteral("otvet%1").arg(k));
      const bool right = k == e.right;
      const std::size_t verdictLines = right ? 1 : 2;
      int lines = 0;
      for (const ColourRun& r : e.runs) lines += r.lines;
      ASSERT_EQ(prints.size(), verdictLines + lines);
      EXPECT_EQ(prints[0].text, right ? "Правильно !" : "Неверно.");
      if (!right) {
        EXPECT_EQ(prints[1].text, "вот правильный ответ");
      }

      // The explanation: regular type from (110, first y), one line under the other, in its
      // runs of colour, each line inside the panel and clear of the picture shown with it.
      QStringList explanation;
      double y = e.firstY;
      std::size_t i = verdictLines;
      for (const ColourRun& r : e.runs) {
        for (int n = 0; n < r.lines; ++n, ++i) {
          const DrawOp& line = prints[i];
          explanation << line.text;
          EXPECT_EQ(line.x1, 110) << line.text.toStdString();
          EXPECT_NEAR(line.y1, y, 1e-9) << line.text.toStdString();
          EXPECT_EQ(line.color, r.color) << line.text.toStdString();
          EXPECT_EQ(line.font.points, e.points);
          EXPECT_FALSE(line.font.bold || line.font.italic || line.font.underline);
          EXPECT_LE(endOf(line), panel.Left() + panel.Width() - 1) << line.text.toStdString();
          if (e.picture > 0) {
            EXPECT_FALSE(inkOf(line).intersects(boxOf(*vopr(e.picture)))) << line.text.toStdString();
          }
          y = lineBelow(line);
        }
      }
      EXPECT_LE(y, panel.Top() + panel.Height());
      for (const QString& quoted : e.quoted) EXPECT_TRUE(explanation.contains(quoted)) << quoted.toStdString();
      if (k == 1) first = explanation;
      EXPECT_EQ(explanation, first);
      EXPECT_EQ(quiz().ForeColor, QColor(0, 0, 0));

      // Its picture inside the panel, and no other.
      for (int v = 1; v <= 4; ++v) EXPECT_EQ(vopr(v)->visible(), v == e.picture) << "vopr" << v;
      if (e.picture > 0) {
        EXPECT_TRUE(panel.pixelRect().contains(vopr(e.picture)->pixelRect()));
      }
    }
    click(quiz(), "Pict1");
  }
  EXPECT_EQ(top(), &program.suz1());
}

// Pages 23 and 24 show their four pictures over the empty buttons, from otv2_1 and otv3; the
// others show text answers in their type size and no picture. A click on a picture answers
// nothing; a click on a button's visible part answers.
TEST_F(Quiz, PicturePagesShowTheirAnswersOverEmptyButtons) {
  openQuiz();
  const std::map<int, double> textPoints{{22, 8}, {25, 8}, {26, 8}};
  for (int page = 22; page <= 26; ++page) {
    SCOPED_TRACE(page);
    ASSERT_EQ(mod().NStrL, page);
    for (int k = 1; k <= 4; ++k) {
      forms::Button* button = quiz().answer(k);
      forms::PictureBox* picture = quiz().Pictur[k];
      if (page == 23 || page == 24) {
        EXPECT_EQ(button->caption(), "");
        EXPECT_TRUE(picture->visible());
        const forms::PictureBox* source = page == 23 ? quiz().otv2_1[k] : quiz().otv3[k];
        EXPECT_EQ(picture->picture(), source->picture());
        EXPECT_FALSE(source->visible());
        const QRect over = picture->pixelRect(), under = button->pixelRect();
        EXPECT_EQ(over.topLeft(), under.topLeft());
        EXPECT_LT(over.width(), under.width() / 2);
        quiz().clearRecording();
        picture->click();
        EXPECT_TRUE(course_test::recorded(quiz(), DrawOp::Print).empty()) << k;
      } else {
        EXPECT_FALSE(picture->visible());
        EXPECT_FALSE(button->caption().isEmpty());
        EXPECT_EQ(button->widget()->font(), forms::font(forms::FontSpec{forms::kSansSerif, textPoints.at(page)}));
        // The whole answer shows on its button, its lines between the top edge's line and the
        // bottom edge's two.
        const QFontMetricsF metrics(button->widget()->font());
        const QStringList lines = forms::wrapText(button->caption(), metrics, button->pixelRect().width() - 8);
        const double pitch = button->linePitch() > 0 ? button->linePitch() : metrics.height();
        EXPECT_LE((lines.size() - 1) * pitch + metrics.height(), button->pixelRect().height() - 3) << k;
      }
    }
    click(quiz(), "Pict1");
  }
}

TEST_F(Quiz, TheQuotedQuestionsAndAnswers) {
  openQuiz();
  EXPECT_TRUE(course_test::printed(quiz(), "1. Какое  звено  называется  звеном  с  чистым  запаздыванием ?"));
  EXPECT_EQ(quiz().answer(3)->caption(),
            "Звеном чистого запаздывания называется такое звено, у которого выходная величина повторяет все "
            "изменения входной без искажения, но с постоянным по времени сдвигом.");
  for (int page = 23; page <= 26; ++page) click(quiz(), "Pict1");
  const std::optional<DrawOp> first =
      course_test::printed(quiz(), "5. Какое  из  выражений  соответствует  критерию  устойчивости");
  const std::optional<DrawOp> second = course_test::printed(quiz(), "    Найквиста  для  систем  с  запаздыванием ?");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->x1, 2);
  EXPECT_EQ(first->y1, 12);
  EXPECT_EQ(first->color, QColor(0, 0, 255));
  EXPECT_TRUE(first->font.bold);
  EXPECT_EQ(first->font.points, 12);
  EXPECT_EQ(second->x1, 0);
  EXPECT_NEAR(second->y1, lineBelow(*first), 1e-9);
  EXPECT_EQ(shownText(*quiz().answer(3)),
            "Если разомкнутая система устойчива, то для устойчивости замкнутой системы необходимо и достаточно, "
            "чтобы точка  ( -1, j0 )  находилась вне контура амплитудно-фазовой характеристики.");
}

// The text answers as the student reads them, drawn on their buttons: every answer of pages 22,
// 25 and 26 in the same 8-point type, each caption's ink inside its button's raised edge with
// clear ground between (a caption too long for the button would be cut at the edge or written
// over it; page 25's five lines would fill the button from edge to edge), and the point
// (-1, j0) and the angles n * 90 град. that tell the answers apart never parted between lines.
TEST_F(Quiz, TextAnswersStandWholeOnTheirButtons) {
  openQuiz();
  const QFont answerType = forms::font(forms::FontSpec{forms::kSansSerif, 8});
  const QStringList signs{"( -1, j0 )", "(-1,j0)", "2 * n * 90 град.", "n * 90 град."};
  int signsShown = 0;
  for (int page = 22; page <= 26; ++page) {
    ASSERT_EQ(mod().NStrL, page);
    if (page == 23 || page == 24) {
      click(quiz(), "Pict1");
      continue;
    }
    for (int k = 1; k <= 4; ++k) {
      SCOPED_TRACE(testing::Message() << "page " << page << ", answer " << k);
      forms::Button& button = *quiz().answer(k);
      EXPECT_EQ(button.widget()->font(), answerType);

      // The caption's ink: what the button shows with it and not without it.
      const QRect place(button.widget()->mapTo(&quiz(), QPoint(0, 0)), button.widget()->size());
      const QString caption = button.caption();
      const QImage with = quiz().render().copy(place);
      button.setCaption(QString());
      const QImage without = quiz().render().copy(place);
      button.setCaption(caption);
      QRect ink;
      for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
          if (with.pixel(x, y) != without.pixel(x, y)) ink |= QRect(x, y, 1, 1);
      ASSERT_FALSE(ink.isEmpty());
      // Inside the raised edge (a light line at the top and left, a grey and a dark one at the
      // bottom and right), with clear ground between.
      const QRect inside(1, 1, place.width() - 3, place.height() - 3);
      const int m = kClearGround;
      EXPECT_TRUE(inside.adjusted(m, m, -m, -m).contains(ink))
          << "ink " << ink.top() << ".." << ink.bottom() << " of " << place.height() << " rows, " << ink.left() << ".."
          << ink.right() << " of " << place.width();

      // The signs the answers tell apart by stand whole on one of the lines the button draws.
      QStringList lines = forms::wrapText(caption, QFontMetricsF(button.widget()->font()), place.width() - 8);
      lines.replaceInStrings(QString(QChar::Nbsp), QStringLiteral(" "));
      for (const QString& sign : signs) {
        if (!shownText(button).contains(sign)) continue;
        ++signsShown;
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(sign); }))
            << sign.toStdString() << " parted: " << lines.join(" | ").toStdString();
      }
    }
    click(quiz(), "Pict1");
  }
  EXPECT_EQ(signsShown, 6 + 2);  // page 25: the point and the angles (the longer holds the shorter); 26: the point
}

// Whichever road leads into the quiz, its first page shows no picture of an earlier visit: home
// from an answered picture page and back through the contents, and the manual's forward arrow
// onto a quiz whose pictures were left shown.
TEST_F(Quiz, EveryEntryStartsOnACleanPage) {
  openQuiz(24);
  answer("otvet2");
  ASSERT_EQ(shownPictures(), "Pictur1, Pictur2, Pictur3, Pictur4, vopr3");
  click(quiz(), "Pict3");
  ASSERT_EQ(top(), &program.suz1());
  openQuiz(22);
  EXPECT_EQ(shownPictures(), "");
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(quiz().answer(k)->caption().isEmpty()) << k;

  // A quiz hidden with its pictures shown, entered from the report page.
  for (int k = 1; k <= 4; ++k) quiz().Pictur[k]->setVisible(true);
  for (int i = 1; i <= 4; ++i) vopr(i)->setVisible(true);
  click(quiz(), "Pict2");
  ASSERT_EQ(top(), &program.sul1());
  ASSERT_EQ(mod().NStrL, 21);
  for (int k = 1; k <= 4; ++k) quiz().Pictur[k]->setVisible(true);
  for (int i = 1; i <= 4; ++i) vopr(i)->setVisible(true);
  click(program.sul1(), "Pict1");
  ASSERT_EQ(top(), &quiz());
  EXPECT_EQ(mod().NStrL, 22);
  EXPECT_EQ(shownPictures(), "");
}

TEST_F(Quiz, AnsweredPagesFitAboveTheirArrows) {
  openQuiz();
  for (int page = 22; page <= 26; ++page) {
    click(quiz(), QStringLiteral("otvet%1").arg(kPages.at(page).right));
    std::vector<const forms::Control*> shown;
    for (int i = 1; i <= 4; ++i)
      if (vopr(i)->visible()) shown.push_back(vopr(i));
    const PageLayout layout = layoutOf(quiz(), quiz().arrows, shown);
    EXPECT_TRUE(layout.problems.isEmpty()) << "page " << page << ":\n" << layout.problems.join('\n').toStdString();
    EXPECT_EQ(layout.besideArrows, QStringList({"Выбери ответ и нажми соответствующую клавишу."})) << page;
    click(quiz(), "Pict1");
  }
}

// ---- The pictures ----

bool isCurve(QColor c) { return c.red() > c.green() + 80 && c.red() > c.blue() + 80; }

bool curveNear(const QImage& image, QPointF at) {
  const int x = int(std::floor(at.x())), y = int(std::floor(at.y()));
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.valid(x + dx, y + dy) && isCurve(image.pixelColor(x + dx, y + dy))) return true;
  return false;
}

// Each sketch of question 3 draws its curve and nothing of the others: the lower and upper halves
// of the unit circle, the whole circle (the right answer), the small half circle over 0..1.
TEST(WendoltQuizPictures, SketchesOfQuestionThreeDrawTheirCurves) {
  using namespace wendolt::quiz_pictures;
  const shell::plane::Plane g = otv3Plane();
  const double pi = std::numbers::pi;
  // Points (clear of the real axis) of the unit circle's halves and of the small half circle.
  std::vector<QPointF> lower, upper, small;
  for (double a = 0.7; a < pi - 0.25; a += 0.05) {
    lower.emplace_back(std::cos(a), -std::sin(a));
    upper.emplace_back(std::cos(a), std::sin(a));
    small.emplace_back(0.5 + 0.5 * std::cos(a), -0.5 * std::sin(a));
  }
  struct Row {
    int k;
    bool lower, upper, small;
  };
  for (const Row& r : {Row{1, true, false, false}, Row{2, true, true, false}, Row{3, false, true, false},
                       Row{4, false, false, true}}) {
    SCOPED_TRACE(r.k);
    const QImage image = otv3(r.k);
    ASSERT_EQ(image.size(), kAnswerSize);
    int onLower = 0, onUpper = 0, onSmall = 0;
    for (const QPointF& v : lower) onLower += curveNear(image, g.at(v)) ? 1 : 0;
    for (const QPointF& v : upper) onUpper += curveNear(image, g.at(v)) ? 1 : 0;
    for (const QPointF& v : small) onSmall += curveNear(image, g.at(v)) ? 1 : 0;
    EXPECT_EQ(onLower, r.lower ? int(lower.size()) : 0);
    EXPECT_EQ(onUpper, r.upper ? int(upper.size()) : 0);
    // The small circle's middle lies off the unit circle.
    EXPECT_EQ(onSmall > int(small.size()) / 2, r.small);
  }
}

// The sketches of question 3 and the plots of the explanations: every mark (-1, 0, 1, the axes'
// names, ω = 0, ω = ∞) clear of the axes, their arrowheads, the curves and the other marks; in
// the sketches the circle passes under the arrowhead of the imaginary axis, clear of it too.
TEST(WendoltQuizPictures, MarksStandClearOfAxesAndCurves) {
  using namespace wendolt::quiz_pictures;
  std::vector<course_test::LabelledFigure> figures;
  for (int k = 1; k <= 4; ++k)
    figures.push_back({"otv3(" + std::to_string(k) + ")", [k] { return otv3(k); }, Qt::white});
  figures.push_back({"vopr3", vopr3, QColor(255, 255, 128)});
  figures.push_back({"vopr4", vopr4, QColor(255, 255, 128)});
  course_test::expectLabelsClear(figures);

  const QImage circle = otv3(2);
  const shell::plane::Plane g = otv3Plane();
  const QRect head(int(g.origin.x()) - 3, 3, 7, 7);  // the arrowhead 7 pixels long from the tip at 3
  for (int y = head.bottom() + 1; y <= head.bottom() + 2; ++y)
    for (int x = head.left(); x <= head.right(); ++x) {
      if (x == int(g.origin.x())) continue;  // the axis under the head
      EXPECT_EQ(circle.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
    }
}

// The formulas of question 2 keep white round them inside their boxes, apart from the edges
// and from the grey button beside them.
TEST(WendoltQuizPictures, TheFormulasKeepAMarginInsideTheirBoxes) {
  using namespace wendolt::quiz_pictures;
  for (int k = 1; k <= 4; ++k) {
    const QImage image = otv2_1(k).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), kAnswerSize);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
    const int m = kClearGround;
    EXPECT_TRUE(image.rect().adjusted(m, m, -m, -m).contains(ink))
        << k << ": ink " << ink.left() << ".." << ink.right() << " of " << image.width() << ", " << ink.top() << ".."
        << ink.bottom() << " of " << image.height();
  }
}

// The answers of question 2 set W(p) = over its right side, so that the exponent of e^(-τp) is
// large and dark enough to read: its ink, right of the e in the lower line, at least 7 pixels
// high and as dark as the rest of the type.
TEST(WendoltQuizPictures, TheExponentOfTheDelayLinkCanBeRead) {
  using namespace wendolt::quiz_pictures;
  const QImage image = otv2_1(1);
  const auto isInk = [&](int x, int y) { return qGray(image.pixel(x, y)) < 200; };
  QRect all;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (isInk(x, y)) all |= QRect(x, y, 1, 1);
  ASSERT_GT(all.height(), 30) << "two lines";
  // The lower line: its leftmost glyph is the e; the exponent stands right of it, higher.
  const int middle = all.top() + all.height() / 2;
  QRect lower;
  for (int y = middle; y <= all.bottom(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (isInk(x, y)) lower |= QRect(x, y, 1, 1);
  int eRight = lower.left();
  while (eRight < image.width()) {  // the first blank column after the e
    bool inked = false;
    for (int y = middle; y <= all.bottom(); ++y) inked = inked || isInk(eRight, y);
    if (!inked) break;
    ++eRight;
  }
  QRect exponent;
  int darkest = 255;
  for (int y = middle; y <= all.bottom(); ++y)
    for (int x = eRight; x < image.width(); ++x)
      if (isInk(x, y)) {
        exponent |= QRect(x, y, 1, 1);
        darkest = std::min(darkest, qGray(image.pixel(x, y)));
      }
  EXPECT_GE(exponent.height(), 7);
  EXPECT_LT(darkest, 80);
}

// vopr3: the unit circle whole, with ω = 0 at the point 1.
TEST(WendoltQuizPictures, TheDelayLinksCharacteristicIsTheUnitCircle) {
  using namespace wendolt::quiz_pictures;
  const QImage image = vopr3();
  ASSERT_EQ(image.size(), kVopr3Size);
  EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 255, 128));
  const shell::plane::Plane g = vopr3Plane();
  int on = 0, all = 0;
  for (double a = 0.1; a < std::numbers::pi - 0.1; a += 0.02) {  // clear of the points ±1 marked on the axis
    for (const QPointF v : {QPointF(std::cos(a), std::sin(a)), QPointF(std::cos(a), -std::sin(a))}) {
      ++all;
      on += curveNear(image, g.at(v)) ? 1 : 0;
    }
  }
  EXPECT_EQ(on, all);
}

// vopr4: the Mikhailov curve D*(jω) = D(jω) + k e^(-jωτ) of a stable loop of degree 2, computed
// here from its coefficients: the drawn curve follows it; it never passes through zero and turns
// counter-clockwise through 2 · 90 degrees in all; the open loop k e^(-jωτ) / D(jω) stays inside
// the unit circle, so the loop is stable whatever its delay.
TEST(WendoltQuizPictures, TheMikhailovCurveIsOfAStableDelaySystemOfDegreeTwo) {
  using namespace wendolt::quiz_pictures;
  const wendolt::hodographs::MikhailovCurve m = wendolt::hodographs::kQuizMikhailov;
  const auto at = [&m](double omega) {
    return std::complex<double>(m.a0 - m.a2 * omega * omega + m.k * std::cos(m.delay * omega),
                                m.a1 * omega - m.k * std::sin(m.delay * omega));
  };
  double turned = 0, nearest = 1e9, largestOpenLoop = 0;
  for (double omega = 0.001; omega < 400; omega += 0.001) {
    turned += std::arg(at(omega) / at(omega - 0.001));
    nearest = std::min(nearest, std::abs(at(omega)));
    const std::complex<double> d(m.a0 - m.a2 * omega * omega, m.a1 * omega);
    largestOpenLoop = std::max(largestOpenLoop, m.k / std::abs(d));
  }
  EXPECT_NEAR(turned, std::numbers::pi, 0.01);
  EXPECT_GT(nearest, 0.2);
  EXPECT_LT(largestOpenLoop, 1);
  // It starts on the positive real axis; with the delay it first dips below it.
  EXPECT_GT(at(0).real(), 0);
  EXPECT_LT(at(0.3).imag(), 0);

  const QImage image = vopr4();
  ASSERT_EQ(image.size(), kVopr4Size);
  const shell::plane::Plane g = vopr4Plane();
  int checked = 0, missed = 0;
  for (double omega = 0; omega <= kMikhailovLastFrequency; omega += 0.005) {
    const QPointF p = g.at(at(omega).real(), at(omega).imag());
    if (std::abs(p.y() - g.origin.y()) < 2 || std::abs(p.x() - g.origin.x()) < 2) continue;
    ++checked;
    missed += curveNear(image, p) ? 0 : 1;
  }
  EXPECT_GT(checked, 300);
  EXPECT_EQ(missed, 0);
}

}  // namespace

}  // namespace wendolt_test
