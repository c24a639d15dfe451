/*
 * The laboratory manual screen: the constructor creates eight pictures, all hidden, which pages
 * place and show as they print. printPage hands each page to the page table, and Skrit hides all
 * eight pictures again.
 */
#include "labs/phase/sunl1.h"

#include "labs/layout2/screens.h"
#include "labs/phase/manual_pictures.h"
#include "labs/phase/module.h"
#include "labs/phase/program.h"

namespace derivon {

Sunl1::Sunl1(Program& program)
    : layout2::Manual(
          program,
          layout2::screenDesign(QStringLiteral("Sunl1"), layout2::kPageScale, design::kPageBack, design::kCaption),
          layout2::pictArrows(6285, 1320, 735, 0, 615, 600, 735)) {
  // Each picture is registered under its control name and starts hidden until a page shows it.
  r_KL = hiddenPicture("r_KL", manual_pictures::rKl());
  r_KN = hiddenPicture("r_KN", manual_pictures::rKn());
  r_Kraz = hiddenPicture("r_Kraz", manual_pictures::rKraz());
  regos = hiddenPicture("regos", manual_pictures::regos());
  r_kpu = hiddenPicture("r_kpu", manual_pictures::rKpu());
  r_lup = hiddenPicture("r_lup", manual_pictures::rLup());
  virag2 = hiddenPicture("virag2", manual_pictures::virag2());
  zn1 = hiddenPicture("zn1", manual_pictures::zn1());
}

// The page table picks the page's member function; a page absent from the table draws nothing
// there.
void Sunl1::printPage(shell::Page page) { pages().draw(*this, page); }

void Sunl1::Skrit() {
  // Hides the same eight pictures the constructor created, whichever a page showed.
  for (forms::Image* picture : {virag2, r_KL, r_KN, regos, r_Kraz, r_lup, r_kpu, zn1}) picture->setVisible(false);
}

}  // namespace derivon
