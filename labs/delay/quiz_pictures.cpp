#include "labs/delay/quiz_pictures.h"

#include "forms/formula.h"
#include "labs/delay/formulas.h"
#include "shell/drawing.h"

namespace wendolt::quiz_pictures {

namespace {
const QColor kExplanationGround(255, 255, 192);  // vopr1, vopr2
const QColor kPlotGround(255, 255, 128);         // vopr3, vopr4
}  // namespace

QImage otv2_1(int k) {
  return forms::renderFormula(formulas::kOtv2_1[k], kAnswerSize, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
}

QImage vopr1() { return forms::renderFormula(formulas::kVopr1, kVopr1Size, kExplanationGround); }
QImage vopr2() { return forms::renderFormula(formulas::kVopr2, kVopr2Size, kExplanationGround); }

// The sketches and plots are drawn with the quiz's pages; until then each is its plain ground.
QImage otv3(int) { return shell::drawing::blank(kAnswerSize, Qt::white); }
QImage vopr3() { return shell::drawing::blank(kVopr3Size, kPlotGround); }
QImage vopr4() { return shell::drawing::blank(kVopr4Size, kPlotGround); }

}  // namespace wendolt::quiz_pictures
