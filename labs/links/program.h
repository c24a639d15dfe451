// The links laboratory: its module, its page plan and its screens, each created on first use.
#pragma once

#include "forms/screen.h"
#include "labs/links/module.h"
#include "shell/course.h"

namespace quorrel {

class ZVstend;
class Zvl1;
class Zvtt;
class Stnd;
class ZvVibVar;
class ZvVopr;
class Ogl_l;
class Ogl_t;

class Program : public shell::Course {
 public:
  Program();
  ~Program() override;

  ZvMod& mod() override { return ZvMod_; }
  const shell::PagePlan& plan() const override { return plan_; }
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
  ZVstend& zvstend();
  Zvl1& zvl1();
  Zvtt& zvtt();
  Stnd& stnd();
  ZvVibVar& zvVibVar();
  ZvVopr& zvVopr();
  Ogl_l& ogl_l();
  Ogl_t& ogl_t();

  ZvMod ZvMod_;

 private:
  shell::PagePlan plan_;
  std::unique_ptr<forms::Window> window_;
  forms::Lazy<ZVstend> zvstend_;
  forms::Lazy<Zvl1> zvl1_;
  forms::Lazy<Zvtt> zvtt_;
  forms::Lazy<Stnd> stnd_;
  forms::Lazy<ZvVibVar> zvVibVar_;
  forms::Lazy<ZvVopr> zvVopr_;
  forms::Lazy<Ogl_l> ogl_l_;
  forms::Lazy<Ogl_t> ogl_t_;
};

}  // namespace quorrel
