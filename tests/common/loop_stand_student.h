// A student at a loop stand of the second layout (labs/layout2/loop_stand.h): the choices in the
// panel's frames and the setting, made through the stand's own controls. The tests, the gallery
// and the benchmarks drive the stands with it; each step says whether the student could make its
// clicks (a hidden or disabled control cannot be clicked).
#pragma once

#include <QString>
#include <cstdlib>

#include "labs/layout2/loop_stand.h"
#include "tests/common/student.h"

namespace course_test {

class LoopStandStudent {
 public:
  explicit LoopStandStudent(layout2::LoopStand& stand) : stand_(stand) {}

  // A choice in one of the panel's frames: the button that opens it, the item, "возврат".
  bool chooseInFrame(const QString& open, forms::ListBox* list, int value, const QString& take) {
    const bool opened = tryClick(stand_, open);
    list->setListIndex(value - 1);
    return tryClick(stand_, take) && opened;
  }
  bool chooseGain(int ku) { return chooseInFrame("UstKU", stand_.ListKU, ku, "VozvrKU"); }
  bool chooseElement(int type) { return chooseInFrame("UstNE", stand_.ListNE, type, "VozvrNE"); }

  // The setting in tenths of a volt: the sign switch first when a nonzero setting changes sign
  // (it evaluates the old magnitude with the new sign), then the slider.
  bool setSetting(int tenths) {
    bool clicked = true;
    if (tenths != 0 && (tenths < 0) != (stand_.Znak != 0)) clicked = tryClick(stand_, "KN");
    stand_.Slider1->setValue(std::abs(tenths));
    return tryClick(stand_, "Slider1") && clicked;
  }

 private:
  layout2::LoopStand& stand_;
};

}  // namespace course_test
