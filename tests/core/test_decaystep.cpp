#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/runcontrol.h"
#include "core/simulation.h"
#include "sample.h"

namespace kalvor {
namespace {

using testing::AdvancingClock;
using testing::DefaultChain;
using testing::FixedClock;
using testing::SpeciesOf;

constexpr long double Instant = 1e-9L;  // every atom present at the start decays
constexpr long double Never = 1e9L;     // no atom decays within a test

// A grid of stable atoms; the test places the radioactive ones.
Simulation StableSample(long double t0, long double t1, long double t2, long double timeStep) {
  Simulation sim;
  SetSpeciesColours(sim);
  sim.SpeciesTable[0].HalfLife = t0;
  sim.SpeciesTable[1].HalfLife = t1;
  sim.SpeciesTable[2].HalfLife = t2;
  for (auto& row : sim.AtomGrid) {
    row.fill(Yellow);
  }
  sim.TimeStep = timeStep;
  sim.DecayInterval.fill(timeStep);
  sim.Random.Clock = FixedClock(0);
  return sim;
}

// Cells are numbered in scan order.
ColourWord& Cell(Simulation& sim, int scan) {
  return sim.AtomGrid[scan / GridPositions][scan % GridPositions];
}

std::array<std::int32_t, MaxSpecies> Counts(const Simulation& sim) {
  std::array<std::int32_t, MaxSpecies> counts{};
  CountSpecies(sim, counts);
  return counts;
}

std::uint32_t SeedAfterDraws(std::uint32_t seed, int draws) {
  RandomSource random;
  random.Seed = seed;
  for (int d = 0; d < draws; ++d) {
    random.RandomBelow(1);
  }
  return random.Seed;
}

TEST(DecayStep, DecaysFollowTheStartCountAndTheInterval) {
  // Species 2 reseeds last, so the seed after the step tells how many draws it made.
  struct Case {
    const char* name;
    int atoms;
    long double halfLife;
    long double interval;
    int decays;
  };
  const Case cases[] = {
      {"no atoms: interval falls back", 0, 1, 7, 0},
      {"0.693, not ln 2: 0.49996 expected rounds to 0", 1, 1, 1.0001L, 0},
      {"0.50003 expected rounds to 1", 1, 1, 1.0003L, 1},
      {"0.99992 expected rounds to 1", 2, 1, 1, 1},
      {"default parent's first step: 20.14 expected", 3400, 3.05L, 9.15L / 350, 20},
      {"certain decay: D = N", 5, Instant, 1, 5},
  };
  constexpr long double Step = 0.25L;
  constexpr std::uint32_t Millis = 4242;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Simulation sim = StableSample(Never, Never, c.halfLife, Step);
    sim.Random.Clock = FixedClock(Millis);
    for (int i = 0; i < c.atoms; ++i) {
      Cell(sim, i) = Green;
    }
    sim.DecayInterval[2] = c.interval;
    DecayStep(sim);
    EXPECT_EQ(sim.Random.Seed, SeedAfterDraws(Millis, c.decays));
    const bool accumulates = c.decays == 0 && c.atoms != 0;
    EXPECT_EQ(sim.DecayInterval[2], accumulates ? c.interval + Step : Step);
  }
}

TEST(DecayStep, ExactHalvesRoundToEven) {
  // Half-life 0.693 makes lambda 1; find an interval whose decay probability is exactly 1/4.
  long double interval = -std::log(0.75L);
  for (int ulps = 0; std::exp(-interval) != 0.75L && ulps < 40; ++ulps) {
    interval = std::nextafter(interval, std::exp(-interval) > 0.75L ? 1.0L : 0.0L);
  }
  ASSERT_EQ(std::exp(-interval), 0.75L);
  struct Case {
    int atoms;
    int decays;
  };
  const Case cases[] = {{2, 0}, {6, 2}, {10, 2}, {14, 4}};  // 0.5, 1.5, 2.5, 3.5 expected
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.atoms) + " atoms");
    Simulation sim = StableSample(Never, Never, 0.693L, 1);
    sim.Random.Clock = FixedClock(77);
    for (int i = 0; i < c.atoms; ++i) {
      Cell(sim, i) = Green;
    }
    sim.DecayInterval[2] = interval;
    DecayStep(sim);
    EXPECT_EQ(sim.Random.Seed, SeedAfterDraws(77, c.decays));
  }
}

TEST(DecayStep, IntervalAddsUpUntilADecayComesOut) {
  // One atom, half-life 1: a decay needs an interval above ln 2 / 0.693 = 1.0002.
  constexpr long double Step = 0.3L;
  Simulation sim = StableSample(1, Never, Never, Step);
  Cell(sim, 100) = Blue;
  struct Expect {
    long double interval;
    ColourWord cell;
  };
  const Expect steps[] = {
      {Step + Step, Blue},                // 0.19 expected
      {Step + Step + Step, Blue},         // 0.34
      {Step + Step + Step + Step, Blue},  // 0.46
      {Step, Red},                        // 0.56: the decay, and back to one step
      {Step, Red},                        // no parent atoms left
  };
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    DecayStep(sim);
    EXPECT_EQ(sim.DecayInterval[0], steps[i].interval);
    EXPECT_EQ(Cell(sim, 100), steps[i].cell);
  }
  // The daughter it became adds up its own interval from the step after it appeared.
  EXPECT_EQ(sim.DecayInterval[1], Step + Step);
}

