// The three arrow pictures every program puts on its page buttons and picture boxes.
#pragma once

#include <QImage>
#include <QSize>

namespace shell {

// "вперед" over a red arrow pointing right.
QImage arrowForward(QSize size);
// "назад" over a blue arrow pointing left.
QImage arrowBack(QSize size);
// "начало" over a green arrow pointing up.
QImage arrowHome(QSize size);

}  // namespace shell
