// The formula pictures of Quorrel: the typeset SVG of each (tools/typeset/links.formulas,
// compiled in under :/links/formulas/) and the pixel size of the picture it belongs to.
// Draw them with forms::renderFormula or forms::paintFormula.
#pragma once

#include <array>

namespace quorrel::formulas {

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

// Quiz: the formulas at the foot of the explanation pictures Imotv(3) (first-order aperiodic
// link) and Imotv(4) (conservative link), with the box each takes there.
inline constexpr FormulaPicture kQuizAperiodic{":/links/formulas/quiz_aper.svg", 205, 30};
inline constexpr FormulaPicture kQuizConservative{":/links/formulas/quiz_cons.svg", 205, 30};

// Quiz: the labels of the axes and curves of the answer and explanation pictures. They are
// drawn at one type size (forms::formulaSize) next to what they name, not fitted to a box.
namespace quizlabel {
inline constexpr const char* kH = ":/links/formulas/quiz_h.svg";                  // h(t)
inline constexpr const char* kW = ":/links/formulas/quiz_w.svg";                  // w(t)
inline constexpr const char* kStep = ":/links/formulas/quiz_step.svg";            // 1(t)
inline constexpr const char* kDelta = ":/links/formulas/quiz_delta.svg";          // δ(t)
inline constexpr const char* kT = ":/links/formulas/quiz_t.svg";                  // t
inline constexpr const char* kZero = ":/links/formulas/quiz_0.svg";               // 0
inline constexpr const char* kK = ":/links/formulas/quiz_k.svg";                  // k
inline constexpr const char* kTimeConstant = ":/links/formulas/quiz_tconst.svg";  // T
// π/q, 2π/q, 3π/q, 4π/q: the half periods of the conservative link.
inline constexpr std::array<const char*, 4> kHalfPeriods{
    ":/links/formulas/quiz_pq1.svg", ":/links/formulas/quiz_pq2.svg", ":/links/formulas/quiz_pq3.svg",
    ":/links/formulas/quiz_pq4.svg"};
}  // namespace quizlabel

// Theory book, the tables of time characteristics of pages 16 to 26 (the cells txar1..txar11,
// 245 px wide and 200, 270 or 328 px high: 3675 x 3000, 4050 or 4920 twips) and the picture
// txar12 of page 27 (480 x 125 px). tableFormula(row, element) is the formula of a cell (row 1..11
// as in txarN; element 0 the link's transfer function, 1 its h(t), 2 its w(t)) with the box it is
// drawn into: its natural size at kTableFormulaEm pixels per em, no wider than a cell less 6 px.
// kTableRelations are the relations printed under the graphs of rows 3 and 4. The marks on the
// graphs (kTableMarks, lab_<name>.svg) are boxes at kTableMarkEm pixels per em.
inline constexpr double kTableFormulaEm = 15.0;
inline constexpr double kTableMarkEm = 15.0;
inline constexpr std::array<FormulaPicture, 33> kTableFormulas{{
    {":/links/formulas/tab1_0.svg", 65, 17},   {":/links/formulas/tab1_1.svg", 91, 17},
    {":/links/formulas/tab1_2.svg", 84, 17},   {":/links/formulas/tab2_0.svg", 108, 36},
    {":/links/formulas/tab2_1.svg", 160, 29},  {":/links/formulas/tab2_2.svg", 130, 33},
    {":/links/formulas/tab3_0.svg", 179, 149}, {":/links/formulas/tab3_1.svg", 202, 79},
    {":/links/formulas/tab3_2.svg", 239, 36},  {":/links/formulas/tab4_0.svg", 188, 98},
    {":/links/formulas/tab4_1.svg", 182, 79},  {":/links/formulas/tab4_2.svg", 180, 36},
    {":/links/formulas/tab5_0.svg", 199, 94},  {":/links/formulas/tab5_1.svg", 158, 17},
    {":/links/formulas/tab5_2.svg", 136, 17},  {":/links/formulas/tab6_0.svg", 85, 19},
    {":/links/formulas/tab6_1.svg", 99, 17},   {":/links/formulas/tab6_2.svg", 100, 17},
    {":/links/formulas/tab7_0.svg", 72, 36},   {":/links/formulas/tab7_1.svg", 97, 17},
    {":/links/formulas/tab7_2.svg", 94, 17},   {":/links/formulas/tab8_0.svg", 130, 37},
    {":/links/formulas/tab8_1.svg", 211, 29},  {":/links/formulas/tab8_2.svg", 162, 29},
    {":/links/formulas/tab9_0.svg", 201, 73},  {":/links/formulas/tab9_1.svg", 133, 17},
    {":/links/formulas/tab9_2.svg", 150, 17},  {":/links/formulas/tab10_0.svg", 73, 17},
    {":/links/formulas/tab10_1.svg", 82, 17},  {":/links/formulas/tab10_2.svg", 99, 35},
    {":/links/formulas/tab11_0.svg", 108, 36}, {":/links/formulas/tab11_1.svg", 128, 33},
    {":/links/formulas/tab11_2.svg", 199, 34},
}};
inline constexpr std::array<FormulaPicture, 2> kTableRelations{{
    {":/links/formulas/tab3_1c.svg", 147, 55},  // a = T3 + T4, c = T4, b = ...
    {":/links/formulas/tab4_1c.svg", 157, 74},  // γ, q and ξ from A1, A2 and λ
}};
inline constexpr std::array<FormulaPicture, 31> kTableMarks{{
    {":/links/formulas/lab_0.svg", 10, 13},         {":/links/formulas/lab_1.svg", 10, 12},
    {":/links/formulas/lab_2k.svg", 18, 13},        {":/links/formulas/lab_a.svg", 10, 9},
    {":/links/formulas/lab_a1.svg", 20, 15},        {":/links/formulas/lab_a2.svg", 20, 15},
    {":/links/formulas/lab_b.svg", 9, 13},          {":/links/formulas/lab_c.svg", 9, 9},
    {":/links/formulas/lab_deltatau.svg", 52, 17},  {":/links/formulas/lab_h.svg", 28, 17},
    {":/links/formulas/lab_h0.svg", 30, 17},        {":/links/formulas/lab_h037.svg", 59, 17},
    {":/links/formulas/lab_h063.svg", 69, 17},      {":/links/formulas/lab_hinf.svg", 40, 17},
    {":/links/formulas/lab_k.svg", 10, 13},         {":/links/formulas/lab_k1.svg", 17, 15},
    {":/links/formulas/lab_k1delta.svg", 41, 17},   {":/links/formulas/lab_k_over_t.svg", 20, 33},
    {":/links/formulas/lab_k_t_delta.svg", 46, 33}, {":/links/formulas/lab_kddelta.svg", 51, 35},
    {":/links/formulas/lab_kdelta.svg", 37, 17},    {":/links/formulas/lab_kq.svg", 17, 16},
    {":/links/formulas/lab_kt.svg", 16, 13},        {":/links/formulas/lab_kts.svg", 59, 17},
    {":/links/formulas/lab_mk_t2.svg", 39, 34},     {":/links/formulas/lab_pil.svg", 18, 30},
    {":/links/formulas/lab_piq.svg", 18, 32},       {":/links/formulas/lab_t.svg", 8, 12},
    {":/links/formulas/lab_tau.svg", 10, 9},        {":/links/formulas/lab_tc.svg", 13, 13},
    {":/links/formulas/lab_w.svg", 30, 17},
}};
inline const FormulaPicture& tableFormula(int row, int element) { return kTableFormulas.at((row - 1) * 3 + element); }

}  // namespace quorrel::formulas
