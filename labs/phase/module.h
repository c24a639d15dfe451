// The program-wide variables of the phase-plane laboratory and its screens' common design.
#pragma once

#include <QColor>
#include <QString>

#include "shell/course.h"

namespace derivon {

struct Modul1 : shell::Module {
  // The element parameters of the accepted variant (0 until "ввод" accepts one).
  float Zona = 0;    // b: zone half-width, switching threshold or backlash half-width
  float Uroven = 0;  // c: output level or limit
};

// The screens' common design values and the laboratory's palette, each colour named by its role.
namespace design {
// The screens' caption; the theory book, its contents and the quiz end it with a full stop.
inline const QString kCaption = QStringLiteral("Нелинейные системы автоматического регулирования");
inline const QString kCaptionStop = kCaption + QLatin1Char('.');
const QColor kPageBack(255, 255, 192);
const QColor kKeypadBack(255, 224, 192);
const QColor kQuizBack(192, 255, 255);

// The stand's wiring: the loop and the voltmeter's lead.
const QColor kLoop(255, 0, 0);
const QColor kVoltmeterLead(0, 170, 0);

// The phase trajectories of the theory book's static portraits, with their arrowheads.
const QColor kTrajectory(220, 0, 0);
}  // namespace design

}  // namespace derivon
