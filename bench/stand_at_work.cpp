// One laboratory's stand at work in a window on the display, for bench/stands_at_work: the
// program started as it starts, a student's clicks through its screens to its stand at work
// (bench/running_stands.h), and then the program's own event loop with the stand's 10 ms timer
// running. One driver is built for each laboratory of programs.txt (bench/built_laboratory.h), so
// that it carries that program's code and pictures alone and its memory is the program's.
// Usage: stand-at-work-<folder> [--phase-view] [--seconds N] [X Y]; a stand of two views (Derivon's
// and Malvoret's) sweeps in the time view unless --phase-view is given; the program ends after N seconds when given
// (for a profiler that reads it at its end), and its window is moved to X, Y when given.
// stand-at-work-<folder> --describe prints the window's size and the views the stand is measured
// in ("time phase" or "stand"), as "792x573 stand", and ends.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/built_laboratory.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int at = 1;
  if (argc > 1 && std::strcmp(argv[1], "--describe") == 0) {
    const auto program = bench::laboratoryAtWork(false);
    std::printf("%dx%d %s\n", program->window().width(), program->window().height(), bench::kViews);
    return 0;
  }
  const bool phaseView = argc > at && std::strcmp(argv[at], "--phase-view") == 0;
  if (phaseView) ++at;
  if (argc > at + 1 && std::strcmp(argv[at], "--seconds") == 0) {
    QTimer::singleShot(std::atoi(argv[at + 1]) * 1000, &app, &QCoreApplication::quit);
    at += 2;
  }
  const auto program = bench::laboratoryAtWork(phaseView);
  if (argc > at + 1) program->window().move(std::atoi(argv[at]), std::atoi(argv[at + 1]));
  if (!program->stand().Timer1.enabled()) {
    std::fprintf(stderr, "%s: the stand is not running\n", argv[0]);
    return 1;
  }
  return app.exec();
}
