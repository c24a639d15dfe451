#include "labs/sliding/suntogl.h"

#include "labs/sliding/module.h"
#include "labs/sliding/program.h"

namespace malvoret {

namespace {
std::vector<shell::Chapter> chapters() {
  return {
      {QStringLiteral("Простейшие  релейные  системы."), 2},
      {QStringLiteral("Скользящие  режимы."), 8},
  };
}
}  // namespace

Suntogl::Suntogl(Program& program)
    : layout2::TheoryContents(program,
                              layout2::screenDesign(QStringLiteral("Suntogl"), layout2::kPageScale, design::kPageBack,
                                                    design::kCaptionStop),
                              chapters(), forms::Twips{960, 2280, 7695, 780},
                              layout2::pictArrows(6302, 1440, 735, 0, 735, 720, 735)) {
  // One caption, which the label wraps into three lines. The label reaches under the page number
  // at the top right, so it stands below that line (its designed top is 120) rather than cover it.
  Label1 = add<forms::Label>("Label1", forms::Twips{480, 390, 8535, 1335},
                             QStringLiteral("       СКОЛЬЗЯЩИЕ    РЕЖИМЫ    РАБОТЫ                    НЕЛИНЕЙНЫХ      "
                                            "СИСТЕМ                       АВТОМАТИЧЕСКОГО  РЕГУЛИРОВАНИЯ."),
                             forms::FontSpec{forms::kSansSerif, 18, true, true});
  Label1->foreColor = QColor(0, 0, 192);
  Label1->backColor = QColor(128, 255, 128);
  Label1->refresh();
}

}  // namespace malvoret
