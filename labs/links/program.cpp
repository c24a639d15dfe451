#include "labs/links/program.h"

#include "labs/links/oglavlenie.h"
#include "labs/links/stnd.h"
#include "labs/links/zvl1.h"
#include "labs/links/zvstend.h"
#include "labs/links/zvtt.h"
#include "labs/links/zvvibvar.h"
#include "labs/links/zvvopr.h"
#include "shell/layout1.h"

namespace quorrel {

Program::Program() : window_(std::make_unique<forms::Window>()) {
  // Lab side: 1 manual, 2 contents, 3 manual, 4 stand (description), 5..14 manual, 15 keypad,
  // 16 stand at work, 17 report, 18..23 quiz; theory pages 2..28.
  plan_ = shell::layout1::pagePlan(23, 28);
}

Program::~Program() = default;

ZVstend& Program::zvstend() { return zvstend_.get(*this); }
Zvl1& Program::zvl1() { return zvl1_.get(*this); }
Zvtt& Program::zvtt() { return zvtt_.get(*this); }
Stnd& Program::stnd() { return stnd_.get(*this); }
ZvVibVar& Program::zvVibVar() { return zvVibVar_.get(*this); }
ZvVopr& Program::zvVopr() { return zvVopr_.get(*this); }
Ogl_l& Program::ogl_l() { return ogl_l_.get(*this); }
Ogl_t& Program::ogl_t() { return ogl_t_.get(*this); }

shell::TitulList& Program::title() { return zvstend(); }
shell::LabStran& Program::manual() { return zvl1(); }
shell::TeorStran& Program::theoryBook() { return zvtt(); }
shell::OglavLab& Program::labContents() { return ogl_l(); }
shell::OglavTeor& Program::theoryContents() { return ogl_t(); }
shell::VirtStend& Program::stand() { return stnd(); }
shell::VyborVar& Program::keypad() { return zvVibVar(); }
shell::KontrVopr& Program::quiz() { return zvVopr(); }

}  // namespace quorrel
