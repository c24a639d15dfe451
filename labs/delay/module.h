// The program-wide variables of the delay-system laboratory and its screens' common design.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

#include "labs/delay/model.h"
#include "shell/course.h"

namespace wendolt {

struct Modul1 : shell::Module {
  Modul1() = default;
  Modul1(const Modul1&) = delete;
  Modul1& operator=(const Modul1&) = delete;

  // The accepted object number 1..50, 0 for none: the template's variant number under its name
  // in this program (the keypad's forward arrow takes it from the result window).
  std::int16_t& NomOb = NVar;
  // The object's gain and time constant, set by the keypad's "ввод" from the object table.
  float Kob = 0;
  float Tob = 0;
  // The object's delay line: places 1..300 hold the lag's past outputs, place 0 is never used.
  DelayLine BufZap{};
};

// The screens' common design values and the laboratory's palette, each colour named by its role.
namespace design {
inline const QString kCaption = QStringLiteral("Системы с запаздыванием");
inline const QString kQuizCaption = QStringLiteral("системы с запаздыванием");
const QColor kTheoryBack(255, 255, 192);
const QColor kPageBack(192, 255, 255);  // the manual, the contents, the keypad and the quiz
const QColor kStandBack(255, 255, 255);

// The stand's wiring.
const QColor kWire(255, 0, 0);            // the loop
const QColor kNode(0, 0, 255);            // the summing point and the output node
const QColor kProbe(0, 0, 255);           // the oscilloscope's leads
const QColor kGround(0, 0, 0);            // ground symbols
const QColor kReadingBox(255, 255, 255);  // under the setpoint's reading

// The oscilloscope.
const QColor kScreen(0, 255, 255);
const QColor kGrid(0, 0, 255);
const QColor kZeroLine(255, 255, 0);
const QColor kTimeMark(0, 0, 0);
const QColor kSetpointTrace(0, 0, 128);  // darker than the grid, on whose lines it lies at 5 and 10 V
const QColor kOutputTrace(255, 0, 0);
const QColor kSweepStartMark(240, 240, 240);  // left at the sweep's start when the parameters are taken
}  // namespace design

}  // namespace wendolt
