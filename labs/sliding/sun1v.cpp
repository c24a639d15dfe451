/*
 * Gives the layout's element keypad this laboratory's page and the module's Zona and Uroven, the
 * relay's threshold and level.
 */
#include "labs/sliding/sun1v.h"

#include "labs/sliding/module.h"
#include "labs/sliding/program.h"

namespace malvoret {

Sun1v::Sun1v(Program& program)
    : layout2::ElementKeypad(
          program,
          layout2::screenDesign(QStringLiteral("Sun1v"), layout2::kPageScale, design::kPageBack, design::kCaption),
          layout2::variantKeypadPage(layout2::pictArrows(6319, 1440, 735, 0, 735, 720, 735)), program.mod().Zona,
          program.mod().Uroven) {}

}  // namespace malvoret
