#include "labs/random/statvopr.h"

#include "labs/layout2/screens.h"
#include "labs/random/module.h"
#include "labs/random/program.h"
#include "shell/layout1.h"

namespace jostrel {

namespace {

// The first layout's answers (picture buttons and text buttons in the same four places of the
// frame) in the second layout's result panel, verdicts and arrows' row of command buttons.
shell::QuizDesign quizDesign() {
  shell::QuizDesign q = layout2::quizDesign(shell::layout1::bottomArrows("Com", 0, 720, false, 6319));
  q.frameBack = QColor(192, 255, 255);
  q.answerTops = {480, 1600, 2720, 3840};
  q.answer = {120, 0, 4695, 975};
  q.explanationPicture = {6480, 4680, 1695, 615};
  return q;
}

}  // namespace

Statvopr::Statvopr(Program& program)
    : layout2::QuizScreen(
          program,
          layout2::screenDesign(QStringLiteral("Statvopr"), layout2::kPageScale, design::kPageBack, design::kCaption),
          quizDesign()) {
  for (int i = 0; i < formulas::kAnswerPictures; ++i)
    Im[i] = hiddenPicture(QStringLiteral("Im(%1)").arg(i), formulas::answer(i), i < 4 ? 120 : 3840, 120);
  Imotv[0] = Imotv0;
  for (int i = 1; i < formulas::kExplanationPictures; ++i)
    Imotv[i] = hiddenPicture(QStringLiteral("Imotv(%1)").arg(i), formulas::explanation(i), 2040, 120);
  // The picture answers stand ready from the start; the text answers wait for their pages.
  for (int i = 1; i <= 4; ++i) otvet[i]->setVisible(true);
}

void Statvopr::Strankv(shell::Page page) {
  printPageFrame(page);
  rememberImotv();
  question(page);
}

}  // namespace jostrel
