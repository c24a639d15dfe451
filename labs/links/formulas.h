// The formula pictures of Quorrel: the typeset SVG of each (tools/typeset/links.formulas,
// compiled in under :/links/formulas/) and the pixel size of the picture it belongs to.
// Draw them with forms::renderFormula or forms::paintFormula.
#pragma once

#include <array>

namespace links {

struct FormulaPicture {
  const char* resource;
  int width;   // pixels
  int height;  // pixels
};

// Stand: Pf(0)..Pf(10), the transfer function of link type i in the formula window of the link
// block. Sizes are the design sizes in twips / 15.
inline constexpr std::array<FormulaPicture, 11> kPf{{
    {":/links/formulas/pf0.svg", 58, 38},   // K
    {":/links/formulas/pf1.svg", 65, 40},   // K/(1+Tp)
    {":/links/formulas/pf2.svg", 125, 45},  // K/(1+T1p+T2²p²)
    {":/links/formulas/pf3.svg", 125, 45},  // K/(1+2ξTp+T²p²)
    {":/links/formulas/pf4.svg", 75, 45},   // K/(1+T²p²)
    {":/links/formulas/pf5.svg", 36, 45},   // K/p
    {":/links/formulas/pf6.svg", 88, 45},   // K/(p(1+Tp))
    {":/links/formulas/pf7.svg", 90, 45},   // K(1+Tp)/p
    {":/links/formulas/pf8.svg", 36, 45},   // Kp
    {":/links/formulas/pf9.svg", 60, 45},   // Kp/(1+Tp)
    {":/links/formulas/pf10.svg", 48, 45},  // e^(−τp)
}};

// Manual, pages 5 and 6: PF(0)..PF(3), black on white, one text line high, placed right after
// the run-on text of their list item. Sizes from the manual's units (47.39998 x 33.97502 twips).
inline constexpr std::array<FormulaPicture, 4> kManualPf{{
    {":/links/formulas/man_pf0.svg", 214, 22},  // W(p) = K/(1 + T1p + T2²p²);
    {":/links/formulas/man_pf1.svg", 217, 22},  // W(p) = K/(1 + 2ξTp + T²p²);
    {":/links/formulas/man_pf2.svg", 159, 22},  // W(p) = K/(1 + T²p²);
    {":/links/formulas/man_pf3.svg", 98, 22},   // W(p) = e^(−τp)
}};

// Theory book, pages 2 to 5: pft(0)..pft(10). The size is the whole picture (the link's block
// between the input arrow "Хвх" and the output arrow "Хвых", drawn by the picture's code);
// the SVG is the transfer function inside the block. pft(1) holds two blocks, K/p above the
// word "или" and 1/(Tp) below it; kPft1Lower is the lower one.
inline constexpr std::array<FormulaPicture, 11> kPft{{
    {":/links/formulas/pft0.svg", 173, 52},   // K
    {":/links/formulas/pft1.svg", 173, 146},  // K/p, and 1/(Tp) below
    {":/links/formulas/pft2.svg", 245, 69},   // K/(p(1+Tp))
    {":/links/formulas/pft3.svg", 245, 69},   // K/(1+Tp)
    {":/links/formulas/pft4.svg", 245, 69},   // K(1+Tp)/p
    {":/links/formulas/pft5.svg", 200, 69},   // Kp
    {":/links/formulas/pft6.svg", 226, 69},   // Kp/(1+Tp)
    {":/links/formulas/pft7.svg", 283, 69},   // K/(1+T1p+T2²p²)
    {":/links/formulas/pft8.svg", 304, 69},   // K/(1+2ξTp+T²p²)
    {":/links/formulas/pft9.svg", 225, 69},   // K/(1+T²p²)
    {":/links/formulas/pft10.svg", 218, 71},  // e^(−τp)
}};
inline constexpr const char* kPft1Lower = ":/links/formulas/pft1_lower.svg";

// Theory book: formdel(0)..formdel(7), each the whole picture. The pages draw formdel(0) and
// formdel(2) in red and formdel(1) in blue (the ink of renderFormula), the others in black.
inline constexpr std::array<FormulaPicture, 8> kFormdel{{
    {":/links/formulas/formdel0.svg", 112, 43},  // δ(t) = d1(t)/dt
    {":/links/formulas/formdel1.svg", 102, 45},  // ∫ δ(t) dt over the whole axis = 1
    {":/links/formulas/formdel2.svg", 30, 22},   // δ(t)
    {":/links/formulas/formdel3.svg", 106, 43},  // w(t) = dh(t)/dt
    {":/links/formulas/formdel4.svg", 174, 51},  // Laplace integral of w(t)
    {":/links/formulas/formdel5.svg", 178, 50},  // Carson integral of h(t)
    {":/links/formulas/formdel6.svg", 224, 69},  // inverse transform giving w(t)
    {":/links/formulas/formdel7.svg", 224, 72},  // inverse transform giving h(t)
}};

inline const FormulaPicture& pf(int i) { return kPf.at(i); }
inline const FormulaPicture& manualPf(int i) { return kManualPf.at(i); }
inline const FormulaPicture& pft(int i) { return kPft.at(i); }
inline const FormulaPicture& formdel(int i) { return kFormdel.at(i); }

}  // namespace links
