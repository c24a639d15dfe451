// The slider takes the mouse on its whole control, as the platform's trackbar does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QTimerEvent>

#include "forms/controls.h"
#include "forms/screen.h"

namespace {

// A stand's amplitude slider as Quorrel places it: 1650 x 510 twips (110 x 34 pixels), 0 to 100,
// large change 1; its click handler counts the clicks.
class SliderClicks : public testing::Test {
 protected:
  SliderClicks() {
    forms::ScreenDesign design;
    design.name = QStringLiteral("Stnd");
    design.widthTwips = 11880;
    design.heightTwips = 8595;
    screen = new forms::Screen(window, design);
    slider = screen->add<forms::Slider>(QStringLiteral("Slider1"), forms::Twips{2160, 5760, 1650, 510});
    slider->setRange(0, 100);
    slider->onClick = [this] { ++clicks; };
    screen->Show();
  }

  QSlider& widget() const { return *static_cast<QSlider*>(slider->widget()); }
  QRect thumb() const {
    QStyleOptionSlider option;
    option.initFrom(&widget());
    option.subControls = QStyle::SC_All;
    option.orientation = Qt::Horizontal;
    option.minimum = widget().minimum();
    option.maximum = widget().maximum();
    option.sliderPosition = option.sliderValue = widget().value();
    option.tickPosition = widget().tickPosition();
    option.tickInterval = widget().tickInterval();
    return widget().style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &widget());
  }
  void mouse(QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget().mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget(), &event);
  }
  void press(QPointF at) { mouse(QEvent::MouseButtonPress, at, Qt::LeftButton); }
  void moveTo(QPointF at) { mouse(QEvent::MouseMove, at, Qt::LeftButton); }
  void release(QPointF at) { mouse(QEvent::MouseButtonRelease, at, Qt::NoButton); }
  // The held button's repeat, as its timer delivers it.
  void repeat() {
    auto* paging = widget().findChild<QTimer*>(QStringLiteral("paging"));
    QTimerEvent tick(paging->timerId());
    QCoreApplication::sendEvent(paging, &tick);
  }

  forms::Window window;
  forms::Screen* screen = nullptr;
  forms::Slider* slider = nullptr;
  int clicks = 0;
};

// Where a click falls and the value it leaves, from 50 (or the value given).
TEST_F(SliderClicks, AClickBesideTheThumbMovesItByOneTowardTheClick) {
  struct Case {
    const char* where;
    int from;
    double x;  // -1: just left of the thumb, -2: just right of it; else pixels from the left
    double y;  // pixels from the top
    int value;
  };
  const double groove = 17, tickStrip = 30, aboveGroove = 3;  // heights in the 34-pixel control
  const Case cases[] = {
      {"on the thumb", 50, 0, groove, 50},
      {"left of the thumb, on the groove", 50, -1, groove, 49},
      {"right of the thumb, on the groove", 50, -2, groove, 51},
      {"left of the thumb, on the tick strip", 50, -1, tickStrip, 49},
      {"right of the thumb, on the tick strip", 50, -2, tickStrip, 51},
      {"left of the thumb, above the groove", 50, -1, aboveGroove, 49},
      {"right of the thumb, above the groove", 50, -2, aboveGroove, 51},
      {"at the left end", 50, 1, groove, 49},
      {"at the right end", 50, 108, tickStrip, 51},
      {"in the thumb's column, on the tick strip", 50, 0, tickStrip, 50},
      {"left of the thumb at 0", 0, 108, aboveGroove, 1},
      {"right of the thumb at 100", 100, 1, groove, 99},
      {"left of the thumb at the minimum", 0, -1, groove, 0},
      {"right of the thumb at the maximum", 100, -2, groove, 100},
  };
  for (const Case& c : cases) {
    slider->setValue(c.from);
    const QRect t = thumb();
    const double x = c.x == -1 ? t.left() - 3 : c.x == -2 ? t.right() + 3 : c.x == 0 ? t.center().x() : c.x;
    if (x < 0 || x >= widget().width()) continue;  // no room beside the thumb at that end
    const int clicksBefore = clicks;
    press({x, c.y});
    release({x, c.y});
    EXPECT_EQ(slider->value(), c.value) << c.where;
    EXPECT_EQ(clicks, clicksBefore + 1) << c.where << ": the release is the slider's click";
  }
}

TEST_F(SliderClicks, APressOnTheThumbDragsIt) {
  slider->setValue(50);
  const QRect t = thumb();
  press(t.center());
  moveTo(QPointF(widget().width() + 20, t.center().y()));
  EXPECT_EQ(slider->value(), 100) << "dragged past the right end";
  moveTo(QPointF(-20, 30));
  release(QPointF(-20, 30));
  EXPECT_EQ(slider->value(), 0) << "and back past the left end, below the control";
  EXPECT_EQ(clicks, 1);
}

// Held beside the thumb, the slider goes on stepping toward the pointer and stops under it.
TEST_F(SliderClicks, AHeldPressRepeatsUpToThePointer) {
  slider->setValue(50);
  const QPointF pointer(thumb().right() + 6, 17);
  press(pointer);
  EXPECT_EQ(slider->value(), 51);
  auto* paging = widget().findChild<QTimer*>(QStringLiteral("paging"));
  ASSERT_NE(paging, nullptr);
  for (int i = 0; i < 30 && paging->isActive(); ++i) repeat();
  EXPECT_FALSE(paging->isActive()) << "the repeat stops";
  EXPECT_GT(slider->value(), 52);
  EXPECT_LE(thumb().left(), pointer.x()) << "with the thumb under the pointer";
  EXPECT_GE(thumb().right(), pointer.x());
  const int reached = slider->value();
  release(pointer);
  EXPECT_EQ(slider->value(), reached);
  EXPECT_EQ(clicks, 1);
}

TEST_F(SliderClicks, ADisabledSliderTakesNoClick) {
  slider->setValue(50);
  slider->setEnabled(false);
  const QRect t = thumb();
  press({t.right() + 3.0, 17});
  release({t.right() + 3.0, 17});
  EXPECT_EQ(slider->value(), 50);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
