#include "labs/delay/sauzogl.h"

#include "labs/delay/module.h"
#include "labs/delay/program.h"

namespace wendolt {

Sauzogl::Sauzogl(Program& program)
    : layout2::LabContents(
          program,
          layout2::screenDesign(QStringLiteral("Sauzogl"), layout2::kPageScale, design::kPageBack, design::kCaption),
          layout2::LabChapterPages{3, 12, 14, 15, 19, 21, 22}, layout2::pictArrows(6360, 1440, 735, 0, 735, 720, 735)) {
  // This program's looks: the chapters on cyan, the heading on the page's own colour.
  ogl->setColors(QColor(0, 0, 192), QColor(0, 255, 255));
  Label1->backColor = design::kPageBack;
  Label1->refresh();
}

}  // namespace wendolt
