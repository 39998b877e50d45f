// "Seria pomiarów": 1,000 runs of the default chain at slider 1 (350 steps each),
// on all cores and on one thread in the same iteration. Goal on a 2-core machine:
// all cores at most 0.65 of one thread's time, and below 1.2 s.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/runcontrol.h"
#include "core/series.h"

namespace kalvor {
namespace {

SeriesSetup DefaultSeries() {
  Simulation sim;
  SetSpeciesColours(sim);
  sim.SpeciesTable[0].HalfLife = 3.05L;
  sim.SpeciesTable[1].HalfLife = 26.8L;
  sim.SpeciesTable[2].HalfLife = 19.7L;
  StartRun(sim, 1, DesignPlotColumns);
  return SeriesOf(sim, 1000, sim.EndTime, 2026);
}

double Seconds(const SeriesSetup& setup, int threads) {
  SeriesControl control;
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(RunSeries(setup, threads, control));
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SeriesAllCoresAgainstOneThread(benchmark::State& state) {
  const SeriesSetup setup = DefaultSeries();
  double all = 0, one = 0;
  for (auto _ : state) {
    all += Seconds(setup, 0);
    one += Seconds(setup, 1);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["all_cores_s"] = all / n;
  state.counters["one_thread_s"] = one / n;
  state.counters["ratio"] = all / one;
}
BENCHMARK(BM_SeriesAllCoresAgainstOneThread)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Przerwij": from the flag set mid-series to RunSeries returning. Goal: within a tenth of
// a second.
void BM_SeriesCancel(benchmark::State& state) {
  SeriesSetup setup = DefaultSeries();
  setup.Runs = SeriesMaxRuns;
  double worst = 0;
  for (auto _ : state) {
    SeriesControl control;
    std::chrono::steady_clock::time_point cancelled;
    std::thread canceller([&] {
      while (control.Done.load() < 20)
        std::this_thread::yield();
      cancelled = std::chrono::steady_clock::now();
      control.Cancel = true;
    });
    benchmark::DoNotOptimize(RunSeries(setup, 0, control));
    const auto returned = std::chrono::steady_clock::now();
    canceller.join();
    worst = std::max(worst, std::chrono::duration<double>(returned - cancelled).count());
  }
  state.counters["worst_cancel_ms"] = 1000 * worst;
}
BENCHMARK(BM_SeriesCancel)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace kalvor
