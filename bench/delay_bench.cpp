// One tick of Wendolt's running stand: the regulator, the object with its delay line and the
// oscilloscope's drawing, as the 10 ms timer delivers it. Run by hand from a release build:
// build/<dir>/benchmarks --benchmark_filter=Delay. The benchmarks executable's main runs them
// inside one application on the offscreen platform.
#include <benchmark/benchmark.h>

#include "bench/running_stands.h"
#include "bench/stand_ticks.h"
#include "labs/delay/model.h"

namespace {

// The tick: beam, regulator, object, zero line, time mark, both traces; every 415th tick the
// wrap that clears the screen and redraws the grid (averaged in).
void DelayStandTick(benchmark::State& state) {
  wendolt::Program program;
  wendolt::Sulst& stand = bench::runningStand(program);
  course_bench::measureTicks(state, stand, stand.model.Y);
}
BENCHMARK(DelayStandTick);

// The same with the window's repaint of what the tick drew, as the event loop does it next.
void DelayStandTickRepainted(benchmark::State& state) {
  wendolt::Program program;
  wendolt::Sulst& stand = bench::runningStand(program);
  course_bench::measureTicksRepainted(state, stand);
}
BENCHMARK(DelayStandTickRepainted);

// The model alone with the longest delay line: regulator and object, 200 places shifted.
void DelayModelStep(benchmark::State& state) {
  wendolt::Model model;
  wendolt::DelayLine line{};
  model.Tau = 10;
  model.Zad = 5;
  for (auto _ : state) {
    model.Regul();
    model.Obekt(1, 1.5f, line);
    benchmark::DoNotOptimize(model.Y);
  }
}
BENCHMARK(DelayModelStep);

}  // namespace
