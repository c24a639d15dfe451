// The program-wide variables of the sliding-mode laboratory and its screens' common design.
#pragma once

#include <QColor>
#include <QString>

#include "shell/course.h"

namespace malvoret {

struct Modul1 : shell::Module {
  // The relay parameters of the accepted variant (0 until "ввод" accepts one).
  float Zona = 0;    // b: the relay's switching threshold (dead zone)
  float Uroven = 0;  // c: the relay's output level
};

// The screens' common design values and the laboratory's palette, each colour named by its role.
namespace design {
// The screens' caption; the theory book, its contents and the quiz end it with a full stop.
inline const QString kCaption = QStringLiteral("Нелинейные системы автоматического регулирования");
inline const QString kCaptionStop = kCaption + QLatin1Char('.');
const QColor kPageBack(255, 255, 192);
const QColor kQuizBack(192, 255, 255);
const QColor kStandBack(255, 255, 255);

// The stand's wiring: the main loop, the local feedback of the derivative and the voltmeter's lead.
const QColor kLoop(255, 0, 0);
const QColor kVoltmeterLead(0, 170, 0);
}  // namespace design

}  // namespace malvoret
