// The stand of the delay-system laboratory (lab page 4 in description view, 20 at work): a
// setpoint device, a regulator of one of four types, an object with a transport delay and the
// loop switch SA, drawn as a bench and wired by the stand itself, with a two-channel oscilloscope
// (cyan screen, blue grid) tracing the setpoint and the output against a time mark each second.
//
// The loop's numbers are the model's (labs/delay/model.h); the stand owns the panel, the frames
// of the regulator's parameters and of the delay, the modes, the beam and the plot. Its arrows
// leave it as it is: the work timer keeps the model running while the stand is hidden, until the
// stand is entered again (every entry resets it). A run whose values pass the models' bound stops
// there: the timer goes off and the stand returns to its initial mode with the trace pinned at
// the screen's edge and the values kept; the next switch to work starts anew from rest.
//
// Coordinates are the stand's units: the client area of 9480 x 6795 twips is 5000 x 5000 units,
// 1.896 twips a unit across and 1.359 down.
#pragma once

#include <cstdint>

#include "labs/delay/model.h"
#include "labs/layout2/mode_switch.h"
#include "labs/layout2/sweep_controls.h"
#include "shell/screens.h"

namespace wendolt {

class Program;
struct Modul1;

class Sulst : public shell::VirtStend, public layout2::SweepControls, public layout2::ModeSwitch {
 public:
  explicit Sulst(Program& program);

  // Draws the bench (oscilloscope, wiring, grounds) and puts the stand in its initial state, with
  // the sweep's geometry set for the first run.
  void Stend() override;
  // Leaving by an arrow changes nothing: the timer and the model go on.
  void Sbros() override {}
  // One tick: the beam, the regulator, the object (not in description view), the plot; the run
  // stops in the initial mode once a value is past the bound.
  void Rabota() override;
  void Vivod();   // the tick's plot: zero line, time mark, setpoint and output
  void Oscil();   // the screen's frame and grid, socket 0's ground, the sweep keys and lamps
  void Oshist();  // the screen cleared: cyan, blue grid; NTakt = 0

  // ---- Controls ----
  void Slider1_Click();          // the setpoint from the slider
  void SA_Click();               // the loop switch, closed picture
  void Sa2_Click();              // the loop switch, open picture
  void VibReg_Click() override;  // initial mode and work
  void UstW_Click();             // the next regulator type
  void UstPar_Click();           // the parameter frame of the type, its lists read at once
  void VozvReg_Click();          // the parameter frame closed, all five lists read
  void UstVr_Click();            // the delay frame
  void VozvTz_Click();           // the delay frame closed and the delay read (also at work)

  forms::Image* Osc;
  forms::Image* Zadustr;
  forms::Image* Reg;
  forms::Image* Object;
  forms::Image* SA;
  forms::Image* Sa2;
  forms::Image* Fr1;
  forms::Image* Fr2;
  forms::Image* Fr3;
  forms::Image* fr4;
  forms::Slider* Slider1;
  forms::Button* UstPar;
  forms::Button* UstW;
  forms::Button* UstVr;
  forms::Frame* VvodPar;
  forms::PictureBox* T1_T2;
  forms::PictureBox* K_T;
  forms::ListBox* KU;
  forms::ListBox* T1U;
  forms::ListBox* T2U;
  forms::ListBox* KU2;
  forms::ListBox* TU2;
  forms::Button* VozvReg;
  forms::Frame* Zap;
  forms::PictureBox* b1;
  forms::PictureBox* b2;
  forms::ListBox* UstTz;
  forms::Button* VozvTz;

  // ---- Members ----
  Model model;               // the loop: regulator type and parameters, delay, setpoint, switch, state
  std::int16_t RabRezh = 0;  // work mode ("Работа")
  float X0 = 0, Y0 = 0;      // top left of the oscilloscope's screen
  float ShX = 0, ShY = 0;    // grid steps
  std::int16_t XNach = 0;    // start of the sweep
  std::int16_t XKon = 0;     // end of the sweep
  std::int16_t XLuch = 0;    // beam x
  std::int16_t YNul = 0;     // zero line, six grid steps below the screen's top
  std::int16_t NTakt = 0;    // ticks since the last time mark
  float ZadPr = 0;           // setpoint plotted at the previous tick
  float YPr = 0;             // output plotted at the previous tick (not clamped)

 private:
  void Isx1();  // the initial state
  void Isx2();  // the model reset: loop state, delay line and the plotted values 0
  void Vykl();  // the switch's picture for Razomk
  void setSweepGeometry();
  void showSetpoint();
  void showRegulator();  // the transfer function of TipReg, the others hidden
  void drawWiring();
  // A ground symbol: a stem of 200 down from (x, y), then a bar 100 wide.
  void groundSymbol(double x, double y);

  // SweepControls
  bool sweepInert() const override { return descriptionView(); }
  void clearOscilloscope() override { Oshist(); }
  void restartSweep() override { XLuch = XNach; }
  forms::Timer& modelTimer() override { return Timer1; }

  Modul1& m_;
};

}  // namespace wendolt
