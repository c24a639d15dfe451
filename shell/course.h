// What the shell knows of a laboratory program: its program-wide variables, its page plan and
// its screens, one of each role, created on first use.
#pragma once

#include <cstdint>

#include "forms/screen.h"

namespace shell {

// The program-wide variables every laboratory program keeps (16-bit integers, 0 at start).
struct Module {
  std::int16_t NStrL = 0;  // current lab page
  std::int16_t NStrT = 0;  // current theory page; 1: none shown
  std::int16_t Ukaz = 0;   // last arrow that called a router: 1 forward, 2 back, 3 home
  std::int16_t NVar = 0;   // accepted variant, 0: none
  std::int16_t Vozvr = 0;  // when set, the next Stend resumes the stand instead of resetting it
};

// Arrow codes.
constexpr std::int16_t kForward = 1;
constexpr std::int16_t kBack = 2;
constexpr std::int16_t kHome = 3;

// Which lab page belongs to which screen. The manual serves pages 1, 3, 5 to keypad - 1 and
// the report page; the contents, the stand, the keypad and the quiz serve the others. Each screen
// layout gives its plan (shell/layout1.h, the second layout's own).
struct PagePlan {
  std::int16_t contents = 0;
  std::int16_t standDescription = 0;
  std::int16_t keypad = 0;
  std::int16_t standWork = 0;
  std::int16_t report = 0;
  std::int16_t quizFirst = 0;
  std::int16_t quizLast = 0;
  std::int16_t theoryFirst = 0;
  std::int16_t theoryLast = 0;

  bool isManualPage(int page) const {
    return page == 1 || page == 3 || (page > standDescription && page < keypad) || page == report;
  }
  bool isQuizPage(int page) const { return page >= quizFirst && page <= quizLast; }
};

class TitulList;
class LabStran;
class TeorStran;
class OglavLab;
class OglavTeor;
class VirtStend;
class VyborVar;
class KontrVopr;

class Course {
 public:
  virtual ~Course() = default;

  virtual Module& mod() = 0;
  virtual const PagePlan& plan() const = 0;
  virtual forms::Window& window() = 0;

  // Each accessor creates its screen (hidden, running its load) the first time.
  virtual TitulList& title() = 0;
  virtual LabStran& manual() = 0;
  virtual TeorStran& theoryBook() = 0;
  virtual OglavLab& labContents() = 0;
  // Null in a program whose theory book has no contents: its ТЕОРИЯ opens the book at page 1,
  // and the book's back arrow on that page returns to the title.
  virtual OglavTeor* theoryContents() = 0;
  virtual VirtStend& stand() = 0;
  virtual VyborVar& keypad() = 0;
  virtual KontrVopr& quiz() = 0;

  // Shows the title screen: the start of the program.
  void start();
  // Ends the program at once; nothing is saved.
  void end();
};

}  // namespace shell
