// The stand of the sliding-mode laboratory: a relay with one of four characteristics in a loop
// with a lag and an integrator, a local feedback of the plant's derivative through Кс that the
// switch SA closes, and the oscilloscope in the time or the phase view.
#pragma once

#include <array>

#include "labs/layout2/loop_stand.h"
#include "labs/sliding/model.h"

namespace malvoret {

class Program;

class Sun1st : public layout2::LoopStand {
 public:
  explicit Sun1st(Program& program);

  // Draws the bench (oscilloscope, loop, local feedback, inputs, grounds, voltmeter lead) and
  // puts the stand in its initial state: setup mode, phase view, first scales, Ku 1, Кс 1,
  // characteristic 1, SA open, setting 0.
  void Stend() override;
  void Isx1() override;
  // Takes the chosen characteristic and presets the relay's output from the setting.
  void VozvrNE_Click() override;
  // Steps the current view's scale: MasT 36, 72, 108 in the time view; (MasX, MasY) from
  // (15, 250) to (75, 1250) in the phase view.
  void lupa_Click() override;
  std::int16_t timeScale() const override { return MasT; }

  // The switch SA (Sa(0) takes the clicks; the index is not used).
  void Sa_Click(int index);
  // The Кс frame: opened in setup mode only; "#" takes the chosen coefficient.
  void UstKc_Click();
  void VozvrKc_Click();

  // The relay plugged into the loop: its characteristic TipNE, the feedback's Kc, VklSA and
  // Zamk, and its input Xnel.
  Relay relay;
  std::int16_t MasT = 0;  // the time view's scale, units a volt

  forms::Image* obrsv;
  std::array<forms::Image*, 3> Sa{};  // 0 on the stand; 1 open and 2 closed, hidden
  forms::Button* UstKc;
  forms::Frame* FrKc;
  forms::ListBox* ListKc;
  forms::Button* VozvrKc;

 private:
  // Кс printed on its element.
  void showKc();
};

}  // namespace malvoret
