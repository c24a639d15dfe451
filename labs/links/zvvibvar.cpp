/*
 * Shows the variant keypad of the links laboratory and, when the entry key is clicked, loads the
 * chosen variant's link parameters into the program's model, which other pages read.
 */
#include "labs/links/zvvibvar.h"

#include "labs/links/program.h"
#include "labs/links/variants.h"
#include "shell/layout1.h"

namespace quorrel {

namespace {
shell::KeypadDesign keypadDesign() {
  return shell::layout1::keypadDesign(
      QStringLiteral(
          "   С  помощью  цифровых  клавиш  и  курсора,  щелкая  левой  клавишей  мыши,    установите    желаемый  "
          "номер  варианта.                     Номер  варианта  должен  лежать    в    диапазоне  от   01     до  "
          "    50."),
      QStringLiteral(
          "Нажмите    на    клавишу  <<ввод>>.                     После  появления  номера  варианта    в    правом  "
          "окошечке  переходите  к  исследованиям  звеньев,  щелкнув  по  клавише             << вперед >>."),
      shell::layout1::bottomArrows("Comm", 0, 720));
}
}  // namespace

ZvVibVar::ZvVibVar(Program& program)
    : shell::VyborVar(program, design::pageScreen("ZvVibVar"), keypadDesign()), program_(program) {}

void ZvVibVar::vvodvar_Click() {
  const int variant = acceptVariant();
  const auto p = variantParameters(variant);
  // A variant with no parameters leaves the model unchanged. Otherwise all six values K, T, T1,
  // T2, Ksi and Tau are copied together, so the model never mixes two variants.
  if (!p) return;
  ZvMod& m = program_.mod();
  m.K = p->K;
  m.T = p->T;
  m.T1 = p->T1;
  m.T2 = p->T2;
  m.Ksi = p->Ksi;
  m.Tau = p->Tau;
}

}  // namespace quorrel
