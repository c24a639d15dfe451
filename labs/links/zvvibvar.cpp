#include "labs/links/zvvibvar.h"

#include "labs/links/program.h"
#include "labs/links/variants.h"
#include "shell/page_frame.h"

namespace quorrel {

namespace {
shell::KeypadDesign keypadDesign() {
  shell::KeypadDesign k;
  k.label3Text = QStringLiteral(
      "   С  помощью  цифровых  клавиш  и  курсора,  щелкая  левой  клавишей  мыши,    установите    желаемый  "
      "номер  варианта.                     Номер  варианта  должен  лежать    в    диапазоне  от   01     до  "
      "    50.");
  k.label4Text = QStringLiteral(
      "Нажмите    на    клавишу  <<ввод>>.                     После  появления  номера  варианта    в    правом  "
      "окошечке  переходите  к  исследованиям  звеньев,  щелкнув  по  клавише             << вперед >>.");
  k.arrows = shell::bottomArrows("Comm", 0, 720);
  return k;
}
}  // namespace

ZvVibVar::ZvVibVar(Program& program)
    : shell::VyborVar(program, design::pageScreen("ZvVibVar"), keypadDesign()), program_(program) {}

void ZvVibVar::vvodvar_Click() {
  const int variant = acceptVariant();
  const auto p = ParametryVarianta(variant);
  if (!p) return;
  ZvMod& m = program_.ZvMod_;
  m.K = p->K;
  m.T = p->T;
  m.T1 = p->T1;
  m.T2 = p->T2;
  m.Ksi = p->Ksi;
  m.Tau = p->Tau;
}

}  // namespace quorrel
