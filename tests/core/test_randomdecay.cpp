#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/decaylaw.h"
#include "core/randomdecay.h"
#include "core/runcontrol.h"
#include "core/simulation.h"
#include "sample.h"
#include "stats.h"

namespace kalvor {
namespace {

using testing::AdvancingClock;
using testing::ChiSquareQuantile;
using testing::DefaultChain;
using testing::Moments;
using testing::SpeciesOf;
using testing::TwoSidedZ;

using Counts = std::array<std::int32_t, MaxSpecies>;

// The whole sample of one species; the test sets the half-lives.
Simulation Chain(long double t0, long double t1, long double t2, long double timeStep,
                 std::uint64_t seed) {
  Simulation sim = DefaultChain();
  sim.SpeciesTable[0].HalfLife = t0;
  sim.SpeciesTable[1].HalfLife = t1;
  sim.SpeciesTable[2].HalfLife = t2;
  sim.TimeStep = timeStep;
  sim.DecayInterval.fill(timeStep);
  SeedRandomDecay(sim, seed);
  return sim;
}

Counts CountsOf(const Simulation& sim) {
  Counts counts{};
  CountSpecies(sim, counts);
  return counts;
}

TEST(RandomDecayStep, KeepsTheStateAsTheDefaultStepDoes) {
  Simulation sim = DefaultChain();
  SeedRandomDecay(sim, 1);
  StartRun(sim, 1, 350);
  long double time = 0;
  // Past the history's first room of 1001 samples.
  for (int step = 1; step <= 1100; ++step) {
    const AtomGridType before = sim.AtomGrid;
    RandomDecayStep(sim);
    time += sim.TimeStep;
    ASSERT_EQ(sim.StepIndex, step);
    ASSERT_EQ(sim.SimTime, time);
    const Sample& sample = sim.History[static_cast<std::size_t>(step)];
    EXPECT_EQ(sample.Time, time);
    EXPECT_EQ(sample.Counts, CountsOf(sim));
    EXPECT_EQ(sample.Counts[0] + sample.Counts[1] + sample.Counts[2] + sample.Counts[3],
              SampleSize);
    for (int row = 0; row < GridRows; ++row) {
      for (int pos = 0; pos < GridPositions; ++pos) {
        // Every cell holds a species' colour, and an atom only moves down the chain.
        ASSERT_GE(SpeciesOf(sim, sim.AtomGrid[row][pos]), 0);
        ASSERT_LE(SpeciesOf(sim, before[row][pos]), SpeciesOf(sim, sim.AtomGrid[row][pos]));
      }
    }
  }
  EXPECT_GE(sim.History.size(), 1101u) << "the history grows past its first room";
  for (int k = 0; k < MaxSpecies; ++k) {
    EXPECT_EQ(sim.DecayInterval[k], sim.TimeStep) << "the default step takes over afresh";
  }
}

TEST(RandomDecayStep, ASeedGivesTheSameRun) {
  auto run = [](std::uint64_t seed) {
    Simulation sim = DefaultChain();
    SeedRandomDecay(sim, seed);
    StartRun(sim, 10, 350);
    for (int step = 0; step < 36; ++step) {
      RandomDecayStep(sim);
    }
    return sim;
  };
  const Simulation a = run(7);
  const Simulation b = run(7);
  const Simulation c = run(8);
  EXPECT_EQ(a.AtomGrid, b.AtomGrid);
  EXPECT_EQ(a.History[36].Counts, b.History[36].Counts);
  EXPECT_NE(a.AtomGrid, c.AtomGrid);
}

TEST(RandomDecayStep, WithoutASeedEveryProgramRunDiffers) {
  Simulation a = DefaultChain();
  Simulation b = DefaultChain();
  StartRun(a, 1, 350);
  StartRun(b, 1, 350);
  a.TimeStep = b.TimeStep = 3.05L;  // half the atoms decay
  RandomDecayStep(a);
  RandomDecayStep(b);
  // Two samples of 3400 fair coins agree by chance with probability 2^-3400.
  EXPECT_NE(a.AtomGrid, b.AtomGrid);
}

TEST(RandomDecayStep, AnAtomPassesSeveralLinksInOneStep) {
  struct Case {
    const char* name;
    std::array<long double, 3> halfLives;
    Counts atLeast;
    Counts atMost;  // bounds of the counts after one step of length 1
  };
  // A daughter of 1e-12 outlives the rest of the step with odds of about 1e-12 per atom.
  const Case cases[] = {
      {"every link far shorter than the step",
       {1e-9L, 1e-9L, 1e-9L},
       {0, 0, 0, SampleSize},
       {0, 0, 0, SampleSize}},
      // Half of 3400 and more than 6 standard deviations either side.
      {"parent as long as the step, daughters instant",
       {1, 1e-12L, 1e-12L},
       {1500, 0, 0, 1500},
       {1900, 0, 0, 1900}},
      {"only the granddaughter instant", {1, 1e9L, 1e-12L}, {1500, 1500, 0, 0}, {1900, 1900, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Simulation sim = Chain(c.halfLives[0], c.halfLives[1], c.halfLives[2], 1, 99);
    RandomDecayStep(sim);
    const Counts counts = CountsOf(sim);
    for (int k = 0; k < MaxSpecies; ++k) {
      EXPECT_GE(counts[k], c.atLeast[k]) << "species " << k;
      EXPECT_LE(counts[k], c.atMost[k]) << "species " << k;
    }
  }
}

// Family false-alarm rate of every statistical test below: each spreads it over its checks.
constexpr double FamilyAlpha = 1e-4;

// Checks one count series against a binomial law: the mean with a z-test, the variance
// with a two-sided chi-square test; `checks` is the number of such tests in the family.
void ExpectBinomial(const Moments& m, double trials, double p, int checks,
                    const std::string& what) {
  SCOPED_TRACE(what);
  const double alpha = FamilyAlpha / checks;
  const double mean = trials * p;
  const double variance = trials * p * (1 - p);
  if (variance == 0) {
    EXPECT_EQ(m.Mean(), mean);
    EXPECT_EQ(m.Variance(), 0);
    return;
  }
  const double z = TwoSidedZ(alpha);
  EXPECT_LE(std::abs(m.Mean() - mean) / std::sqrt(variance / m.n), z)
      << "mean " << m.Mean() << ", law " << mean;
  // The chi-square law of the variance holds for normal counts; a binomial is close
  // to normal once its variance is some tens of atoms, so smaller ones check the mean only.
  if (variance >= 20) {
    const double dof = m.n - 1;
    const double scaled = dof * m.Variance() / variance;
    const double zs = TwoSidedZ(alpha);
    EXPECT_GE(scaled, ChiSquareQuantile(dof, -zs))
        << "variance " << m.Variance() << ", law " << variance;
    EXPECT_LE(scaled, ChiSquareQuantile(dof, zs))
        << "variance " << m.Variance() << ", law " << variance;
  }
}

TEST(RandomDecayStep, CountsFollowTheLawWhateverTheStep) {
  // The default chain to three parent half-lives, checked at a fifth of the run, two
  // fifths and the end. A step of `scale` times the slowest one divides 70 and 140.
  struct Case {
    const char* name;
    int scale;
  };
  const Case cases[] = {{"slider 1", 1}, {"slider 10", 10}, {"steps of a fifth of the run", 70}};
  constexpr int Runs = 200;
  const int checkSteps[] = {70, 140, 350};
  // Every atom of a run ends in species k independently, with the law's probability, so
  // each count is binomial: mean and variance of all four species at three times.
  const int checks = 3 * 3 * MaxSpecies;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<std::array<Moments, MaxSpecies>, 3> moments{};
    std::array<long double, 3> times{};
    for (int run = 0; run < Runs; ++run) {
      Simulation sim = DefaultChain();
      SeedRandomDecay(sim, 1000u * static_cast<std::uint64_t>(c.scale) + run);
      StartRun(sim, 1, 350);
      sim.TimeStep *= c.scale;
      for (int step = 1; step <= 350 / c.scale; ++step) {
        RandomDecayStep(sim);
      }
      for (int i = 0; i < 3; ++i) {
        const Sample& s = sim.History[static_cast<std::size_t>(checkSteps[i] / c.scale)];
        times[i] = s.Time;
        for (int k = 0; k < MaxSpecies; ++k) {
          moments[i][k].Add(s.Counts[k]);
        }
      }
    }
    for (int i = 0; i < 3; ++i) {
      const auto law = ExpectedCounts(DefaultChain().SpeciesTable, times[i], 1);
      for (int k = 0; k < MaxSpecies; ++k) {
        ExpectBinomial(moments[i][k], SampleSize, static_cast<double>(law[k]), checks,
                       "time " + std::to_string(static_cast<double>(times[i])) + ", species " +
                           std::to_string(k));
      }
    }
  }
}

// Probability that an atom of species j is of species k a time tau later.
double Transition(const SpeciesTableType& table, int j, int k, long double tau) {
  if (k < j) {
    return 0;
  }
  // The chain from species j on: the law of a chain whose parent is j.
  SpeciesTableType shifted{};
  for (int i = 0; i + j < 3; ++i) {
    shifted[i].HalfLife = table[i + j].HalfLife;
  }
  for (int i = 3 - j; i < 3; ++i) {
    shifted[i].HalfLife = 1;  // past the chain's end: its share is summed below
  }
  const auto law = ExpectedCounts(shifted, tau, 1);
  if (k == 3) {
    long double rest = 1;
    for (int i = 0; i < 3 - j; ++i) {
      rest -= law[i];
    }
    return static_cast<double>(rest);
  }
  return static_cast<double>(law[k - j]);
}

TEST(RandomDecayStep, SwitchingModelsMidRunKeepsTheLaw) {
  // The default step runs on the steps a case names; from the state its last step
  // leaves, the rest of the run is the exact model's, so each count at the end is a sum
  // of binomials over the species present then.
  struct Case {
    const char* name;
    std::function<bool(int)> defaultStep;
    int stretch;  // the default steps are this many steps long
  };
  const Case cases[] = {
      {"default model first, random from step 101", [](int step) { return step <= 100; }, 1},
      // A default step of a whole half-life turns a third of the atoms: any decay time
      // kept from before it would belong to the wrong species.
      {"random, one long default step, random again", [](int step) { return step == 100; }, 117},
  };
  constexpr int Runs = 200;
  constexpr int Steps = 200;
  const int checks = 2 * MaxSpecies * 2;
  const double z = TwoSidedZ(FamilyAlpha / checks);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<double, MaxSpecies> deviation{};
    std::array<double, MaxSpecies> variance{};
    std::array<double, MaxSpecies> chiSquare{};
    for (int run = 0; run < Runs; ++run) {
      Simulation sim = DefaultChain();
      sim.Random.Clock = AdvancingClock(7919u * run);
      SeedRandomDecay(sim, 50000u + run);
      StartRun(sim, 1, 350);
      int last = 0;
      for (int step = 1; step <= Steps; ++step) {
        if (c.defaultStep(step)) {
          const long double timeStep = sim.TimeStep;
          sim.TimeStep *= c.stretch;
          sim.DecayInterval.fill(sim.TimeStep);
          DecayStep(sim);
          sim.TimeStep = timeStep;
          last = step;
        } else {
          RandomDecayStep(sim);
        }
      }
      const Sample& from = sim.History[static_cast<std::size_t>(last)];
      const Sample& end = sim.History[Steps];
      for (int k = 0; k < MaxSpecies; ++k) {
        double mean = 0;
        double var = 0;
        for (int j = 0; j <= k; ++j) {
          const double p = Transition(sim.SpeciesTable, j, k, end.Time - from.Time);
          mean += from.Counts[j] * p;
          var += from.Counts[j] * p * (1 - p);
        }
        deviation[k] += end.Counts[k] - mean;
        variance[k] += var;
        chiSquare[k] += (end.Counts[k] - mean) * (end.Counts[k] - mean) / var;
      }
    }
    for (int k = 0; k < MaxSpecies; ++k) {
      SCOPED_TRACE("species " + std::to_string(k));
      EXPECT_LE(std::abs(deviation[k]) / std::sqrt(variance[k]), z);
      EXPECT_GE(chiSquare[k], ChiSquareQuantile(Runs, -z));
      EXPECT_LE(chiSquare[k], ChiSquareQuantile(Runs, z));
    }
  }
}

}  // namespace
}  // namespace kalvor
