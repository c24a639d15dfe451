#include "labs/sliding/theory_pictures.h"

#include <array>

#include "forms/formula.h"
#include "labs/sliding/formulas.h"
#include "labs/sliding/module.h"
#include "shell/drawing.h"

namespace malvoret::theory {

namespace {

// The designed sizes (index 0 unused). formul(2) is drawn 12 pixels wider than designed, so
// that its type is as large as the others'.
constexpr std::array<QSize, 9> kRisSizes{{
    {0, 0},
    {551, 157},
    {374, 178},
    {503, 153},
    {215, 129},
    {215, 129},
    {215, 129},
    {503, 155},
    {277, 199},
}};
constexpr std::array<QSize, 9> kFormulSizes{{
    {0, 0},
    {248, 106},
    {249, 63},
    {458, 83},
    {302, 63},
    {509, 118},
    {380, 126},
    {163, 81},
    {95, 28},
}};

}  // namespace

QSize risSize(int k) { return k >= 1 && k <= 8 ? kRisSizes[k] : QSize(); }

QImage ris(int k) { return shell::drawing::blank(risSize(k), design::kPageBack); }

QSize formulSize(int k) { return k >= 1 && k <= 8 ? kFormulSizes[k] : QSize(); }

QImage formul(int k) {
  if (k < 1 || k > 8) return {};
  return forms::renderFormula(kFormul[k], kFormulSizes[k], kFormulaGround, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace malvoret::theory
