/*
 * Builds the theory book's screen by creating every formula picture hidden at its default place,
 * and routes page drawing through the page table. Ohist hides the pictures, and mUkaz calls it
 * before leaving.
 */
#include "labs/delay/sut1.h"

#include "labs/delay/formulas.h"
#include "labs/delay/module.h"
#include "labs/delay/program.h"
#include "labs/delay/theory_pictures.h"
#include "labs/layout2/screens.h"

namespace wendolt {

using theory_pictures::formula;

Sut1::Sut1(Program& program)
    : shell::TeorStran(
          program,
          layout2::screenDesign(QStringLiteral("Sut1"), layout2::kPageScale, design::kTheoryBack, design::kCaption),
          layout2::pictArrows(6240, 1320, 735, 0, 615, 600, 735)) {
  using namespace theory_pictures;
  Imf1 = hiddenPicture("Imf1", formula(formulas::kImf1, kImf1Size), 3240, 6120);
  Imf1->setEnabled(false);
  Imf2 = hiddenPicture("Imf2", formula(formulas::kImf2, kImf2Size), 2280, 6360);
  Imf3 = hiddenPicture("Imf3", formula(formulas::kImf3, kImf3Size), 5520, 5880);
  Imf4 = hiddenPicture("Imf4", formula(formulas::kImf4, kImf4Size), 120, 5040);
  Imf5 = hiddenPicture("Imf5", formula(formulas::kImf5, kImf5Size), 120, 3840);
  // Entry 0 is a placeholder, so entries line up with Imf6's indices 1..6.
  const std::array<std::pair<double, double>, 7> imf6Places{
      {{0, 0}, {120, 3240}, {120, 3240}, {840, 3240}, {1920, 3240}, {4680, 5040}, {4560, 5520}}};
  for (int i = 1; i <= 6; ++i)
    Imf6[i] = hiddenPicture(QStringLiteral("Imf6(%1)").arg(i), formula(formulas::kImf6[i], kImf6Size[i]),
                            imf6Places[i].first, imf6Places[i].second);
  Imf7 = hiddenPicture("Imf7", imf7(), 240, 120);
  Imf8 = hiddenPicture("Imf8", imf8(), 4560, 120);
  Imf9 = hiddenPicture("Imf9", formula(formulas::kImf9, kImf9Size), 3840, 4080);
}

void Sut1::Form_Load() {
  // Records page 1 as the current theory page before drawing it.
  m().NStrT = 1;
  Stran(1);
}

void Sut1::Stran(shell::Page page) {
  shell::printPageNumber(*this, 180, page, Font.bold);
  pages().draw(*this, page);
}

void Sut1::Ohist() {
  for (forms::Image* picture : {Imf1, Imf2, Imf3, Imf4, Imf5}) picture->setVisible(false);
  // The shared imf6Index serves as the loop counter, so it is 7 once Ohist returns.
  for (imf6Index = 1; imf6Index <= 6; ++imf6Index) Imf6[imf6Index]->setVisible(false);
  for (forms::Image* picture : {Imf7, Imf8, Imf9}) picture->setVisible(false);
}

void Sut1::mUkaz(std::int16_t code) {
  // Hides the pictures first, so none stays on screen after the base handler leaves the book.
  Ohist();
  shell::TeorStran::mUkaz(code);
}

}  // namespace wendolt
