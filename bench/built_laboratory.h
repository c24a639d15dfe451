// The laboratory a tool of bench/ is built for, when it is built once for each laboratory of
// programs.txt (the stands-at-work driver, the soak): the build names the program
// (BENCH_PROGRAM_NAME), its class (BENCH_PROGRAM, in the namespace named after the program) and
// its header (BENCH_PROGRAM_HEADER), and bench/running_stands.h gives its way to the stand at work.
#pragma once

#include <memory>

#include BENCH_PROGRAM_HEADER
#include "bench/running_stands.h"

namespace bench {

using Laboratory = BENCH_PROGRAM;

static_assert(HasRunningStand<Laboratory>, BENCH_PROGRAM_NAME
              " has no way to its stand at work: give it its runningStand in bench/running_stands.h");

// The views its stand is measured in: the loop stand's time and phase views, or the one of the others.
inline constexpr const char* kViews = SweepsInTwoViews<Laboratory> ? "time phase" : "stand";

// The laboratory's program, started and taken to its stand at work by a student, in the time view
// unless phaseView.
inline std::unique_ptr<Laboratory> laboratoryAtWork(bool phaseView) {
  auto program = std::make_unique<Laboratory>();
  takeToStand(*program, phaseView);
  return program;
}

}  // namespace bench
