/*
 * Sets up the delay laboratory's title screen by passing its screen name, caption, title picture
 * and a name line to the layout2::Title constructor.
 */
#include "labs/delay/suz1.h"

#include "labs/delay/module.h"
#include "labs/delay/pictures.h"
#include "labs/delay/program.h"

namespace wendolt {

Suz1::Suz1(Program& program)
    : layout2::Title(program, QStringLiteral("Suz1"), design::kCaption, pictures::title(),
                     QStringLiteral("Е.В.Орлов")) {}

}  // namespace wendolt
