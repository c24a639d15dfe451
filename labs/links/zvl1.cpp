#include "labs/links/zvl1.h"

#include "labs/links/program.h"
#include "shell/arrows_set.h"

namespace quorrel {

namespace {
forms::ScreenDesign manualDesign() {
  forms::ScreenDesign d;
  d.name = "Zvl1";
  d.scale = design::kPageScale;
  d.backColor = design::kPageBack;
  d.caption = design::kCaption;
  return d;
}
}  // namespace

Zvl1::Zvl1(Program& program)
    : shell::LabStran(program, manualDesign(), shell::bottomArrows("Com", 120, 720)), program_(program) {}

void Zvl1::Stranl(shell::Page page) {
  // The page frame: "стр." and the number, further right for one digit.
  setItalic(false);
  setUnderline(false);
  shell::printPageNumber(*this, page < 10 ? 230 : 225, page, true);
}

void Zvl1::Skrit() {}

}  // namespace quorrel
