// Screens, their immediate drawing and their controls.
#include "forms/screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <cmath>

#include "forms/text.h"

namespace {

forms::ScreenDesign design(const QString& name) {
  forms::ScreenDesign d;
  d.name = name;
  d.widthTwips = 3000;  // 200 x 100 pixels
  d.heightTwips = 1500;
  d.scale = {30, 30};  // 100 x 50 units
  d.backColor = Qt::white;
  d.caption = name;
  return d;
}

class Screens : public testing::Test {
 protected:
  forms::Window window;
  forms::Screen* a = new forms::Screen(window, design("A"));
  forms::Screen* b = new forms::Screen(window, design("B"));
};

TEST_F(Screens, PrintEndsOrContinuesTheLine) {
  a->Show();
  a->CurrentX = 10;
  a->CurrentY = 5;
  a->printOn("ab");
  const double afterAb = a->CurrentX;
  EXPECT_NEAR(afterAb, 10 + a->textWidth("ab"), 1e-9);
  EXPECT_EQ(a->CurrentY, 5);
  a->print("cd");
  EXPECT_EQ(a->CurrentX, 0);
  EXPECT_NEAR(a->CurrentY, 5 + a->textHeight(), 1e-9);
  a->print("");
  EXPECT_NEAR(a->CurrentY, 5 + 2 * a->textHeight(), 1e-9);
  ASSERT_EQ(a->recording().size(), 2u);
  EXPECT_DOUBLE_EQ(a->recording()[1].x1, afterAb);
}

TEST_F(Screens, DrawingIsNotKeptWhenHiddenOrCovered) {
  a->Show();
  const QImage blank = a->render();
  a->fillBox(10, 10, 20, 20, Qt::red);
  EXPECT_NE(a->render(), blank);
  b->Show();  // covers a
  EXPECT_EQ(window.top(), b);
  a->fillBox(30, 30, 40, 40, Qt::red);  // drawn while covered: lost
  EXPECT_TRUE(a->recording().empty());
  b->Hide();
  EXPECT_EQ(window.top(), a);
  EXPECT_EQ(a->render(), blank) << "back on top it shows only its controls";
  a->fillBox(10, 10, 20, 20, Qt::red);
  a->Hide();
  a->Show();
  EXPECT_EQ(a->render(), blank);
}

// A screen off top keeps neither its drawing's raster nor, unpacked, a large picture (a title's):
// back on top it shows the same picture, and draws on it again.
TEST_F(Screens, ALargePictureAndTheDrawingComeBackWhenTheScreenIsOnTopAgain) {
  QImage picture(600, 400, QImage::Format_ARGB32_Premultiplied);  // larger than the screen
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
  a->setPicture(picture);
  a->Show();
  const QImage shown = a->render();
  EXPECT_EQ(shown.pixel(150, 70), picture.pixel(150, 70));
  b->Show();  // covers a
  b->Hide();
  EXPECT_EQ(a->render(), shown);
  a->Hide();
  a->Show();
  EXPECT_EQ(a->render(), shown);
  a->fillBox(10, 10, 20, 20, Qt::red);
  EXPECT_EQ(a->render().pixelColor(30, 30), QColor(Qt::red));
}

// Only Show and Hide change what a screen shows: the toolkit's show and hide are out of reach.
template <class S>
constexpr bool kToolkitShows = requires(S& s) {
  s.show();
}
|| requires(S& s) { s.hide(); }
|| requires(S& s) { s.setVisible(true); };
template <class S>
constexpr bool kScreenShows = requires(S& s) {
  s.Show();
}
&&requires(S& s) { s.Hide(); };
static_assert(!kToolkitShows<forms::Screen>);
static_assert(kScreenShows<forms::Screen>);

TEST_F(Screens, ShowBringsToFrontAndTheWindowFollowsTheFrontScreen) {
  a->Show();
  b->Show();
  EXPECT_EQ(window.windowTitle(), "B");
  a->Show();
  EXPECT_EQ(window.top(), a);
  EXPECT_TRUE(b->shown()) << "a covered screen stays shown";
  EXPECT_EQ(window.windowTitle(), "A");
  EXPECT_EQ(window.size(), QSize(200, 100));
  a->Hide();
  b->Hide();
  EXPECT_FALSE(window.isVisible());
}

TEST_F(Screens, AWindowlessControlRepaintedWipesTheDrawingUnderIt) {
  auto* shape = a->add<forms::Shape>("Shape1", forms::Twips{300, 300, 600, 600});
  shape->fillColor = Qt::yellow;
  shape->refresh();
  a->Show();
  const QImage clean = a->render();
  a->fillBox(0, 0, 100, 50, Qt::blue);  // the whole screen
  shape->refresh();
  const QImage after = a->render();
  EXPECT_EQ(after.pixelColor(30, 30), QColor(Qt::yellow)) << "inside the shape the drawing is wiped";
  EXPECT_EQ(after.pixelColor(150, 80), QColor(Qt::blue)) << "outside it stays";
  a->cls();
  EXPECT_EQ(a->render(), clean);
}

TEST_F(Screens, ARecordOfDrawingStaysBoundedOnALongRun) {
  a->Show();
  for (std::size_t i = 0; i < forms::Canvas::kRecordingLimit + 10; ++i) a->pset(1, 1);
  EXPECT_LE(a->recording().size(), forms::Canvas::kRecordingLimit);
  a->line(5, 5, 6, 6);
  EXPECT_EQ(a->recording().back().kind, forms::DrawOp::Line) << "the latest calls are kept";
}

TEST_F(Screens, ALineShorterThanAPixelLightsItsEnd) {
  a->Show();
  a->line(50, 25, 50, 25.1, Qt::black);  // 0.2 px
  EXPECT_EQ(a->render().pixelColor(100, 50), QColor(Qt::black));
}

TEST_F(Screens, APolylineIsLinesFromPointToPointEndingAtTheLast) {
  a->Show();
  a->polyline({{10, 10}, {30, 10}, {30, 20}}, Qt::red);
  const auto& ops = a->recording();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].kind, forms::DrawOp::Line);
  EXPECT_EQ(QLineF(ops[0].x1, ops[0].y1, ops[0].x2, ops[0].y2), QLineF(10, 10, 30, 10));
  EXPECT_EQ(QLineF(ops[1].x1, ops[1].y1, ops[1].x2, ops[1].y2), QLineF(30, 10, 30, 20));
  EXPECT_EQ(ops[1].color, QColor(Qt::red));
  EXPECT_EQ(a->CurrentX, 30);
  EXPECT_EQ(a->CurrentY, 20);
  // A single point draws nothing.
  a->polyline({{5, 5}}, Qt::red);
  EXPECT_EQ(a->recording().size(), 2u);
}

