/*
 * Builds the theory book's screen: the realisation box Pic(0), the correlation picture Pic(1), the
 * two variant buttons wired to their click handlers and the hidden formula pictures, then hides
 * them all. Stran runs Ohist before the page table draws a page, so a page shows only the pictures
 * and buttons it makes visible itself.
 */
#include "labs/random/statt.h"

#include "labs/layout2/screens.h"
#include "labs/random/module.h"
#include "labs/random/program.h"
#include "labs/random/theory_pictures.h"
#include "shell/page_frame.h"

namespace jostrel {

Statt::Statt(Program& program)
    : shell::TeorStran(
          program,
          layout2::screenDesign(QStringLiteral("Statt"), layout2::kPageScale, design::kPageBack, design::kCaption),
          layout2::pictArrows(6302, 1440, 735, 0, 735, 720, 735)) {
  // The drawing box of the realisations: 9195 x 1635 twips inside its border make 200 x 200 units.
  Pic[0] = add<forms::PictureBox>("Pic(0)", forms::Twips{120, 4080, 9255, 1695});
  Pic[0]->setBackColor(Qt::white);
  Pic[0]->keepsDrawing = true;
  // 9195 / 200 is 45.975 twips a unit across and 1635 / 200 is 8.175 down, so a figure drawn
  // between 0 and 200 on both axes fills the box.
  Pic[0]->setScale(forms::Scale{9195.0 / 200, 1635.0 / 200});
  // Pic(1) takes the size of its picture.
  Pic[1] = add<forms::PictureBox>(
      "Pic(1)", forms::Twips{6120, 1200, theory::kPic1Size.width() * 15.0, theory::kPic1Size.height() * 15.0});
  Pic[1]->setBackColor(Qt::white);
  Pic[1]->setBorder(false);
  Pic[1]->setPicture(theory::pic1());
  Comstac = add<forms::Button>("Comstac", forms::Twips{240, 3600, 2055, 375}, QStringLiteral("стационарный"));
  Comnstac = add<forms::Button>("Comnstac", forms::Twips{7200, 3600, 2055, 375}, QStringLiteral("нестационарный"));
  Comstac->onClick = [this] { Comstac_Click(); };
  Comnstac->onClick = [this] { Comnstac_Click(); };
  for (int k = 0; k < formulas::kTheoryFormulas; ++k)
    formul[k] = hiddenPicture(QStringLiteral("formul(%1)").arg(k), formulas::formul(k));
  Ohist();
}

void Statt::Stran(shell::Page page) {
  // Hiding everything first stops the previous page's formulas, figure or buttons from showing on
  // this one.
  Ohist();
  shell::printPageNumber(*this, 180, page, Font.bold);
  pages().draw(*this, page);
}

void Statt::Ohist() {
  for (forms::Image* f : formul) f->setVisible(false);
  for (forms::PictureBox* box : Pic) box->setVisible(false);
  Comstac->setVisible(false);
  Comnstac->setVisible(false);
  Pic[0]->cls();
}

}  // namespace jostrel
