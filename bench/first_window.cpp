// How long a program takes to show its first window: starts the program given on the command
// line and watches, on the X server of DISPLAY, its top-level window being mapped and then drawn
// into (the X Damage extension reports the drawing). A window mapped but not yet drawn shows the
// user nothing of the program; the first drawing into the mapped window is the moment the user
// sees it. Ends the program then and prints the milliseconds from the start of the process to
// that first drawing, the milliseconds to the mapping, the processor milliseconds the program had
// used by the end, the window's size and the page faults the program had taken (each fresh page
// of memory it touched cost one, a few microseconds). Used by bench/startup.
//
// With --gentle the program is ended with SIGTERM rather than SIGKILL, so that a profiler it runs
// under writes its figures (valgrind --tool=callgrind does), and it is given two minutes in place
// of twenty seconds.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>

namespace {

double seconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
  const bool gentle = argc > 1 && std::strcmp(argv[1], "--gentle") == 0;
  char** command = argv + (gentle ? 2 : 1);
  if (!*command) {
    std::fprintf(stderr, "usage: first-window [--gentle] PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const double patience = gentle ? 120.0 : 20.0;  // seconds before giving up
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
    execvp(command[0], command);
    _exit(127);
  }
  std::map<Window, double> mapped;  // each mapped window and when it was mapped
  double firstPaint = -1, mapping = -1;
  int width = 0, height = 0;
  while (firstPaint < 0 && seconds() - start < patience) {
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
      mapped.emplace(event.xmap.window, seconds() - start);
    } else if (event.type == damageEvent + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      const auto window = mapped.find(damage.drawable);
      if (window != mapped.end()) {
        firstPaint = seconds() - start;
        mapping = window->second;
        width = damage.geometry.width;
        height = damage.geometry.height;
      }
    }
  }
  // The processor time the program had spent by then, which a busy machine does not stretch.
  kill(program, gentle ? SIGTERM : SIGKILL);
  struct rusage usage {};
  wait4(program, nullptr, 0, &usage);
  XCloseDisplay(display);
  if (firstPaint < 0) {
    std::fprintf(stderr, "first-window: %s showed no window\n", command[0]);
    return 1;
  }
  const double cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                     double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
  std::printf("%.2f %.2f %.2f %d %d %ld\n", firstPaint * 1000.0, mapping * 1000.0, cpu, width, height,
              usage.ru_minflt + usage.ru_majflt);
  return 0;
}
