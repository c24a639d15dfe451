/*
 * Builds the contents screen of the phase-plane theory: the constructor hands the base
 * TheoryContents a screen design, a fixed list of chapter titles with their numbers, a Twips
 * rectangle and an arrow picture. It then adds two centred labels of its own, a heading and the
 * contents title.
 */
#include "labs/phase/suntogl.h"

#include "labs/phase/module.h"
#include "labs/phase/program.h"

namespace derivon {

namespace {
// Each entry pairs a Russian chapter title with an integer; the base receives them in this order,
// and the integers only rise.
std::vector<shell::Chapter> chapters() {
  return {
      {QStringLiteral("Определение нелинейных систем"), 2},
      {QStringLiteral("Нелинейные элементы и их характеристики."), 3},
      {QStringLiteral("Изображение движений в фазовой плоскости."), 8},
      {QStringLiteral("Свойства фазовой плоскости."), 10},
      {QStringLiteral("Особые точки фазовой плоскости."), 11},
      {QStringLiteral("Особые линии фазовой  плоскости."), 18},
  };
}
}  // namespace

// The labels are added in the body, once the base has been built from the chapters and layout.
Suntogl::Suntogl(Program& program)
    : layout2::TheoryContents(program,
                              layout2::screenDesign(QStringLiteral("Suntogl"), layout2::kPageScale, design::kPageBack,
                                                    design::kCaptionStop),
                              chapters(), forms::Twips{960, 2280, 7695, 2220},
                              layout2::pictArrows(6302, 1440, 735, 0, 735, 720, 735)) {
  Label1 = add<forms::Label>("Label1", forms::Twips{960, 600, 7695, 855},
                             QStringLiteral("ОСНОВНЫЕ   СВЕДЕНИЯ   ИЗ   ТЕОРИИ   АВТОМАТИЧЕСКОГО   УПРАВЛЕНИЯ."),
                             forms::FontSpec{forms::kSansSerif, 18, true, true});
  Label1->foreColor = QColor(255, 0, 0);
  Label1->backColor = QColor(0, 255, 255);
  Label1->alignment = forms::Label::Center;
  // Called after the colours and alignment are set, so it runs with their final values; Label2
  // keeps the same order.
  Label1->refresh();
  Label2 = add<forms::Label>("Label2", forms::Twips{3480, 1800, 2655, 375}, QStringLiteral("О г л а в л е н и е"),
                             forms::FontSpec{forms::kSansSerif, 13.5, true});
  Label2->foreColor = QColor(0, 128, 0);
  Label2->backColor = design::kPageBack;
  Label2->alignment = forms::Label::Center;
  Label2->refresh();
}

}  // namespace derivon
