// The stand of the phase-plane laboratory: one of eight nonlinear elements in a loop with a lag
// and an integrator, the oscilloscope in the time or the phase view.
#pragma once

#include "labs/layout2/loop_stand.h"
#include "labs/phase/model.h"

namespace derivon {

class Program;

class Sun1st : public layout2::LoopStand {
 public:
  explicit Sun1st(Program& program);

  // Draws the bench (oscilloscope, loop, inputs, grounds, voltmeter lead) and puts the stand in
  // its initial state: setup mode, phase view, first scales, Ku 1, element 1, setting 0.
  void Stend() override;
  void Isx1() override;
  void VozvrNE_Click() override;
  void lupa_Click() override;
  void viewSwitched() override;

  // The element plugged into the loop: its type TipNE and the backlash's memory Epred.
  Element element;
};

}  // namespace derivon
