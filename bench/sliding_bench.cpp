// One tick of Malvoret's running stand: the relay with its derivative feedback, the plant step and
// the oscilloscope's drawing, as the 10 ms timer delivers it, in the phase view and in the time
// view. Run by hand from a release build: build/<dir>/benchmarks --benchmark_filter=Sliding. The
// benchmarks executable's main runs them inside one application on the offscreen platform.
#include <benchmark/benchmark.h>

#include "bench/stand_ticks.h"
#include "labs/sliding/model.h"
#include "labs/sliding/program.h"
#include "labs/sliding/sun1st.h"
#include "tests/common/loop_stand_student.h"
#include "tests/common/student.h"

namespace {

// The stand at work on variant 1 with Ku 2 at 5 V and SA closed: the sliding mode.
malvoret::Sun1st& runningStand(malvoret::Program& program, bool timeView) {
  course_test::Student(program).standAtWork(1);
  malvoret::Sun1st& stand = program.sun1st();
  course_test::LoopStandStudent at(stand);
  at.chooseGain(2);
  at.setSetting(50);
  stand.Sa[0]->click();
  if (timeView) stand.VK_Raz->click();
  stand.VibReg->click();
  return stand;
}

// Phase view: one trajectory segment and its head a tick.
void SlidingStandTickPhaseView(benchmark::State& state) {
  malvoret::Program program;
  malvoret::Sun1st& stand = runningStand(program, false);
  course_bench::measureTicks(state, stand, stand.loop.Vyh);
}
BENCHMARK(SlidingStandTickPhaseView);

// Time view: zero-line point, stroke and marks, and every 415th tick the wrap that clears the
// screen and redraws the grid (averaged in).
void SlidingStandTickTimeView(benchmark::State& state) {
  malvoret::Program program;
  malvoret::Sun1st& stand = runningStand(program, true);
  course_bench::measureTicks(state, stand, stand.loop.Vyh);
}
BENCHMARK(SlidingStandTickTimeView);

// The same with the window's repaint of what the tick drew, as the event loop does it next.
void SlidingStandTickRepainted(benchmark::State& state) {
  malvoret::Program program;
  malvoret::Sun1st& stand = runningStand(program, false);
  course_bench::measureTicksRepainted(state, stand);
}
BENCHMARK(SlidingStandTickRepainted);

// The model alone: the relay with the feedback term and the plant.
void SlidingModelStep(benchmark::State& state) {
  float zona = 1, uroven = 12;
  std::int16_t work = -1;
  malvoret::Relay relay(zona, uroven, work);
  relay.TipNE = malvoret::kTwoPosition;
  relay.Kc = 1;
  relay.Zamk = 1;
  layout2::LoopModel loop;
  loop.element = &relay;
  loop.start();
  loop.Ku = 2;
  loop.Zad = 5;
  for (auto _ : state) {
    loop.tick(false);
    benchmark::DoNotOptimize(loop.Vyh);
  }
}
BENCHMARK(SlidingModelStep);

}  // namespace
