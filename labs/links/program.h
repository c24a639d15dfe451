// The links laboratory: its module, its page plan and its screens, each created on first use.
#pragma once

#include "labs/links/module.h"
#include "shell/lab_program.h"

namespace quorrel {

class ZVstend;
class Zvl1;
class Zvtt;
class Stnd;
class ZvVibVar;
class ZvVopr;
class Ogl_l;
class Ogl_t;

class Program : public shell::LabProgram<Program, ZvMod, ZVstend, Zvl1, Zvtt, Ogl_l, Ogl_t, Stnd, ZvVibVar, ZvVopr> {
 public:
  Program();
  ~Program() override;

  // The screens under their own names.
  ZVstend& zvstend();
  Zvl1& zvl1();
  Zvtt& zvtt();
  Stnd& stnd();
  ZvVibVar& zvVibVar();
  ZvVopr& zvVopr();
  Ogl_l& ogl_l();
  Ogl_t& ogl_t();
};

}  // namespace quorrel
