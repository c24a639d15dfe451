// The formula pictures of Malvoret, typeset from tools/typeset/sliding.formulas and compiled in
// under :/sliding/formulas/. Draw them with forms::renderFormula, forms::paintFormula or, as marks
// of a figure, shell::drawing::label.
#pragma once

#include <array>

namespace malvoret::theory {

// The theory book's formula pictures formul(1)..formul(8) (index 0 unused).
inline constexpr std::array<const char*, 9> kFormul{
    nullptr,
    ":/sliding/formulas/formul1.svg",  // the loop's equations
    ":/sliding/formulas/formul2.svg",  // the ideal two-position relay
    ":/sliding/formulas/formul3.svg",  // its trajectories in the two half-planes
    ":/sliding/formulas/formul4.svg",  // the relay with a dead zone
    ":/sliding/formulas/formul5.svg",  // its trajectories in the three bands
    ":/sliding/formulas/formul6.svg",  // the relay with a dead zone and hysteresis
    ":/sliding/formulas/formul7.svg",  // the trajectories with the derivative feedback
    ":/sliding/formulas/formul8.svg",  // the motion along the sliding line
};

// The marks of the figures ris(1)..ris(8).
inline constexpr const char* kMarkU = ":/sliding/formulas/ris_u.svg";
inline constexpr const char* kMarkE = ":/sliding/formulas/ris_e.svg";
inline constexpr const char* kMarkX = ":/sliding/formulas/ris_x.svg";
inline constexpr const char* kMarkY = ":/sliding/formulas/ris_y.svg";
inline constexpr const char* kMark0 = ":/sliding/formulas/ris_0.svg";
inline constexpr const char* kMarkPlusS = ":/sliding/formulas/ris_ps.svg";
inline constexpr const char* kMarkMinusS = ":/sliding/formulas/ris_ms.svg";
inline constexpr const char* kMarkPlusA = ":/sliding/formulas/ris_pa.svg";
inline constexpr const char* kMarkMinusA = ":/sliding/formulas/ris_ma.svg";
inline constexpr const char* kMarkPlusB = ":/sliding/formulas/ris_pb.svg";
inline constexpr const char* kMarkMinusB = ":/sliding/formulas/ris_mb.svg";
inline constexpr const char* kMarkXIn = ":/sliding/formulas/ris_xin.svg";  // X_вх
inline constexpr const char* kMarkFE = ":/sliding/formulas/ris_fe.svg";    // F(E)
inline constexpr const char* kMarkFV = ":/sliding/formulas/ris_fv.svg";    // F(v)
inline constexpr const char* kMarkInt = ":/sliding/formulas/ris_int.svg";  // 1/p
inline constexpr const char* kMarkV = ":/sliding/formulas/ris_v.svg";      // v
inline constexpr const char* kMarkQ = ":/sliding/formulas/ris_q.svg";      // q
inline constexpr const char* kMarkA = ":/sliding/formulas/ris_a.svg";      // A
inline constexpr const char* kMarkB = ":/sliding/formulas/ris_b.svg";      // B
inline constexpr const char* kMarkV0 = ":/sliding/formulas/ris_v0.svg";    // v = 0

}  // namespace malvoret::theory
