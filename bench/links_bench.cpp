// One tick of Quorrel's running stand: the model step and the drawing at the beam, as the 10 ms
// timer delivers it. Run by hand from a release build: build/<dir>/benchmarks.
#include <benchmark/benchmark.h>

#include "bench/running_stands.h"
#include "bench/stand_ticks.h"
#include "labs/links/variants.h"
#include "labs/links/zvvibvar.h"

namespace {

// Timer tick: beam, model step, zero-line point, strokes and marks, and every 544th tick the
// wrap that clears the screen and redraws the grid (averaged in).
void StandTick(benchmark::State& state) {
  quorrel::Program program;
  quorrel::Stnd& stand = bench::runningStand(program);
  course_bench::measureTicks(state, stand, stand.link.Vyhod);
}
BENCHMARK(StandTick);

// The same with the window's repaint of what the tick drew, as the event loop does it next.
void StandTickRepainted(benchmark::State& state) {
  quorrel::Program program;
  quorrel::Stnd& stand = bench::runningStand(program);
  course_bench::measureTicksRepainted(state, stand);
}
BENCHMARK(StandTickRepainted);

// The model step alone.
void LinkStep(benchmark::State& state) {
  const quorrel::LinkParameters p = quorrel::variantParameters(7).value();
  quorrel::Model m;
  m.TipZv = quorrel::Oscillatory;
  m.Vhod = m.Napr = 3.0f;
  for (auto _ : state) {
    m.Zveno(p);
    m.Takt();
    benchmark::DoNotOptimize(m.Vyhod);
  }
}
BENCHMARK(LinkStep);

}  // namespace
