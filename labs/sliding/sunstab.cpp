/*
 * Builds the sliding-mode laboratory's title screen by passing the program, the name "Sunstab",
 * the caption design, the title picture and an author line to layout2::Title.
 */
#include "labs/sliding/sunstab.h"

#include "labs/sliding/module.h"
#include "labs/sliding/pictures.h"
#include "labs/sliding/program.h"

namespace malvoret {

Sunstab::Sunstab(Program& program)
    : layout2::Title(program, QStringLiteral("Sunstab"), design::kCaption, pictures::title(),
                     QStringLiteral("А.В.Соколов")) {}

}  // namespace malvoret
