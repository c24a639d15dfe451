// The pictures of Wendolt's quiz, at their pixel sizes (twips / 15): the answer pictures of
// questions 2 (typeset formulas) and 3 (sketches on the complex plane), and the explanation
// pictures vopr1..vopr4.
#pragma once

#include <QImage>
#include <QSize>

namespace wendolt::quiz_pictures {

// The answer pictures fill the picture boxes over the buttons' left part: 1350 x 975 twips, 9
// pixels wider than designed so that e^(-τp) stands in the formulas' one type size.
inline constexpr QSize kAnswerSize{90, 65};
inline constexpr QSize kVopr1Size{233, 33};
inline constexpr QSize kVopr2Size{177, 49};
inline constexpr QSize kVopr3Size{161, 129};
inline constexpr QSize kVopr4Size{153, 105};

// otv2_1(k), k = 1..4: W(p) = e^(-τp), -τp, e p, -e.
QImage otv2_1(int k);
// otv3(k), k = 1..4: the sketches of question 3.
QImage otv3(int k);
// The explanations: the delay link's equation, its transfer function, its amplitude-phase
// characteristic, a Mikhailov curve of a stable delay system.
QImage vopr1();
QImage vopr2();
QImage vopr3();
QImage vopr4();

}  // namespace wendolt::quiz_pictures
