// The bench's keys and buttons as the manuals of the second layout show them in their text, each
// at its pixel size (twips / 15): the keyboard's arrow keys that fine-tune the setting, the sign
// switch, the sweep switch, the sweep-mode button, the start button and the scale button.
//
// The start button, the scale button and the sweep-mode button are the stand's own pictures;
// the sign switch and the sweep switch show the stand's toggle with the marks of its positions.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace layout2::manual_keys {

inline constexpr QSize kRKlSize{43, 23};    // 645 x 345 twips
inline constexpr QSize kRKnSize{32, 16};    // 480 x 240
inline constexpr QSize kRKrazSize{32, 16};  // 480 x 240
inline constexpr QSize kRegosSize{43, 16};  // 645 x 240
inline constexpr QSize kRKpuSize{9, 9};     // 135 x 135
inline constexpr QSize kRLupSize{15, 15};   // 225 x 225

QImage rKl(const QColor& page);  // the keyboard's left and right arrow keys, on the page's ground
QImage rKn();                    // the setting device's sign switch: + over −, a switch sign, the raised key
QImage rKraz();                  // the sweep switch: В over О, a switch sign, the key pressed in
QImage regos();                  // the sweep-mode button "режим" on the oscilloscope's green
QImage rKpu();                   // the start button, released
QImage rLup();                   // the scale button

}  // namespace layout2::manual_keys
