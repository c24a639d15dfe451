/*
 * The variant keypad screen: the layout's keypad with a label and a list of realisation lengths
 * beside it. Entering a variant copies its parameters into the shared module. Leaving through
 * Comm1 stores the listed length only while a variant is shown. Nash must select a list entry
 * before Comm1 reads it.
 */
#include "labs/random/statvibvar.h"

#include <algorithm>

#include "forms/numbers.h"
#include "forms/numeric.h"
#include "labs/random/model.h"
#include "labs/random/module.h"
#include "labs/random/program.h"
#include "shell/layout1.h"

namespace jostrel {

namespace {
layout2::KeypadPage keypadPage() {
  layout2::KeypadPage k;
  k.label3 = layout2::kHowToType;
  k.label4 = layout2::kHowToGoOn;
  k.label4Height = 4095;
  k.arrows = shell::layout1::bottomArrows("Comm", 0, 720, false, 6319);
  return k;
}
}  // namespace

StatVibVar::StatVibVar(Program& program)
    : layout2::Keypad(
          program,
          layout2::screenDesign(QStringLiteral("StatVibVar"), layout2::kPageScale, design::kPageBack, design::kCaption),
          keypadPage()),
      mod_(program.mod()) {
  Label5 =
      add<forms::Label>("Label5", forms::Twips{5160, 5400, 2175, 615}, QStringLiteral("Установите длину реализации."),
                        forms::FontSpec{forms::kSansSerif, 9.75, true});
  Label5->backColor = design::kPageBack;
  Label5->refresh();
  List1 = add<forms::ListBox>("List1", forms::Twips{4320, 5400, 615, 1230});
  List1->setColors(QColor(0, 0, 255), Qt::white);
  // Item k holds realisationLength(k), so a list index is also a length index, which Comm1_Click
  // relies on.
  for (int k = 0; k < kRealisationLengthCount; ++k) List1->addItem(QString::number(realisationLength(k)));
}

void StatVibVar::Nash() {
  layout2::Keypad::Nash();
  // The base start runs first, then the first length is selected, so Comm1_Click reads index 0
  // unless another length is picked.
  List1->setListIndex(0);
}

void StatVibVar::vvodvar_Click() {
  // The variant as the result window shows it; 0 when refused, and the parameters stay.
  if (const auto parameters = variantParameters(acceptVariant())) static_cast<VariantParameters&>(mod_) = *parameters;
}

void StatVibVar::Comm1_Click() {
  // The window cannot be typed into: it shows an accepted variant or blanks.
  if (forms::toInt16(forms::leadingNumber(Text1->text())) > 0)
    mod_.DlReal = realisationLength(std::max(0, List1->listIndex()));
  // The base handler runs last, so the length is already in the module when the screen moves on.
  layout2::Keypad::Comm1_Click();
}

void StatVibVar::mUkaz(std::int16_t code) { shell::VyborVar::mUkaz(code); }

}  // namespace jostrel
