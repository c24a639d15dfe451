// The monkey: a student who clicks anything. It drives a program with real input events (mouse
// presses and releases, double clicks, slider and scroll bar drags, keys, the close box) sent to
// the widgets under the pointer or with the focus on the screen in front, or on the dialog the
// program opened over it; it fires the timers between them as the platform would, and after every
// event and every tick checks what must always hold:
//   - no drawing call was dropped for a coordinate that is not finite;
//   - the screens shown are those the page plan allows, and the student sees those and no other;
//   - the keyboard focus is on the screen in front;
//   - the program's variables are in their ranges;
//   - no timer ticks while its screen is hidden or covered, beyond what the table allows it;
//   - every timer that exists is one the table knows (so that none goes unticked or unchecked).
// The sanitizers watch the rest: a report ends the test binary. The exit button and the close box
// end the program: the monkey counts the end and makes the program anew.
//
// The engine is written once; a program comes in as one entry of the table (programs.h): how to
// make it, the screens its page plan allows, its variables' ranges, its timers.
//
// Its choices are a student's, a little wiser than pure chance so that a run goes deep: a row of
// keys counts as one thing to try, a button that ended the program or led back to the first
// screen is pressed seldom, and when the program starts anew the student mostly goes first, by
// the shortest way found so far (or one the table gives), to a place where few events went.
//
// Everything that would make a run unrepeatable is pinned: the monkey's own choices come from a
// seeded generator, the programs' random source is pinned to the same seed, the timers tick on a
// simulated clock (the event loop never runs), the decimal separator is '.'. A run is therefore a
// sequence of steps written as text (Step::text), which the regression cases replay.
#pragma once

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "forms/canvas.h"
#include "forms/controls.h"
#include "forms/numbers.h"
#include "forms/screen.h"

namespace monkey {

// ---- What the table says of a program ----

// The shown screens, back to front.
using Stack = QStringList;

// A variable of the program and the range it keeps after every event.
struct Variable {
  QString name;
  std::function<std::optional<double>()> read;  // nothing while the screen that holds it does not exist
  double min, max;
  // Whether its value tells where the student is (a page number); of the others the monkey only
  // tells whether they have left their start.
  bool place = false;
};

// A timer of a screen and how many ticks it may still give in a row while its screen is hidden or
// covered (the 250 ms timer of a start button springs the button back once), or kAnyTicks.
constexpr int kAnyTicks = -1;
struct TimerOf {
  QString screen;
  QString name;
  std::function<forms::Timer*()> find;  // null while its screen does not exist
  int hiddenTicks = 0;
};

// One start of a program and what the checks read of it.
struct Running {
  std::shared_ptr<void> program;  // keeps the program alive
  forms::Window* window = nullptr;
  // Why the screens shown now are not what the page plan allows, after `before` was shown;
  // empty when they are.
  std::function<QString(const Stack& before, const Stack& now)> screensWrong;
  std::vector<Variable> variables;
  std::vector<TimerOf> timers;
  // Whatever else the program must hold; empty when it does.
  std::function<QString()> otherWrong;
};

struct Entry {
  QString name;
  // Makes the program and opens it on its first screen.
  std::function<std::unique_ptr<Running>()> start;
  // Ways from the first screen to places that random events seldom reach (the stand at work
  // behind the keypad), as scripts of steps; optional. The monkey takes them now and then when
  // the program starts anew, as it takes the ways it found itself.
  std::vector<QStringList> waysIn = {};
};

// The screens of a window that exist (screens are plain widgets to Qt's casts: found by the
// language's own).
inline std::vector<forms::Screen*> screensOf(const forms::Window& window) {
  std::vector<forms::Screen*> screens;
  for (QObject* child : window.children())
    if (auto* screen = dynamic_cast<forms::Screen*>(child)) screens.push_back(screen);
  return screens;
}

// A screen of a window by name, null while it does not exist.
inline forms::Screen* screenNamed(const forms::Window& window, const QString& name) {
  for (forms::Screen* screen : screensOf(window))
    if (screen->name() == name) return screen;
  return nullptr;
}

// The timer `member` of the screen `screen` of class S (or of a base of it).
template <class S>
TimerOf timerOf(forms::Window& window, const QString& screen, const QString& name, forms::Timer S::*member,
                int hiddenTicks) {
  return {screen, name,
          [&window, screen, member]() -> forms::Timer* {
            auto* s = dynamic_cast<S*>(screenNamed(window, screen));
            return s ? &(s->*member) : nullptr;
          },
          hiddenTicks};
}

inline Stack shownScreens(const forms::Window& window) {
  Stack names;
  for (const forms::Screen* s : window.stack()) names << s->name();
  return names;
}

// ---- Steps ----

// One step of a run: an input event aimed at a control of the screen in front (or at the screen
// itself), or a wait during which the timers tick. As text:
//   click Screen.Control x y        press and release at (x, y) in the control's rectangle
//   click Screen x y                the same on the screen itself
//   dclick Screen.Control x y       a double click
//   drag Screen.Control x y x2 y2   press at (x, y), move to (x2, y2), release there
//   key Screen.Control Key          press and release a key on the control, which takes the focus
//   key Screen Key                  the same on whatever has the focus
//   click @dialog.N x y             on the N-th button (from 0) of the dialog over the window
//   key @dialog Key                 a key on the dialog
//   close                           the window's close box
//   wait ms
struct Step {
  enum Kind { Click, DoubleClick, Drag, Key, Close, Wait };
  Kind kind = Wait;
  QString screen, control;
  QPoint at, to;
  int key = 0;
  int ms = 0;

