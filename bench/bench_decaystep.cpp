#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/randomdecay.h"
#include "core/runcontrol.h"
#include "core/simulation.h"

namespace kalvor {
namespace {

constexpr int DesignColumns = DesignPlotColumns;

Simulation DefaultChain() {
  Simulation sim;
  SetSpeciesColours(sim);
  sim.SpeciesTable[0].HalfLife = 3.05L;
  sim.SpeciesTable[1].HalfLife = 26.8L;
  sim.SpeciesTable[2].HalfLife = 19.7L;
  // A clock that moves on by one millisecond per reseed keeps the runs repeatable.
  sim.Random.Clock = [now = std::uint32_t{0}]() mutable { return now++; };
  return sim;
}

// One tick of the default chain at the slider setting given; the run starts over at its
// pause, so the iterations sweep the whole first run again and again.
void SweepFirstRun(benchmark::State& state, Simulation sim, void (*step)(Simulation&)) {
  const int slider = static_cast<int>(state.range(0));
  StartRun(sim, slider, DesignColumns);
  for (auto _ : state) {
    step(sim);
    if (PastEnd(sim)) {
      state.PauseTiming();
      StartRun(sim, slider, DesignColumns);
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(sim.History[sim.StepIndex]);
  }
}

// Half-lives far below the time step, so every atom decays in the first step of a fresh
// run: each iteration is that step.
void FirstStepOfCertainDecay(benchmark::State& state, Simulation sim, void (*step)(Simulation&)) {
  StartRun(sim, 1, DesignColumns);
  for (int k = 0; k < 3; ++k) {
    sim.SpeciesTable[k].HalfLife = 1e-9L;
  }
  for (auto _ : state) {
    state.PauseTiming();
    ResetGrid(sim);
    sim.StepIndex = 0;
    ForgetDecayTimes(sim);  // only the exact model keeps any
    state.ResumeTiming();
    step(sim);
    benchmark::DoNotOptimize(sim.History[1]);
  }
}

Simulation SeededDefaultChain() {
  Simulation sim = DefaultChain();
  SeedRandomDecay(sim, 1);
  return sim;
}

void BM_DecayStepDefaultChain(benchmark::State& state) {
  SweepFirstRun(state, DefaultChain(), DecayStep);
}
BENCHMARK(BM_DecayStepDefaultChain)->ArgName("slider")->Arg(1)->Arg(10);

// D = N = 3400 decays for the parent, the most one pass can have, a third of them
// finding no cell left.
void BM_DecayStepCertainDecay(benchmark::State& state) {
  FirstStepOfCertainDecay(state, DefaultChain(), DecayStep);
}
BENCHMARK(BM_DecayStepCertainDecay)->Unit(benchmark::kMillisecond);

// The same sweeps with "Rozpad losowy": each run starts with 3400 fresh decay times.
void BM_RandomDecayStepDefaultChain(benchmark::State& state) {
  SweepFirstRun(state, SeededDefaultChain(), [](Simulation& sim) { RandomDecayStep(sim); });
}
BENCHMARK(BM_RandomDecayStepDefaultChain)->ArgName("slider")->Arg(1)->Arg(10);

// The worst step of the exact model: 3400 decay times drawn, then every atom passing all
// three links (three more draws each but the last).
void BM_RandomDecayStepCertainDecay(benchmark::State& state) {
  FirstStepOfCertainDecay(state, SeededDefaultChain(),
                          [](Simulation& sim) { RandomDecayStep(sim); });
}
BENCHMARK(BM_RandomDecayStepCertainDecay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvor
