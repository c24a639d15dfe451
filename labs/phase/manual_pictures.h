// The pictures of the laboratory manual: the stand's keys and buttons as the text names them,
// the formula line of the task and the letter δ of the tables, each at its pixel size.
//
// The start button, the scale button and the sweep-mode button are the stand's own pictures;
// the sign switch and the sweep switch show the stand's toggle with the marks of its positions.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace derivon::manual_pictures {

inline constexpr QSize kRKlSize{43, 23};      // 645 x 345 twips
inline constexpr QSize kRKnSize{32, 16};      // 480 x 240
inline constexpr QSize kRKrazSize{32, 16};    // 480 x 240
inline constexpr QSize kRegosSize{43, 16};    // 645 x 240
inline constexpr QSize kRKpuSize{9, 9};       // 135 x 135
inline constexpr QSize kRLupSize{15, 15};     // 225 x 225
inline constexpr QSize kVirag2Size{195, 22};  // 2925 x 330
inline constexpr QSize kZn1Size{8, 12};       // 120 x 180

// The ground of the formula pictures.
inline const QColor kFormulaBack(255, 255, 128);

QImage rKl();     // the keyboard's left and right arrow keys
QImage rKn();     // the setting device's sign switch: + over −, a switch sign, the raised key
QImage rKraz();   // the sweep switch: В over О, a switch sign, the key pressed in
QImage regos();   // the sweep-mode button "режим" on the oscilloscope's green
QImage rKpu();    // the start button, released
QImage rLup();    // the scale button
QImage virag2();  // δ = f(Ку);   tр = f(Ку).
QImage zn1();     // δ

}  // namespace derivon::manual_pictures
