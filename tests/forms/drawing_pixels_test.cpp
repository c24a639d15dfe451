// What a screen's drawing calls leave on its pixels: the same whether a call shares the painter of
// the calls before it or has one of its own, and whether a call that repeats itself is drawn or
// copied from its first drawing; and what the window is given to show.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QFontMetricsF>
#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <array>
#include <functional>
#include <random>

#include "forms/repeated_drawing.h"
#include "forms/screen.h"
#include "tests/common/window_pixels.h"

namespace {

// A stand's screen: 632 x 453 pixels, 5000 x 5000 units, white.
forms::ScreenDesign standDesign(const QString& name) {
  forms::ScreenDesign d;
  d.name = name;
  d.widthTwips = 9480;
  d.heightTwips = 6795;
  d.scale = {1.896, 1.359};
  d.backColor = Qt::white;
  return d;
}

// One drawing call with all it takes, drawn on a screen.
struct Call {
  enum Kind { Reading, Print, FilledBox, Box, Line, Point, Circle, Picture } kind;
  double x1, y1, x2, y2;  // a circle's centre and its radius in x2; a picture's top left corner
  int width;
  QColor color;
  forms::FontSpec font;
  QString text;
  double aspect = 1;  // a circle's
  QSize pixels{};     // a picture's size, filled with the colour

  void drawOn(forms::Screen& s) const {
    s.DrawWidth = width;
    switch (kind) {
      case Reading:  // a meter's window filled in the paper's colour and its reading printed in it
        s.fillBox(x1, y1, x2, y2, Qt::white);
        [[fallthrough]];
      case Print:
        s.CurrentX = x1 + 100;
        s.CurrentY = y1 + 15;
        s.Font = font;
        s.ForeColor = color;
        s.print(text);
        break;
      case FilledBox:
        s.fillBox(x1, y1, x2, y2, color);
        break;
      case Box:
        s.box(x1, y1, x2, y2, color);
        break;
      case Line:
        s.line(x1, y1, x2, y2, color);
        break;
      case Point:
        s.pset(x1, y1, color);
        break;
      case Circle:
        s.circle(x1, y1, x2, color, aspect);
        break;
      case Picture: {
        QImage picture(pixels, QImage::Format_RGB32);
        picture.fill(color);
        s.paintPicture(picture, x1, y1);
        break;
      }
    }
  }
};

// Calls anywhere on the screen and a little beyond its edges, of every kind, width, face and
// colour the programs use: circles of radii from a few pixels to a fifth of the screen's width,
// round, flat and tall, and pictures of one pixel to 40 x 26, at fractions of a pixel.
std::vector<Call> randomCalls(int count, unsigned seed) {
  std::mt19937 random(seed);
  auto within = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
  auto pick = [&](const auto& items) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
  };
  const std::array kinds = {Call::Reading, Call::Reading, Call::Print,  Call::FilledBox, Call::Box,
                            Call::Line,    Call::Point,   Call::Circle, Call::Picture};
  const std::array colors = {QColor(0, 0, 0), QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0),
                             QColor(255, 255, 255)};
  const std::array texts = {QStringLiteral("12.00"), QStringLiteral("-12.00"), QStringLiteral("0.00"),
                            QStringLiteral("5"), QStringLiteral("стр. 7"), QStringLiteral("Ку = 3,25")};
  const std::array points = {8.25, 10.0, 12.0, 14.0};
  const std::array radii = {20.0, 60.0, 150.0, 400.0, 1000.0};
  const std::array aspects = {1.0, 1.0, 0.4, 2.5};
  const std::array sizes = {QSize(1, 1), QSize(2, 3), QSize(5, 2), QSize(9, 9), QSize(17, 11), QSize(40, 26)};
  std::vector<Call> calls;
  for (int i = 0; i < count; ++i) {
    Call c;
    c.kind = pick(kinds);
    c.x1 = within(-200, 5100);
    c.y1 = within(-200, 5100);
    c.x2 = c.x1 + within(c.kind == Call::Line ? -800 : 1, c.kind == Call::Reading ? 700 : 800);
    c.y2 = c.y1 + within(c.kind == Call::Line ? -800 : 1, c.kind == Call::Reading ? 300 : 800);
    c.width = std::uniform_int_distribution<int>(1, 3)(random);
    c.color = pick(colors);
    c.font = forms::FontSpec{forms::kSansSerif, pick(points), random() % 2 == 0};
    c.text = pick(texts);
    if (c.kind == Call::Circle) c.x2 = pick(radii);
    c.aspect = pick(aspects);
    c.pixels = pick(sizes);
    calls.push_back(c);
  }
  return calls;
}

