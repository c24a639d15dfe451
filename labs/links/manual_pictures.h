// The pictures of the laboratory manual: the stand's three devices as the student meets them
// on the stand (the link block showing K, the generator switched to a step, the oscilloscope
// after a run), the transfer functions of the link list and the two arrow keys.
#pragma once

#include <QImage>
#include <QSize>

#include "labs/links/model.h"
#include "labs/links/pictures.h"

namespace quorrel::manual_pictures {

// Sizes in pixels: the devices keep the stand's sizes.
inline constexpr QSize kZvenoSize = pictures::kIszvSize;  // 85.13 x 60.93 manual units
inline constexpr QSize kGenerSize = pictures::kGenSize;   // 69.62 x 49.89
inline constexpr QSize kOsclSize = pictures::kOscSize;    // 118.35 x 111.26
inline constexpr QSize kRKlSize{43, 23};                  // 13.61 x 10.15

// The run the oscilloscope picture shows: the oscillatory link of variant 1 under a step of
// 8 V, one sweep from "Работа" to the right edge of the screen, as the stand draws it.
inline constexpr int kOsclVariant = 1;
inline constexpr LinkType kOsclLink = Oscillatory;
inline constexpr float kOsclStep = 8.0f;

// Where the stand draws on the oscilloscope: a point of the stand's screen (in its units) as
// a pixel of the picture. The stand's unit is 1.896 x 1.359 twips and the picture lies at
// (5640, 240) twips on the stand.
double osclPixelX(double standX);
double osclPixelY(double standY);

// The beam's x at step k of the sweep (k = 0 is the start mark) and the zero line's y, in the
// stand's units.
int osclBeamX(int step);
int osclZeroY();

QImage zveno();    // the link block with K in its window and the link switch key
QImage gener();    // the generator: step button on (red), impulse off, indicator 0, slider at 0
QImage oscl();     // the oscilloscope with the traces of the run above
QImage rKl();      // two grey keys with a left and a right arrow
QImage pf(int i);  // PF(0)..PF(3): black formula on white, at its manual size

}  // namespace quorrel::manual_pictures
