// One tick of Derivon's running stand: the element, the plant step and the oscilloscope's
// drawing, as the 10 ms timer delivers it, in the phase view and in the time view. Run by hand
// from a release build: build/<dir>/benchmarks --benchmark_filter=Phase. The benchmarks
// executable's main runs them inside one application on the offscreen platform.
#include <benchmark/benchmark.h>

#include "bench/running_stands.h"
#include "bench/stand_ticks.h"
#include "labs/phase/model.h"
#include "labs/phase/sun1.h"
#include "labs/phase/sun1v.h"
#include "labs/phase/sunl1.h"

namespace {

// Phase view: one trajectory segment and its head a tick.
void PhaseStandTickPhaseView(benchmark::State& state) {
  derivon::Program program;
  derivon::Sun1st& stand = bench::runningStand(program, false);
  course_bench::measureTicks(state, stand, stand.loop.Vyh);
}
BENCHMARK(PhaseStandTickPhaseView);

// Time view: zero-line point, stroke and marks, and every 415th tick the wrap that clears the
// screen and redraws the grid (averaged in).
void PhaseStandTickTimeView(benchmark::State& state) {
  derivon::Program program;
  derivon::Sun1st& stand = bench::runningStand(program, true);
  course_bench::measureTicks(state, stand, stand.loop.Vyh);
}
BENCHMARK(PhaseStandTickTimeView);

// The same with the window's repaint of what the tick drew, as the event loop does it next.
void PhaseStandTickRepainted(benchmark::State& state) {
  derivon::Program program;
  derivon::Sun1st& stand = bench::runningStand(program, false);
  course_bench::measureTicksRepainted(state, stand);
}
BENCHMARK(PhaseStandTickRepainted);

// The model alone: element and plant.
void PhaseModelStep(benchmark::State& state) {
  derivon::ElementState element{12, 0};
  layout2::Plant plant;
  for (auto _ : state) {
    element = derivon::evaluateElement({derivon::kRelayHysteresis, 5, plant.Vyh, 1, 2, 15}, element);
    plant = layout2::plantStep(plant, element.Une, 0.8f, 2);
    benchmark::DoNotOptimize(plant);
  }
}
BENCHMARK(PhaseModelStep);

}  // namespace
