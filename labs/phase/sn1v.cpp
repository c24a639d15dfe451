#include "labs/phase/sn1v.h"

#include <array>

#include "labs/phase/module.h"
#include "labs/phase/program.h"

namespace derivon {

namespace {
// The right answer of each question, pages 22..26.
constexpr std::array<int, 5> kKlyuch{3, 1, 2, 4, 3};
}  // namespace

Sn1v::Sn1v(Program& program)
    : phase::Quiz(program,
                  phase::screenDesign(QStringLiteral("Sn1v"), phase::kPageScale, design::kQuizBack,
                                      design::kCaptionStop),
                  phase::pictArrows(6240, 1320, 735, 0, 615, 600, 735)) {}

int Sn1v::rightAnswer(shell::Page page) const {
  const int index = page - 22;
  return index >= 0 && index < int(kKlyuch.size()) ? kKlyuch[index] : 0;
}

void Sn1v::Strankv(shell::Page page) {
  // The page frame: number, title, the result panel's heading and the instruction line.
  shell::printPageNumber(*this, 177, page, true);
  ForeColor = QColor(255, 0, 255);
  setBold(true);
  setItalic(true);
  setFontSize(16);
  CurrentX = 10;
  CurrentY = 1;
  print(QStringLiteral("  Контрольный  вопрос"));
  ForeColor = QColor(255, 0, 0);
  CurrentX = 125;
  CurrentY = 30;
  print(QStringLiteral("Результат ответа"));
  setBold(true);
  setItalic(false);
  ForeColor = Qt::black;
  setFontSize(12);
  CurrentX = 55;
  CurrentY = 185;
  print(QStringLiteral("Выбери ответ и нажми соответствующую клавишу."));
}

void Sn1v::otveti() {}

}  // namespace derivon
