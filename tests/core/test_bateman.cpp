#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/runcontrol.h"
#include "core/simulation.h"
#include "sample.h"

namespace kalvor {
namespace {

// Counts of the chain at time t, from 3400 parent atoms, with lambda = 0.693 / T.
std::array<double, MaxSpecies> Bateman(const std::array<double, 3>& halfLives, double t) {
  const double a = 0.693 / halfLives[0];
  const double b = 0.693 / halfLives[1];
  const double c = 0.693 / halfLives[2];
  const double n = SampleSize;
  const double n0 = n * std::exp(-a * t);
  const double n1 = n * a / (b - a) * (std::exp(-a * t) - std::exp(-b * t));
  const double n2 =
      n * a * b *
      (std::exp(-a * t) / ((b - a) * (c - a)) + std::exp(-b * t) / ((a - b) * (c - b)) +
       std::exp(-c * t) / ((a - c) * (b - c)));
  return {n0, n1, n2, n - n0 - n1 - n2};
}

TEST(DecayStep, MeanCountsFollowTheBatemanSolution) {
  // The default chain's first run at the slowest setting: 350 steps to three parent half-lives.
  constexpr int Runs = 40;
  constexpr int Steps = 350;
  std::array<std::array<double, MaxSpecies>, Steps + 1> mean{};
  long double timeStep = 0;
  for (int run = 0; run < Runs; ++run) {
    Simulation sim = testing::DefaultChain();
    sim.Random.Clock = testing::AdvancingClock(1000003u * run);
    StartRun(sim, 1, 350);
    timeStep = sim.TimeStep;
    for (int step = 1; step <= Steps; ++step) {
      DecayStep(sim);
    }
    for (int step = 0; step <= Steps; ++step) {
      for (int k = 0; k < MaxSpecies; ++k) {
        mean[step][k] += sim.History[step].Counts[k] / double{Runs};
      }
    }
  }
  // The step rounds each species' expected decays to whole atoms and lets draws past the
  // atoms left miss, so it follows the decay law only up to that discretisation: here it
  // stays within 2% of the sample (about 40 atoms at worst), while the random spread of
  // the mean is below one atom. A wrong half-life, link or interval is off by hundreds.
  constexpr double Tolerance = 0.02 * SampleSize;
  for (int step = 35; step <= Steps; step += 35) {
    const auto expected = Bateman({3.05, 26.8, 19.7}, static_cast<double>(step * timeStep));
    for (int k = 0; k < MaxSpecies; ++k) {
      EXPECT_NEAR(mean[step][k], expected[k], Tolerance) << "step " << step << ", species " << k;
    }
  }
}

}  // namespace
}  // namespace kalvor
