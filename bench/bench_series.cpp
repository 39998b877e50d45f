// "Seria pomiarów": 1,000 runs of the default chain at slider 1 (350 steps each),
// on all cores and on one thread in the same iteration. Goal on a 2-core machine:
// all cores at most 0.65 of one thread's time, and below 1.2 s.

#include <benchmark/benchmark.h>

#include <chrono>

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
  StartRun(sim, 1, 350);
  SeriesSetup setup;
  setup.SpeciesTable = sim.SpeciesTable;
  setup.TimeStep = sim.TimeStep;
  setup.EndTime = sim.EndTime;
  setup.Runs = 1000;
  setup.ReadingTime = sim.EndTime;
  setup.Seed = 2026;
  return setup;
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

}  // namespace
}  // namespace kalvor
