#include "labs/phase/sun1ogl.h"

#include "labs/phase/module.h"
#include "labs/phase/program.h"

namespace derivon {

Sun1ogl::Sun1ogl(Program& program)
    : phase::LabContents(program,
                         phase::screenDesign(QStringLiteral("Sun1ogl"), phase::kPageScale, design::kKeypadBack,
                                             design::kCaption),
                         phase::LabChapterPages{3, 12, 14, 15, 19, 21, 22},
                         phase::pictArrows(6360, 1440, 735, 0, 735, 720, 735)) {}

}  // namespace derivon
