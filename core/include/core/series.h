#pragma once

/// \brief "Seria pomiarów": many runs of the exact model from the same start, on every core or in
/// slices.
//
// So that a lesson sees how far a count strays from the law and how well one
// run measures the half-life. What the window shows of them is worked out in
// seriesfigures.h, with the statistics of seriesstats.h.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/decaycount.h"
#include "core/fit.h"
#include "core/simulation.h"

namespace kalvor {

inline constexpr int SeriesMinRuns = 2;
inline constexpr int SeriesMaxRuns = 10000;

struct SeriesSetup {
  SpeciesTableType SpeciesTable{};
  std::int32_t SpeciesCount = MaxSpecies;
  long double TimeStep = 0;
  long double EndTime = 0;
  int Runs = 100;
  long double ReadingTime = 0;
  std::uint64_t Seed = 0;
};

// A series of a run's chain, time step and end time.
SeriesSetup SeriesOf(const Simulation& sim, int runs, long double readingTime, std::uint64_t seed);

// Shared between the series and whoever watches it.
struct SeriesControl {
  std::atomic<int> Done{0};  // runs finished
  std::atomic<bool> Cancel{false};
  // Called on the series' own threads after each run (a window posts itself a note).
  std::function<void()> OnRun;
};

struct SeriesRun {
  std::uint64_t Seed = 0;
  std::array<std::int32_t, MaxSpecies> Counts{};  // at the reading sample
  Fit LogFit;                                     // ln N of the parent over all samples
  bool HalfLifeOk = false;                        // a falling line
  long double HalfLife = 0;                       // -0.693 / a
  // The half-life's error from the slope's standard error: what one run's fit claims.
  long double HalfLifeError = 0;
  // The half-life from the parent's decays of each step, with its honest error.
  DecayCountEstimate Decays;
};

struct SeriesResult {
  bool Complete = false;  // false when cancelled: nothing of it is to be shown
  std::vector<long double> Times;
  std::vector<std::array<long double, MaxSpecies>> Mean;
  std::vector<std::array<long double, MaxSpecies>> Deviation;  // sample standard deviation
  int ReadingSample = 0;
  std::vector<SeriesRun> Runs;
};

// Every run's seed follows from the series' seed and the run's number alone,
// so the series repeats whatever the number of threads.
std::uint64_t RunSeed(std::uint64_t seriesSeed, int run);
std::uint64_t EntropySeed();

// Steps of one run: until the time reaches the end time (350 at slider 1).
int SeriesSteps(long double timeStep, long double endTime);
// The sample whose time is nearest the reading time (the earlier on a tie).
int ReadingSampleOf(long double timeStep, int steps, long double readingTime);

// A series under way. Its runs are taken in their order, either a slice at a
// time on the caller's thread (where there are no threads: a window that must
// not freeze runs a few and comes back) or all the rest at once on many;
// each run's seed follows from its number, and the sums are exact integers,
// so the results are the same whichever way and however it is cut.
class SeriesJob {
 public:
  explicit SeriesJob(const SeriesSetup& setup);
  ~SeriesJob();
  SeriesJob(const SeriesJob&) = delete;
  SeriesJob& operator=(const SeriesJob&) = delete;

  // Up to `runs` more runs on this thread; true once every run is done.
  bool RunSlice(int runs);
  // Every run left, on `threads` threads (0: all cores); blocks until done or
  // cancelled, and a cancelled rest counts for nothing.
  void RunRest(int threads, SeriesControl& control);
  int Done() const { return done_; }
  int Runs() const { return runs_; }
  bool Finished() const { return done_ >= runs_; }
  // The whole series once finished; before that, one that is not Complete.
  SeriesResult Result() const;

  struct Sums;  // the counts' sums and squares at every sample

 private:
  SeriesSetup setup_;
  int runs_ = 0;
  int steps_ = 0;
  int done_ = 0;
  SeriesResult result_;
  std::unique_ptr<Sums> sums_;
  std::unique_ptr<Simulation> sim_;  // the slices' own run
};

// Runs the series on `threads` threads (0: all cores); blocks until done or cancelled.
SeriesResult RunSeries(const SeriesSetup& setup, int threads, SeriesControl& control);

// One run alone, into sim (its history holds the run); what the series does for each run.
void RunOne(Simulation& sim, const SeriesSetup& setup, std::uint64_t seed, SeriesControl* control);

// The standard error of the fit's slope, from its residuals (needs three samples).
bool SlopeStandardError(const Simulation& sim, const Fit& fit, bool linear, long double& error);

// The half-life one run's fit of ln N of the parent measures, T = -0.693 / a, and
// the error it claims, the slope's standard error carried over: dT = T dA / |a|.
struct HalfLifeMeasure {
  bool Ok = false;  // a falling line
  long double HalfLife = 0;
  bool ErrorOk = false;  // three samples or more
  long double Error = 0;
};
HalfLifeMeasure HalfLifeOfFit(const Simulation& sim, const Fit& fit);

// The law's expected share p of the 3400 atoms that is `species` at `time`.
long double ExpectedShare(const SpeciesTableType& table, long double time, int species);

}  // namespace kalvor
