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

  LinkParameters parameters() const { return {K, T, T1, T2, Ksi, Tau}; }
};

// The screens' common design values and the laboratory's palette, each colour named by its role.
namespace design {
inline const QString kCaption = QStringLiteral("Динамические звенья и их временные характеристики.");
constexpr forms::Scale kPageScale{47.39998, 33.97502};
const QColor kPageBack(255, 255, 192);  // the books, the contents, the keypad and the quiz

// The stand's buttons: the mode in effect ("Исходное положение" at rest, "Работа" armed) and a
// mode or key that is off; the sweep key that can be pressed and the one in effect ("Пуск" while
// running, "Останов" while stopped); a generator key that is on.
const QColor kModeOn(0, 255, 0);
const QColor kKeyOff(192, 192, 192);
const QColor kSweepKeyReady(255, 255, 128);
const QColor kSweepKeyEngaged(255, 0, 255);
const QColor kGeneratorKeyOn(220, 0, 0);

// The generator's indicator; the oscilloscope's screen, grid, zero line, time marks and beams.
const QColor kIndicator(0, 128, 0);
const QColor kScreen(0, 0, 255);
const QColor kGrid(0, 0, 0);
const QColor kZeroLine(0, 255, 0);
const QColor kTimeMark(220, 220, 0);
const QColor kInputBeam(255, 96, 255);
const QColor kOutputBeam(255, 255, 255);

// The bench's wiring: the wires of the link's input and output, and the grounds.
const QColor kInputWire(0, 0, 255);
const QColor kOutputWire(255, 0, 0);
const QColor kGround(0, 0, 0);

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
