// The formula pictures of Derivon, typeset from tools/typeset/phase.formulas and compiled in
// under :/phase/formulas/. Draw them with forms::renderFormula or forms::paintFormula.
#pragma once

namespace derivon::pictures {

// Stand: the nonlinear element's label and the plant's block diagram.
inline constexpr const char* kNeFu = ":/phase/formulas/ne_fu.svg";        // F(u)
inline constexpr const char* kObjLag = ":/phase/formulas/obj_lag.svg";    // Ko/(To p+1)
inline constexpr const char* kObjInt = ":/phase/formulas/obj_int.svg";    // 1/p
inline constexpr const char* kObjDxDt = ":/phase/formulas/obj_dxdt.svg";  // dx/dt
inline constexpr const char* kObjX = ":/phase/formulas/obj_x.svg";        // x

}  // namespace derivon::pictures
