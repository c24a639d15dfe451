/*
 * Builds the laboratory's title screen from the shared title layout, with the caption colour, the
 * title picture and a credit line.
 */
#include "labs/phase/sun1.h"

#include "labs/phase/module.h"
#include "labs/phase/pictures.h"
#include "labs/phase/program.h"

namespace derivon {

Sun1::Sun1(Program& program)
    : layout2::Title(program, QStringLiteral("Sun1"), design::kCaption, pictures::title(),
                     QStringLiteral("А.В.Соколов")) {}

}  // namespace derivon
