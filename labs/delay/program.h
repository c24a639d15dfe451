// The delay-system laboratory: its module, its page plan and its seven screens, each created on
// first use. Its theory book has no contents: ТЕОРИЯ opens the book at page 1.
#pragma once

#include "labs/delay/module.h"
#include "shell/lab_program.h"

namespace wendolt {

class Suz1;
class Sul1;
class Sut1;
class Sauzogl;
class Sulst;
class Sulv;
class Suzv;

class Program
    : public shell::LabProgram<Program, Modul1, Suz1, Sul1, Sut1, Sauzogl, shell::NoTheoryContents, Sulst, Sulv, Suzv> {
 public:
  Program();
  ~Program() override;

  // The screens under their own names.
  Suz1& suz1();
  Sul1& sul1();
  Sut1& sut1();
  Sauzogl& sauzogl();
  Sulst& sulst();
  Sulv& sulv();
  Suzv& suzv();
};

}  // namespace wendolt
