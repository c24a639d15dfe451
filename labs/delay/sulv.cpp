/*
 * Turns the keypad template into the object-selection page by supplying its texts, arrows and
 * enter key, then copies the chosen object's gain and time constant into the shared module.
 */
#include "labs/delay/sulv.h"

#include "labs/delay/model.h"
#include "labs/delay/module.h"
#include "labs/delay/program.h"

namespace wendolt {

namespace {

// Builds the page's content: two instruction texts, the arrow pictures, the captions, the red
// heading and the enter key named "vvodob".
layout2::KeypadPage keypadPage() {
  layout2::KeypadPage k;
  k.label3 = QStringLiteral(
      "   С  помощью  цифровых  клавиш  и  курсора,  щелкая  левой  клавишей  мыши,    установите    желаемый  "
      "номер  объекта.                          Номер  объекта  должен  лежать  в  диапазоне  от   01  до  50.");
  k.label4 = QStringLiteral(
      "Нажмите  на  клавишу  <<ввод>>.  После  появления  номера  объекта  в  правом  окошечке  переходите  к  "
      "исследованиям  САР,  щелкнув  по  клавише             << вперед >>.");
  k.arrows = layout2::pictArrows(6240, 1320, 735, 0, 615, 600, 735);
  k.words.label1 = QStringLiteral("       Установка  номера  объекта");
  k.words.label2 = QStringLiteral("Номер  объекта");
  k.words.heading = QStringLiteral("Выбор   объекта");
  k.words.headingColor = QColor(230, 0, 0);
  k.words.enterName = QStringLiteral("vvodob");
  return k;
}

}  // namespace

Sulv::Sulv(Program& program)
    : layout2::Keypad(
          program,
          layout2::screenDesign(QStringLiteral("Sulv"), layout2::kPageScale, design::kPageBack, design::kCaption),
          keypadPage()),
      m_(program.mod()) {}

void Sulv::vvodob_Click() {
  const int number = acceptVariant();
  // A zero from acceptVariant means no object was accepted, so Kob and Tob keep their earlier
  // values.
  if (number == 0) return;
  const ObjectParameters object = *objectParameters(number);
  m_.Kob = object.Kob;
  m_.Tob = object.Tob;
}

}  // namespace wendolt
