/*
 * Sets up the manual's screen with its page look and arrows, creates the hidden formula picture
 * virag1, and routes page printing through the page table.
 */
#include "labs/delay/sul1.h"

#include "labs/delay/manual_pictures.h"
#include "labs/delay/module.h"
#include "labs/delay/program.h"
#include "labs/layout2/screens.h"

namespace wendolt {

Sul1::Sul1(Program& program)
    : layout2::Manual(
          program,
          layout2::screenDesign(QStringLiteral("Sul1"), layout2::kPageScale, design::kPageBack, design::kCaption),
          layout2::pictArrows(6240, 1320, 735, 0, 615, 600, 735)) {
  // Created hidden; page12 places it beside its line of text.
  virag1 = hiddenPicture("virag1", manual_pictures::virag1(), 2400, 6360);
}

void Sul1::printPage(shell::Page page) { pages().draw(*this, page); }

void Sul1::Skrit() { virag1->setVisible(false); }

}  // namespace wendolt