class DrawingPixels : public testing::Test {
 protected:
  void SetUp() override { forms::repeated::forget(); }
  void TearDown() override { forms::repeated::forget(); }

  // The calls drawn on a fresh screen on top: as a program draws them, or each call alone, with
  // nothing kept to copy and the painter ended after it.
  QImage drawn(const std::vector<Call>& calls, bool alone) {
    auto* s = new forms::Screen(window, standDesign("Stand"));
    s->Show();
    forms::repeated::forget();
    for (const Call& call : calls) {
      if (alone) forms::repeated::forget();
      call.drawOn(*s);
      if (alone) s->QWidget::repaint(0, 0, 1, 1);  // a paint ends the painter
    }
    return s->render();
  }

  forms::Window window;
};

// Each call three times at its place, in three rounds as a stand's ticks draw their readings, or
// three times in a row: drawn as a program draws them, the calls sharing their painter and the
// repeats copied, they leave the pixels they leave each drawn alone.
TEST_F(DrawingPixels, CallsThatShareAPainterOrRepeatLeaveThePaintersPixels) {
  const std::vector<Call> calls = randomCalls(240, 7);
  std::vector<Call> inRounds, inARow;
  constexpr std::size_t kRound = 30;  // calls a round, fewer than the drawings kept
  for (std::size_t first = 0; first < calls.size(); first += kRound)
    for (int repeat = 0; repeat < 3; ++repeat)
      inRounds.insert(inRounds.end(), calls.begin() + first, calls.begin() + std::min(first + kRound, calls.size()));
  for (const Call& call : calls) inARow.insert(inARow.end(), 3, call);
  for (const std::vector<Call>* sequence : {&inRounds, &inARow}) {
    const QImage alone = drawn(*sequence, true);
    const QImage shared = drawn(*sequence, false);
    EXPECT_GT(forms::repeated::copied(), 100u) << "the repeats were copied";
    EXPECT_EQ(shared, alone);
  }
}

// A reading printed where a line crosses its place is printed, not copied: the copy was taken on
// paper of one colour.
TEST_F(DrawingPixels, AReadingOverALineIsPrintedOverIt) {
  auto* s = new forms::Screen(window, standDesign("Stand"));
  s->Show();
  const Call reading{Call::Reading, 900, 985, 1600, 1200, 2, Qt::black, {forms::kSansSerif, 12}, "12.00"};
  for (int i = 0; i < 3; ++i) reading.drawOn(*s);
  EXPECT_EQ(forms::repeated::copied(), 4u) << "the box and the text, twice each";
  s->DrawWidth = 1;
  s->line(900, 1060, 1600, 1060, Qt::red);  // through the digits
  QImage expected = s->render();
  Call print = reading;
  print.kind = Call::Print;
  print.drawOn(*s);
  EXPECT_EQ(forms::repeated::copied(), 4u);
  // What the painter alone gives: the text over the line.
  QPainter p(&expected);
  p.setFont(forms::font(print.font));
  p.setPen(Qt::black);
  p.drawText(QPointF(s->toPixelX(1000), s->toPixelY(1000) + QFontMetricsF(p.font()).ascent()), "12.00");
  p.end();
  EXPECT_EQ(s->render(), expected);
}