TEST_F(Screens, LineWidthsArePixelsWhateverTheScale) {
  a->Show();
  a->DrawWidth = 3;
  a->line(0, 25, 100, 25, Qt::black);  // y = 25 units = 50 px
  const QImage img = a->render();
  int dark = 0;
  for (int y = 40; y < 60; ++y) dark += img.pixelColor(100, y) == QColor(Qt::black);
  EXPECT_EQ(dark, 3);
}

TEST_F(Screens, CircleAspectTakesTheRadiusOnTheLongerAxis) {
  a->Show();
  a->circle(50, 25, 10, Qt::black, 2.0);  // radius 10 units = 20 px, vertical half-axis
  const QImage img = a->render();
  EXPECT_EQ(img.pixelColor(100, 50 - 20), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(100 + 10, 50), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(100 + 20, 50), QColor(Qt::white));
}

// A picture copied onto the drawing lands with its top left corner at the point, at its own pixel
// size, is recorded with the box it covers, leaves the current position and goes with a clear.
TEST_F(Screens, PaintedPictureLiesAtItsPointAndGoesWithTheDrawing) {
  a->Show();
  QImage picture(6, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  a->CurrentX = 7;
  a->CurrentY = 3;
  a->paintPicture(picture, 10, 5);  // 20, 10 px
  const QImage img = a->render();
  EXPECT_EQ(img.pixelColor(20, 10), QColor(Qt::red));
  EXPECT_EQ(img.pixelColor(25, 13), QColor(Qt::red));
  EXPECT_EQ(img.pixelColor(26, 13), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(19, 10), QColor(Qt::white));
  EXPECT_EQ(QPointF(a->CurrentX, a->CurrentY), QPointF(7, 3));
  ASSERT_EQ(a->recording().size(), 1u);
  const forms::DrawOp& op = a->recording()[0];
  EXPECT_EQ(op.kind, forms::DrawOp::Picture);
  EXPECT_EQ(QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)), QRectF(10, 5, 3, 2));
  a->cls();
  EXPECT_EQ(a->render().pixelColor(20, 10), QColor(Qt::white));
}

