// The phase-plane laboratory: its module, its page plan and its screens, each created on first use.
#pragma once

#include <memory>

#include "forms/screen.h"
#include "labs/phase/module.h"
#include "shell/course.h"

namespace derivon {

// These are only declared here; program.cpp includes their headers.
class Sun1;
class Sunl1;
class Sunt1;
class Sun1st;
class Sun1v;
class Sn1v;
class Sun1ogl;
class Suntogl;

// Besides the shell's virtual accessors, the class holds the module, the page plan, the window and
// one lazily built member per screen.
class Program : public shell::Course {
 public:
  Program();
  ~Program() override;

  Modul1& mod() override { return Modul1_; }
  const shell::PagePlan& plan() const override { return plan_; }
  // This dereferences window_, so it must not be called while window_ is null.
  forms::Window& window() override { return *window_; }

  shell::TitulList& title() override;
  shell::LabStran& manual() override;
  shell::TeorStran& theoryBook() override;
  shell::OglavLab& labContents() override;
  shell::OglavTeor& theoryContents() override;
  shell::VirtStend& stand() override;
  shell::VyborVar& keypad() override;
  shell::KontrVopr& quiz() override;

  // The screens under their own names.
  Sun1& sun1();
  Sunl1& sunl1();
  Sunt1& sunt1();
  Sun1st& sun1st();
  Sun1v& sun1v();
  Sn1v& sn1v();
  Sun1ogl& sun1ogl();
  Suntogl& suntogl();

  // The accepted variant's b and c live here; mod() hands the module out by reference.
  Modul1 Modul1_;

 private:
  shell::PagePlan plan_;
  std::unique_ptr<forms::Window> window_;
  // Each Lazy member holds its screen; which screen the virtual getters return is decided in
  // program.cpp.
  forms::Lazy<Sun1> sun1_;
  forms::Lazy<Sunl1> sunl1_;
  forms::Lazy<Sunt1> sunt1_;
  forms::Lazy<Sun1st> sun1st_;
  forms::Lazy<Sun1v> sun1v_;
  forms::Lazy<Sn1v> sn1v_;
  forms::Lazy<Sun1ogl> sun1ogl_;
  forms::Lazy<Suntogl> suntogl_;
};

}  // namespace derivon
