// The benchmarks of every laboratory, linked into one executable. Run by hand from a release
// build: build/release/benchmarks (--benchmark_filter=NAME for a few).
#include <benchmark/benchmark.h>

#include <QApplication>

// The stand is a widget: the benchmarks run inside one application on the offscreen platform.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
