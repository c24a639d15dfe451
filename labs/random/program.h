// The random-processes laboratory: its module, its page plan and its screens, each created on
// first use; besides the screens of the course's roles, the processing screen Statobr.
#pragma once

#include "forms/screen.h"
#include "labs/random/module.h"
#include "shell/lab_program.h"

namespace jostrel {

class Tessamor;
class Statl;
class Statt;
class Statogl_l;
class Statogl_t;
class Statst;
class StatVibVar;
class Statvopr;
class Statobr;

class Program : public shell::LabProgram<Program, StatMod, Tessamor, Statl, Statt, Statogl_l, Statogl_t, Statst,
                                         StatVibVar, Statvopr> {
 public:
  Program();
  ~Program() override;

  // The screens under their own names.
  Tessamor& tessamor();
  Statl& statl();
  Statt& statt();
  Statogl_l& statogl_l();
  Statogl_t& statogl_t();
  Statst& statst();
  StatVibVar& statvibvar();
  Statvopr& statvopr();
  Statobr& statobr();

 private:
  forms::Lazy<Statobr> statobr_;
};

}  // namespace jostrel