// Counts the paints a widget is given.
class PaintCount : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A meter's reading drawn tick after tick: the window shows what the screen holds after every
// tick, and a tick that leaves the reading as it was has nothing painted anew.
TEST_F(DrawingPixels, AReadingShownTickAfterTickIsWhatTheScreenHolds) {
  auto* s = new forms::Screen(window, standDesign("Stand"));
  s->Show();
  QCoreApplication::processEvents();
  PaintCount count;
  s->installEventFilter(&count);
  Call reading{Call::Reading, 900, 985, 1600, 1200, 2, Qt::black, {forms::kSansSerif, 12}, {}};
  forms::Timer tick(0);  // ticks delivered by the test alone
  tick.onTimer = [&] { reading.drawOn(*s); };
  tick.setEnabled(true);
  // A tick draws the reading, or only fills the meter's window (its reading cleared).
  const struct {
    QString text;
    bool paintedAnew;
  } ticks[] = {{"12.00", true},  {"12.00", false}, {"12.00", false}, {"-3.25", true}, {"-3.25", false},
               {"-3.25", false}, {{}, true},       {{}, true},       {"12.00", true}, {"12.00", false}};
  for (const auto& t : ticks) {
    reading.kind = t.text.isEmpty() ? Call::FilledBox : Call::Reading;
    reading.color = t.text.isEmpty() ? Qt::white : Qt::black;
    reading.text = t.text;
    const int before = count.paints;
    tick.fire();
    QCoreApplication::processEvents();
    EXPECT_EQ(count.paints > before, t.paintedAnew) << t.text.toStdString();
    const auto* shown = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->convertToFormat(QImage::Format_RGB32), s->render().convertToFormat(QImage::Format_RGB32))
        << t.text.toStdString();
  }
}

// A reading that repeats is not drawn again only while its meter holds what it left: a line drawn
// across the meter between two ticks is covered by the next tick's reading, and a meter whose
// reading is followed by another call in its box is drawn whole.
TEST_F(DrawingPixels, AReadingIsDrawnAgainWhenItsMeterWasDrawnOver) {
  auto* s = new forms::Screen(window, standDesign("Stand"));
  s->Show();
  QCoreApplication::processEvents();
  Call reading{Call::Reading, 900, 985, 1600, 1200, 2, Qt::black, {forms::kSansSerif, 12}, QStringLiteral("12.00")};
  const Call across{Call::Line, 950, 1100, 1550, 1100, 2, Qt::red, {}, {}};  // inside the meter
  forms::Timer tick(0);  // ticks delivered by the test alone
  bool lineAfter = false;
  tick.onTimer = [&] {
    reading.drawOn(*s);
    if (lineAfter) across.drawOn(*s);
  };
  tick.setEnabled(true);
  for (int i = 0; i < 3; ++i) tick.fire();
  const QImage clean = s->render();
  across.drawOn(*s);  // between ticks
  tick.fire();
  EXPECT_EQ(s->render(), clean) << "the line stays across the meter";
  lineAfter = true;
  tick.fire();
  lineAfter = false;
  tick.fire();
  tick.fire();
  EXPECT_EQ(s->render(), clean) << "the line drawn in a tick stays across the meter";
  QCoreApplication::processEvents();
  const auto* shown = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->convertToFormat(QImage::Format_RGB32), s->render().convertToFormat(QImage::Format_RGB32));
}

// A box filled with a border that has its own look (an outline, not a fill) takes no fill from the
// filled box drawn before it on the same painter, and a line after a text takes its own colour.
TEST_F(DrawingPixels, ACallTakesNothingFromTheCallBefore) {
  auto* s = new forms::Screen(window, standDesign("Stand"));
  s->Show();
  s->DrawWidth = 3;
  s->fillBox(100, 100, 400, 400, Qt::red);
  s->box(1000, 1000, 2000, 2000, Qt::blue);
  s->print(QStringLiteral("текст"));
  s->line(3000, 3000, 4000, 3000, Qt::green);
  const QImage img = s->render();
  EXPECT_EQ(img.pixelColor(int(s->toPixelX(1500)), int(s->toPixelY(1500))), QColor(Qt::white)) << "not filled";
  EXPECT_EQ(img.pixelColor(int(s->toPixelX(1000)), int(s->toPixelY(1500))), QColor(Qt::blue));
  EXPECT_EQ(img.pixelColor(int(s->toPixelX(3500)), int(s->toPixelY(3000))), QColor(Qt::green));
}

