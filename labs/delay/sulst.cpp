#include "labs/delay/sulst.h"

#include "labs/delay/module.h"
#include "labs/delay/program.h"
#include "labs/layout2/screens.h"

namespace wendolt {

Sulst::Sulst(Program& program)
    : shell::VirtStend(
          program,
          layout2::screenDesign(QStringLiteral("Sulst"), layout2::kStandScale, design::kStandBack, design::kCaption),
          layout2::pictArrows(0, 1320, 735, 0, 615, 600, 735)) {
  static_cast<forms::PictureBox*>(arrows.forward)->setBackColor(QColor(192, 192, 192));
}

void Sulst::Stend() { Timer1.setEnabled(false); }

void Sulst::Rabota() {}

}  // namespace wendolt
