// The virtual stand of the links laboratory: a signal generator (step or impulse of adjustable
// amplitude), the link under study with its switch and transfer-function window, and a two-beam
// oscilloscope tracing the link's input and output, one model step per 10 ms tick.
//
// The same screen serves lab page 4 (description view: every control is inert except
// "Исходное положение") and lab page 16 (the stand at work).
//
// Modes, shown by the colours of the four mode buttons:
//   initial  --"Работа"-->  armed  --"Пуск"-->  running  --"Останов"-->  paused  --"Пуск"--> running
//   "Исходное положение" from any of them goes back to initial.
#pragma once

#include <array>
#include <cstdint>

#include "labs/links/model.h"
#include "shell/screen_inside.h"
#include "shell/screens.h"

namespace quorrel {

class Program;

class Stnd : public shell::VirtStend {
 public:
  explicit Stnd(Program& program);

  // Draw the bench and put the stand into its initial state.
  void Stend() override;
  // Put the stand at rest before it is left.
  void Sbros() override;
  // One tick: advance the beam, step the model, plot the step.
  void Rabota() override;

  void Isx1();     // initial state of panel, model and oscilloscope
  void Isx2();     // model reset
  void ZadNapr();  // amplitude from the slider, shown on the indicator
  void Oscil();    // oscilloscope geometry, then a cleared screen
  void Oshist();   // clear the oscilloscope screen and draw its grid
  void Zveno();    // one step of the selected link
  void Vivod();    // plot the step just computed

  // Event handlers.
  void Isx_Click();
  void Rab_Click();
  void Pusk_Click();
  void Ostanov_Click();
  void stup_Click();
  void imp_Click();
  void Slider1_Click();
  void Slider1_KeyUp(int keyCode, int shift);
  void ustzven_Click();

  // Devices and controls.
  forms::Image* Osc;
  forms::Image* Gen;
  forms::Image* iszv;
  std::array<forms::Image*, 11> Pf{};
  forms::Button* stup;
  forms::Button* imp;
  forms::Slider* Slider1;
  forms::Button* Isx;
  forms::Button* Rab;
  forms::Button* Pusk;
  forms::Button* Ostanov;
  forms::Button* ustzven;

  // Panel and modes (truth values: True = -1).
  std::int16_t RabRezh = 0;  // "Работа" armed
  std::int16_t Razv = 0;     // sweep and model running
  std::int16_t StupVkl = 0;  // step button on
  float Delit = 0;           // slider divisor: 10 for the step, 1 for the impulse
  std::int16_t Vkl = 0;      // generator output factor: 1 with a button on, 0 with both off

  // The link, its input gate and the time-mark counts (Vhod, Vyhod, Sost2, TipZv, ImpVkl,
  // Impuls, Napr, NTakt, NMetok).
  Model link;

  // Plotting.
  float VhodTek = 0, VhodPr = 0, VyhodTek = 0, VyhodPr = 0;
  std::int16_t Masht = 0;  // units per volt: 90 for the step, 9 for the impulse
  float X0 = 0, Y0 = 0, ShX = 0, ShY = 0;
  std::int16_t XLuch = 0, XNach = 0, XKon = 0, YNul = 0;

 private:
  void showLink(int type);
  // Where the oscilloscope may draw: inside the screen's frame.
  shell::ScreenInside screenInside() const;
  void timeMark();
  void beamStroke(float from, float to, const QColor& colour);
  void indicator(const QString& text);
  void modeColours(const QColor& isx, const QColor& rab, const QColor& pusk, const QColor& ostanov);
  void wiring();

  Program& program_;
};

}  // namespace quorrel
