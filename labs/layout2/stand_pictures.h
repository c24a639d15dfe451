// The pictures a stand of the second layout is built of, each at its designed size in pixels
// (twips / 15): the bench's devices and the looks of its buttons and mode labels. The bench draws
// them (labs/layout2/bench_pictures.h); a program may put its own in their place.
#pragma once

#include <QImage>

namespace layout2 {

// The looks of the oscilloscope's sweep controls.
struct SweepLooks {
  QImage regosu;  // "режим" sunken: waiting sweep
  QImage regosv;  // "режим" raised: continuous sweep
  QImage khPu;    // "пуск" pressed
  QImage khPv;    // "пуск" released
};

// The pictures of the loop stand's bench.
struct StandPictures {
  QImage zadustr;  // setting device, 142 x 112
  QImage volt;     // voltmeter, 85 x 53
  QImage us;       // amplifier, 119 x 105
  QImage ne;       // nonlinear element, 119 x 105
  QImage object;   // plant, 186 x 104
  QImage osc;      // oscilloscope, 296 x 180
  QImage knPl;     // raised square toggle: plus sign, sweep on
  QImage knMi;     // sunken square toggle: minus sign, sweep off
  QImage lupa;     // magnifier: the scale button
  QImage info;     // "Исходное положение"
  QImage info2;    // "РАБОТА"
  SweepLooks sweep;
};

}  // namespace layout2
