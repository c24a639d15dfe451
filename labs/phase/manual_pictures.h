// The pictures of the laboratory manual: the stand's keys and buttons as the text names them
// (the layout's, labs/layout2/manual_keys.h), the formula line of the task and the letter δ of the
// tables, each at its pixel size.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

#include "labs/layout2/manual_keys.h"

namespace derivon::manual_pictures {

using layout2::manual_keys::regos;  // the sweep-mode button "режим" on the oscilloscope's green
using layout2::manual_keys::rKn;    // the setting device's sign switch
using layout2::manual_keys::rKpu;   // the start button, released
using layout2::manual_keys::rKraz;  // the sweep switch, pressed in
using layout2::manual_keys::rLup;   // the scale button
QImage rKl();                       // the keyboard's left and right arrow keys, on the page

inline constexpr QSize kVirag2Size{195, 22};  // 2925 x 330 twips
inline constexpr QSize kZn1Size{8, 12};       // 120 x 180

// The ground of the formula pictures.
inline const QColor kFormulaBack(255, 255, 128);

QImage virag2();  // δ = f(Ку);   tр = f(Ку).
QImage zn1();     // δ

}  // namespace derivon::manual_pictures
