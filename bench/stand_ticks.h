// What the benchmarks of every laboratory measure of its running stand the same way: ticks of its
// 10 ms timer, alone or each followed by the window's repaint of what it drew.
#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "shell/screens.h"

namespace course_bench {

// One tick a round, `result` kept from the optimiser; the timer switched off after.
template <class Result>
void measureTicks(benchmark::State& state, shell::VirtStend& stand, const Result& result) {
  for (auto _ : state) {
    stand.Timer1.fire();
    benchmark::DoNotOptimize(result);
  }
  stand.Timer1.setEnabled(false);
}

// One tick a round with the window's repaint of what it drew, as the event loop does it next.
inline void measureTicksRepainted(benchmark::State& state, shell::VirtStend& stand) {
  QCoreApplication::processEvents();
  for (auto _ : state) {
    stand.Timer1.fire();
    QCoreApplication::processEvents();
  }
  stand.Timer1.setEnabled(false);
}

}  // namespace course_bench
