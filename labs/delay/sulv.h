// The object keypad of the delay-system laboratory (lab page 19): the student types an object
// number 01..50 and "ввод" takes the object's gain Kob and time constant Tob from the object
// table. Digit entry, the heading and the arrows are the template's; the result window cannot
// be typed into, so the stand is reached only with an object taken by "ввод".
#pragma once

#include "labs/layout2/screens.h"

namespace wendolt {

class Program;
struct Modul1;

class Sulv : public layout2::Keypad {
 public:
  explicit Sulv(Program& program);

  // "ввод": an object 1..50 goes into Text1 and sets Kob and Tob; anything else blanks Text1,
  // clears NomOb and leaves Kob and Tob as they were.
  void vvodob_Click();
  void vvodvar_Click() override { vvodob_Click(); }

  // The key "ввод" under its own name.
  forms::Button* const& vvodob = vvodvar;

 private:
  Modul1& m_;
};

}  // namespace wendolt
