#include "core/series.h"

#include "core/resultstable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <thread>

#include "core/decaylaw.h"
#include "core/randomdecay.h"
#include "numtext/numtext.h"
#include "platform/encoding.h"

namespace kalvor {

namespace {

// SplitMix64: neighbouring run numbers give unrelated seeds.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

constexpr int MaxSeriesSteps = 1000000;

}  // namespace

std::uint64_t RunSeed(std::uint64_t seriesSeed, int run) {
  return Mix(seriesSeed ^ Mix(static_cast<std::uint64_t>(run)));
}

std::uint64_t EntropySeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

SeriesSetup SeriesOf(const Simulation& sim, int runs, long double readingTime, std::uint64_t seed) {
  SeriesSetup setup;
  setup.SpeciesTable = sim.SpeciesTable;
  setup.SpeciesCount = sim.SpeciesCount;
  setup.TimeStep = sim.TimeStep;
  setup.EndTime = sim.EndTime;
  setup.Runs = runs;
  setup.ReadingTime = readingTime;
  setup.Seed = seed;
  return setup;
}

int SeriesSteps(long double timeStep, long double endTime) {
  if (!(timeStep > 0) || !std::isfinite(timeStep) || !(endTime > 0) || !std::isfinite(endTime))
    return 0;
  // The sum of the steps meets the end time within rounding: no extra step for a speck.
  const long double steps = std::ceil(endTime / timeStep * (1 - 1e-12L));
  return static_cast<int>(std::min<long double>(steps, MaxSeriesSteps));
}

int ReadingSampleOf(long double timeStep, int steps, long double readingTime) {
  if (!(timeStep > 0) || steps <= 0)
    return 0;
  long double best = std::fabs(readingTime);
  int at = 0;
  long double t = 0;
  for (int i = 1; i <= steps; ++i) {
    t += timeStep;  // as the run adds its steps
    const long double d = std::fabs(t - readingTime);
    if (d < best) {
      best = d;
      at = i;
    }
  }
  return at;
}

void RunOne(Simulation& sim, const SeriesSetup& setup, std::uint64_t seed, SeriesControl* control) {
  SetSpeciesColours(sim);
  sim.SpeciesTable = setup.SpeciesTable;
  sim.SpeciesCount = setup.SpeciesCount;
  ResetGrid(sim);
  sim.StepIndex = 0;
  if (sim.History.empty())
    sim.History.resize(HistoryReserve);
  sim.History[0] = Sample{0, {SampleSize, 0, 0, 0}};
  sim.SimTime = 0;
  sim.TimeStep = setup.TimeStep;
  sim.EndTime = setup.EndTime;
  sim.DecayInterval.fill(setup.TimeStep);
  ForgetDecayTimes(sim);
  SeedRandomDecay(sim, seed);
  const int steps = SeriesSteps(setup.TimeStep, setup.EndTime);
  for (int i = 0; i < steps; ++i) {
    // A run costs milliseconds; looking now and then keeps a cancel prompt.
    if (control && i % 32 == 0 && control->Cancel.load(std::memory_order_relaxed))
      return;
    RandomDecayStep(sim);
  }
}

// Integer sums are exact, so the threads' shares add up the same in any order.
struct SeriesJob::Sums {
  std::vector<std::int64_t> Sum, Squares;
  explicit Sums(std::size_t n) : Sum(n, 0), Squares(n, 0) {}
};

namespace {

using Sums = SeriesJob::Sums;

// One run of the series, its counts added to the sums.
void TakeRun(Simulation& sim, const SeriesSetup& setup, int run, int readingSample, int steps,
             SeriesControl* control, SeriesRun& out, Sums& sums) {
  out.Seed = RunSeed(setup.Seed, run);
  RunOne(sim, setup, out.Seed, control);
  if (sim.StepIndex < steps)
    return;  // cancelled
  const auto samples = static_cast<std::size_t>(steps) + 1;
  for (std::size_t i = 0; i < samples; ++i) {
    for (int k = 0; k < MaxSpecies; ++k) {
      const std::int64_t c = sim.History[i].Counts[static_cast<std::size_t>(k)];
      sums.Sum[i * MaxSpecies + k] += c;
      sums.Squares[i * MaxSpecies + k] += c * c;
    }
  }
  out.Counts = sim.History[static_cast<std::size_t>(readingSample)].Counts;
  out.LogFit = FitParent(sim, false);
  const HalfLifeMeasure measured = HalfLifeOfFit(sim, out.LogFit);
  out.HalfLifeOk = measured.Ok;
  out.HalfLife = measured.HalfLife;
  out.HalfLifeError = measured.ErrorOk ? measured.Error : 0;
  out.Decays = EstimateFromDecays(sim);
}

}  // namespace

HalfLifeMeasure HalfLifeOfFit(const Simulation& sim, const Fit& fit) {
  HalfLifeMeasure m;
  m.Ok = fit.ok && fit.a < 0;
  if (!m.Ok)
    return m;
  m.HalfLife = -0.693L / fit.a;
  long double se = 0;
  m.ErrorOk = SlopeStandardError(sim, fit, false, se);
  if (m.ErrorOk)
    m.Error = m.HalfLife * se / -fit.a;
  return m;
}

long double ExpectedShare(const SpeciesTableType& table, long double time, int species) {
  return ExpectedCounts(table, time,
                        1)[static_cast<std::size_t>(std::clamp(species, 0, MaxSpecies - 1))];
}

SeriesJob::SeriesJob(const SeriesSetup& setup)
    : setup_(setup),
      runs_(std::clamp(setup.Runs, 0, SeriesMaxRuns)),
      steps_(SeriesSteps(setup.TimeStep, setup.EndTime)) {
  const std::size_t samples = static_cast<std::size_t>(steps_) + 1;
  sums_ = std::make_unique<Sums>(samples * MaxSpecies);
  result_.ReadingSample = ReadingSampleOf(setup.TimeStep, steps_, setup.ReadingTime);
  result_.Runs.resize(static_cast<std::size_t>(runs_));
  result_.Times.resize(samples);
  long double t = 0;
  for (std::size_t i = 0; i < samples; ++i) {
    result_.Times[i] = t;
    t += setup.TimeStep;
  }
}

SeriesJob::~SeriesJob() = default;

bool SeriesJob::RunSlice(int runs) {
  if (!sim_) {
    sim_ = std::make_unique<Simulation>();
    SetSpeciesColours(*sim_);
  }
  for (int i = 0; i < runs && done_ < runs_; ++i, ++done_)
    TakeRun(*sim_, setup_, done_, result_.ReadingSample, steps_, nullptr,
            result_.Runs[static_cast<std::size_t>(done_)], *sums_);
  return Finished();
}

void SeriesJob::RunRest(int threads, SeriesControl& control) {
  const int left = runs_ - done_;
  if (left <= 0)
    return;
  if (threads <= 0)
    threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  threads = std::max(1, std::min(threads, left));
  const std::size_t samples = static_cast<std::size_t>(steps_) + 1;
  std::atomic<int> next{done_};
  std::atomic<int> finished{0};
  std::vector<Sums> sums(static_cast<std::size_t>(threads), Sums(samples * MaxSpecies));
  auto work = [&](int worker) {
    Simulation sim;
    SetSpeciesColours(sim);
    for (;;) {
      if (control.Cancel.load(std::memory_order_relaxed))
        return;
      const int run = next.fetch_add(1, std::memory_order_relaxed);
      if (run >= runs_)
        return;
      TakeRun(sim, setup_, run, result_.ReadingSample, steps_, &control,
              result_.Runs[static_cast<std::size_t>(run)], sums[static_cast<std::size_t>(worker)]);
      if (sim.StepIndex < steps_)
        return;  // cancelled
      finished.fetch_add(1, std::memory_order_relaxed);
      control.Done.fetch_add(1, std::memory_order_release);
      if (control.OnRun)
        control.OnRun();
    }
  };
  if (threads == 1) {
    work(0);
  } else {
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(threads));
    for (int w = 0; w < threads; ++w)
      pool.emplace_back(work, w);
    for (std::thread& th : pool)
      th.join();
  }
  if (finished.load() < left)
    return;  // cancelled: what was begun is not to be shown
  for (const Sums& part : sums) {
    for (std::size_t i = 0; i < part.Sum.size(); ++i) {
      sums_->Sum[i] += part.Sum[i];
      sums_->Squares[i] += part.Squares[i];
    }
  }
  done_ = runs_;
}