// The window is given each stroke of a tick where it lies, however far apart they are.
TEST_F(DrawingPixels, StrokesFarApartReachTheWindowWhereTheyLie) {
  auto* s = new forms::Screen(window, standDesign("Stand"));
  s->Show();
  s->DrawWidth = 2;
  s->line(200, 200, 200, 400, Qt::red);      // top left
  s->line(4800, 4600, 4800, 4800, Qt::red);  // bottom right
  QImage shown(s->size(), QImage::Format_RGB32);
  shown.fill(Qt::black);
  const QRegion strokes = QRegion(QRect(20, 15, 10, 30)) + QRegion(QRect(600, 410, 10, 30));
  // What a repaint of the strokes' region gives, the region's corner kept in place.
  s->QWidget::render(&shown, strokes.boundingRect().topLeft(), strokes);
  EXPECT_EQ(shown.pixelColor(int(s->toPixelX(200)), int(s->toPixelY(300))), QColor(Qt::red));
  EXPECT_EQ(shown.pixelColor(int(s->toPixelX(4800)), int(s->toPixelY(4700))), QColor(Qt::red));
  EXPECT_EQ(shown.pixelColor(22, 17), QColor(Qt::white)) << "and the screen beside them";
}

// Strokes of every kind drawn in ticks, a few a tick, anywhere on the screen: after every tick the
// window shows what a repaint of the whole window gives, each stroke's rectangle taking in every
// pixel it changed.
TEST_F(DrawingPixels, StrokesDrawnInTicksReachTheWindowWhole) {
  auto* s = new forms::Screen(window, standDesign("Stand"));
  s->Show();
  std::vector<Call> calls = randomCalls(160, 11);
  // And the meters of a stand, their readings coming again tick after tick.
  for (int i = 0; i < 40; ++i)
    calls.insert(calls.begin() + 4 * i, Call{Call::Reading, 900, 985, 1600, 1200, 2, Qt::black,
                                             {forms::kSansSerif, 12}, i % 8 < 4 ? "12.00" : "-3.25"});
  std::size_t next = 0;
  forms::Timer tick(0);  // ticks delivered by the test alone
  tick.onTimer = [&] {
    for (int i = 0; i < 5 && next < calls.size(); ++i) calls[next++].drawOn(*s);
  };
  tick.setEnabled(true);
  EXPECT_TRUE(course_test::showsItsFullRepaint(window));
  for (int t = 1; next < calls.size(); ++t) {
    tick.fire();
    ASSERT_TRUE(course_test::showsItsFullRepaint(window)) << "tick " << t;
  }
  EXPECT_GT(forms::repeated::copied(), 20u) << "the repeats were copied";
}

// A meter as a stand draws it in a tick: its window filled and its reading printed in it. Its
// window's colour is not the screen's, so that its edges show.
struct Meter {
  QRectF box{900, 985, 700, 215};
  QColor paper = QColor(255, 255, 192);
  int width = 2;
  QPointF reading{1000, 1000};
  forms::FontSpec font{forms::kSansSerif, 12};
  QColor ink = Qt::black;
  QString text = QStringLiteral("12.00");
  forms::Scale scale{1.896, 1.359};

  void drawOn(forms::Screen& s) const {
    s.setScale(scale);
    s.DrawWidth = width;
    s.fillBox(box.left(), box.top(), box.right(), box.bottom(), paper);
    s.CurrentX = reading.x();
    s.CurrentY = reading.y();
    s.Font = font;
    s.ForeColor = ink;
    s.print(text);
  }
};

