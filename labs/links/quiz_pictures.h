// The pictures of Quorrel's quiz: the twelve graphs offered as answers (the images Im(0..11))
// and the four pictures of the explanations (Imotv(1..4)). Every curve is computed from the
// time response it stands for.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

namespace quorrel::pictures {

inline constexpr int kAnswerPictures = 12;
inline constexpr QSize kAnswerSize{198, 70};  // 2970 x 1050 twips

// Where the axes of answer picture i cross (the time axis runs right from here, the value
// axis up); the curve is red, the axes black.
QPoint answerOrigin(int i);
// The rightmost pixel column the curve of an answer picture reaches.
inline constexpr int kAnswerCurveEnd = 181;

// Answer picture i = 0..11:
//   0..3  (w(t) on cyan): a ray, a jump decaying to zero, a rise saturating to a level, a step;
//   4..7  (h(t) on yellow): an exponential approach to a level, a jump decaying to zero,
//         a jump followed by a linear rise, a rise curving upwards;
//   8..11 (h(t) on lilac): a damped oscillation about a level, an undamped oscillation between
//         zero and a maximum, a single rectangular pulse, a sine about zero.
QImage answerPicture(int i);

// Explanation picture i = 1..4 (white ground):
//   1: the unit step and an oscillatory step response on a grey grid;
//   2: the unit impulse and a decaying impulse response on a black grid framed in green;
//   3: the step response of the first-order aperiodic link with its tangent, T and k;
//   4: the step response of the conservative link with its half periods and k.
QSize explanationSize(int i);
QImage explanationPicture(int i);

}  // namespace quorrel::pictures
