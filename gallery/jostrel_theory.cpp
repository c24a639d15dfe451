// Jostrel's theory book: the figures of random realisations drawn from a pinned seed, so that the
// gallery shows the same realisations on every run: page 4 in its stationary and non-stationary
// variants, page 7 with the random and the centred process, and the other figure pages.
#include <optional>

#include "forms/numbers.h"
#include "gallery/gallery.h"
#include "labs/random/program.h"
#include "labs/random/statt.h"

namespace gallery {

namespace {

void figures(Album& album) {
  forms::pinRandomSeed(1803);
  {
    jostrel::Program program;
    forms::Window& window = program.window();
    course_test::Student student(program);
    jostrel::Statt& book = program.statt();
    const auto name = [](int page, const char* what) {
      return QStringLiteral("theory-%1-%2").arg(page, 2, 10, QLatin1Char('0')).arg(QLatin1String(what));
    };

    for (int page : {2, 5, 10}) {
      student.openTheoryPage(page);
      album.snap(window, name(page, "figure"));
    }
    student.openTheoryPage(4);
    album.snap(window, name(4, "stationary"));
    book.Comnstac->click();
    album.snap(window, name(4, "nonstationary"));
    book.Comstac->click();
    album.snap(window, name(4, "stationary-again"));

    student.openTheoryPage(7);
    album.snap(window, name(7, "process"));
    book.Comnstac->click();
    album.snap(window, name(7, "centred"));
  }
  forms::pinRandomSeed(std::nullopt);
}

const Scenes kFigures("Jostrel", figures);

}  // namespace

}  // namespace gallery
