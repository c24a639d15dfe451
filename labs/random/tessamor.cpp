#include "labs/random/tessamor.h"

#include "labs/random/module.h"
#include "labs/random/pictures.h"
#include "labs/random/program.h"

namespace jostrel {

namespace {

// ЛАБОРАТОРИЯ and ТЕОРИЯ side by side, "В ы х о д" lower and narrower than the layout's.
shell::TitleDesign doors() {
  shell::TitleDesign t = layout2::titleDesign();
  t.exit = {3840, 5040, 1935, 255};
  t.exitCaption = QStringLiteral("В ы х о д");
  return t;
}

}  // namespace

Tessamor::Tessamor(Program& program)
    : layout2::Title(program, QStringLiteral("Tessamor"), design::kCaption, pictures::title(),
                     QStringLiteral("В.А.Орлов"), doors()) {}

}  // namespace jostrel