TEST_F(Screens, ControlsTakeClicksOnlyWhenAStudentCould) {
  int clicks = 0;
  auto* button = a->add<forms::Button>("Cmd", forms::Twips{0, 0, 600, 300}, "ok");
  auto* image = a->add<forms::Image>("Img", 900, 0, QImage(10, 10, QImage::Format_RGB32));
  button->onClick = image->onClick = [&] { ++clicks; };
  EXPECT_FALSE(button->click()) << "the screen is not shown";
  a->Show();
  EXPECT_TRUE(button->click());
  EXPECT_TRUE(image->click());
  button->setEnabled(false);
  image->setVisible(false);
  EXPECT_FALSE(button->click());
  EXPECT_FALSE(image->click());
  b->Show();
  button->setEnabled(true);
  EXPECT_FALSE(button->click()) << "covered";
  EXPECT_EQ(clicks, 2);
}

TEST_F(Screens, ALabelInAFrameIsPaintedAndClickedThere) {
  auto* frame = a->add<forms::Frame>("Fr", forms::Twips{300, 300, 1800, 900}, "");
  frame->setColors(Qt::black, Qt::white);
  auto* label = a->add<forms::Label>("Lbl", forms::Twips{150, 300, 600, 300}, "", forms::FontSpec{}, frame);
  label->backColor = Qt::magenta;
  label->refresh();
  int clicks = 0;
  label->onClick = [&] { ++clicks; };
  a->Show();
  // The frame's widget lies at (20, 20) pixels; the label 10 and 20 pixels into it.
  EXPECT_EQ(a->render().pixelColor(20 + 10 + 5, 20 + 20 + 5), QColor(Qt::magenta));
  EXPECT_TRUE(label->click());
  frame->setVisible(false);
  EXPECT_FALSE(label->click()) << "a hidden frame hides what sits in it";
  EXPECT_NE(a->render().pixelColor(35, 45), QColor(Qt::magenta));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Screens, ControlGeometryInUserUnits) {
  auto* image = a->add<forms::Image>("Img", 300, 600, QImage(20, 10, QImage::Format_RGB32));
  EXPECT_DOUBLE_EQ(image->Left(), 10);
  EXPECT_DOUBLE_EQ(image->Top(), 20);
  EXPECT_DOUBLE_EQ(image->Width(), 10);
  EXPECT_DOUBLE_EQ(image->Height(), 5);
  image->move(50, 25);
  EXPECT_EQ(image->pixelRect(), QRect(100, 50, 20, 10));
}

TEST_F(Screens, ListCannotBeLeftWithoutASelection) {
  auto* list = a->add<forms::ListBox>("List", forms::Twips{0, 0, 1500, 900});
  list->addItem("one");
  list->addItem("two");
  int clicks = 0;
  list->onClick = [&] { ++clicks; };
  list->setListIndex(1);
  EXPECT_EQ(list->listIndex(), 1);
  EXPECT_EQ(clicks, 1);
  // A click below the items, and a control-click on the selected one, keep the selection.
  auto* view = static_cast<QListWidget*>(list->widget());
  a->Show();
  const QPoint empty(5, view->viewport()->height() - 2);
  for (auto modifiers : {Qt::NoModifier, Qt::ControlModifier}) {
    const QPoint at = modifiers == Qt::NoModifier ? empty : view->visualItemRect(view->item(1)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, view->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      modifiers);
    QMouseEvent release(QEvent::MouseButtonRelease, at, view->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        modifiers);
    QCoreApplication::sendEvent(view->viewport(), &press);
    QCoreApplication::sendEvent(view->viewport(), &release);
    EXPECT_EQ(list->listIndex(), 1);
    EXPECT_EQ(view->selectedItems().size(), 1);
  }
}

