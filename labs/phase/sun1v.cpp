#include "labs/phase/sun1v.h"

#include "labs/phase/module.h"
#include "labs/phase/program.h"

namespace derivon {

namespace {
layout2::KeypadPage keypadPage() {
  layout2::KeypadPage k;
  k.label3 = QStringLiteral(
      "   С  помощью  цифровых  клавиш  и  курсора,  щелкая  левой  клавишей  мыши,    установите    желаемый  "
      "номер  варианта.                          Номер  варианта  должен  лежать  в  диапазоне  от   01  до  50.");
  k.label4 = QStringLiteral(
      "Нажмите  на  клавишу  <<ввод>>.  После  появления  номера  варианта  в  правом  окошечке  переходите  к  "
      "исследованиям  САР,  щелкнув  по  клавише             << вперед >>.");
  k.arrows = layout2::pictArrows(6240, 1320, 735, 0, 615, 600, 735);
  return k;
}
}  // namespace

Sun1v::Sun1v(Program& program)
    : layout2::ElementKeypad(
          program,
          layout2::screenDesign(QStringLiteral("Sun1v"), layout2::kPageScale, design::kKeypadBack, design::kCaption),
          keypadPage(), program.mod().Zona, program.mod().Uroven) {}

}  // namespace derivon
