// The floor of the stands-at-work benchmark (bench/stands_at_work): what a stand's 10 ms tick
// cannot cost less than. A window of our forms layer, of a given size in pixels, with one white
// screen that draws one short stroke every 10 ms, a beam moving across it as a stand's does, so
// that each tick repaints the stroke's rectangle alone. Usage: floor-window [WIDTH HEIGHT [X Y]];
// a stand's size of 632 x 453 by default, opened where the forms layer opens it unless a place is
// given.
#include <QApplication>
#include <cstdlib>

#include "forms/controls.h"
#include "forms/screen.h"

namespace {

class FloorScreen : public forms::Screen {
 public:
  FloorScreen(forms::Window& window, QSize pixels)
      : Screen(window, {QStringLiteral("Floor"), pixels.width() * 15, pixels.height() * 15, forms::Scale{},
                        QColor(255, 255, 255), QStringLiteral("Floor")}) {
    tick_.onTimer = [this] { stroke(); };
  }

  void start() { tick_.setEnabled(true); }

 private:
  // One stroke 10 pixels high and 2 wide at the beam, the beam one pixel further each tick.
  void stroke() {
    beam_ = beam_ + 1 < width() ? beam_ + 1 : 0;
    DrawWidth = 2;
    line(beam_, height() / 2 - 5, beam_, height() / 2 + 5, QColor(0, 0, 255));
  }

  forms::Timer tick_{10};
  int beam_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QSize size = argc > 2 ? QSize(std::atoi(argv[1]), std::atoi(argv[2])) : QSize(632, 453);
  forms::Window window;
  auto* screen = new FloorScreen(window, size);  // owned by the window
  screen->Show();
  if (argc > 4) window.move(std::atoi(argv[3]), std::atoi(argv[4]));
  screen->start();
  return app.exec();
}
