/*
 * Builds the contents screen from the shared contents layout, passing its screen design, the
 * chapters' starting page numbers and the arrow buttons; Sun1ogl adds no behaviour of its own.
 */
#include "labs/phase/sun1ogl.h"

#include "labs/phase/module.h"
#include "labs/phase/program.h"

namespace derivon {

Sun1ogl::Sun1ogl(Program& program)
    : layout2::LabContents(
          program,
          layout2::screenDesign(QStringLiteral("Sun1ogl"), layout2::kPageScale, design::kKeypadBack, design::kCaption),
          layout2::LabChapterPages{3, 12, 14, 15, 19, 21, 22}, layout2::pictArrows(6360, 1440, 735, 0, 735, 720, 735)) {
}

}  // namespace derivon
