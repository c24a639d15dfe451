#include "labs/phase/sun1v.h"

#include "labs/phase/module.h"
#include "labs/phase/program.h"

namespace derivon {

Sun1v::Sun1v(Program& program)
    : layout2::ElementKeypad(
          program,
          layout2::screenDesign(QStringLiteral("Sun1v"), layout2::kPageScale, design::kKeypadBack, design::kCaption),
          layout2::variantKeypadPage(layout2::pictArrows(6240, 1320, 735, 0, 615, 600, 735)), program.mod().Zona,
          program.mod().Uroven) {}

}  // namespace derivon
