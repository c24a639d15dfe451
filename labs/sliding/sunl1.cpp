/*
 * Builds the manual screen with six pictures of the stand's controls, each placed in twips and
 * hidden. printPage draws a page through the page table, and Skrit hides all six pictures again.
 */
#include "labs/sliding/sunl1.h"

#include "labs/layout2/manual_keys.h"
#include "labs/layout2/screens.h"
#include "labs/sliding/module.h"
#include "labs/sliding/program.h"

namespace malvoret {

Sunl1::Sunl1(Program& program)
    : layout2::Manual(
          program,
          layout2::screenDesign(QStringLiteral("Sunl1"), layout2::kPageScale, design::kPageBack, design::kCaption),
          layout2::pictArrows(6319, 1440, 735, 0, 735, 720, 735)) {
  namespace keys = layout2::manual_keys;
  // Only r_KL is drawn with the page's background colour.
  r_KL = hiddenPicture("r_KL", keys::rKl(design::kPageBack), 5520, 6360);
  r_KN = hiddenPicture("r_KN", keys::rKn(), 6360, 6360);
  r_Kraz = hiddenPicture("r_Kraz", keys::rKraz(), 6960, 6360);
  regos = hiddenPicture("regos", keys::regos(), 7560, 6360);
  r_kpu = hiddenPicture("r_kpu", keys::rKpu(), 8640, 6360);
  r_lup = hiddenPicture("r_lup", keys::rLup(), 8280, 6360);
}

// Dispatches to the page's method through the static table of pages.
void Sunl1::printPage(shell::Page page) { pages().draw(*this, page); }

void Sunl1::Skrit() {
  for (forms::Image* picture : {r_KL, r_KN, regos, r_Kraz, r_lup, r_kpu}) picture->setVisible(false);
}

}  // namespace malvoret
