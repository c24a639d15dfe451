// How long a program takes to show its first window: starts the program given on the command
// line and waits, on the X server of DISPLAY, for the first drawing into a window of it that is
// mapped on the screen (the X Damage extension reports it). Ends the program then and prints the
// milliseconds from the start of the process to that first paint, the processor milliseconds the
// program had used, and the window's size. Used by bench/startup.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <set>

namespace {

double seconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

constexpr double kPatience = 20.0;  // seconds before giving up

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: first-window PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  // A server just started may take a moment to accept connections.
  Display* display = XOpenDisplay(nullptr);
  for (int attempt = 0; !display && attempt < 100; ++attempt) {
    usleep(50000);
    display = XOpenDisplay(nullptr);
  }
  int damageEvent = 0, damageError = 0;
  if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "first-window: no X server with the Damage extension on DISPLAY\n");
    return 2;
  }
  // New top-level windows are children of the root: watch them being created and mapped.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const double start = seconds();
  const pid_t program = fork();
  if (program == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  std::set<Window> mapped;
  double firstPaint = -1;
  int width = 0, height = 0;
  while (firstPaint < 0 && seconds() - start < kPatience) {
    if (!XPending(display)) {
      usleep(100);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == CreateNotify) {
      // Watched from its creation, so that no drawing after the mapping is missed.
      XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
    } else if (event.type == MapNotify) {
      mapped.insert(event.xmap.window);
    } else if (event.type == damageEvent + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      if (mapped.count(damage.drawable)) {
        firstPaint = seconds() - start;
        width = damage.geometry.width;
        height = damage.geometry.height;
      }
    }
  }
  // The processor time the program had spent by then, which a busy machine does not stretch.
  kill(program, SIGKILL);
  struct rusage usage {};
  wait4(program, nullptr, 0, &usage);
  XCloseDisplay(display);
  if (firstPaint < 0) {
    std::fprintf(stderr, "first-window: %s showed no window\n", argv[1]);
    return 1;
  }
  const double cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                     double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
  std::printf("%.2f %.2f %d %d\n", firstPaint * 1000.0, cpu, width, height);
  return 0;
}
