// A stand left running for an hour, and the program's memory meanwhile. One is built for each
// laboratory of programs.txt (bench/built_laboratory.h). Run by hand from a release build:
//
//   build/release/stand-soak-<folder> [--phase-view] [--minutes N] [--real-time] [--record]
//
// The stand at work is set up by a student (bench/running_stands.h), a stand of two views in the
// time view unless --phase-view is given. By default its 10 ms ticks
// are fired as fast as they run, each followed by the window's repaint as the event loop does it,
// 6,000 ticks a minute of the stand's time; with --real-time the stand's own timer drives it on
// the platform's event loop (under Xvfb, say) for as many minutes of the clock. Every minute it
// prints the resident size and the heap in use. --record switches the tests' drawing record on,
// to compare with a stand that keeps one.
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

#include "bench/built_laboratory.h"

namespace {

// Resident set size in kilobytes, from the kernel's account of the process.
long residentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

void report(int minute, long ticks, const QElapsedTimer& clock) {
  const struct mallinfo2 heap = mallinfo2();
  std::printf("%4d min  %8ld ticks  resident %7.2f MB  heap in use %7.2f MB  (%.1f s)\n", minute, ticks,
              residentKilobytes() / 1024.0, double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0),
              clock.elapsed() / 1000.0);
  std::fflush(stdout);
}

constexpr int kTicksPerMinute = 6000;  // 10 ms ticks

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  const bool realTime = args.contains(QStringLiteral("--real-time"));
  forms::Canvas::setRecordingEnabled(args.contains(QStringLiteral("--record")));
  const int minutesAt = int(args.indexOf(QStringLiteral("--minutes")));
  const int minutes = minutesAt >= 0 ? args.value(minutesAt + 1).toInt() : 60;

  const auto program = bench::laboratoryAtWork(args.contains(QStringLiteral("--phase-view")));
  forms::Timer* timer = &program->stand().Timer1;
  std::printf("%s's stand at work, %d minutes %s%s\n", BENCH_PROGRAM_NAME, minutes,
              realTime ? "in real time" : "of ticks fired as fast as they run",
              forms::Canvas::recordingEnabled() ? ", drawing record on" : "");
  // Every tick is counted, the ones fired here and the ones the running timer delivers.
  long ticks = 0;
  const std::function<void()> rabota = timer->onTimer;
  timer->onTimer = [&] {
    ++ticks;
    rabota();
  };
  QElapsedTimer clock;
  clock.start();
  report(0, ticks, clock);

  if (!realTime) {
    for (int minute = 1; minute <= minutes; ++minute) {
      while (ticks < long(minute) * kTicksPerMinute) {
        if (!timer->enabled()) {
          std::printf("the stand stopped its timer\n");
          return 1;
        }
        timer->fire();
        QCoreApplication::processEvents();
      }
      report(minute, ticks, clock);
    }
    return 0;
  }

  int minute = 0;
  QTimer everyMinute;
  everyMinute.setInterval(60000);
  QObject::connect(&everyMinute, &QTimer::timeout, [&] {
    report(++minute, ticks, clock);
    if (minute >= minutes) QCoreApplication::quit();
  });
  everyMinute.start();
  return app.exec();
}
