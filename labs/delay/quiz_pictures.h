// The pictures of Wendolt's quiz, at their pixel sizes (twips / 15): the answer pictures of
// questions 2 (typeset formulas) and 3 (sketches on the complex plane), and the explanation
// pictures vopr1..vopr4. The curves are computed: the circles as arcs about the origin, the
// Mikhailov curve from hodographs::kQuizMikhailov.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <vector>

#include "shell/plane.h"

namespace wendolt::quiz_pictures {

// The answer pictures fill the picture boxes over the buttons' left part: 1350 x 975 twips, 9
// pixels wider than designed so that e^(-τp) stands in the formulas' one type size.
inline constexpr QSize kAnswerSize{90, 65};
// The white kept round the formulas of question 2 inside their boxes, in pixels.
inline constexpr double kFormulaMargin = 3;
inline constexpr QSize kVopr1Size{233, 33};
inline constexpr QSize kVopr2Size{177, 49};
inline constexpr QSize kVopr3Size{161, 129};
inline constexpr QSize kVopr4Size{153, 105};

// The curves of the sketches and plots, and the type size of their marks.
inline const QColor kCurve(220, 0, 0);
inline constexpr double kMarkEm = 14;
inline constexpr double kMikhailovMarkEm = 12;  // the crowded labels of vopr4

// otv2_1(k), k = 1..4: W(p) = e^(-τp), -τp, e p, -e.
QImage otv2_1(int k);
// otv3(k), k = 1..4: the lower half of the unit circle from -1 to 1, the whole unit circle, its
// upper half, a small lower half circle between 0 and 1; the points -1, 0 and 1 marked.
QImage otv3(int k);
shell::plane::Plane otv3Plane();
std::vector<QPointF> otv3Curve(int k);

// The explanations: the delay link's equation, its transfer function, its amplitude-phase
// characteristic (the unit circle run clockwise from ω = 0 at the point 1), and a Mikhailov
// curve of a stable delay system of degree n = 2, drawn up to kMikhailovLastFrequency.
QImage vopr1();
QImage vopr2();
QImage vopr3();
shell::plane::Plane vopr3Plane();
QImage vopr4();
shell::plane::Plane vopr4Plane();
inline constexpr double kMikhailovLastFrequency = 2.2;

}  // namespace wendolt::quiz_pictures
