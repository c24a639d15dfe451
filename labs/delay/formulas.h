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
