// The variant keypad of the random-processes laboratory (lab page 19): "ввод" loads the regulator
// and the rectifier of the variant, the list beside the keys chooses the realisation length, and
// every way out clears the stand's resume flag, so that the stand reached from here starts anew.
#pragma once

#include "labs/layout2/screens.h"

namespace jostrel {

class Program;
struct StatMod;

class StatVibVar : public layout2::Keypad {
 public:
  explicit StatVibVar(Program& program);

  // The layout's start, then the first realisation length selected.
  void Nash() override;
  // A variant 1..50 in Text1 and its parameters into the module; anything else refused.
  void vvodvar_Click() override;
  // With a variant shown: the chosen realisation length into the module, then on to the stand.
  void Comm1_Click() override;
  // The first layout's router: it clears Vozvr before it shows the stand, the manual or the title.
  void mUkaz(std::int16_t code) override;

  forms::Label* Label5;
  forms::ListBox* List1;  // the realisation length, "100".."600"

 private:
  StatMod& mod_;
};

}  // namespace jostrel
