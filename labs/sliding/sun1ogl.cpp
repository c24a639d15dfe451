#include "labs/sliding/sun1ogl.h"

#include "labs/sliding/module.h"
#include "labs/sliding/program.h"

namespace malvoret {

// The chapters open the stand's description (3), the task (13), the preparation (14), the
// procedure (15), the keypad (19), the report (21) and the quiz (22).
Sun1ogl::Sun1ogl(Program& program)
    : layout2::LabContents(
          program,
          layout2::screenDesign(QStringLiteral("Sun1ogl"), layout2::kPageScale, design::kPageBack, design::kCaption),
          layout2::LabChapterPages{3, 13, 14, 15, 19, 21, 22}, layout2::pictArrows(6319, 1440, 735, 0, 735, 720, 735)) {
}

}  // namespace malvoret
