#include "labs/links/stnd.h"

#include "labs/links/program.h"
#include "shell/arrows_set.h"

namespace quorrel {

namespace {
forms::ScreenDesign standDesign() {
  forms::ScreenDesign d;
  d.name = "Stnd";
  d.scale = {1.896, 1.359};
  d.backColor = QColor(255, 255, 255);
  d.caption = design::kCaption;
  return d;
}
}  // namespace

Stnd::Stnd(Program& program)
    : shell::VirtStend(program, standDesign(), shell::bottomArrows("Com", 120, 734)), program_(program) {}

void Stnd::Stend() { Timer1.setEnabled(false); }

void Stnd::Sbros() { Timer1.setEnabled(false); }

void Stnd::Rabota() {}

}  // namespace quorrel
