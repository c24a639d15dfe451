// The sliding-mode laboratory: its module, its page plan and its screens, each created on first use.
#pragma once

#include "labs/sliding/module.h"
#include "shell/lab_program.h"

namespace malvoret {

class Sunstab;
class Sunl1;
class Sunt1;
class Sun1st;
class Sun1v;
class Sn1v;
class Sun1ogl;
class Suntogl;

class Program
    : public shell::LabProgram<Program, Modul1, Sunstab, Sunl1, Sunt1, Sun1ogl, Suntogl, Sun1st, Sun1v, Sn1v> {
 public:
  Program();
  ~Program() override;

  // The screens under their own names.
  Sunstab& sunstab();
  Sunl1& sunl1();
  Sunt1& sunt1();
  Sun1st& sun1st();
  Sun1v& sun1v();
  Sn1v& sn1v();
  Sun1ogl& sun1ogl();
  Suntogl& suntogl();
};

}  // namespace malvoret
