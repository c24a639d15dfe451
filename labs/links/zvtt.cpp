#include "labs/links/zvtt.h"

#include "labs/links/program.h"
#include "shell/arrows_set.h"

namespace quorrel {

namespace {
forms::ScreenDesign theoryDesign() {
  forms::ScreenDesign d;
  d.name = "Zvtt";
  d.scale = design::kPageScale;
  d.backColor = design::kPageBack;
  d.caption = design::kCaption;
  return d;
}
}  // namespace

Zvtt::Zvtt(Program& program)
    : shell::TeorStran(program, theoryDesign(), shell::bottomArrows("Pict", 120, 735, true)), program_(program) {}

void Zvtt::Stran(shell::Page page) {
  Otstup = 70;
  Ohist();
  setBold(false);
  setItalic(false);
  setUnderline(false);
  shell::printPageNumber(*this, 227, page, false);
}

void Zvtt::Ohist() {}

}  // namespace quorrel
