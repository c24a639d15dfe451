#include "labs/phase/sunt1.h"

#include "labs/phase/module.h"
#include "labs/phase/program.h"
#include "labs/phase/second_layout.h"

namespace derivon {

Sunt1::Sunt1(Program& program)
    : shell::TeorStran(program,
                       phase::screenDesign(QStringLiteral("Sunt1"), phase::kPageScale, design::kPageBack,
                                           design::kCaptionStop),
                       phase::pictArrows(6302, 1440, 735, 0, 735, 720, 735)) {}

void Sunt1::Stran(shell::Page page) {
  // The page head: the previous page's pictures hidden, "стр." and the number at (180, 1).
  Ohist();
  shell::printPageNumber(*this, 180, page, Font.bold);
}

void Sunt1::Ohist() {}

}  // namespace derivon