// A meter's box and reading are drawn once and then copied or skipped while they come again: each
// property that changes their pixels, changed alone for three ticks and changed back, is drawn as
// the painter draws it, tick after tick, on the screen and in the window.
TEST_F(DrawingPixels, AMeterFollowsEachPropertyOfItsDrawing) {
  const struct {
    const char* property;
    std::function<void(Meter&)> change;
    // Drawn between the ticks of the change, outside them.
    std::function<void(forms::Screen&)> between;
  } cases[] = {
      {"the box's colour", [](Meter& m) { m.paper = QColor(192, 255, 255); }, {}},
      {"the pen's width", [](Meter& m) { m.width = 3; }, {}},
      {"the box's size", [](Meter& m) { m.box.setWidth(760); }, {}},
      {"the meter's place, ten pixels right", [](Meter& m) { m.box.translate(80, 0), m.reading += QPointF(80, 0); }, {}},
      {"the meter's place, within a pixel", [](Meter& m) { m.box.translate(2, 3), m.reading += QPointF(2, 3); }, {}},
      {"the reading's place in its box", [](Meter& m) { m.reading += QPointF(3, 0); }, {}},
      {"the reading", [](Meter& m) { m.text = QStringLiteral("-3.25"); }, {}},
      {"a reading as wide", [](Meter& m) { m.text = QStringLiteral("13.00"); }, {}},
      {"the ink", [](Meter& m) { m.ink = QColor(0, 0, 255); }, {}},
      {"the face", [](Meter& m) { m.font.name = forms::kTimes; }, {}},
      {"the font's size", [](Meter& m) { m.font.points = 14; }, {}},
      {"bold", [](Meter& m) { m.font.bold = true; }, {}},
      {"italic", [](Meter& m) { m.font.italic = true; }, {}},
      {"underlined", [](Meter& m) { m.font.underline = true; }, {}},
      {"the screen's scale", [](Meter& m) { m.scale = {2.0, 1.5}; }, {}},
      {"a picture drawn over the meter", {},
       [](forms::Screen& s) {
         QImage picture(30, 12, QImage::Format_RGB32);
         picture.fill(QColor(0, 128, 0));
         s.paintPicture(picture, 1050, 1010);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.property);
    const Meter changed = [&] {
      Meter m;
      if (c.change) c.change(m);
      return m;
    }();
    // Three ticks as they were, three changed, three as they were again.
    std::vector<const Meter*> ticks;
    const Meter base;
    for (const Meter* m : {&base, &changed, &base}) ticks.insert(ticks.end(), 3, m);
    auto betweenTicks = [&](forms::Screen& s, std::size_t i) {
      if (c.between && ticks[i] == &changed) c.between(s);
    };
    // The painter alone: each call drawn outside a tick, nothing kept to copy or skip.
    std::vector<QImage> expected;
    auto* painted = new forms::Screen(window, standDesign("Painted"));
    painted->Show();
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      forms::repeated::forget();
      betweenTicks(*painted, i);
      ticks[i]->drawOn(*painted);
      expected.push_back(painted->render());
    }
    delete painted;
    forms::repeated::forget();
    auto* s = new forms::Screen(window, standDesign("Stand"));
    s->Show();
    std::size_t next = 0;
    forms::Timer tick(0);  // ticks delivered by the test alone
    tick.onTimer = [&] { ticks[next]->drawOn(*s); };
    tick.setEnabled(true);
    for (; next < ticks.size(); ++next) {
      betweenTicks(*s, next);
      tick.fire();
      EXPECT_TRUE(course_test::samePixels(s->render(), expected[next])) << "tick " << next + 1;
      EXPECT_TRUE(course_test::showsItsFullRepaint(window)) << "tick " << next + 1;
    }
    EXPECT_GT(forms::repeated::copied(), 0u) << "the meter was copied";
    delete s;
  }
}

}  // namespace
