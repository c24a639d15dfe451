// The oscilloscope's sweep controls of the second-layout stands: the mode button "режим"
// (continuous or waiting sweep, with its two lamps "непр" and "ждущ"), the start button "пуск"
// and the 250 ms timer that lets the start button spring back. A stand takes them in as a base
// and supplies what they act on: its screen clear, the restart of its beam and its model timer.
#pragma once

#include <QColor>
#include <cstdint>

#include "forms/screen.h"
#include "labs/layout2/stand_pictures.h"

namespace layout2 {

class SweepControls {
 public:
  virtual ~SweepControls() = default;

  // "режим": continuous (Regosv, upper lamp red) or waiting (Regosu, lower lamp red).
  void Regim_Click();
  // "пуск": pressed look, Timer2 on, screen cleared, beam back to the sweep's start, model timer
  // on. Nothing on a stand in description view.
  void KH_P_Click();
  // 250 ms after "пуск": the released look again, Timer2 off.
  void Timer2_Timer();

  // The looks on arrival (continuous, released) and the lamps at their place (top left of the
  // upper lamp; the lower one lies 131 units below).
  void resetSweepLooks(std::int16_t lampX, std::int16_t lampY);

  forms::Image* Regim = nullptr;
  forms::Image* Regosu = nullptr;
  forms::Image* Regosv = nullptr;
  forms::Image* KH_P = nullptr;
  forms::Image* KH_PU = nullptr;
  forms::Image* KH_PV = nullptr;
  forms::Timer Timer2{250};
  std::int16_t Nepr = 0;  // 1 continuous sweep, 0 waiting
  std::int16_t XSvet = 0;
  std::int16_t YSvet = 0;

 protected:
  // Adds the buttons and their hidden looks at the designed places; the stand calls it where
  // they belong in its z-order (over the oscilloscope's picture).
  void addSweepControls(forms::Screen& stand, const SweepLooks& looks);

  // What the stand supplies.
  virtual bool sweepInert() const = 0;  // description view: the start button does nothing
  virtual void clearOscilloscope() = 0;
  virtual void restartSweep() = 0;  // the beam back to the sweep's start
  virtual forms::Timer& modelTimer() = 0;

 private:
  void drawLamps(const QColor& upper, const QColor& lower);
  forms::Screen* stand_ = nullptr;
};

}  // namespace layout2
