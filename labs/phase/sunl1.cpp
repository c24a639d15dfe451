#include "labs/phase/sunl1.h"

#include "labs/phase/module.h"
#include "labs/phase/program.h"
#include "labs/phase/second_layout.h"

namespace derivon {

Sunl1::Sunl1(Program& program)
    : shell::LabStran(program,
                      phase::screenDesign(QStringLiteral("Sunl1"), phase::kPageScale, design::kPageBack,
                                          design::kCaption),
                      phase::pictArrows(6285, 1320, 735, 0, 615, 600, 735)) {}

void Sunl1::Stranl(shell::Page page) {
  // The page frame: "стр." and the number, further right for one digit.
  shell::printPageNumber(*this, page < 10 ? 180 : 177, page, true);
}

void Sunl1::Skrit() {}

}  // namespace derivon
