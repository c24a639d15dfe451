// The stand of the random-processes laboratory (lab page 4 in description view, 20 at work): a
// setting device with its slider, a P or PI regulator whose K or T is chosen from a list, switch
// SA in the feedback, a controlled rectifier feeding a load of random resistance, and a two-beam
// oscilloscope (voltage white, current red) whose memory records realisations of both for the
// processing screen.
//
// The numbers are the model's (labs/random/model.h, realisations.h); the stand draws the bench,
// runs one tick of the model per tick of its 10 ms timer, traces it and records it. A run whose
// values leave the model's range stops by itself: the timer goes off and the stand returns to
// setup with the screen, the traces (pinned at the screen's edge) and the values kept; a
// recording in progress ends with the points it has.
//
// Coordinates are the stand's units: the client area of 9480 x 6795 twips is 5000 x 5000 units,
// 1.896 twips a unit across and 1.359 down.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "labs/layout2/setpoint_slider.h"
#include "labs/random/model.h"
#include "labs/random/realisations.h"
#include "shell/screens.h"

namespace jostrel {

class Program;
struct StatMod;

class Statst : public shell::VirtStend, public layout2::SetpointSlider {
 public:
  explicit Statst(Program& program);

  // Draws the bench and puts the stand in its initial state, which empties the realisation
  // tables, or (Vozvr 1, back from processing) resumes it with its tables kept.
  void Stend() override;
  void Sbros() override;    // leaving by an arrow: setup mode, the regulator's setting closed, timer off
  void Rabota() override;   // one tick: beam, model, drawing; stops the run beyond the model's range
  void ZadNapr() override;  // the setting from the slider, shown on the indicator
  void Isx3();              // the resume: the setting and the chosen K or T shown again
  // The drawing of one tick: the zero line, the recording step, the time mark, the two beams.
  void Vivod(const TickOutcome& tick);
  void Oscil();  // the oscilloscope's frame, screen and common terminal

  // ---- Controls' handlers ----
  void Isx_Click();      // "Исходное положение"
  void Rab_Click();      // "Работа"
  void Obr_Click();      // "Обработка результатов"
  void zap_Click();      // the record button
  void Sa_Click();       // switch SA
  void upr_Click();      // "Установка К" / "Установка Т"
  void vozrupr_Click();  // "возврат" of the regulator's setting

  // ---- Controls ----
  forms::Button* Isx;
  forms::Button* Rab;
  forms::Button* Obr;
  forms::Image* Zadustr;
  forms::Image* Osc;
  forms::Image* zap;
  forms::Image* z_otkl;
  forms::Image* z_vkl;
  forms::Image* regul;
  std::array<forms::Image*, 2> Pf{};  // 0 proportional, 1 proportional-integral
  forms::Image* vipr;
  std::array<forms::Image*, 3> Sa{};  // 0 as shown, 1 open, 2 closed
  forms::Button* upr;
  forms::Frame* Frupr;
  forms::ListBox* ListuprK;
  forms::ListBox* ListuprT;
  forms::Button* vozrupr;
  forms::Timer Timer2{250};  // never enabled

  // ---- Members ----
  Rectifier model;           // settings Zad, Kos, Kreg, Treg, Zamk; values Uy .. RslZad; NTakt
  Recorder recorder;         // Zapis, NReal, NTochki, NTaktZ
  std::int16_t RabRezh = 0;  // work mode
  float X0 = 0, Y0 = 0;      // top left of the oscilloscope's screen
  float ShX = 0, ShY = 0;    // grid steps
  std::int16_t XNach = 0, XKon = 0, YNul = 0, XLuch = 0;  // sweep start and end, zero line, beam
  std::int16_t MashtU = 0, MashtI = 0;                    // units per volt and per ampere
  float UVyv = 0, IVyv = 0;                               // voltage and current drawn in this tick
  float UPred = 0, IPred = 0;                             // and in the previous one
  std::int16_t SaVkl = 0;                                 // SA closed
  QString TekstT;                                         // the chosen T item, as printed
  std::int16_t XUst = 0, YUst = 0;                        // the regulator's box
  std::int16_t XInd = 0, YInd = 0;                        // the setting's indicator
  std::int16_t XPr = 0, YPr = 0;                          // anchor of the wire being drawn
  std::int16_t XZem = 0, YZem = 0;                        // top of the ground mark being drawn

 private:
  void Isx1();    // the initial state
  void Isx2();    // the model reset
  void Oshist();  // the screen cleared, with the realisation's number while recording
  void Sxema();   // the PI regulator's wiring redrawn for SA
  void setSweepGeometry();
  // The active mode's button green, the other grey.
  void showMode(bool work);
  // The run stopped: timer off, setup mode; screen, traces and model values kept.
  void stopRun();
  // The realisation's number in its box at the screen's top left.
  void realisationNumber();
  // K (P) or the T item (PI) in the regulator's box; the type as last set.
  void regulatorBox();
  // A beam's value as drawn: within 250 above the zero line and the screen's edge below it.
  float cut(float value, std::int16_t scale) const;
  // A ground mark: a stem 100 down from (XZem, YZem) ending in a bar 100 wide.
  void groundMark(double d, const forms::Control& device);

  Program& program_;
  StatMod& mod_;
};

}  // namespace jostrel
