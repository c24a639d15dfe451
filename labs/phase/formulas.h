// The formula pictures of Derivon, typeset from tools/typeset/phase.formulas and compiled in
// under :/phase/formulas/. Draw them with forms::renderFormula or forms::paintFormula.
#pragma once

// Quiz: the axis names of the phase portraits and the labels of the phase plane.
namespace derivon::pictures {

inline constexpr const char* kQuizX = ":/phase/formulas/quiz_x.svg";           // x
inline constexpr const char* kQuizY = ":/phase/formulas/quiz_y.svg";           // y
inline constexpr const char* kQuizZero = ":/phase/formulas/quiz_zero.svg";     // 0
inline constexpr const char* kQuizYDxDt = ":/phase/formulas/quiz_y_dxdt.svg";  // y = dx/dt
inline constexpr const char* kQuizXT0 = ":/phase/formulas/quiz_x_t0.svg";      // x(t0)
inline constexpr const char* kQuizYT0 = ":/phase/formulas/quiz_y_t0.svg";      // y(t0)

}  // namespace derivon::pictures

// Theory book: the formulas of the characteristic pictures Imf2(1)..Imf2(10), stacked one
// above the other right of the graph (unused places null), with each picture's size in pixels
// (twips / 15); the marks of the graphs and portraits; the block diagram's W(p); the phase
// plane's equations.
#include <array>

namespace derivon::theory {

struct CharacteristicPicture {
  std::array<const char*, 3> formulas;
  int width;
  int height;
};

inline constexpr std::array<CharacteristicPicture, 11> kImf2{{
    {{nullptr, nullptr, nullptr}, 0, 0},  // unused
    // Рис. 2, saturation; Рис. 3, dead zone and saturation; Рис. 4, dead zone.
    {{":/phase/formulas/th_char1.svg", ":/phase/formulas/th_k_s_a.svg", nullptr}, 374, 105},
    {{":/phase/formulas/th_char2.svg", ":/phase/formulas/th_k_s_ab.svg", nullptr}, 414, 105},
    {{":/phase/formulas/th_char3.svg", nullptr, nullptr}, 340, 106},
    // Рис. 5, ideal two-position relay; Рис. 6 and 7, two-position relays with hysteresis.
    {{":/phase/formulas/th_char4.svg", nullptr, nullptr}, 351, 105},
    {{":/phase/formulas/th_relay_up.svg", ":/phase/formulas/th_char5_down.svg", nullptr}, 412, 105},
    {{":/phase/formulas/th_relay_up.svg", ":/phase/formulas/th_char6_down.svg", nullptr}, 412, 100},
    // Рис. 8 and 9, ideal and real three-position relays.
    {{":/phase/formulas/th_char7.svg", nullptr, nullptr}, 351, 105},
    {{":/phase/formulas/th_char8_up.svg", ":/phase/formulas/th_char8_down.svg", nullptr}, 438, 105},
    // Рис. 10, backlash; Рис. 11, neutral relay with hysteresis.
    {{":/phase/formulas/th_char9.svg", ":/phase/formulas/th_char9_rest.svg", ":/phase/formulas/th_k_s_ba.svg"},
     405,
     130},
    {{":/phase/formulas/th_char10_up.svg", ":/phase/formulas/th_char10_down.svg", nullptr}, 519, 100},
}};

inline constexpr const char* kMarkX = ":/phase/formulas/th_x.svg";
inline constexpr const char* kMarkY = ":/phase/formulas/th_y.svg";
inline constexpr const char* kMarkU = ":/phase/formulas/th_u.svg";
inline constexpr const char* kMark0 = ":/phase/formulas/th_0.svg";
inline constexpr const char* kMarkPlusA = ":/phase/formulas/th_pa.svg";
inline constexpr const char* kMarkMinusA = ":/phase/formulas/th_ma.svg";
inline constexpr const char* kMarkPlusB = ":/phase/formulas/th_pb.svg";
inline constexpr const char* kMarkMinusB = ":/phase/formulas/th_mb.svg";
inline constexpr const char* kMarkPlusS = ":/phase/formulas/th_ps.svg";
inline constexpr const char* kMarkMinusS = ":/phase/formulas/th_ms.svg";
inline constexpr const char* kMarkS = ":/phase/formulas/th_s.svg";
inline constexpr const char* kMarkC1 = ":/phase/formulas/th_c1.svg";
inline constexpr const char* kMarkC2 = ":/phase/formulas/th_c2.svg";
inline constexpr const char* kMark2A = ":/phase/formulas/th_2a.svg";
inline constexpr const char* kMarkXT0 = ":/phase/formulas/th_xt0.svg";                 // x(t0)
inline constexpr const char* kMarkYT0 = ":/phase/formulas/th_yt0.svg";                 // y(t0)
inline constexpr const char* kMarkYDxDt = ":/phase/formulas/th_y_dxdt.svg";            // y = dx/dt
inline constexpr const char* kBlockW = ":/phase/formulas/th_w.svg";                    // W(p)
inline constexpr const char* kPhaseSystem = ":/phase/formulas/th_system.svg";          // dx/dt = y, dy/dt = f(x, y)
inline constexpr const char* kPhaseTrajectory = ":/phase/formulas/th_trajectory.svg";  // (dy/dt)/(dx/dt) = f/y

}  // namespace derivon::theory
