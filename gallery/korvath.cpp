// Korvath's screens, reached through the launcher's own controls, with rows chosen as a
// student chooses them.
#include <QAbstractButton>

#include "gallery/gallery.h"
#include "launcher/avt1.h"
#include "launcher/avt2.h"
#include "launcher/avt3.h"
#include "launcher/avt4.h"
#include "launcher/program.h"

namespace gallery {

namespace {

// A student's click on a row: the option button switches on and reports it.
void choose(korvath::Menu& menu, int row) {
  if (auto* option = menu.option(row)) option->click();
}

void screens(Album& album) {
  // Nothing is started from the gallery.
  korvath::Program program(QStringLiteral("/nonexistent"), [](const QString&, QString*) { return true; });
  forms::Window& window = program.window();
  program.start();
  album.snap(window, "Avt1");
  program.avt1().Label2->click();
  album.snap(window, "Avt1-credit");

  program.avt1().Cmd1->click();
  album.snap(window, "Avt2-row-01");
  choose(program.avt2(), 10);
  album.snap(window, "Avt2-row-10");
  choose(program.avt2(), 6);
  program.avt2().Cmd1->click();
  album.snap(window, "Avt3-row-01");
  choose(program.avt3(), 4);
  album.snap(window, "Avt3-row-04");
  program.avt3().Cmd2->click();
  program.avt2().Cmd2->click();

  program.avt1().Cmd2->click();
  album.snap(window, "Avt4-row-01");
  choose(program.avt4(), 5);
  album.snap(window, "Avt4-row-05");
}

const Scenes kScreens("Korvath", screens);

}  // namespace

}  // namespace gallery
