/*
 * Renders the manual's formula picture at its designed pixel size on a light cyan ground.
 */
#include "labs/delay/manual_pictures.h"

#include "forms/formula.h"
#include "labs/delay/formulas.h"

namespace wendolt::manual_pictures {

QImage virag1() { return forms::renderFormula(formulas::kVirag1, kVirag1Size, QColor(128, 255, 255)); }

}  // namespace wendolt::manual_pictures
