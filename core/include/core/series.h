#pragma once

// "Seria pomiarów": many runs of the exact model ("Rozpad losowy") from the
// same start, so that a lesson sees how far a count strays from the law and how
// well one run measures the half-life. Plain C++: the window runs it off its
// own thread and polls the control for progress.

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

// Binomial probability of k out of n.
long double BinomialProbability(int n, int k, long double p);

// Bars of whole counts, each Width counts wide from First, covering every run and
// four standard deviations of the law either side; Expected is the binomial
// number of runs in each bar.
struct CountHistogram {
  int First = 0;
  int Width = 1;
  std::vector<int> Runs;
  std::vector<long double> Expected;
};
CountHistogram HistogramOfCounts(const std::vector<std::int32_t>& counts, int trials, long double p,
                                 int maxBars = 30);

struct CountFigures {
  long double Mean = 0, Deviation = 0;        // of the series
  long double LawMean = 0, LawDeviation = 0;  // n p and sqrt(n p (1 - p))
  long double WithinOne = 0, WithinTwo = 0;   // shares of runs within 1 and 2 law deviations
  // The shares the binomial law itself gives within those bounds: 68.3 % and
  // 95.4 % for many atoms, other values for a few.
  long double ExpectedOne = 0, ExpectedTwo = 0;
};
CountFigures FiguresOfCounts(const std::vector<std::int32_t>& counts, int trials, long double p);

// Bars of equal width over the measured half-lives.
struct ValueHistogram {
  long double First = 0;
  long double Width = 1;
  std::vector<int> Runs;
};
ValueHistogram HistogramOfValues(const std::vector<long double>& values, int bars = 20);
// Two sets of values over the same bars, spanning both: Runs of the first, Second of the other.
struct PairedHistogram {
  ValueHistogram First;
  std::vector<int> Second;
};
PairedHistogram HistogramOfPair(const std::vector<long double>& first,
                                const std::vector<long double>& second, int bars = 20);

struct ValueFigures {
  int Count = 0;
  long double Mean = 0, Deviation = 0;
  // Of the runs measured with an error: the share whose T ± dT holds the true
  // value (an honest one-sigma error holds it in 68.3 % of runs).
  int WithError = 0;
  long double Holding = 0;
};
ValueFigures FiguresOfValues(const std::vector<long double>& values);
// The same, with each value's error and the true value.
ValueFigures FiguresOfValues(const std::vector<long double>& values,
                             const std::vector<long double>& errors, long double truth);

// The share an honest one-sigma error bar holds the true value in.
inline constexpr long double OneSigmaShare = 0.683L;

inline constexpr char SeriesTableFile[] = "Seria.csv";

// One row per run as "Zapisz wyniki..." writes its table (UTF-8 with a byte-order
// mark, ";", CR LF, the program's decimal separator): the run's number from 1,
// its seed, the four counts at the reading time, the fit's a, b, r and T, then
// the decay-count T and dT and the fit's dT.
// The captions are UTF-8: the four species and the time unit.
std::string SeriesTable(const SeriesResult& result,
                        const std::array<std::string, MaxSpecies>& species,
                        const std::string& timeUnit);
// The series' table as "Zapisz serię..." writes it, wherever it is written, with
// the captions of the chain it ran.
std::string SeriesTableOf(const SeriesResult& result, const SeriesSetup& setup);

std::vector<std::int32_t> CountsOfSpecies(const SeriesResult& result, int species);
std::vector<long double> HalfLivesOf(const SeriesResult& result);
// The half-lives and errors of either method, of the runs that measured one.
struct Measured {
  std::vector<long double> HalfLives, Errors;
};
Measured FitHalfLivesOf(const SeriesResult& result);
Measured DecayHalfLivesOf(const SeriesResult& result);

// What the window shows of a complete series, worked out once.
struct SeriesFigures {
  long double ReadingTime = 0;
  std::array<long double, MaxSpecies> Share{};  // the law's share of each species then
  std::array<CountFigures, MaxSpecies> Counts{};
  std::array<CountHistogram, MaxSpecies> CountBars{};
  Measured Decays, Fit;                   // the half-lives the runs measured, either way
  ValueFigures DecayFigures, FitFigures;  // against the chain's own half-life
  PairedHistogram HalfLifeBars;           // both ways over the same bars
};
SeriesFigures FiguresOf(const SeriesResult& result, const SeriesSetup& setup);

}  // namespace kalvor
