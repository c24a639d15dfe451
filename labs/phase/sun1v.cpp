/*
 * Builds the variant keypad from the shared element keypad: this laboratory's labels and arrows,
 * bound to the module's Zona and Uroven values.
 */
#include "labs/phase/sun1v.h"

#include "labs/phase/module.h"
#include "labs/phase/program.h"

namespace derivon {

namespace {
// The page's two instruction labels come from the layout's shared texts; only the arrows'
// placement is this screen's own.
layout2::KeypadPage keypadPage() {
  layout2::KeypadPage k;
  k.label3 = layout2::kHowToType;
  k.label4 = layout2::kHowToGoOn;
  k.arrows = layout2::pictArrows(6240, 1320, 735, 0, 615, 600, 735);
  return k;
}
}  // namespace

Sun1v::Sun1v(Program& program)
    : layout2::ElementKeypad(
          program,
          layout2::screenDesign(QStringLiteral("Sun1v"), layout2::kPageScale, design::kKeypadBack, design::kCaption),
          keypadPage(), program.mod().Zona, program.mod().Uroven) {}

}  // namespace derivon
