// A student at one of the course's programs: opens its pages, types a variant and reaches its
// stand through the program's own screens and controls, the way a student does. The tests, the
// gallery and the benchmarks of every laboratory drive the programs with it.
#pragma once

#include <QString>

#include "forms/screen.h"
#include "shell/course.h"
#include "shell/screens.h"

namespace course_test {

// Clicks the named control of a screen; false when there is no such control or the student
// could not click it (hidden or disabled).
inline bool tryClick(forms::Screen& screen, const QString& name) {
  forms::Control* control = screen.control(name);
  return control && control->click();
}

class Student {
 public:
  explicit Student(shell::Course& course) : course_(course) {}

  shell::Course& course() const { return course_; }
  forms::Screen* top() const { return course_.window().top(); }

  // The forward arrow of the screen on top, whatever its role; false when it has none.
  bool forward() {
    forms::Screen* screen = top();
    if (auto* s = dynamic_cast<shell::LabStran*>(screen)) return s->arrows.forward->click();
    if (auto* s = dynamic_cast<shell::OglavLab*>(screen)) return s->arrows.forward->click();
    if (auto* s = dynamic_cast<shell::VyborVar*>(screen)) return s->arrows.forward->click();
    if (auto* s = dynamic_cast<shell::VirtStend*>(screen)) return s->arrows.forward->click();
    if (auto* s = dynamic_cast<shell::KontrVopr*>(screen)) return s->arrows.forward->click();
    if (auto* s = dynamic_cast<shell::OglavTeor*>(screen)) return s->arrows.forward->click();
    if (auto* s = dynamic_cast<shell::TeorStran*>(screen)) return s->arrows.forward->click();
    return false;
  }

  // Types digits on the keypad's keys; ввод after them when `enter`.
  void typeDigits(const QString& digits, bool enter = true) {
    shell::VyborVar& keypad = course_.keypad();
    for (const QChar d : digits) keypad.Com[d.digitValue()]->click();
    if (enter) keypad.vvodvar->click();
  }
  // A variant's two digits and ввод.
  void typeVariant(int variant) { typeDigits(QStringLiteral("%1").arg(variant, 2, 10, QLatin1Char('0'))); }

  // Lab page `page` from the title: ЛАБОРАТОРИЯ, the lab contents' last chapter that does not
  // lie beyond the page, then the forward arrows; on the keypad on the way `variant` is typed
  // and taken. Returns the screen that serves the page (the top one).
  forms::Screen* openLabPage(int page, int variant = 1) {
    course_.start();
    course_.title().Cmd1->click();
    if (page > 1) {
      forward();  // the contents
      shell::OglavLab& contents = course_.labContents();
      int chosen = -1;
      for (int i = 0; i < int(contents.chapterList().size()); ++i) {
        const int at = contents.chapterList()[i].page;
        if (at <= page && (chosen < 0 || at > contents.chapterList()[chosen].page)) chosen = i;
      }
      if (chosen >= 0 && page > course_.plan().contents) {
        contents.ogl->setListIndex(chosen);
        forward();
      }
    }
    for (int guard = 0; guard < 64 && course_.mod().NStrL < page; ++guard) {
      if (top() == &course_.keypad() && course_.mod().NStrL == course_.plan().keypad) typeVariant(variant);
      if (!forward()) break;
    }
    return top();
  }

  // The stand at work for a variant, in its initial state.
  shell::VirtStend& standAtWork(int variant) {
    openLabPage(course_.plan().standWork, variant);
    return course_.stand();
  }

  // The stand in description view (the manual's page before it, then forward).
  shell::VirtStend& standDescribed() {
    openLabPage(course_.plan().standDescription);
    return course_.stand();
  }

  // Theory page `page` from the title: ТЕОРИЯ, the theory contents' last chapter that does not
  // lie beyond the page (a book without contents opens at its page 1), then the book's forward
  // arrows.
  forms::Screen* openTheoryPage(int page) {
    course_.start();
    course_.title().Cmd2->click();
    if (shell::OglavTeor* contents = course_.theoryContents()) {
      int chosen = 0;
      for (int i = 0; i < int(contents->chapterList().size()); ++i)
        if (contents->chapterList()[i].page <= page &&
            contents->chapterList()[i].page > contents->chapterList()[chosen].page)
          chosen = i;
      contents->List1->setListIndex(chosen);
      forward();
    }
    for (int guard = 0; guard < 64 && course_.mod().NStrT < page; ++guard)
      if (!forward()) break;
    return top();
  }

 private:
  shell::Course& course_;
};

}  // namespace course_test
