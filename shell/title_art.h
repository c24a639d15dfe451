// Pieces of the laboratories' title pictures: the course emblem and the frames the two door
// buttons stand in.
#pragma once

#include <QPainter>
#include <QPoint>
#include <QRect>

namespace shell {

// The course emblem: a disc, white above and blue below, carrying a loop of two blocks (red and
// yellow) joined by a brown signal line with a feedback path and an output arrow. Returns the
// first block's rectangle, on which a laboratory may draw its own sign.
QRect drawEmblem(QPainter& p, QPoint centre, int radius);

// A white-outlined green frame around a door button's place (pixels), `margin` pixels wide.
void drawDoorFrame(QPainter& p, const QRect& button, int margin);

}  // namespace shell