TEST_F(Screens, SliderMovesByTheArrowKeysOnly) {
  a->Show();
  auto* slider = a->add<forms::Slider>("Slider1", forms::Twips{0, 0, 1500, 450});
  slider->setRange(0, 100);
  std::vector<int> keys;
  slider->onKeyUp = [&](int key, int) { keys.push_back(key); };
  slider->pressKey(39);
  slider->pressKey(39);
  slider->pressKey(37);
  slider->pressKey(38);  // up: neither moves nor reports
  EXPECT_EQ(slider->value(), 1);
  EXPECT_EQ(keys, (std::vector<int>{39, 39, 37}));
}

TEST_F(Screens, ACallWithACoordinateThatIsNotFiniteIsDroppedAndCounted) {
  a->Show();
  forms::Canvas::resetNonFiniteDrops();
  const double nan = std::nan(""), inf = HUGE_VAL;
  a->line(0, 0, 10, 10);
  a->print("ok");
  EXPECT_EQ(forms::Canvas::nonFiniteDrops(), 0u);
  a->line(0, nan, 10, 10);
  a->fillBox(inf, 0, 10, 10);
  a->pset(0, -inf);
  a->circle(5, 5, nan, Qt::red);
  a->CurrentX = nan;
  a->print("lost");
  b->box(0, 0, nan, 1);  // hidden, and still counted
  EXPECT_EQ(forms::Canvas::nonFiniteDrops(), 6u);
  EXPECT_EQ(a->recording().size(), 2u) << "only the finite calls are drawn";
  forms::Canvas::resetNonFiniteDrops();
  EXPECT_EQ(forms::Canvas::nonFiniteDrops(), 0u);
}

TEST_F(Screens, APolylineDropsAndCountsTheSegmentsThatMeetAPointThatIsNotFinite) {
  a->Show();
  forms::Canvas::resetNonFiniteDrops();
  a->polyline({{0, 0}, {10, 0}, {std::nan(""), 5}, {20, 10}, {30, 10}}, Qt::red);
  EXPECT_EQ(forms::Canvas::nonFiniteDrops(), 2u);
  // The segments on either side of the gap are drawn, and nothing bridges it.
  const auto& ops = a->recording();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(QLineF(ops[0].x1, ops[0].y1, ops[0].x2, ops[0].y2), QLineF(0, 0, 10, 0));
  EXPECT_EQ(QLineF(ops[1].x1, ops[1].y1, ops[1].x2, ops[1].y2), QLineF(20, 10, 30, 10));
  forms::Canvas::resetNonFiniteDrops();
}

TEST_F(Screens, KeysReachTheScreenInFrontAlone) {
  auto* onA = a->add<forms::Button>("OnA", forms::Twips{0, 0, 600, 300}, "a");
  auto* onB1 = b->add<forms::Button>("OnB1", forms::Twips{0, 0, 600, 300}, "b1");
  auto* onB2 = b->add<forms::Button>("OnB2", forms::Twips{900, 0, 600, 300}, "b2");
  QApplication::setActiveWindow(&window);
  a->Show();
  onA->widget()->setFocus();
  b->Show();  // covers a: the focus leaves a
  EXPECT_FALSE(a->isAncestorOf(window.focusWidget()));
  // Tab and the arrows go round b's controls and never on to a's, which lies covered behind.
  onB2->widget()->setFocus();
  for (int i = 0; i < 4; ++i) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(window.focusWidget(), &tab);
    EXPECT_TRUE(b->isAncestorOf(window.focusWidget())) << i;
  }
  EXPECT_TRUE(onB1->widget()->hasFocus() || onB2->widget()->hasFocus());
  onB1->widget()->setFocus();
  b->Hide();  // a in front again: the focus leaves the hidden b
  EXPECT_FALSE(b->isAncestorOf(window.focusWidget()));
}

