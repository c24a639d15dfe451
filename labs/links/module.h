// The program-wide variables of the links laboratory.
#pragma once

#include "labs/links/model.h"
#include "shell/course.h"
#include "shell/layout1.h"

namespace quorrel {

struct ZvMod : shell::Module {
  // The link parameters of the accepted variant (0 until ввод accepts one).
  float K = 0, T = 0, T1 = 0, T2 = 0, Ksi = 0, Tau = 0;
  // Ticks of the theory book's running demonstration curve since its last "Пуск" (0..70).
  std::int16_t Takt = 0;

  Parametry parametry() const { return {K, T, T1, T2, Ksi, Tau}; }
};

// The screens' common design values.
namespace design {
inline const QString kCaption = QStringLiteral("Динамические звенья и их временные характеристики.");
constexpr forms::Scale kPageScale{47.39998, 33.97502};
const QColor kPageBack(255, 255, 192);

// A screen of the program, in the first layout.
inline forms::ScreenDesign screen(const QString& name, forms::Scale scale, const QColor& back,
                                  const QString& caption = kCaption) {
  return shell::layout1::screenDesign(name, scale, back, caption);
}

// A screen of pages: the books, the contents, the keypad and the quiz.
inline forms::ScreenDesign pageScreen(const QString& name, const QString& caption = kCaption) {
  return screen(name, kPageScale, kPageBack, caption);
}
}  // namespace design

}  // namespace quorrel
