// The formula pictures of Jostrel, typeset from tools/typeset/random.formulas and compiled in
// under :/random/formulas/, each rendered at the size the screens show it: the theory book's
// formul(0)..formul(35), the quiz's answers Im(0)..Im(7) and its explanations Imotv(1)..Imotv(6).
// Where the designed box would set a formula's type below the legibility of 10-point text, the
// picture is a few pixels larger than designed.
#pragma once

#include <QImage>

namespace jostrel::formulas {

inline constexpr int kTheoryFormulas = 36;      // formul(0)..formul(35)
inline constexpr int kAnswerPictures = 8;       // Im(0)..Im(7)
inline constexpr int kExplanationPictures = 7;  // Imotv(1)..Imotv(6); Imotv(0) shows one of them

// formul(k), black on white; formul(5) is the letter m in green, turned a quarter turn to lie
// along a vertical arrow.
QImage formul(int k);
// Im(i), on the grey of a button face.
QImage answer(int i);
// Imotv(i), i = 1..6, on white.
QImage explanation(int i);

// The labels of the diagrams of the object and the regulators (the manual's CxemOb and CxemReg),
// which the stand's devices carry too.
inline constexpr const char* kUy = ":/random/formulas/man_uu.svg";                // U_у
inline constexpr const char* kRectifier = ":/random/formulas/man_rectifier.svg";  // K_в / (T_в p + 1)
inline constexpr const char* kUd = ":/random/formulas/man_ud.svg";                // U_d
inline constexpr const char* kRv = ":/random/formulas/man_rv.svg";                // R_в
inline constexpr const char* kI = ":/random/formulas/man_i.svg";                  // I
inline constexpr const char* kU = ":/random/formulas/man_u.svg";                  // U
inline constexpr const char* kKos = ":/random/formulas/man_kos.svg";              // K_ос
inline constexpr const char* kUos = ":/random/formulas/man_uos.svg";              // U_ос
inline constexpr const char* kUz = ":/random/formulas/man_uz.svg";                // U_з
inline constexpr const char* kK = ":/random/formulas/man_k.svg";                  // K
inline constexpr const char* kPi = ":/random/formulas/man_pi.svg";                // (2Tp + 1) / (Tp)

}  // namespace jostrel::formulas
