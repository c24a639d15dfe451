// The formula pictures of Wendolt, typeset from tools/typeset/delay.formulas and compiled in
// under :/delay/formulas/. Draw them with forms::renderFormula or forms::paintFormula.
#pragma once

#include <array>

namespace wendolt::formulas {

// ---- Theory book ----
inline constexpr const char* kImf1 = ":/delay/formulas/imf1.svg";  // W(p) = e^(-τp)
inline constexpr const char* kImf2 = ":/delay/formulas/imf2.svg";  // p = jω
inline constexpr const char* kImf3 = ":/delay/formulas/imf3.svg";  // W(p) = K(p)/D(p) e^(-τp)
inline constexpr const char* kImf4 = ":/delay/formulas/imf4.svg";  // W(jω) = K(jω)/D(jω) e^(-jωτ)
inline constexpr const char* kImf5 = ":/delay/formulas/imf5.svg";  // W0(jω) = K(jω)/D(jω)
inline constexpr const char* kImf9 = ":/delay/formulas/imf9.svg";  // τкр = φ / ωкр
// The symbols Imf6(1)..Imf6(6) inside the lines: ωτ, ω, W0(jω), τкр, φ, ωкр (index 0 unused).
inline constexpr std::array<const char*, 7> kImf6 = {
    nullptr,
    ":/delay/formulas/imf6_1.svg",
    ":/delay/formulas/imf6_2.svg",
    ":/delay/formulas/imf6_3.svg",
    ":/delay/formulas/imf6_4.svg",
    ":/delay/formulas/imf6_5.svg",
    ":/delay/formulas/imf6_6.svg",
};

// The labels of the figures Imf7 and Imf8 that are not symbols of the text: W(jω) by the curve
// with the delay and ωτ by the angle it turns through.
inline constexpr const char* kFigW = ":/delay/formulas/fig_w.svg";
inline constexpr const char* kFigWt = ":/delay/formulas/fig_wt.svg";

// ---- Marks of the complex plane (the figures, the quiz's sketches and plots) ----
inline constexpr const char* kMarkMinusOne = ":/delay/formulas/mark_m1.svg";  // -1
inline constexpr const char* kMarkZero = ":/delay/formulas/mark_0.svg";       // 0
inline constexpr const char* kMarkOne = ":/delay/formulas/mark_1.svg";        // 1
inline constexpr const char* kMarkPlusOne = ":/delay/formulas/mark_p1.svg";   // +1, the real axis
inline constexpr const char* kMarkPlusJ = ":/delay/formulas/mark_pj.svg";     // +j, the imaginary axis

// ---- Manual ----
inline constexpr const char* kVirag1 = ":/delay/formulas/virag1.svg";  // δ = f(τ); tр = f(τ).

// ---- Quiz ----
// The answer pictures of question 2, otv2_1(1)..otv2_1(4) (index 0 unused).
inline constexpr std::array<const char*, 5> kOtv2_1 = {
    nullptr,
    ":/delay/formulas/otv2_1_1.svg",
    ":/delay/formulas/otv2_1_2.svg",
    ":/delay/formulas/otv2_1_3.svg",
    ":/delay/formulas/otv2_1_4.svg",
};
inline constexpr const char* kVopr1 = ":/delay/formulas/vopr1.svg";  // xвых(t) = xвх(t - τ), t ≥ τ
inline constexpr const char* kVopr2 = ":/delay/formulas/vopr2.svg";  // W(p) = xвых(p) / xвх(p) = e^(-τp)
// The labels of the explanation plots: ω = 0 at the start of a curve, ω → ∞ at the end of the
// Mikhailov curve, and the axes U(ω) and jV(ω) of its plane.
inline constexpr const char* kQuizOmegaZero = ":/delay/formulas/quiz_w0.svg";
inline constexpr const char* kQuizOmegaInfinity = ":/delay/formulas/quiz_winf.svg";
inline constexpr const char* kQuizU = ":/delay/formulas/quiz_re.svg";
inline constexpr const char* kQuizJV = ":/delay/formulas/quiz_im.svg";

// ---- Stand ----
// The regulator's transfer functions Fr1..fr4 by type (index 0 unused).
inline constexpr std::array<const char*, 5> kRegulator = {
    nullptr,
    ":/delay/formulas/st_fr1.svg",
    ":/delay/formulas/st_fr2.svg",
    ":/delay/formulas/st_fr3.svg",
    ":/delay/formulas/st_fr4.svg",
};
inline constexpr const char* kObject = ":/delay/formulas/st_object.svg";  // K0 e^(-τp) / (T0 p + 1)
inline constexpr const char* kLabelT1 = ":/delay/formulas/st_t1.svg";
inline constexpr const char* kLabelT2 = ":/delay/formulas/st_t2.svg";
inline constexpr const char* kLabelK = ":/delay/formulas/st_k.svg";
inline constexpr const char* kLabelT = ":/delay/formulas/st_t.svg";
inline constexpr const char* kTau = ":/delay/formulas/st_tau.svg";

}  // namespace wendolt::formulas
