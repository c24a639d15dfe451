// The wiring every laboratory program shares: its one window, its module of program-wide
// variables, its page plan and one screen of each role, each created the first time it is used.
//
// A program derives from LabProgram, naming itself, its module and the screen class of each role;
// it gives its page plan and, for readers who follow the system's screen names, one accessor
// per screen under that name (defined in its program.cpp, where the screens are complete types).
// Screens are constructed with the program itself, so they reach its module and its other screens.
//
// A program without theory contents names NoTheoryContents in its place.
//
// The screen classes may be incomplete where the program's header is included: the role
// accessors are instantiated only in the program's own source, where its constructor is.
#pragma once

#include <memory>
#include <type_traits>

#include "forms/screen.h"
#include "shell/course.h"

namespace shell {

// In place of the theory contents' screen class, for a program whose theory book has none.
struct NoTheoryContents {};

template <class Program, class ModuleT, class TitleT, class ManualT, class TheoryT, class LabContentsT,
          class TheoryContentsT, class StandT, class KeypadT, class QuizT>
class LabProgram : public Course {
 public:
  explicit LabProgram(const PagePlan& plan) : plan_(plan), window_(std::make_unique<forms::Window>()) {}

  ModuleT& mod() override { return module_; }
  const ModuleT& mod() const { return module_; }
  const PagePlan& plan() const override { return plan_; }
  forms::Window& window() override { return *window_; }

  TitulList& title() override { return titleScreen(); }
  LabStran& manual() override { return manualScreen(); }
  TeorStran& theoryBook() override { return theoryScreen(); }
  OglavLab& labContents() override { return labContentsScreen(); }
  OglavTeor* theoryContents() override {
    if constexpr (std::is_same_v<TheoryContentsT, NoTheoryContents>)
      return nullptr;
    else
      return &theoryContentsScreen();
  }
  VirtStend& stand() override { return standScreen(); }
  VyborVar& keypad() override { return keypadScreen(); }
  KontrVopr& quiz() override { return quizScreen(); }

 protected:
  // The screens by role with their own types, for the program's accessors by screen name.
  TitleT& titleScreen() { return title_.get(self()); }
  ManualT& manualScreen() { return manual_.get(self()); }
  TheoryT& theoryScreen() { return theory_.get(self()); }
  LabContentsT& labContentsScreen() { return labContents_.get(self()); }
  TheoryContentsT& theoryContentsScreen() { return theoryContents_.get(self()); }
  StandT& standScreen() { return stand_.get(self()); }
  KeypadT& keypadScreen() { return keypad_.get(self()); }
  QuizT& quizScreen() { return quiz_.get(self()); }

  Program& self() { return static_cast<Program&>(*this); }

  ModuleT module_;

 private:
  PagePlan plan_;
  std::unique_ptr<forms::Window> window_;
  forms::Lazy<TitleT> title_;
  forms::Lazy<ManualT> manual_;
  forms::Lazy<TheoryT> theory_;
  forms::Lazy<LabContentsT> labContents_;
  forms::Lazy<TheoryContentsT> theoryContents_;
  forms::Lazy<StandT> stand_;
  forms::Lazy<KeypadT> keypad_;
  forms::Lazy<QuizT> quiz_;
};

}  // namespace shell
