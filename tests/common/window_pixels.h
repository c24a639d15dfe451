// What a program's window shows, checked against the whole window painted afresh. The screens hand
// the window only the rectangles their strokes changed, and skip the drawing a meter repeats; the
// window's own pixels (the offscreen platform's backing store, where those repaints land) must be
// what a repaint of the whole window gives. A stroke whose rectangle misses some of its pixels, or
// a drawing skipped that the window was never given, sets the two apart.
#pragma once

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "forms/controls.h"

namespace course_test {

// The window's pixels as its repaints left them, once the repaints asked for are done. A timer
// that ran meanwhile would leave repaints undone: the tests deliver the ticks themselves.
inline QImage shownInWindow(QWidget& window) {
  QCoreApplication::processEvents();
  QBackingStore* store = window.backingStore();
  const auto* shown = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
  if (!shown) return {};
  return shown->copy(QRect(QPoint(0, 0), window.size())).convertToFormat(QImage::Format_RGB32);
}

// The whole window painted afresh, every screen, control and drawing it holds, as a repaint of all
// of it leaves the window's pixels. Each widget is asked for its own repaint: the window's would
// leave out the screens that cover it.
inline QImage fullRepaint(QWidget& window) {
  window.update();
  for (QWidget* widget : window.findChildren<QWidget*>())
    if (widget->isVisible()) widget->update();
  return shownInWindow(window);
}

// Whether two pictures have the same pixels; if not, how many differ and the rectangle that bounds
// them.
inline testing::AssertionResult samePixels(const QImage& actual, const QImage& expected) {
  const QImage a = actual.convertToFormat(QImage::Format_RGB32), e = expected.convertToFormat(QImage::Format_RGB32);
  if (a.size() != e.size())
    return testing::AssertionFailure() << a.width() << " x " << a.height() << " pixels, not " << e.width() << " x "
                                       << e.height();
  int differing = 0;
  QRect where;
  for (int y = 0; y < e.height(); ++y)
    for (int x = 0; x < e.width(); ++x)
      if (a.pixel(x, y) != e.pixel(x, y)) {
        ++differing;
        where |= QRect(x, y, 1, 1);
      }
  if (differing == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << differing << " pixels differ, within " << where.width() << " x "
                                     << where.height() << " at (" << where.x() << ", " << where.y() << ")";
}

// Whether the window shows what a repaint of the whole of it gives.
inline testing::AssertionResult showsItsFullRepaint(QWidget& window) {
  const QImage shown = shownInWindow(window);
  if (shown.isNull()) return testing::AssertionFailure() << "the window has no pixels of its own to read";
  if (testing::AssertionResult same = samePixels(shown, fullRepaint(window)); !same)
    return testing::AssertionFailure() << "the window against its full repaint: " << same.message();
  return testing::AssertionSuccess();
}

// A stand at work, step by step: what the student does (a setting changed, or changed back), then
// so many ticks of the stand's timer. An empty action only lets the stand run.
struct StandStep {
  std::string what;
  std::function<void()> act;
  int ticks = 0;
};

// The timers of a program with their ticks delivered by the test alone, each as often as its
// interval says, while this lives.
class TicksByTheTest {
 public:
  TicksByTheTest() {
    for (forms::Timer* timer : forms::Timer::all()) {
      timers_.push_back({timer, timer->interval()});
      timer->setInterval(0);
      timer->setEnabled(timer->enabled());  // its own ticks stop
    }
  }
  ~TicksByTheTest() {
    for (const auto& [timer, interval] : timers_) {
      timer->setInterval(interval);
      timer->setEnabled(timer->enabled());
    }
  }
  TicksByTheTest(const TicksByTheTest&) = delete;
  TicksByTheTest& operator=(const TicksByTheTest&) = delete;

  // `main`'s tick, and those of the other timers that fall with it, `main`'s interval after the last.
  void tick(forms::Timer& main) {
    int mainInterval = 0;
    for (const auto& [timer, interval] : timers_)
      if (timer == &main) mainInterval = interval;
    elapsed_ += mainInterval;
    main.fire();
    for (const auto& [timer, interval] : timers_)
      if (timer != &main && interval > 0 && elapsed_ % interval < mainInterval) timer->fire();
  }

 private:
  std::vector<std::pair<forms::Timer*, int>> timers_;
  int elapsed_ = 0;  // milliseconds
};

// Runs the steps and checks after each action and each tick that the window shows what a repaint
// of the whole window gives. Every step's ticks are delivered: the stand must be running. The
// program's other timers tick with the stand's as often as their intervals say.
inline void expectWindowShowsEveryTick(QWidget& window, forms::Timer& timer, const std::vector<StandStep>& steps) {
  TicksByTheTest ticks;
  // The window painted whole once it is shown and active: the toolkit paints a window that has just
  // come up before the platform activates it, and does not paint a slider's tick marks again.
  QCoreApplication::processEvents();
  fullRepaint(window);
  for (const StandStep& step : steps) {
    if (step.act) step.act();
    if (const testing::AssertionResult same = showsItsFullRepaint(window); !same) {
      ADD_FAILURE() << step.what << ", before its ticks: " << same.message();
      return;
    }
    if (step.ticks > 0) {
      ASSERT_TRUE(timer.enabled()) << step.what << ": the stand is not running";
    }
    for (int tick = 1; tick <= step.ticks; ++tick) {
      ticks.tick(timer);
      if (const testing::AssertionResult same = showsItsFullRepaint(window); !same) {
        ADD_FAILURE() << step.what << ", tick " << tick << ": " << same.message();
        return;
      }
    }
  }
}

}  // namespace course_test
