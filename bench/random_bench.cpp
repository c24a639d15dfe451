// Jostrel by hand from a release build (build/<dir>/benchmarks --benchmark_filter=Random): one tick
// of the running stand (model, zero line, recording step, two beams) as the 10 ms timer delivers
// it, and the processing of a realisation of 600 points, on the screen and in the model alone.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/running_stands.h"
#include "bench/stand_ticks.h"
#include "labs/random/realisations.h"
#include "labs/random/statobr.h"

namespace {

// One tick with its drawing, and every 415th tick the sweep's wrap that clears the screen and
// redraws the grid (averaged in); a recording is switched on whenever the last one has ended.
void RandomStandTick(benchmark::State& state) {
  jostrel::Program program;
  jostrel::Statst& stand = bench::runningStand(program);
  for (auto _ : state) {
    if (!stand.recorder.Zapis) stand.zap->click();
    stand.Timer1.fire();
    benchmark::DoNotOptimize(stand.model.Un);
  }
  stand.Timer1.setEnabled(false);
}
BENCHMARK(RandomStandTick);

// The same with the window's repaint of what the tick drew, as the event loop does it next.
void RandomStandTickRepainted(benchmark::State& state) {
  jostrel::Program program;
  jostrel::Statst& stand = bench::runningStand(program);
  course_bench::measureTicksRepainted(state, stand);
}
BENCHMARK(RandomStandTickRepainted);

// A realisation of 600 points, a noisy sinusoid.
void fillRealisation(jostrel::StatMod& mod) {
  for (int p = 0; p < jostrel::kMaxPoints; ++p) {
    mod.RealU[0][p] = static_cast<float>(100 + 20 * std::sin(0.05 * p) + (p * 7919 % 13));
    mod.RealI[0][p] = static_cast<float>(40 + 8 * std::cos(0.03 * p) + (p * 104729 % 11));
  }
}

// The processing screen reached from the running stand, the realisation of 600 points listed.
jostrel::Statobr& processingScreen(jostrel::Program& program) {
  jostrel::Statst& stand = bench::runningStand(program);
  fillRealisation(program.mod());
  stand.Obr->click();
  jostrel::Statobr& processing = program.statobr();
  processing.Prosm->click();
  return processing;
}

// "Корреляцион- ные функции." on the processing screen: both correlation functions for the lags
// 0..50 and the two columns printed.
void RandomProcessCorrelation600(benchmark::State& state) {
  jostrel::Program program;
  jostrel::Statobr& processing = processingScreen(program);
  for (auto _ : state) {
    processing.Comkor->click();
    benchmark::DoNotOptimize(processing.results.KorrU[50]);
  }
}
BENCHMARK(RandomProcessCorrelation600);

// The three buttons in the manual's order: means, centred functions, correlation functions.
void RandomProcessAllSteps600(benchmark::State& state) {
  jostrel::Program program;
  jostrel::Statobr& processing = processingScreen(program);
  for (auto _ : state) {
    processing.Commat->click();
    processing.Comcent->click();
    processing.Comkor->click();
    benchmark::DoNotOptimize(processing.results.KorrI[50]);
  }
}
BENCHMARK(RandomProcessAllSteps600);

// The model alone: one correlation function of 600 points.
void RandomCorrelationModel600(benchmark::State& state) {
  jostrel::StatMod mod;
  fillRealisation(mod);
  for (auto _ : state) benchmark::DoNotOptimize(jostrel::correlation(mod.RealU[0], 600));
}
BENCHMARK(RandomCorrelationModel600);

}  // namespace