TEST_F(Screens, TheCloseBoxEndsTheProgramByTheEndInPlace) {
  a->Show();
  int ends = 0;
  forms::Window::replaceProgramEnd([&] { ++ends; });
  window.close();
  forms::Window::endProgram();
  forms::Window::replaceProgramEnd({});
  EXPECT_EQ(ends, 2);
}

TEST(Timer, FiresOnlyWhenEnabled) {
  forms::Timer timer(10);
  int ticks = 0;
  timer.onTimer = [&] { ++ticks; };
  timer.fire();
  timer.setEnabled(true);
  timer.fire();
  timer.setEnabled(false);
  timer.fire();
  EXPECT_EQ(ticks, 1);
}

TEST(Timer, EveryTimerThatExistsIsListed) {
  const std::size_t before = forms::Timer::all().size();
  {
    forms::Timer one, two;
    ASSERT_EQ(forms::Timer::all().size(), before + 2);
    EXPECT_EQ(forms::Timer::all()[before], &one);
    EXPECT_EQ(forms::Timer::all()[before + 1], &two);
  }
  EXPECT_EQ(forms::Timer::all().size(), before);
}

TEST(Wrapping, BreaksLikeTheDesignedCaptions) {
  const QFontMetricsF m(forms::font(forms::kSansSerif, 12));
  const double w = m.horizontalAdvance("aaaa bbbb");
  // Runs of blanks are kept inside a line; a word that does not fit starts the next one.
  EXPECT_EQ(forms::wrapText("aa  bb", m, 1000), QStringList{"aa  bb"});
  EXPECT_EQ(forms::wrapText("aaaa bbbb cccc", m, w), (QStringList{"aaaa bbbb", "cccc"}));
  // Blanks past the edge carry over to indent the next line.
  const int toEdge = int((w - m.horizontalAdvance("aaaa")) / m.horizontalAdvance(" "));
  const QString padded = "aaaa" + QString(toEdge + 3, ' ') + "bb";
  const QStringList lines = forms::wrapText(padded, m, w);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[1].endsWith(" bb"));
  EXPECT_TRUE(lines[1].startsWith(' '));
  for (const QString& line : lines) EXPECT_LE(m.horizontalAdvance(line.trimmed()), w);
}

// The designed captions end a line with a long run of blanks. In a face narrower than the one they
// were laid out for, such a run can stop short of the edge: it still ends the line, while runs
// that space words apart and runs that indent a line stay where they are.
TEST(Wrapping, LongRunsOfBlanksEndTheirLineShortOfTheEdge) {
  const QFontMetricsF m(forms::font(forms::kSansSerif, 12));
  const double blank = m.horizontalAdvance(" ");
  const double width = 60 * blank;
  struct Case {
    QString text;
    QStringList lines;
  };
  const QString fill(12, ' '), spacing(8, ' ');
  const std::vector<Case> cases = {
      {"aa" + fill + "bb", {"aa", "bb"}},                      // a fifth of the line: it ends the line
      {"aa" + spacing + "bb", {"aa" + spacing + "bb"}},        // a seventh: spacing inside the line
      {fill + "aa  bb", {fill + "aa  bb"}},                    // an indent at the start stays
      {"aa  bb" + fill, {"aa  bb" + fill}},                    // trailing blanks end nothing
      {"aa" + fill + "bb" + fill + "cc", {"aa", "bb", "cc"}},  // each run ends its own line
  };
  for (const Case& c : cases) {
    EXPECT_EQ(forms::wrapText(c.text, m, width), c.lines) << '"' << c.text.toStdString() << '"';
  }
}

}  // namespace
