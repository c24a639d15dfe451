// A process as a program runs: nothing switches the drawing record on. A screen on top prints,
// draws lines and boxes tick after tick as a running stand does, and so does a picture box on it;
// the process prints how many drawing calls the two kept and fails when they kept any.
#include <QApplication>
#include <cstdio>

#include "forms/controls.h"
#include "forms/screen.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  forms::Window window;
  forms::ScreenDesign design;
  design.name = QStringLiteral("Stand");
  design.widthTwips = 9480;
  design.heightTwips = 6795;
  design.scale = {1.896, 1.359};
  forms::Screen screen(window, design);
  auto* box = screen.add<forms::PictureBox>(QStringLiteral("Box"), forms::Twips{120, 120, 3000, 1500});
  screen.Show();
  for (int tick = 0; tick < 20000; ++tick) {
    const double x = tick % 4000;
    screen.line(x, 2000, x + 1, 2000 + tick % 50);
    screen.fillBox(10, 10, 60, 30, Qt::white);
    screen.CurrentX = 10;
    screen.CurrentY = 10;
    screen.print(QString::number(tick));
    box->pset(tick % 100, tick % 50);
  }
  const std::size_t kept = screen.recording().size() + box->recording().size();
  std::printf("%zu\n", kept);
  return kept == 0 ? 0 : 1;
}