TEST(DecayStep, DrawsPastTheAtomsLeftChangeNothing) {
  // D = N = 2; r comes from 1..2 on both passes, so the second may find one atom only.
  struct Case {
    std::uint32_t millis;
    const char* draws;
    ColourWord first;
    ColourWord second;
  };
  const Case cases[] = {
      {0, "r = 1, 1", Red, Red},
      {1, "r = 1, 2: second pass misses", Red, Blue},
      {16, "r = 2, 1", Red, Red},
      {18, "r = 2, 2: second pass misses", Blue, Red},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draws);
    Simulation sim = StableSample(Instant, Never, Never, 1);
    sim.Random.Clock = FixedClock(c.millis);
    Cell(sim, 3) = Blue;
    Cell(sim, 2000) = Blue;
    DecayStep(sim);
    EXPECT_EQ(Cell(sim, 3), c.first);
    EXPECT_EQ(Cell(sim, 2000), c.second);
  }
}

TEST(DecayStep, CertainDecayOfTheWholeSampleLeavesParentAtoms) {
  Simulation sim = StableSample(Instant, Instant, Never, 1);
  ResetGrid(sim);
  sim.Random.Clock = FixedClock(45296789);
  DecayStep(sim);
  const auto counts = Counts(sim);
  // 3400 draws from 1..3400 leave about 3400 / e = 1251 (spread 18) behind.
  EXPECT_GT(counts[0], 1150);
  EXPECT_LT(counts[0], 1350);
  // The daughter had no atoms at the start, so none of the new ones decays.
  EXPECT_EQ(counts[1], SampleSize - counts[0]);
}

TEST(DecayStep, AtomsThatJoinedAreWalkedButOnlyTheFirstStartCountCanDecay) {
  // Cell 5 turns from parent to daughter first; the daughters 10 and 20 were there
  // at the start, so N = 2 and D = 1: only the first two daughter cells, 5 and 10, can go.
  for (std::uint32_t millis = 0; millis < 64; ++millis) {
    SCOPED_TRACE("clock " + std::to_string(millis));
    Simulation sim = StableSample(Instant, 1, Never, 1);
    sim.Random.Clock = FixedClock(millis);
    Cell(sim, 5) = Blue;
    Cell(sim, 10) = Red;
    Cell(sim, 20) = Red;
    DecayStep(sim);
    EXPECT_EQ(Cell(sim, 20), Red);
    EXPECT_EQ((Cell(sim, 5) == Green) + (Cell(sim, 10) == Green), 1);
    if (millis == 0) {  // r = 1: the atom that just joined decays again
      EXPECT_EQ(Cell(sim, 5), Green);
    }
    if (millis == 16) {  // r = 2
      EXPECT_EQ(Cell(sim, 10), Green);
    }
  }
}

TEST(DecayStep, AnAtomCanPassDownTheWholeChainInOneStep) {
  Simulation sim = StableSample(Instant, Instant, Instant, 1);
  Cell(sim, 0) = Blue;
  Cell(sim, 100) = Red;
  Cell(sim, 200) = Green;
  DecayStep(sim);
  // Each species draws r = 1, the first cell of its colour, which is cell 0 every time.
  EXPECT_EQ(Cell(sim, 0), Yellow);
  EXPECT_EQ(Cell(sim, 100), Red);
  EXPECT_EQ(Cell(sim, 200), Green);
  EXPECT_EQ(Counts(sim), (std::array<std::int32_t, MaxSpecies>{0, 1, 1, 3398}));
}

TEST(DecayStep, KeepsPositionsAndRecordsCountsInHistory) {
  Simulation sim = DefaultChain();
  sim.Random.Clock = AdvancingClock(7);
  StartRun(sim, 10, 350);
  long double time = 0;
  for (int step = 1; step <= 36; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const AtomGridType before = sim.AtomGrid;
    DecayStep(sim);
    time += sim.TimeStep;
    for (int row = 0; row < GridRows; ++row) {
      for (int pos = 0; pos < GridPositions; ++pos) {
        // A cell only ever moves down the chain.
        ASSERT_LE(SpeciesOf(sim, before[row][pos]), SpeciesOf(sim, sim.AtomGrid[row][pos]));
      }
    }
    ASSERT_EQ(sim.StepIndex, step);
    const Sample& sample = sim.History[step];
    EXPECT_EQ(sample.Time, time);
    EXPECT_EQ(sample.Time, sim.SimTime);
    EXPECT_EQ(sample.Counts, Counts(sim));
    EXPECT_EQ(sample.Counts[0] + sample.Counts[1] + sample.Counts[2] + sample.Counts[3],
              SampleSize);
  }
  EXPECT_LT(sim.History[36].Counts[0], sim.History[1].Counts[0]);
  EXPECT_GT(sim.History[36].Counts[3], 0);
}

TEST(DecayStep, HistoryGrowsPastItsReserve) {
  Simulation sim = DefaultChain();
  sim.Random.Clock = AdvancingClock(11);
  StartRun(sim, 1, 350);
  for (int step = 1; step <= 1000; ++step) {
    DecayStep(sim);
  }
  EXPECT_EQ(sim.History.size(), std::size_t{HistoryReserve});
  const Sample at1000 = sim.History[1000];
  EXPECT_EQ(at1000.Time, sim.SimTime);
  for (int step = 1001; step <= 1500; ++step) {
    DecayStep(sim);
  }
  ASSERT_GT(sim.History.size(), std::size_t{1500});
  EXPECT_EQ(sim.History[1000].Time, at1000.Time);
  EXPECT_EQ(sim.History[1000].Counts, at1000.Counts);
  EXPECT_EQ(sim.History[1500].Time, sim.SimTime);
  EXPECT_EQ(sim.History[1500].Counts, Counts(sim));
  EXPECT_GT(sim.History[1500].Time, sim.History[1499].Time);
}

}  // namespace
}  // namespace kalvor
