// The half-life from the decays of each step, against an independent search
// for the likelihood's maximum and a numerical curvature for its error.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/decaycount.h"
#include "core/seriesfigures.h"
#include "sample.h"

namespace kalvor {
namespace {

// The binomial log-likelihood of lambda, written out step by step.
long double LogLikelihood(const std::vector<long double>& t, const std::vector<long double>& n,
                          long double lambda) {
  long double sum = 0;
  for (std::size_t i = 1; i < t.size(); ++i) {
    if (n[i - 1] <= 0)
      continue;
    const long double p = 1 - std::exp(-lambda * (t[i] - t[i - 1]));
    sum += (n[i - 1] - n[i]) * std::log(p) + n[i] * std::log(1 - p);
  }
  return sum;
}

// Golden-section search for the maximum over a wide bracket.
long double ArgMax(const std::vector<long double>& t, const std::vector<long double>& n) {
  long double lo = 1e-6L, hi = 50;
  const long double g = (std::sqrt(5.0L) - 1) / 2;
  for (int i = 0; i < 400; ++i) {
    const long double a = hi - g * (hi - lo), b = lo + g * (hi - lo);
    if (LogLikelihood(t, n, a) > LogLikelihood(t, n, b))
      hi = b;
    else
      lo = a;
  }
  return (lo + hi) / 2;
}

TEST(DecayCount, AgainstTheLikelihoodItself) {
  const struct {
    const char* name;
    std::vector<long double> times, parents;
  } cases[] = {
      {"equal steps", {0, 0.5, 1, 1.5, 2}, {3400, 2700, 2160, 1720, 1370}},
      {"a run continued: the step doubled", {0, 0.5, 1, 2, 3}, {3400, 2690, 2150, 1370, 870}},
      {"few atoms", {0, 1, 2, 3}, {12, 7, 5, 2}},
      {"the last atoms gone at the end", {0, 1, 2, 3, 4}, {40, 17, 6, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DecayCountEstimate e = EstimateFromDecays(c.times, c.parents);
    ASSERT_TRUE(e.Ok());
    const long double best = ArgMax(c.times, c.parents);
    EXPECT_NEAR(static_cast<double>(e.Lambda), static_cast<double>(best), 1e-9);
    // The error from the log-likelihood's curvature at its maximum.
    const long double h = 1e-4L * best;
    const long double curvature =
        (LogLikelihood(c.times, c.parents, best + h) - 2 * LogLikelihood(c.times, c.parents, best) +
         LogLikelihood(c.times, c.parents, best - h)) /
        (h * h);
    const long double error = 1 / std::sqrt(-curvature);
    // Observed and expected information differ only where the steps do.
    EXPECT_NEAR(static_cast<double>(e.LambdaError / error), 1.0, 0.08);
    EXPECT_DOUBLE_EQ(static_cast<double>(e.HalfLife), static_cast<double>(0.693L / e.Lambda));
    EXPECT_DOUBLE_EQ(static_cast<double>(e.HalfLifeError),
                     static_cast<double>(e.HalfLife * e.LambdaError / e.Lambda));
  }
}

// One step length: the closed form, p = decays / atoms exposed, by hand.
TEST(DecayCount, EqualStepsByHand) {
  const DecayCountEstimate e = EstimateFromDecays({0, 1, 2}, {1000, 500, 250});
  ASSERT_TRUE(e.Ok());
  EXPECT_DOUBLE_EQ(static_cast<double>(e.Lambda), std::log(2.0));  // p = 750 / 1500
  EXPECT_NEAR(static_cast<double>(e.HalfLife), 0.693 / std::log(2.0), 1e-12);
  // I = 1500 * 1 * 0.5 / 0.5 = 1500.
  EXPECT_NEAR(static_cast<double>(e.LambdaError), 1 / std::sqrt(1500.0), 1e-12);
}

TEST(DecayCount, WhereItCannotBeComputed) {
  using Why = DecayCountEstimate::Why;
  const struct {
    const char* name;
    std::vector<long double> times, parents;
    Why why;
  } cases[] = {
      {"no step yet", {0}, {3400}, Why::NoStep},
      {"no decay yet", {0, 1, 2}, {3400, 3400, 3400}, Why::NoDecay},
      {"every atom gone in the first step", {0, 1, 2}, {3400, 0, 0}, Why::NoneLeft},
      {"a history of nothing", {}, {}, Why::NoStep},
  };
  for (const auto& c : cases) {
    const DecayCountEstimate e = EstimateFromDecays(c.times, c.parents);
    EXPECT_EQ(e.why, c.why) << c.name;
    EXPECT_FALSE(e.Ok()) << c.name;
  }
}

// Over 2,000 seeded runs of the exact model, the share of runs whose T +- dT
// holds the chain's half-life: about 68 % for the decay count, far less for
// the least-squares fit, whose error counts the same atoms again at every
// sample. The seeds are fixed, so the shares are too.
TEST(DecayCount, HoldsTheTrueHalfLifeTwoRunsInThree) {
  constexpr int Runs = 2000;
  const struct {
    const char* name;
    std::array<long double, 3> halfLives;
    int steps;       // to three parent half-lives
    bool continued;  // then "Dalej": on to six, with the step doubled
  } cases[] = {
      {"the default chain at slider 1", {3.05L, 26.8L, 19.7L}, 350, false},
      {"the default chain at slider 10", {3.05L, 26.8L, 19.7L}, 35, false},
      {"continued with Dalej", {3.05L, 26.8L, 19.7L}, 35, true},
      {"equal half-lives 1-1-1 at slider 5", {1, 1, 1}, 70, false},
  };
  std::uint64_t seed = 20261217;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesSetup setup;
    setup.SpeciesTable = testing::DefaultChain().SpeciesTable;
    for (int k = 0; k < 3; ++k)
      setup.SpeciesTable[k].HalfLife = c.halfLives[static_cast<std::size_t>(k)];
    setup.EndTime = 3 * c.halfLives[0];
    setup.TimeStep = setup.EndTime / c.steps;
    setup.Runs = Runs;
    setup.ReadingTime = setup.EndTime;
    setup.Seed = ++seed;
    SeriesResult result;
    if (!c.continued) {
      SeriesControl control;
      result = RunSeries(setup, 0, control);
      ASSERT_TRUE(result.Complete);
    } else {
      // Each run on to twice its end time with twice the step, as "Dalej" goes on.
      Simulation sim;
      for (int run = 0; run < Runs; ++run) {
        RunOne(sim, setup, RunSeed(setup.Seed, run), nullptr);
        sim.EndTime *= 2;
        sim.TimeStep *= 2;
        while (sim.SimTime < sim.EndTime * (1 - 1e-12L))
          RandomDecayStep(sim);
        SeriesRun r;
        r.Decays = EstimateFromDecays(sim);
        r.LogFit = FitParent(sim, false);
        const HalfLifeMeasure fit = HalfLifeOfFit(sim, r.LogFit);
        r.HalfLifeOk = fit.Ok;
        r.HalfLife = fit.HalfLife;
        r.HalfLifeError = fit.ErrorOk ? fit.Error : 0;
        result.Runs.push_back(r);
      }
    }
    const long double truth = c.halfLives[0];
    const Measured decays = DecayHalfLivesOf(result);
    const Measured fit = FitHalfLivesOf(result);
    const ValueFigures d = FiguresOfValues(decays.HalfLives, decays.Errors, truth);
    const ValueFigures f = FiguresOfValues(fit.HalfLives, fit.Errors, truth);
    EXPECT_EQ(d.WithError, Runs);
    EXPECT_GE(d.Holding, 0.65L) << "decay count";
    EXPECT_LE(d.Holding, 0.715L) << "decay count";
    EXPECT_LT(f.Holding, 0.25L) << "least squares";
    EXPECT_LT(d.Deviation, f.Deviation) << "the decay count is the narrower";
    std::printf("%s: decay count %.1f %% (sd %.4f), least squares %.1f %% (sd %.4f)\n", c.name,
                static_cast<double>(100 * d.Holding), static_cast<double>(d.Deviation),
                static_cast<double>(100 * f.Holding), static_cast<double>(f.Deviation));
  }
}

}  // namespace
}  // namespace kalvor
