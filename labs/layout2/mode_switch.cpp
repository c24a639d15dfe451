/*
 * Builds a stand's mode label and mode button and switches which of the label's two looks is
 * shown. addModeSwitch must run before showMode, because showMode uses Info and Info2.
 */
#include "labs/layout2/mode_switch.h"

namespace layout2 {

void ModeSwitch::addModeSwitch(forms::Screen& stand, const QImage& setup, const QImage& work) {
  Info = stand.add<forms::PictureBox>(QStringLiteral("Info"), forms::Twips{3240, 0, 1215, 495});
  Info->setBorder(false);
  Info->setBackColor(QColor(255, 255, 0));
  Info->setPicture(setup);
  // Info2 takes exactly Info's place and starts hidden, so only one look of the label is visible
  // at a time.
  Info2 = stand.add<forms::PictureBox>(QStringLiteral("Info2"), forms::Twips{3240, 0, 1215, 495});
  Info2->setBorder(false);
  Info2->setBackColor(QColor(0, 255, 255));
  Info2->setPicture(work);
  Info2->setVisible(false);
  VibReg = stand.add<forms::Button>(QStringLiteral("VibReg"), forms::Twips{3240, 480, 1215, 495},
                                    QStringLiteral("Выбор режима"));
  VibReg->onClick = [this] { VibReg_Click(); };
}

void ModeSwitch::showMode(bool work) {
  Info2->setVisible(work);
  Info->setVisible(!work);
}

}  // namespace layout2
