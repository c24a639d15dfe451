#include "labs/sliding/sunt1.h"

#include "labs/layout2/screens.h"
#include "labs/sliding/module.h"
#include "labs/sliding/program.h"
#include "labs/sliding/theory_pictures.h"
#include "shell/page_frame.h"

namespace malvoret {

Sunt1::Sunt1(Program& program)
    : shell::TeorStran(
          program,
          layout2::screenDesign(QStringLiteral("Sunt1"), layout2::kPageScale, design::kPageBack, design::kCaptionStop),
          layout2::pictArrows(6302, 1440, 735, 0, 735, 720, 735)) {
  // Hidden until a page places and shows them; their design places do not matter.
  for (int k = 1; k <= 8; ++k) ris[k] = hiddenPicture(QStringLiteral("ris(%1)").arg(k), theory::ris(k));
  for (int k = 1; k <= 8; ++k) formul[k] = hiddenPicture(QStringLiteral("formul(%1)").arg(k), theory::formul(k));
}

void Sunt1::Stran(shell::Page page) {
  Ohist();
  // The number in the type the last page left: every page leaves bold, italic and underline off.
  shell::printPageNumber(*this, 180, page, Font.bold);
  pages().draw(*this, page);
}

void Sunt1::Ohist() {
  for (Sch = 1; Sch <= 8; ++Sch) ris[Sch]->setVisible(false);
  for (Sch = 1; Sch <= 8; ++Sch) formul[Sch]->setVisible(false);
}

}  // namespace malvoret
