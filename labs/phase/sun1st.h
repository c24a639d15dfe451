// The stand of the phase-plane laboratory: one of eight nonlinear elements in a loop with a lag
// and an integrator, the oscilloscope in the time or the phase view.
#pragma once

#include "labs/phase/phase_stand.h"

namespace derivon {

class Program;

class Sun1st : public phase::PhaseStand {
 public:
  explicit Sun1st(Program& program);

  // Draws the bench (oscilloscope, loop, inputs, grounds, voltmeter lead) and puts the stand in
  // its initial state: setup mode, phase view, first scales, Ku 1, element 1, setting 0.
  void Stend() override;
  void Isx1() override;
  void Nelem() override;
  void VozvrNE_Click() override;
  void lupa_Click() override;
  void viewSwitched() override;

 private:
  Program& program_;
};

}  // namespace derivon
