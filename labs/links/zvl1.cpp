#include "labs/links/zvl1.h"

#include "labs/links/manual_pictures.h"
#include "labs/links/program.h"
#include "shell/layout1.h"
#include "shell/page_frame.h"

namespace quorrel {

Zvl1::Zvl1(Program& program)
    : shell::LabStran(program, design::pageScreen("Zvl1"), shell::layout1::bottomArrows("Com", 120, 720)),
      program_(program) {
  Zveno = hiddenPicture("Zveno", manual_pictures::zveno());
  Gener = hiddenPicture("Gener", manual_pictures::gener());
  Oscl = hiddenPicture("Oscl", manual_pictures::oscl());
  for (int i = 0; i < int(PF.size()); ++i)
    PF[i] = hiddenPicture(QStringLiteral("PF(%1)").arg(i), manual_pictures::pf(i));
  r_KL = hiddenPicture("r_KL", manual_pictures::rKl());
}

void Zvl1::Stranl(shell::Page page) {
  // The page frame: "стр." and the number, further right for one digit.
  setItalic(false);
  setUnderline(false);
  shell::printPageNumber(*this, page < 10 ? 230 : 225, page, true);
  pages().draw(*this, page);  // a page of another screen gets the frame only
}

void Zvl1::Skrit() {
  for (forms::Image* formula : PF) formula->setVisible(false);
  Gener->setVisible(false);
  Oscl->setVisible(false);
  Zveno->setVisible(false);
  r_KL->setVisible(false);
}

}  // namespace quorrel
