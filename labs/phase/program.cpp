#include "labs/phase/program.h"

#include "labs/layout2/screens.h"
#include "labs/phase/sn1v.h"
#include "labs/phase/sun1.h"
#include "labs/phase/sun1ogl.h"
#include "labs/phase/sun1st.h"
#include "labs/phase/sun1v.h"
#include "labs/phase/sunl1.h"
#include "labs/phase/sunt1.h"
#include "labs/phase/suntogl.h"

namespace derivon {

Program::Program() : window_(std::make_unique<forms::Window>()) {
  // Lab side: 1 manual, 2 contents, 3 manual, 4 stand (description), 5..18 manual, 19 keypad,
  // 20 stand at work, 21 report, 22..26 quiz; theory pages 2..22.
  plan_ = layout2::pagePlan(26, 22);
}

Program::~Program() = default;

Sun1& Program::sun1() { return sun1_.get(*this); }
Sunl1& Program::sunl1() { return sunl1_.get(*this); }
Sunt1& Program::sunt1() { return sunt1_.get(*this); }
Sun1st& Program::sun1st() { return sun1st_.get(*this); }
Sun1v& Program::sun1v() { return sun1v_.get(*this); }
Sn1v& Program::sn1v() { return sn1v_.get(*this); }
Sun1ogl& Program::sun1ogl() { return sun1ogl_.get(*this); }
Suntogl& Program::suntogl() { return suntogl_.get(*this); }

shell::TitulList& Program::title() { return sun1(); }
shell::LabStran& Program::manual() { return sunl1(); }
shell::TeorStran& Program::theoryBook() { return sunt1(); }
shell::OglavLab& Program::labContents() { return sun1ogl(); }
shell::OglavTeor& Program::theoryContents() { return suntogl(); }
shell::VirtStend& Program::stand() { return sun1st(); }
shell::VyborVar& Program::keypad() { return sun1v(); }
shell::KontrVopr& Program::quiz() { return sn1v(); }

}  // namespace derivon