  QString text() const;
  static std::optional<Step> parse(const QString& line);
};

// The keys a student presses, by the names the steps use.
inline const std::vector<std::pair<QString, int>>& keyNames() {
  static const std::vector<std::pair<QString, int>> keys = {
      {"Left", Qt::Key_Left},
      {"Right", Qt::Key_Right},
      {"Up", Qt::Key_Up},
      {"Down", Qt::Key_Down},
      {"Home", Qt::Key_Home},
      {"End", Qt::Key_End},
      {"PageUp", Qt::Key_PageUp},
      {"PageDown", Qt::Key_PageDown},
      {"Space", Qt::Key_Space},
      {"Return", Qt::Key_Return},
      {"Tab", Qt::Key_Tab},
      {"Escape", Qt::Key_Escape},
      {"Backspace", Qt::Key_Backspace},
      {"Delete", Qt::Key_Delete},
      {"A", Qt::Key_A},
      {"0", Qt::Key_0},
      {"1", Qt::Key_1},
      {"2", Qt::Key_2},
      {"3", Qt::Key_3},
      {"4", Qt::Key_4},
      {"5", Qt::Key_5},
      {"6", Qt::Key_6},
      {"7", Qt::Key_7},
      {"8", Qt::Key_8},
      {"9", Qt::Key_9},
  };
  return keys;
}

inline QString Step::text() const {
  const QString target = control.isEmpty() ? screen : screen + '.' + control;
  auto point = [](QPoint p) { return QStringLiteral("%1 %2").arg(p.x()).arg(p.y()); };
  switch (kind) {
    case Click:
      return "click " + target + ' ' + point(at);
    case DoubleClick:
      return "dclick " + target + ' ' + point(at);
    case Drag:
      return "drag " + target + ' ' + point(at) + ' ' + point(to);
    case Key:
      for (const auto& [name, code] : keyNames())
        if (code == key) return "key " + target + ' ' + name;
      return "key " + target + " ?";
    case Close:
      return QStringLiteral("close");
    case Wait:
      return QStringLiteral("wait %1").arg(ms);
  }
  return {};
}

inline std::optional<Step> Step::parse(const QString& line) {
  const QStringList w = line.split(' ', Qt::SkipEmptyParts);
  if (w.isEmpty()) return std::nullopt;
  Step s;
  auto target = [&s](const QString& t) {
    const int dot = t.indexOf('.');
    s.screen = dot < 0 ? t : t.left(dot);
    s.control = dot < 0 ? QString() : t.mid(dot + 1);
  };
  auto number = [&w](int i) { return w.value(i).toInt(); };
  if (w[0] == "click" || w[0] == "dclick") {
    if (w.size() != 4) return std::nullopt;
    s.kind = w[0] == "click" ? Click : DoubleClick;
    target(w[1]);
    s.at = {number(2), number(3)};
  } else if (w[0] == "drag" && w.size() == 6) {
    s.kind = Drag;
    target(w[1]);
    s.at = {number(2), number(3)};
    s.to = {number(4), number(5)};
  } else if (w[0] == "key" && w.size() == 3) {
    s.kind = Key;
    target(w[1]);
    for (const auto& [name, code] : keyNames())
      if (name == w[2]) s.key = code;
    if (!s.key) return std::nullopt;
  } else if (w[0] == "close" && w.size() == 1) {
    s.kind = Close;
  } else if (w[0] == "wait" && w.size() == 2) {
    s.kind = Wait;
    s.ms = number(1);
  } else {
    return std::nullopt;
  }
  return s;
}

// ---- Real input events ----

// Where a control lies in the window, in pixels; empty when the student cannot see it.
inline QRect rectInWindow(const forms::Window& window, const forms::Control& control) {
  if (auto* windowed = dynamic_cast<const forms::Windowed*>(&control)) {
    QWidget* w = windowed->widget();
    if (!w || !w->isVisible()) return {};
    return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
  }
  if (!control.visible()) return {};
  QWidget* base = &control.screen();
  if (forms::Frame* frame = control.container()) {
    if (!frame->widget() || !frame->widget()->isVisible()) return {};
    base = frame->widget();
  }
  return control.pixelRect().translated(base->mapTo(&window, QPoint(0, 0)));
}

// Mouse events go to the widget under the pointer in a top-level widget (the program's window or a
// dialog over it), positions given in that top-level's pixels.
inline void sendMouse(QWidget* target, QEvent::Type type, QPoint at, const QWidget& top, Qt::MouseButtons held) {
  if (!target) return;
  const QPointF local = target->mapFrom(&top, at);
  QMouseEvent event(type, local, local, top.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// The widget a press at a point goes to, as the platform finds it.
inline QWidget* widgetAt(QWidget& top, QPoint p) {
  QWidget* w = top.childAt(p);
  return w ? w : &top;
}

inline void click(QWidget& top, QPoint p, bool twice) {
  QPointer<QWidget> target = widgetAt(top, p);
  // The widget that took the press takes the release, wherever the press sent the program.
  sendMouse(target, QEvent::MouseButtonPress, p, top, Qt::LeftButton);
  sendMouse(target, QEvent::MouseButtonRelease, p, top, Qt::NoButton);
  if (!twice) return;
  sendMouse(target, QEvent::MouseButtonDblClick, p, top, Qt::LeftButton);
  sendMouse(target, QEvent::MouseButtonRelease, p, top, Qt::NoButton);
}

inline void drag(QWidget& top, QPoint from, QPoint to) {
  QPointer<QWidget> target = widgetAt(top, from);
  sendMouse(target, QEvent::MouseButtonPress, from, top, Qt::LeftButton);
  sendMouse(target, QEvent::MouseMove, to, top, Qt::LeftButton);
  sendMouse(target, QEvent::MouseButtonRelease, to, top, Qt::NoButton);
}

// A dialog the program opened over its window (the launcher's message that a program cannot be
// started): while it is up, the window takes no input and the student can only answer it.
inline QWidget* blockingDialog() { return QApplication::activeModalWidget(); }

inline std::vector<QAbstractButton*> dialogButtons(const QWidget& dialog) {
  std::vector<QAbstractButton*> buttons;
  for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
    if (b->isVisible() && b->isEnabled()) buttons.push_back(b);
  return buttons;
}

// The name steps give the dialog in place of a screen's; its buttons are named by their order.
inline const QString kDialog = QStringLiteral("@dialog");

inline void pressKey(QWidget* target, int key) {
  QPointer<QWidget> receiver = target;
  QString text;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) text = QChar('0' + (key - Qt::Key_0));
  if (key == Qt::Key_A) text = QStringLiteral("a");
  if (key == Qt::Key_Space) text = QStringLiteral(" ");
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(receiver, &press);
  if (!receiver) return;
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(receiver, &release);
}

// ---- The run ----

struct Fault {
  QString what;         // the same for every run that shows the fault
  QString particulars;  // of this run
  QString after;        // the event or tick after which it showed
  QStringList steps;    // from the program's last start to the fault
};

class Monkey {
 public:
  Monkey(const Entry& entry, unsigned seed) : entry_(entry), seed_(seed), random_(seed) {
    trace_ = qEnvironmentVariableIntValue("MONKEY_TRACE");
    forms::Window::replaceProgramEnd([this] { endAsked_ = true; });
    forms::setDecimalSeparator(QLatin1Char('.'));
    start();
  }
  ~Monkey() {
    running_.reset();
    forms::Window::replaceProgramEnd({});
    forms::setDecimalSeparator(QChar());
    forms::pinRandomSeed(std::nullopt);
  }
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // Runs `events` random input events, each followed by a random wait; stops at the first fault.
  // Each time the program starts anew, most often the student first takes a way he knows to a
  // place where few events went so far (the stand at work, a quiz page, a demonstration running),
  // so that a run of random events reaches deep as well as wide.
  std::optional<Fault> run(long events) {
    while (events_ < events && !fault_) {
      if (startedAnew_) {
        startedAnew_ = false;
        const std::vector<QStringList>& given = entry_.waysIn;
        if (!given.empty() && chance(0.3)) {
          replay(given[pick(given.size())]);
          continue;
        }
        if (!routes_.empty() && chance(0.6)) {
          replay(seldomRoute());
          continue;
        }
      }
      perform(randomEvent());
      perform(randomWait());
    }
    return fault_;
  }

  // Performs the steps of a script in order; stops at the first fault. A step aimed at a screen
  // that is not in front, or at a control the student cannot see, is passed over.
  std::optional<Fault> replay(const QStringList& script) {
    for (const QString& line : script) {
      const std::optional<Step> step = Step::parse(line);
      if (!step) return Fault{"cannot read a step", line, {}, {}};
      const long before = events_;
      perform(*step);
      if (fault_) break;
      if (step->kind != Step::Wait && events_ == before) passedOver_ << line;
    }
    return fault_;
  }

  // The input steps of the scripts replayed that were passed over (a screen not in front, a
  // control not found or not seen): a fixed script that passes over a step no longer shows what
  // it was written for.
  const QStringList& passedOver() const { return passedOver_; }

  long events() const { return events_; }
  // How many input events went to each screen (which screens a run reached, and how deep).
  const std::map<QString, long>& eventsOn() const { return eventsOn_; }
  // How many ticks each timer gave.
  const std::map<QString, long>& ticksOf() const { return ticksOf_; }
  // How many steps left the student at each place (see place()).
  const std::map<QString, long>& visits() const { return visits_; }
  int ends() const { return ends_; }

 private:
  // ---- Starting and ending ----

  void start() {
    startedAnew_ = true;
    forms::pinRandomSeed(seed_);
    forms::randomize(seed_);
    forms::Canvas::resetNonFiniteDrops();
    running_ = entry_.start();
    // The student's window is the active one: it has the keyboard, as on a desktop.
    QApplication::setActiveWindow(running_->window);
    clockMs_ = 0;
    due_.clear();
    hiddenTicks_.clear();
    since_.clear();
    inputsSince_ = 0;
    before_ = shownScreens(*running_->window);
    first_ = before_.value(0);
    check();
  }

  // The program asked to end (its exit, its close box): it is made anew, as a student starts it again.
  void restartIfEnded() {
    if (!endAsked_) return;
    endAsked_ = false;
    ++ends_;
    running_.reset();
    start();
  }

  // ---- Performing a step ----

  void perform(const Step& step) {
    if (fault_) return;
    since_ << step.text();
    if (trace_) std::fprintf(stderr, "monkey: %s\n", qPrintable(step.text()));
    forms::Window& window = *running_->window;
    if (step.kind == Step::Wait) {
      advance(step.ms);
      if (!fault_ && !startedAnew_) notePlace();
      return;
    }
    if (step.kind == Step::Close) {
      if (blockingDialog()) return;
      window.close();
    } else if (!(blockingDialog() ? answerDialog(*blockingDialog(), step) : deliver(window, step))) {
      return;
    }
    ++events_;
    ++inputsSince_;
    ++eventsOn_[step.kind == Step::Close ? QStringLiteral("close box") : step.screen];
    // What the platform does between two inputs besides timers: layout and painting.
    QCoreApplication::sendPostedEvents();
    const bool ended = endAsked_;
    if (trace_ > 1) std::fprintf(stderr, "  shown: %s\n", qPrintable(shownScreens(window).join(", ")));
    if (!step.control.isEmpty()) {
      const QString name = step.screen + '.' + step.control;
      if (ended)
        ending_.insert(name);
      else if (window.top() && window.top()->name() == first_ && step.screen != first_)
        homeward_.insert(name);
    }
    restartIfEnded();
    if (!ended) check();
    if (!fault_ && !ended) notePlace();
  }

  bool answerDialog(QWidget& dialog, const Step& step) {
    if (step.screen != kDialog) return false;
    if (step.kind == Step::Key) {
      QWidget* focus = dialog.focusWidget();
      pressKey(focus ? focus : &dialog, step.key);
      return true;
    }
    const std::vector<QAbstractButton*> buttons = dialogButtons(dialog);
    bool numbered = false;
    const int index = step.control.toInt(&numbered);
    if (!numbered || index < 0 || index >= int(buttons.size())) return false;
    const QPoint at = buttons[index]->mapTo(&dialog, QPoint(0, 0)) + step.at;
    if (step.kind == Step::Click)
      click(dialog, at, false);
    else if (step.kind == Step::DoubleClick)
      click(dialog, at, true);
    else
      return false;
    return true;
  }

  bool deliver(forms::Window& window, const Step& step) {
    forms::Screen* front = window.top();
    if (!front || front->name() != step.screen) return false;
    QRect rect(QPoint(0, 0), front->size());
    rect.translate(front->mapTo(&window, QPoint(0, 0)));
    QWidget* focusTarget = nullptr;
    if (!step.control.isEmpty()) {
      forms::Control* control = front->control(step.control);
      if (!control) return false;
      rect = rectInWindow(window, *control);
      if (rect.isEmpty()) return false;
      if (auto* windowed = dynamic_cast<forms::Windowed*>(control)) focusTarget = windowed->widget();
    }
    const QPoint at = rect.topLeft() + step.at;
    switch (step.kind) {
      case Step::Click:
        click(window, at, false);
        break;
      case Step::DoubleClick:
        click(window, at, true);
        break;
      case Step::Drag:
        drag(window, at, rect.topLeft() + step.to);
        break;
      case Step::Key: {
        // A control takes the focus as a click or the tab key would give it; without one the key
        // goes to whatever has the focus.
        if (focusTarget && focusTarget->focusPolicy() != Qt::NoFocus) focusTarget->setFocus(Qt::OtherFocusReason);
        QWidget* focus = window.focusWidget();
        pressKey(focus && focus->isVisible() ? focus : static_cast<QWidget*>(front), step.key);
        break;
      }
      default:
        return false;
    }
    return true;
  }

  // ---- Timers ----

  // Time passes: every timer that is on ticks at its interval, in the order they fall due.
  void advance(int ms) {
    const std::int64_t end = clockMs_ + ms;
    while (!fault_) {
      noteTimers();
      // Of two timers due at once, the older ticks first.
      forms::Timer* next = nullptr;
      for (forms::Timer* t : forms::Timer::all()) {
        const auto due = due_.find(t);
        if (due != due_.end() && due->second <= end && (!next || due->second < due_[next])) next = t;
      }
      if (!next) break;
      clockMs_ = due_[next];
      due_[next] = clockMs_ + std::max(1, next->interval());
      tick(next);
    }
    clockMs_ = end;
  }

  // Timers switched on since the last look fall due one interval from now; those switched off go.
  void noteTimers() {
    for (forms::Timer* t : forms::Timer::all()) {
      if (t->enabled() && t->interval() > 0) {
        due_.try_emplace(t, clockMs_ + t->interval());
      } else {
        due_.erase(t);
        hiddenTicks_.erase(t);
      }
    }
  }

  void tick(forms::Timer* timer) {
    const TimerOf* known = knownTimer(timer);
    if (!known) {
      fail("a timer that the table does not know is on");
      return;
    }
    forms::Screen* owner = screenNamed(*running_->window, known->screen);
    const QString name = known->screen + '.' + known->name;
    if (owner && owner->onTop()) {
      hiddenTicks_[timer] = 0;
    } else if (known->hiddenTicks != kAnyTicks && ++hiddenTicks_[timer] > known->hiddenTicks) {
      fail(name + " ticks while its screen is hidden or covered");
      return;
    }
    ++ticksOf_[name];
    timer->fire();
    QCoreApplication::sendPostedEvents();
    const bool ended = endAsked_;
    restartIfEnded();
    if (!ended) check();
  }

  // ---- Places and the ways to them ----

  // Where the student is: the screens shown, the timers on, the page variables, and which of the
  // other variables have left their start.
  QString place() const {
    QStringList parts{shownScreens(*running_->window).join(',')};
    for (const TimerOf& t : running_->timers)
      if (forms::Timer* timer = t.find(); timer && timer->enabled()) parts << t.screen + '.' + t.name;
    for (const Variable& v : running_->variables) {
      const std::optional<double> value = v.read();
      if (value) parts << v.name + '=' + (v.place ? QString::number(*value) : *value == v.min ? "start" : "moved");
    }
    return parts.join(' ');
  }

  static constexpr int kLongestWay = 120;  // input events

  // Counts a visit of the place the student is at, and keeps the shortest way there from the start.
  void notePlace() {
    const QString here = place();
    ++visits_[here];
    if (inputsSince_ > kLongestWay) return;
    const auto way = routes_.find(here);
    if (way == routes_.end() || inputsSince_ < way->second.inputs) routes_[here] = {since_, inputsSince_};
  }

  // The way to a place, chosen the more often the fewer events went there.
  QStringList seldomRoute() {
    double total = 0;
    for (const auto& [here, way] : routes_) total += 1.0 / (1 + visits_[here]);
    double at = pick(1u << 30) / double(1u << 30) * total;
    for (const auto& [here, way] : routes_) {
      at -= 1.0 / (1 + visits_[here]);
      if (at < 0) return way.steps;
    }
    return routes_.rbegin()->second.steps;
  }

  const TimerOf* knownTimer(forms::Timer* timer) const {
    for (const TimerOf& t : running_->timers)
      if (t.find() == timer) return &t;
    return nullptr;
  }

  // ---- Checks ----

  void check() {
    if (fault_) return;
    const Running& r = *running_;
    if (forms::Canvas::nonFiniteDrops() != 0) return fail("a drawing call got a coordinate that is not finite");
    const Stack now = shownScreens(*r.window);
    if (QString why = r.screensWrong(before_, now); !why.isEmpty())
      return fail("the screens shown are not what the page plan allows",
                  "[" + now.join(", ") + "] after [" + before_.join(", ") + "]: " + why);
    before_ = now;
    // What the student sees is what the stack holds: the screens in it and no other.
    for (const forms::Screen* screen : screensOf(*r.window))
      if (screen->isVisibleTo(r.window) != now.contains(screen->name()))
        return fail("the screens to be seen are not those in the stack", screen->name());
    if (!now.isEmpty() && !r.window->isVisible()) return fail(QStringLiteral("the window is not shown"));
    // Keys go to the screen in front alone.
    if (QWidget* focus = r.window->focusWidget(); focus && r.window->top() && !r.window->top()->isAncestorOf(focus))
      return fail("the keyboard focus is off the screen in front", "on " + focus->objectName());
    for (const Variable& v : r.variables) {
      const std::optional<double> value = v.read();
      if (value && !(*value >= v.min && *value <= v.max))
        return fail(v.name + " is out of its range",
                    QStringLiteral("%1 = %2, not in %3..%4").arg(v.name).arg(*value).arg(v.min).arg(v.max));
    }
    for (forms::Timer* t : forms::Timer::all())
      if (!knownTimer(t)) return fail("a timer exists that the table does not know");
    if (r.otherWrong) {
      if (QString why = r.otherWrong(); !why.isEmpty()) return fail("the program broke a rule of its own", why);
    }
  }

  // A fault: what went wrong, the same for every run that shows it, and the particulars of this one.
  void fail(const QString& what, const QString& particulars = {}) {
    if (fault_) return;
    fault_ = Fault{what, particulars, since_.value(since_.size() - 1), since_};
  }

  // ---- The student's choices ----

  std::uint32_t pick(std::uint32_t n) { return n ? random_() % n : 0; }
  bool chance(double p) { return random_() < p * 4294967296.0; }
  QPoint pointIn(const QRect& r) {
    return QPoint(int(pick(std::max(1, r.width()))), int(pick(std::max(1, r.height()))));
  }

  struct Target {
    forms::Control* control;
    QRect rect;  // in the window
  };

  // Whatever the student can see on the screen in front.
  std::vector<Target> targets(forms::Window& window, forms::Screen& front) {
    std::vector<Target> found;
    for (forms::Control* c : front.controls()) {
      const QRect r = rectInWindow(window, *c);
      if (!r.isEmpty()) found.push_back({c, r});
    }
    return found;
  }

  Step randomEvent() {
    forms::Window& window = *running_->window;
    forms::Screen* front = window.top();
    Step s;
    if (QWidget* dialog = blockingDialog()) {
      s.screen = kDialog;
      const std::vector<QAbstractButton*> buttons = dialogButtons(*dialog);
      if (buttons.empty() || chance(0.3)) {
        s.kind = Step::Key;
        s.key = std::vector<int>{Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab}[pick(4)];
      } else {
        const int index = int(pick(buttons.size()));
        s.kind = Step::Click;
        s.control = QString::number(index);
        s.at = pointIn(buttons[index]->rect());
      }
      return s;
    }
    if (!front || chance(0.007)) {
      s.kind = Step::Close;
      return s;
    }
    s.screen = front->name();
    const std::vector<Target> all = targets(window, *front);
    const double roll = pick(1000) / 1000.0;
    if (all.empty() || roll < 0.06) {
      // Anywhere on the screen.
      s.kind = Step::Click;
      s.at = pointIn(QRect(QPoint(0, 0), front->size()));
      return s;
    }
    if (roll < 0.16) return randomKey(s, all);
    const Target& t = weightedTarget(front->name(), all);
    s.control = t.control->name();
    s.kind = roll < 0.21 ? Step::DoubleClick : Step::Click;
    s.at = pointIn(t.rect);
    if (auto* windowed = dynamic_cast<forms::Windowed*>(t.control)) {
      QWidget* w = windowed->widget();
      if (auto* list = qobject_cast<QListWidget*>(w); list && list->count() > 0) {
        // A choice from the list: the point of one of its rows that can be seen.
        const QRect row = list->visualItemRect(list->item(int(pick(list->count()))));
        const QRect shown = row.intersected(list->viewport()->rect());
        if (!shown.isEmpty()) s.at = list->viewport()->mapTo(w, shown.topLeft() + pointIn(shown));
      }
      if (qobject_cast<QAbstractSlider*>(w) && chance(0.4)) {
        s.kind = Step::Drag;
        s.to = pointIn(t.rect);
      }
    }
    return s;
  }

  // A student tries everything, but takes a row of keys (Com0..Com9, otvet(1)..otvet(4)) as one
  // thing to try rather than ten, soon learns which button ends the program and seldom presses it
  // again, goes back to the first screen less often than on, and clicks what does nothing less
  // often than a control.
  // Whether a control does anything when clicked: it has a click handler, or it is a list or a
  // slider, whose choices the program reads.
  static bool answers(const forms::Control& c) {
    return c.onClick || dynamic_cast<const forms::ListBox*>(&c) || dynamic_cast<const forms::Slider*>(&c) ||
           dynamic_cast<const forms::VScrollBar*>(&c);
  }

  const Target& weightedTarget(const QString& screen, const std::vector<Target>& all) {
    static const QRegularExpression number(QStringLiteral("\\(?[0-9]+\\)?$"));
    std::map<QString, int> rows;
    for (const Target& t : all) ++rows[QString(t.control->name()).remove(number)];
    std::vector<double> weights;
    double total = 0;
    for (const Target& t : all) {
      double w = answers(*t.control) ? 1.0 : 0.25;
      const int row = rows[QString(t.control->name()).remove(number)];
      w *= std::min(row, 3) / double(row);
      const QString name = screen + '.' + t.control->name();
      if (homeward_.count(name)) w = std::min(w, 0.3);
      if (ending_.count(name)) w = 0.01;
      weights.push_back(w);
      total += w;
    }
    double at = pick(1u << 30) / double(1u << 30) * total;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (at < weights[i]) return all[i];
      at -= weights[i];
    }
    return all.back();
  }

  Step randomKey(Step s, const std::vector<Target>& all) {
    s.kind = Step::Key;
    std::vector<const Target*> focusable;
    for (const Target& t : all)
      if (auto* windowed = dynamic_cast<forms::Windowed*>(t.control))
        if (windowed->widget()->focusPolicy() != Qt::NoFocus && windowed->widget()->isEnabled())
          focusable.push_back(&t);
    if (!focusable.empty() && chance(0.6)) s.control = focusable[pick(focusable.size())]->control->name();
    const auto& keys = keyNames();
    // The arrows and the slider's keys most of the time, any key now and then.
    s.key = chance(0.6) ? keys[pick(4)].second : keys[pick(keys.size())].second;
    return s;
  }

  Step randomWait() {
    Step s;
    s.kind = Step::Wait;
    // Most often the next event follows at once or within a second; now and then the student
    // leaves the program running for minutes, long enough for every counter of a stand to reach
    // its bound.
    const std::uint32_t roll = pick(1000);
    if (roll < 400)
      s.ms = 0;
    else if (roll < 750)
      s.ms = 10 + int(pick(90));
    else if (roll < 950)
      s.ms = 100 + int(pick(900));
    else if (roll < 999)
      s.ms = 1000 + int(pick(2000));
    else
      s.ms = 100000 + int(pick(900000));
    return s;
  }

  const Entry& entry_;
  unsigned seed_;
  std::mt19937 random_;
  int trace_ = 0;  // 1: every step; 2: and the screens shown after it
  std::unique_ptr<Running> running_;
  bool endAsked_ = false;
  int ends_ = 0;
  long events_ = 0;
  std::map<QString, long> eventsOn_;
  std::map<QString, long> ticksOf_;
  std::set<QString> ending_;    // the controls whose click ended the program
  std::set<QString> homeward_;  // the controls whose click led back to the first screen
  QString first_;               // the screen the program starts on
  bool startedAnew_ = false;
  std::map<QString, long> visits_;  // events that left the student at each place
  struct Way {
    QStringList steps;
    int inputs = 0;  // input events among the steps
  };
  std::map<QString, Way> routes_;  // the shortest way found from the start to each place
  int inputsSince_ = 0;            // input events since the program's last start
  std::int64_t clockMs_ = 0;
  std::map<forms::Timer*, std::int64_t> due_;
  std::map<forms::Timer*, int> hiddenTicks_;
  Stack before_;
  QStringList since_;  // the steps since the program's last start
  std::optional<Fault> fault_;
  QStringList passedOver_;
};

}  // namespace monkey
