/*
 * Builds the laboratory manual's screen. The base manual gets the page design and the bottom
 * arrows. The constructor adds three hidden pictures for the pages to place. printPage hands each
 * page to the shared page table, and Skrit hides the three pictures again.
 */
#include "labs/random/statl.h"

#include "labs/layout2/manual_keys.h"
#include "labs/layout2/screens.h"
#include "labs/random/manual_pictures.h"
#include "labs/random/module.h"
#include "labs/random/program.h"
#include "shell/layout1.h"

namespace jostrel {

Statl::Statl(Program& program)
    : layout2::Manual(
          program,
          layout2::screenDesign(QStringLiteral("Statl"), layout2::kPageScale, design::kPageBack, design::kCaption),
          shell::layout1::bottomArrows("Com", 0, 720, false, 6319)) {
  CxemOb = hiddenPicture("CxemOb", manual_pictures::cxemOb(), 0, 120);
  CxemReg = hiddenPicture("CxemReg", manual_pictures::cxemReg(), 0, 2640);
  r_KL = hiddenPicture("r_KL", layout2::manual_keys::rKl(design::kPageBack), 5520, 6360);
}

void Statl::printPage(shell::Page page) { pages().draw(*this, page); }

void Statl::Skrit() {
  for (forms::Image* picture : {CxemOb, CxemReg, r_KL}) picture->setVisible(false);
}

}  // namespace jostrel
