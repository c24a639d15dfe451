// The mode switch of the second-layout stands: the mode's label at the top of the bench,
// "Исходное положение" (Info) or "РАБОТА" (Info2), over the button "Выбор режима" (VibReg). A stand
// takes it in as a base and supplies VibReg_Click, what switching the mode does.
#pragma once

#include <QImage>

#include "forms/screen.h"

namespace layout2 {

class ModeSwitch {
 public:
  virtual ~ModeSwitch() = default;

  // Setup or work: the stand switches its mode.
  virtual void VibReg_Click() = 0;

  // Work ("РАБОТА") or setup ("Исходное положение") shown on the mode label.
  void showMode(bool work);

  forms::PictureBox* Info = nullptr;
  forms::PictureBox* Info2 = nullptr;
  forms::Button* VibReg = nullptr;

 protected:
  // Adds the label's two looks (setup shown) and the button at their designed places; the stand
  // calls it where they belong in its z-order.
  void addModeSwitch(forms::Screen& stand, const QImage& setup, const QImage& work);
};

}  // namespace layout2
