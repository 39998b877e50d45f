// The series of runs of the exact model: its figures against the decay law and the
// binomial distribution, its fits against an independent least-squares line, and the
// same series whatever the number of threads.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "core/decaylaw.h"
#include "core/seriesfigures.h"
#include "numtext/numtext.h"
#include "sample.h"
#include "stats.h"

namespace kalvor {
namespace {

using testing::ChiSquareQuantile;
using testing::DefaultChain;
using testing::Moments;
using testing::TwoSidedZ;

// The chance of a false alarm that a test shares out among its checks: with 24 checks each gets
// about 4.2e-6.
constexpr double FamilyAlpha = 1e-4;

// The default chain to three parent half-lives in 15 steps: short, so a hundred and more
// runs stay fast under the sanitizers, and every fifth step a whole parent half-life.
SeriesSetup ShortSeries(int runs, std::uint64_t seed) {
  SeriesSetup setup;
  setup.SpeciesTable = DefaultChain().SpeciesTable;
  setup.EndTime = 3 * 3.05L;
  // 9.15 / 15 = 0.61 min. a step, so the reading time of 3.05 falls on sample 5.
  setup.TimeStep = setup.EndTime / 15;
  setup.Runs = runs;
  setup.ReadingTime = 3.05L;
  setup.Seed = seed;
  return setup;
}

// The control is fresh for each call: nothing cancels the series and nobody listens to its
// progress.
SeriesResult RunAll(const SeriesSetup& setup, int threads) {
  SeriesControl control;
  return RunSeries(setup, threads, control);
}

// One series of 160 runs on all cores serves the statistical tests.
constexpr int LawRuns = 160;
// Computed on first use and then shared, so whichever test asks first pays for it. It is const, so
// no test can change what another one reads.
const SeriesResult& LawSeries() {
  static const SeriesResult r = RunAll(ShortSeries(LawRuns, 20261217), 0);
  return r;
}

TEST(Series, StepsAndTheReadingSample) {
  struct Case {
    const char* name;
    long double timeStep, endTime;
    int steps;
  };
  // A step longer than the run still counts as one step, while a step of 0 gives 0 steps and no
  // division by zero.
  const Case cases[] = {
      {"slider 1 of the default chain", 9.15L / 350, 9.15L, 350},
      {"slider 7", 7 * 9.15L / 350, 9.15L, 50},
      {"a step longer than the run", 20, 9.15L, 1},
      {"after Dalej", 18.3L / 350, 18.3L, 350},
      {"no step", 0, 9.15L, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SeriesSteps(c.timeStep, c.endTime), c.steps);
  }
  EXPECT_EQ(ReadingSampleOf(0.5L, 10, 0), 0);
  // 1.3 / 0.5 = 2.6, so sample 3 is nearest. 1.25 lies halfway between samples 2 and 3, and a time
  // past the end takes the last sample, 10.
  EXPECT_EQ(ReadingSampleOf(0.5L, 10, 1.3L), 3);
  EXPECT_EQ(ReadingSampleOf(0.5L, 10, 1.25L), 2) << "the earlier on a tie";
  EXPECT_EQ(ReadingSampleOf(0.5L, 10, 99), 10);
}

TEST(Series, MeansAndDeviationsFollowTheLaw) {
  constexpr int Runs = LawRuns;
  const SeriesResult& r = LawSeries();
  ASSERT_TRUE(r.Complete);
  ASSERT_EQ(r.Times.size(), 16u);
  const int samples[] = {5, 10, 15};  // one, two and three parent half-lives
  // Three samples, the species, and two checks for each: mean and deviation.
  const int checks = 3 * MaxSpecies * 2;
  const double z = TwoSidedZ(FamilyAlpha / checks);
  for (int i : samples) {
    // With a total of 1 the expected counts are the probabilities of finding one atom as each
    // species.
    const auto law = ExpectedCounts(DefaultChain().SpeciesTable, r.Times[i], 1);
    for (int k = 0; k < MaxSpecies; ++k) {
      SCOPED_TRACE("sample " + std::to_string(i) + ", species " + std::to_string(k));
      // The series' own figures against the runs' counts, summed here afresh.
      const double p = static_cast<double>(law[k]);
      // The atoms decay independently, so a species' count is binomial. At p = 0.5 that is a mean
      // of 1700 and a variance of 850, a deviation of about 29.
      const double mean = SampleSize * p, variance = SampleSize * p * (1 - p);
      const double m = static_cast<double>(r.Mean[i][k]);
      const double sd = static_cast<double>(r.Deviation[i][k]);
      // The mean of 160 runs scatters less than one run by the root of 160: about 2.3 atoms where
      // one run has 29.
      EXPECT_LE(std::abs(m - mean) / std::sqrt(variance / Runs), z) << "mean " << m;
      // For nearly normal counts this ratio follows the chi-square law with Runs - 1 degrees of
      // freedom, so the deviation is held from below and from above: too little scatter is as
      // wrong as too much.
      const double scaled = (Runs - 1) * sd * sd / variance;
      EXPECT_GE(scaled, ChiSquareQuantile(Runs - 1, -z)) << "deviation " << sd;
      EXPECT_LE(scaled, ChiSquareQuantile(Runs - 1, z)) << "deviation " << sd;
    }
  }
  // The reading sample's counts are the runs' own, and their moments are the band's.
  ASSERT_EQ(r.ReadingSample, 5);
  // These are the same numbers added up twice, not a sample against a law, so the tolerance covers
  // rounding only.
  for (int k = 0; k < MaxSpecies; ++k) {
    Moments m;
    for (std::int32_t c : CountsOfSpecies(r, k))
      m.Add(c);
    EXPECT_NEAR(m.Mean(), static_cast<double>(r.Mean[5][k]), 1e-9);
    EXPECT_NEAR(std::sqrt(m.Variance()), static_cast<double>(r.Deviation[5][k]), 1e-9);
  }
}

// The binomial by its own recursion, from the mode outwards, as a reference.
std::vector<long double> BinomialByRecursion(int n, long double p) {
  std::vector<long double> pmf(static_cast<std::size_t>(n) + 1);
  // Starts at P(0) and climbs, each term made from the one before by (n - k) / (k + 1) * p / (1 -
  // p). For n = 3400 and p = 0.5 the start is 2^-3400, far below the range of a double: it takes a
  // long double with a wider exponent, or all terms would be zero. p must be less than 1.
  pmf[0] = std::pow(1 - p, static_cast<long double>(n));
  for (int k = 0; k < n; ++k)
    pmf[k + 1] = pmf[k] * (n - k) / (k + 1) * p / (1 - p);
  return pmf;
}

TEST(Series, HistogramFollowsTheBinomial) {
  for (long double p : {0.5L, 0.125L, 0.02L}) {
    const auto ref = BinomialByRecursion(SampleSize, p);
    // Both ends and the means of the three laws: 3400 * 0.02 = 68, 3400 * 0.125 = 425, 3400 * 0.5
    // = 1700.
    for (int k : {0, 17, 68, 425, 1700, 3400}) {
      const long double got = BinomialProbability(SampleSize, k, p);
      // The tolerance is relative, 1e-12 of the reference. The 1e-300 takes over where the
      // probability is too small for EXPECT_NEAR, which compares doubles.
      EXPECT_NEAR(got, ref[k], 1e-12L * std::max(ref[k], 1e-300L) + 1e-300L)
          << "p " << static_cast<double>(p) << ", k " << k;
    }
  }

  constexpr int Runs = LawRuns;
  const SeriesResult& r = LawSeries();
  ASSERT_TRUE(r.Complete);
  // Sample 5 is one parent half-life, so about half of the parent atoms are left.
  const long double p = ExpectedCounts(DefaultChain().SpeciesTable, r.Times[5], 1)[0];
  const std::vector<std::int32_t> counts = CountsOfSpecies(r, 0);
  const auto pmf = BinomialByRecursion(SampleSize, p);
  const CountHistogram h = HistogramOfCounts(counts, SampleSize, p);
  ASSERT_FALSE(h.Runs.empty());
  EXPECT_LE(h.Runs.size(), 30u);
  int total = 0;
  long double expected = 0;
  for (std::size_t b = 0; b < h.Runs.size(); ++b) {
    total += h.Runs[b];
    expected += h.Expected[b];
    // A bar stands for Width whole counts from its first one, so its expected height is the sum of
    // their probabilities times the runs. With First 1600 and Width 10, bar 2 would hold 1620 to
    // 1629.
    long double ref = 0;
    for (int k = h.First + static_cast<int>(b) * h.Width;
         k < h.First + static_cast<int>(b + 1) * h.Width; ++k)
      ref += pmf[k];
    EXPECT_NEAR(h.Expected[b], ref * Runs, 1e-9L) << "bar " << b;
  }
  EXPECT_EQ(total, Runs) << "every run in a bar";
  // Beyond four deviations lie about 6e-5 of a normal law, some 0.01 of 160 runs, which the
  // tolerance leaves room for.
  EXPECT_NEAR(expected, Runs, 0.03L) << "four deviations either side hold the law";

  // Chi-square goodness of fit, the bars pooled until each expects five runs.
  double chi = 0;
  // Begins at -1 because the total is fixed: g groups leave g - 1 degrees of freedom.
  int dof = -1;
  double o = 0, e = 0;
  for (std::size_t b = 0; b < h.Runs.size(); ++b) {
    o += h.Runs[b];
    e += static_cast<double>(h.Expected[b]);
    // A group closes once it expects five runs, since the chi-square law is a poor match for
    // smaller ones. What is left open after the last bar enters neither chi nor dof.
    if (e >= 5) {
      chi += (o - e) * (o - e) / e;
      ++dof;
      o = e = 0;
    }
  }
  ASSERT_GT(dof, 5);
  // Only a large chi speaks against the fit. The two-sided point for twice the level leaves
  // exactly FamilyAlpha in the upper tail.
  EXPECT_LE(chi, ChiSquareQuantile(dof, TwoSidedZ(2 * FamilyAlpha))) << "dof " << dof;

  const CountFigures f = FiguresOfCounts(counts, SampleSize, p);
  EXPECT_NEAR(f.LawMean, SampleSize * p, 1e-12L);
  EXPECT_NEAR(f.LawDeviation, std::sqrt(SampleSize * p * (1 - p)), 1e-12L);
  // The share within one deviation is itself binomial over the runs.
  const double one = 0.6827, two = 0.9545;
  const double z = TwoSidedZ(FamilyAlpha / 2);
  EXPECT_LE(std::abs(static_cast<double>(f.WithinOne) - one) / std::sqrt(one * (1 - one) / Runs),
            z);
  EXPECT_LE(std::abs(static_cast<double>(f.WithinTwo) - two) / std::sqrt(two * (1 - two) / Runs),
            z);
}

TEST(Series, FiguresOfAHandMadeList) {
  const std::vector<std::int32_t> counts = {90, 100, 100, 110, 130};
  // The shares are taken around the law's mean of 100, not the list's 106. One deviation spans
  // 91.3 to 108.7 and holds two of the five counts; two span 82.7 to 117.3 and hold four. Around
  // 106 the first share would be 0.6.
  const CountFigures f = FiguresOfCounts(counts, 400, 0.25L);  // 100 +- 8.66
  EXPECT_NEAR(f.Mean, 106, 1e-15L);
  // The squared distances from 106 add up to 256 + 36 + 36 + 16 + 576 = 920, divided by n - 1 = 4.
  EXPECT_NEAR(f.Deviation, std::sqrt(920.0L / 4), 1e-15L);
  EXPECT_NEAR(f.WithinOne, 0.4L, 1e-18L);  // 100, 100
  EXPECT_NEAR(f.WithinTwo, 0.8L, 1e-18L);  // and 90, 110
  // The range 1 to 5 in four bars gives a width of 1. The value 5 lies on the upper edge and would
  // start a fifth bar, so the last bar takes it in.
  const ValueHistogram h = HistogramOfValues({1, 2, 2, 3, 5}, 4);
  EXPECT_EQ(h.First, 1);
  EXPECT_EQ(h.Width, 1);
  EXPECT_EQ(h.Runs, (std::vector<int>{1, 2, 1, 1})) << "the largest value closes the last bar";
  const ValueFigures v = FiguresOfValues({1, 2, 2, 3, 5});
  EXPECT_EQ(v.Count, 5);
  EXPECT_NEAR(v.Mean, 2.6L, 1e-18L);
  EXPECT_NEAR(v.Deviation, std::sqrt(9.2L / 4), 1e-18L);
}

// An independent least-squares line through (t, ln N) in double, centred first.
struct Line {
  // Slope, intercept and the standard error of the slope.
  double a, b, se;
};
// Every sample's parent count must be above zero, as the logarithm of 0 would spoil all the sums,
// and there must be more than two samples for the error.
Line CentredFit(const Simulation& sim) {
  const int n = sim.StepIndex + 1;
  double mx = 0, my = 0;
  for (int i = 0; i < n; ++i) {
    mx += static_cast<double>(sim.History[i].Time);
    my += std::log(static_cast<double>(sim.History[i].Counts[0]));
  }
  mx /= n;
  my /= n;
  double sxy = 0, sxx = 0;
  for (int i = 0; i < n; ++i) {
    // Times are taken from their mean, which makes the slope simply sxy / sxx and avoids
    // subtracting large, nearly equal sums.
    const double dx = static_cast<double>(sim.History[i].Time) - mx;
    sxy += dx * (std::log(static_cast<double>(sim.History[i].Counts[0])) - my);
    sxx += dx * dx;
  }
  Line line{sxy / sxx, 0, 0};
  line.b = my - line.a * mx;
  double rss = 0;
  for (int i = 0; i < n; ++i) {
    const double e = std::log(static_cast<double>(sim.History[i].Counts[0])) -
                     (line.a * static_cast<double>(sim.History[i].Time) + line.b);
    rss += e * e;
  }
  // The residuals are divided by n - 2 because slope and intercept were both fitted: 14 for the 16
  // samples here.
  line.se = std::sqrt(rss / (n - 2) / sxx);
  return line;
}

TEST(Series, HalfLivesAgainstAnIndependentFit) {
  const SeriesSetup setup = ShortSeries(16, 5);
  const SeriesResult r = RunAll(setup, 2);
  ASSERT_TRUE(r.Complete);
  Moments spread;
  for (int run = 0; run < setup.Runs; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const SeriesRun& got = r.Runs[run];
    // A run's seed depends only on the series' seed and the run's number, which is what lets a
    // single run be repeated alone below.
    EXPECT_EQ(got.Seed, RunSeed(setup.Seed, run));
    Simulation sim = DefaultChain();
    RunOne(sim, setup, got.Seed, nullptr);
    ASSERT_EQ(sim.StepIndex, 15);
    EXPECT_EQ(got.Counts, sim.History[5].Counts) << "the run repeats from its seed";
    const Line line = CentredFit(sim);
    ASSERT_TRUE(got.HalfLifeOk);
    EXPECT_NEAR(static_cast<double>(got.LogFit.a), line.a, 1e-12);
    EXPECT_NEAR(static_cast<double>(got.LogFit.b), line.b, 1e-12);
    // The constant is 0.693, not the full ln 2. The longer value would move a half-life of 3.05 by
    // about 0.0006, far outside this tolerance.
    EXPECT_NEAR(static_cast<double>(got.HalfLife), -0.693 / line.a, 1e-10);
    long double se = 0;
    ASSERT_TRUE(SlopeStandardError(sim, FitParent(sim, false), false, se));
    EXPECT_NEAR(static_cast<double>(se), line.se, 1e-9 * line.se + 1e-15);
    // The slope's error carried over to T = -0.693 / a: the derivative is 0.693 / a^2, so dT is
    // that times the slope's error.
    EXPECT_NEAR(static_cast<double>(got.HalfLifeError), 0.693 / line.a / line.a * line.se,
                1e-9 * static_cast<double>(got.HalfLifeError));
    spread.Add(static_cast<double>(got.HalfLife));
  }
  // One run of 3400 atoms over three half-lives measures 3.05 to a few percent.
  const ValueFigures f = FiguresOfValues(HalfLivesOf(r));
  EXPECT_EQ(f.Count, setup.Runs);
  EXPECT_NEAR(static_cast<double>(f.Mean), spread.Mean(), 1e-12);
  EXPECT_NEAR(f.Mean, 3.05L, 0.05L);
  // Bounds on the order of magnitude only: a spread near zero would mean the runs don't differ, a
  // large one that the fits are off.
  EXPECT_GT(f.Deviation, 0.005L);
  EXPECT_LT(f.Deviation, 0.1L);
}

TEST(Series, TheSameSeriesOnAnyNumberOfThreads) {
  const SeriesSetup setup = ShortSeries(12, 123456789);
  const SeriesResult one = RunAll(setup, 1);
  // Twelve runs don't divide evenly among five threads, so uneven shares are covered too.
  for (int threads : {2, 5}) {
    SCOPED_TRACE(std::to_string(threads) + " threads");
    const SeriesResult many = RunAll(setup, threads);
    ASSERT_TRUE(many.Complete);
    ASSERT_EQ(many.Runs.size(), one.Runs.size());
    for (std::size_t i = 0; i < one.Runs.size(); ++i) {
      EXPECT_EQ(many.Runs[i].Seed, one.Runs[i].Seed);
      EXPECT_EQ(many.Runs[i].Counts, one.Runs[i].Counts);
      EXPECT_EQ(many.Runs[i].HalfLife, one.Runs[i].HalfLife);
    }
    // Exact equality on purpose. Floating-point sums depend on the order of their terms, so the
    // means must not be added up in the order in which threads happen to finish.
    EXPECT_EQ(many.Mean, one.Mean);
    EXPECT_EQ(many.Deviation, one.Deviation);
  }
  SeriesSetup other = setup;
  // The neighbouring seed, the closest one that must still give other runs.
  other.Seed += 1;
  EXPECT_NE(RunAll(other, 2).Runs[0].Counts, one.Runs[0].Counts) << "another seed, another series";
}

// In slices on one thread, however cut, and then the rest on threads: the same series.
TEST(Series, SlicesGiveTheSameSeries) {
  const SeriesSetup setup = ShortSeries(13, 987654321);
  const SeriesResult whole = RunAll(setup, 3);
  const struct {
    const char* name;
    // The slices 5 + 2 + 6 make exactly 13. A slice of 100 must stop at 13, and a slice of 4
    // leaves nine runs to the threads.
    std::vector<int> slices;  // then the rest on two threads
  } cases[] = {
      {"one run a slice", std::vector<int>(13, 1)},
      {"uneven slices", {5, 2, 6}},
      {"one slice too many runs", {100}},
      {"a slice, then threads", {4}},
      {"threads alone", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesJob job(setup);
    for (int runs : c.slices)
      job.RunSlice(runs);
    // Jobs whose slices covered all the runs skip the threads, so their result comes from RunSlice
    // alone.
    if (!job.Finished()) {
      EXPECT_FALSE(job.Result().Complete) << "nothing shown of a series under way";
      SeriesControl control;
      job.RunRest(2, control);
    }
    EXPECT_EQ(job.Done(), 13);
    const SeriesResult r = job.Result();
    ASSERT_TRUE(r.Complete);
    ASSERT_EQ(r.Runs.size(), whole.Runs.size());
    for (std::size_t i = 0; i < r.Runs.size(); ++i) {
      EXPECT_EQ(r.Runs[i].Seed, whole.Runs[i].Seed) << "run " << i;
      EXPECT_EQ(r.Runs[i].Counts, whole.Runs[i].Counts) << "run " << i;
      EXPECT_EQ(r.Runs[i].HalfLifeError, whole.Runs[i].HalfLifeError) << "run " << i;
    }
    EXPECT_EQ(r.Mean, whole.Mean);
    EXPECT_EQ(r.Deviation, whole.Deviation);
  }
}

// The shares the law expects within one and two of its deviations, from the
// binomial distribution itself, against sums built up term by term here.
TEST(Series, ExpectedSharesFromTheBinomial) {
  const auto within = [](int n, long double p, long double width) {
    long double term = std::pow(1 - p, n), share = 0;  // P(0), then P(k + 1) from P(k)
    for (int k = 0; k <= n; ++k) {
      if (std::fabs(k - n * p) <= width)
        share += term;
      term *= (n - k) / (k + 1.0L) * p / (1 - p);
    }
    return share;
  };
  const struct {
    const char* name;
    long double p;
    double one, two;  // where known, the shares as a class would read them
  } cases[] = {
      {"a mean of 2.7 atoms", 2.7L / SampleSize, 0.615, -1},
      {"a mean of 0.77 atoms", 0.77L / SampleSize, 0.818, -1},
      // Even half the atoms are whole counts: not quite the normal law's 68.3 and 95.4 %.
      {"half the atoms", 0.5L, 0.688, 0.955},
      {"a tenth", 0.1L, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CountFigures f = FiguresOfCounts({1}, SampleSize, c.p);
    EXPECT_NEAR(static_cast<double>(f.ExpectedOne),
                static_cast<double>(within(SampleSize, c.p, f.LawDeviation)), 1e-9);
    EXPECT_NEAR(static_cast<double>(f.ExpectedTwo),
                static_cast<double>(within(SampleSize, c.p, 2 * f.LawDeviation)), 1e-9);
    if (c.one > 0) {
      EXPECT_NEAR(static_cast<double>(f.ExpectedOne), c.one, 0.003);
    }
    if (c.two > 0) {
      EXPECT_NEAR(static_cast<double>(f.ExpectedTwo), c.two, 0.003);
    }
  }
}

TEST(Series, ProgressAndCancel) {
  {
    SeriesControl control;
    // Set before the start, so the series has to notice it without a single run being asked for.
    control.Cancel = true;
    const SeriesResult r = RunSeries(ShortSeries(50, 1), 2, control);
    EXPECT_FALSE(r.Complete);
    EXPECT_TRUE(r.Runs.empty()) << "no half result";
  }
  {
    // Cancelled from outside once some runs are done: it stops well short of the rest.
    SeriesSetup setup = ShortSeries(SeriesMaxRuns, 2);
    SeriesControl control;
    // Waits for five finished runs, so the cancel surely lands in a series under way and not
    // before it.
    std::thread watcher([&] {
      while (control.Done.load() < 5)
        std::this_thread::yield();
      control.Cancel = true;
    });
    const SeriesResult r = RunSeries(setup, 2, control);
    // Joined before the block ends, because the thread holds references to control.
    watcher.join();
    EXPECT_FALSE(r.Complete);
    EXPECT_TRUE(r.Runs.empty());
    // The bound is loose because a run in progress may still finish after the cancel and be
    // counted.
    EXPECT_LT(control.Done.load(), SeriesMaxRuns / 2);
  }
  {
    SeriesControl control;
    // Atomic, since the callback may come from several worker threads at once.
    std::atomic<int> told{0};
    control.OnRun = [&told] { told.fetch_add(1); };
    const SeriesResult r = RunSeries(ShortSeries(20, 3), 2, control);
    EXPECT_TRUE(r.Complete);
    EXPECT_EQ(control.Done.load(), 20) << "every run counted once";
    EXPECT_EQ(told.load(), 20) << "and told once";
  }
}

TEST(Series, TableRowByRow) {
  SeriesResult r;
  r.Runs.resize(2);
  // The largest 64-bit value, 2^64 - 1: read as signed or passed through a double, it would print
  // differently.
  r.Runs[0].Seed = 18446744073709551615ULL;
  r.Runs[0].Counts = {1700, 1000, 600, 100};
  // No simulation ran, so the flags that mark the figures as valid are set by hand along with
  // them.
  r.Runs[0].LogFit.ok = r.Runs[0].LogFit.rValid = true;
  r.Runs[0].LogFit.a = -0.25L;
  r.Runs[0].LogFit.b = 8.125L;
  r.Runs[0].LogFit.r = -0.5L;
  r.Runs[0].HalfLifeOk = true;
  r.Runs[0].HalfLife = 2.772L;
  r.Runs[0].HalfLifeError = 0.0125L;
  r.Runs[0].Decays.why = DecayCountEstimate::Why::Ok;
  r.Runs[0].Decays.HalfLife = 3.0625L;
  r.Runs[0].Decays.HalfLifeError = 0.0625L;
  r.Runs[1].Seed = 7;
  // Its flags stay at their defaults, so the seven columns after the counts come out empty and not
  // as zeros.
  r.Runs[1].Counts = {3400, 0, 0, 0};  // a flat run: no line, no half-life
  // The semicolon in the second name forces quotes round that caption.
  const std::array<std::string, MaxSpecies> species = {"Polon Po218", "Ołów; Pb214", "Bizmut Bi214",
                                                       "Dalsze"};
  struct Case {
    char separator;
    std::string firstRow;
  };
  // Today's columns in their places, then the decay count's T and dT and the fit's dT.
  const Case cases[] = {
      {'.', "1;18446744073709551615;1700;1000;600;100;-0.25;8.125;-0.5;2.772;3.0625;0.0625;0.0125"},
      {',',
       "1;18446744073709551615;1700;1000;600;100;-0,25;8,125;-0,5;2,772;3,0625;0,0625;0,0125"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("separator ") + c.separator);
    // The separator is global. It goes back to the point right after the table is made, before the
    // comparison, so a failure here can't change the texts of later tests.
    SetDecimalSeparator(c.separator);
    const std::string text = SeriesTable(r, species, "min.");
    SetDecimalSeparator('.');
    // Fields are parted by semicolons under either decimal separator, so a decimal comma needs no
    // quotes. The last row ends in CR LF like the others.
    const std::string expected =
        "\xEF\xBB\xBFNr;Ziarno;Polon Po218;\"Ołów; Pb214\";Bizmut Bi214;Dalsze;a;b;r;T [min.];"
        "T z rozpadów [min.];ΔT z rozpadów [min.];ΔT dopasowania [min.]\r\n" +
        c.firstRow + "\r\n2;7;3400;0;0;0;;;;;;;\r\n";
    EXPECT_EQ(text, expected);
  }
}

}  // namespace
}  // namespace kalvor
