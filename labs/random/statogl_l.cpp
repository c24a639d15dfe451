#include "labs/random/statogl_l.h"

#include "labs/random/module.h"
#include "labs/random/program.h"
#include "shell/layout1.h"

namespace jostrel {

// The chapters open the manual's pages 3 (the stand), 13 (the task), 14 (preparation), 15 (the
// procedure) and 21 (the report), the keypad and the first question; the arrows are command
// buttons at the bottom left.
Statogl_l::Statogl_l(Program& program)
    : layout2::LabContents(
          program,
          layout2::screenDesign(QStringLiteral("Statogl_l"), layout2::kPageScale, design::kPageBack, design::kCaption),
          layout2::LabChapterPages{3, 13, 14, 15, 19, 21, 22},
          shell::layout1::bottomArrows("Com", 0, 720, false, 6319)) {
  ogl->setColors(Qt::black, Qt::white);
  Label1->foreColor = QColor(0, 128, 0);
  Label1->backColor = design::kPageBack;
  Label1->refresh();
}

}  // namespace jostrel