SeriesResult SeriesJob::Result() const {
  SeriesResult result = result_;
  if (!Finished()) {
    result.Runs.clear();
    return result;
  }
  const std::size_t samples = result.Times.size();
  result.Mean.resize(samples);
  result.Deviation.resize(samples);
  const std::int64_t n = runs_;
  for (std::size_t i = 0; i < samples; ++i) {
    for (int k = 0; k < MaxSpecies; ++k) {
      const std::int64_t s = sums_->Sum[i * MaxSpecies + k];
      const std::int64_t q = sums_->Squares[i * MaxSpecies + k];
      const long double mean = n > 0 ? static_cast<long double>(s) / n : 0;
      // n q - s^2 is exact in 64 bits for 10,000 runs of 3400 atoms.
      const long double var =
          n > 1 ? static_cast<long double>(n * q - s * s) / (static_cast<long double>(n) * (n - 1))
                : 0;
      result.Mean[i][static_cast<std::size_t>(k)] = mean;
      result.Deviation[i][static_cast<std::size_t>(k)] = std::sqrt(std::max(var, 0.0L));
    }
  }
  result.Complete = true;
  return result;
}

SeriesResult RunSeries(const SeriesSetup& setup, int threads, SeriesControl& control) {
  SeriesJob job(setup);
  job.RunRest(threads, control);
  return job.Result();
}

bool SlopeStandardError(const Simulation& sim, const Fit& fit, bool linear, long double& error) {
  const int last = LastSample(sim);
  if (!fit.ok || last < 2)
    return false;
  long double mx = 0;
  for (int i = 0; i <= last; ++i)
    mx += sim.History[static_cast<std::size_t>(i)].Time;
  mx /= last + 1;
  long double rss = 0, sxx = 0;
  for (int i = 0; i <= last; ++i) {
    const Sample& s = sim.History[static_cast<std::size_t>(i)];
    const long double y =
        linear ? s.Counts[0] : (s.Counts[0] > 0 ? std::log((long double)s.Counts[0]) : 0.0L);
    const long double e = y - (fit.a * s.Time + fit.b);
    rss += e * e;
    sxx += (s.Time - mx) * (s.Time - mx);
  }
  if (!(sxx > 0))
    return false;
  error = std::sqrt(rss / (last + 1 - 2) / sxx);
  return std::isfinite(error);
}

}  // namespace kalvor
