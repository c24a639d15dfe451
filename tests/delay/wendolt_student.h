// A student at Wendolt's stand: the regulator, its parameters and the delay chosen through the
// stand's own buttons and lists, the setpoint through the slider. The tests and the gallery both
// drive the stand with it.
#pragma once

#include <utility>
#include <vector>

#include "labs/delay/sulst.h"

namespace wendolt_test {

// The regulator of a type (1..4) with its lists at the given items, through "Установка W(p)",
// "Установка параметров" and the frame's "возврат".
inline void chooseRegulator(wendolt::Sulst& st, int type, const std::vector<std::pair<forms::ListBox*, int>>& items) {
  for (int guard = 0; guard < 4 && st.model.TipReg != type; ++guard) st.UstW->click();
  st.UstPar->click();
  for (const auto& [list, index] : items) list->setListIndex(index);
  st.VozvReg->click();
}

// The P regulator's gain as the item of its list KU (0: "1", 4: "2", 12: "4").
inline void chooseGain(wendolt::Sulst& st, int item) { chooseRegulator(st, wendolt::kP, {{st.KU, item}}); }

// The delay as the item of its list UstTz (0: "0", 1: ".5", 2: "1", .. 20: "10").
inline void chooseDelay(wendolt::Sulst& st, int item) {
  st.UstVr->click();
  st.UstTz->setListIndex(item);
  st.VozvTz->click();
}

// The setpoint 0..10 through the slider.
inline void setSetpoint(wendolt::Sulst& st, int volts) {
  st.Slider1->setValue(volts);
  st.Slider1->click();
}

}  // namespace wendolt_test
