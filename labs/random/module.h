// The program-wide variables of the random-processes laboratory and its screens' common design.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

#include "labs/random/model.h"
#include "labs/random/realisations.h"
#include "shell/course.h"

namespace jostrel {

// The module: the page numbers, the arrow code, the variant, the resume flag Vozvr (shell::Module),
// the variant's regulator and rectifier parameters (VariantParameters), the realisation length
// and the recorded realisations.
struct StatMod : shell::Module, VariantParameters {
  std::int16_t DlReal = 0;   // realisation length N: points 0..N
  RealisationTable RealU{};  // recorded load voltages [realisation 0..7][point 0..600]
  RealisationTable RealI{};  // recorded load currents
};

// The screens' common design values and the laboratory's palette, each colour named by its role.
namespace design {
inline const QString kCaption = QStringLiteral("Случайные процессы в автоматических системах управления.");
const QColor kPageBack(255, 255, 192);        // manual, theory, contents, keypad, quiz
const QColor kProcessingBack(192, 192, 192);  // the processing screen
const QColor kStandBack(255, 255, 255);

// The stand's modes: the active one's button and the other's.
const QColor kModeOn(0, 255, 0);
const QColor kModeOff(192, 192, 192);

// The stand's wiring: the loop, the oscilloscope's leads to the load's voltage and current, the
// grounds, and the paper a wire is taken away with.
const QColor kLoopWire(0, 0, 255);
const QColor kVoltageLead(0, 128, 0);
const QColor kCurrentLead(255, 0, 255);
const QColor kGround(0, 0, 0);
const QColor kPaper(255, 255, 255);

// The setting's indicator and its reading.
const QColor kIndicator(0, 128, 0);
const QColor kIndicatorReading(255, 255, 255);

// The oscilloscope: its screen, grid, zero line and time marks, the two beams, and the box with
// the number of the realisation being recorded.
const QColor kScreen(0, 0, 255);
const QColor kGrid(0, 0, 0);
const QColor kZeroLine(0, 255, 0);
const QColor kTimeMark(220, 220, 0);
const QColor kVoltageBeam(255, 255, 255);
const QColor kCurrentBeam(255, 0, 0);
const QColor kRealisationBox(0, 0, 250);
const QColor kRealisationNumber(255, 255, 255);
}  // namespace design

}  // namespace jostrel
