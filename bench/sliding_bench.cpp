// One tick of Malvoret's running stand: the relay with its derivative feedback, the plant step and
// the oscilloscope's drawing, as the 10 ms timer delivers it, in the phase view and in the time
// view. Run by hand from a release build: build/<dir>/benchmarks --benchmark_filter=Sliding. The
// benchmarks executable's main runs them inside one application on the offscreen platform.
#include <benchmark/benchmark.h>

#include "bench/running_stands.h"
#include "bench/stand_ticks.h"
#include "labs/sliding/model.h"

namespace {

// Phase view: one trajectory segment and its head a tick.
void SlidingStandTickPhaseView(benchmark::State& state) {
  malvoret::Program program;
  malvoret::Sun1st& stand = bench::runningStand(program, false);
  course_bench::measureTicks(state, stand, stand.loop.Vyh);
}
BENCHMARK(SlidingStandTickPhaseView);

// Time view: zero-line point, stroke and marks, and every 415th tick the wrap that clears the
// screen and redraws the grid (averaged in).
void SlidingStandTickTimeView(benchmark::State& state) {
  malvoret::Program program;
  malvoret::Sun1st& stand = bench::runningStand(program, true);
  course_bench::measureTicks(state, stand, stand.loop.Vyh);
}
BENCHMARK(SlidingStandTickTimeView);

// The same with the window's repaint of what the tick drew, as the event loop does it next.
void SlidingStandTickRepainted(benchmark::State& state) {
  malvoret::Program program;
  malvoret::Sun1st& stand = bench::runningStand(program, false);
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
