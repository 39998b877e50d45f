// Every measurable statement of the shipped description and exercises, in each of
// their languages, checked against the program's own core: the numbers are read
// from the generated files, so no text can drift from the code unnoticed.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "core/decaylaw.h"
#include "core/randomdecay.h"
#include "core/runcontrol.h"
#include "core/seriesfigures.h"
#include "core/simulation.h"
#include "platform/encoding.h"
#include "sample.h"
#include "stats.h"
#include "support/line_ends.h"
#include "texts/describe.h"

namespace kalvor {
namespace {

using testing::ChiSquareQuantile;
using testing::DefaultChain;
using testing::Moments;
using testing::TwoSidedZ;

const std::string DataDir = KALVOR_DATA_DIR;

enum class Doc { Opis, Zadania };

struct Language {
  const char* name;
  const char* suffix;    // of the file names
  const char* exercise;  // the word before an exercise's number
  // How a reference to a chapter and to an exercise begins, lower case.
  const char* chapterRef;
  const char* exerciseRef;
};

const Language Polish{"Polish", "", "Zadanie", "rozdzia", "zadani"};
const Language Ukrainian{"Ukrainian", ".uk", "Завдання", "розділ", "завданн"};
const Language English{"English", ".en", "Exercise", "chapter", "exercise"};
const Language* const Languages[] = {&Polish, &Ukrainian, &English};

std::string FileName(const Language& language, Doc doc) {
  return std::string(doc == Doc::Opis ? "opis" : "zadania") + language.suffix + ".txt";
}

std::string Bytes(const std::string& name) {
  std::ifstream in(DataDir + "/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The Windows-1250 letters of the lesson texts, as UTF-8; any other byte above
// 0x7F becomes U+FFFD, which no phrase holds.
std::string Utf8FromCp1250(const std::string& bytes) {
  static const std::pair<unsigned char, const char*> letters[] = {
      {0xB9, "ą"}, {0xE6, "ć"}, {0xEA, "ę"}, {0xB3, "ł"}, {0xF1, "ń"}, {0xF3, "ó"},
      {0x9C, "ś"}, {0x9F, "ź"}, {0xBF, "ż"}, {0xA5, "Ą"}, {0xC6, "Ć"}, {0xCA, "Ę"},
      {0xA3, "Ł"}, {0xD1, "Ń"}, {0xD3, "Ó"}, {0x8C, "Ś"}, {0x8F, "Ź"}, {0xAF, "Ż"},
      {0x84, "„"}, {0x94, "”"}, {0x96, "–"}, {0xB7, "·"}};
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
      continue;
    }
    const char* letter = "\uFFFD";
    for (const auto& [code, utf8] : letters) {
      if (code == byte) {
        letter = utf8;
      }
    }
    text += letter;
  }
  return text;
}

// The text as UTF-8: the Polish files from Windows-1250, the translations without
// their byte-order mark.
const std::string& Text(const Language& language, Doc doc) {
  static std::map<std::string, std::string> texts;
  const std::string name = FileName(language, doc);
  auto found = texts.find(name);
  if (found == texts.end()) {
    std::string text = Bytes(name);
    if (&language == &Polish) {
      text = Utf8FromCp1250(text);
    } else if (text.starts_with(Utf8Bom)) {
      text.erase(0, Utf8Bom.size());
    }
    found = texts.emplace(name, std::move(text)).first;
  }
  return found->second;
}

struct Stated {
  bool found = false;
  double value = std::numeric_limits<double>::quiet_NaN();
  double halfUnit = 0;  // half a unit of the last digit written
};

// The phrase as the text writes it, '#' left out; the number at '#' ("9,41", "-0,226").
// A change of the number in the text is a change of the phrase, so the test notices.
Stated FindStated(const std::string& text, std::string phrase) {
  Stated stated;
  const std::size_t mark = phrase.find('#');
  if (mark != std::string::npos) {
    phrase.erase(mark, 1);
  }
  const std::size_t at = text.find(phrase);
  if (at == std::string::npos) {
    return stated;
  }
  stated.found = true;
  if (mark == std::string::npos) {
    return stated;
  }
  std::size_t end = mark;
  while (end < phrase.size() && (std::isdigit(static_cast<unsigned char>(phrase[end])) ||
                                 (phrase[end] == ',' && end + 1 < phrase.size() &&
                                  std::isdigit(static_cast<unsigned char>(phrase[end + 1]))) ||
                                 (end == mark && phrase[end] == '-'))) {
    ++end;
  }
  std::string number = phrase.substr(mark, end - mark);
  const std::size_t comma = number.find(',');
  const int decimals = comma == std::string::npos ? 0 : static_cast<int>(number.size() - comma - 1);
  if (comma != std::string::npos) {
    number[comma] = '.';
  }
  stated.value = std::stod(number);
  stated.halfUnit = 0.5 * std::pow(10.0, -decimals);
  return stated;
}

// What the program does over many runs of the first chain, to its automatic pause and
// through one "Dalej" to the next.
struct RunFigures {
  long double pauseTime = 0;
  Moments parentAtT;  // at the first sample from one half-life on
  Moments parentAtPause;
  Moments dalszeAtPause;
  Moments slopeAtPause;  // least squares of ln N as the regression fits it
  Moments halfLifeAtPause;
  Moments daughterMax;
  Moments daughterMaxTime;
  std::array<Moments, 4> crossing;  // first sample at or below the levels of Levels
};
constexpr std::array<int, 4> Levels = {1700, 850, 1000, 100};

double FitSlope(const Simulation& sim) {
  long double n = sim.StepIndex + 1, sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (int i = 0; i <= sim.StepIndex; ++i) {
    const Sample& s = sim.History[static_cast<std::size_t>(i)];
    const long double y = s.Counts[0] > 0 ? std::log(static_cast<long double>(s.Counts[0])) : 0;
    sx += s.Time;
    sy += y;
    sxx += s.Time * s.Time;
    sxy += s.Time * y;
  }
  return static_cast<double>((n * sxy - sx * sy) / (n * sxx - sx * sx));
}

RunFigures Measure(bool random, int slider, int runs) {
  RunFigures f;
  for (int run = 0; run < runs; ++run) {
    Simulation sim = DefaultChain();
    sim.Random.Clock = testing::AdvancingClock(104729u * run + 17u);
    SeedRandomDecay(sim, 7000u + 100u * slider + run);
    StartRun(sim, slider, 350);
    auto step = [&] { random ? RandomDecayStep(sim) : DecayStep(sim); };
    int best = 0;
    long double bestTime = 0;
    std::array<long double, 4> crossed{};
    bool atT = false;
    // The daughter's maximum and the low levels come after "Dalej"; the exact
    // model's figures are all taken at the first pause.
    for (int pause = 0; pause < (random ? 1 : 2); ++pause) {
      do {
        step();
        const Sample& s = sim.History[static_cast<std::size_t>(sim.StepIndex)];
        if (s.Counts[1] > best) {
          best = s.Counts[1];
          bestTime = s.Time;
        }
        for (std::size_t i = 0; i < Levels.size(); ++i) {
          if (crossed[i] == 0 && s.Counts[0] <= Levels[i]) {
            crossed[i] = s.Time;
          }
        }
        if (!atT && s.Time >= sim.SpeciesTable[0].HalfLife) {
          atT = true;
          f.parentAtT.Add(s.Counts[0]);
        }
      } while (!PastEnd(sim));
      if (pause == 0) {
        const Sample& s = sim.History[static_cast<std::size_t>(sim.StepIndex)];
        f.pauseTime = s.Time;
        f.parentAtPause.Add(s.Counts[0]);
        f.dalszeAtPause.Add(s.Counts[3]);
        const double slope = FitSlope(sim);
        f.slopeAtPause.Add(slope);
        f.halfLifeAtPause.Add(-0.693 / slope);
        ContinueRun(sim, slider, 350);
      }
    }
    f.daughterMax.Add(best);
    f.daughterMaxTime.Add(static_cast<double>(bestTime));
    for (std::size_t i = 0; i < Levels.size(); ++i) {
      f.crossing[i].Add(static_cast<double>(crossed[i]));
    }
  }
  return f;
}

const RunFigures& Figures(bool random, int slider) {
  static const std::array<RunFigures, 4> figures = {Measure(false, 1, 100), Measure(false, 10, 100),
                                                    Measure(true, 1, 150), Measure(true, 10, 150)};
  return figures[(random ? 2 : 0) + (slider == 10 ? 1 : 0)];
}

const SpeciesTableType& FirstChain() {
  static const SpeciesTableType table = DefaultChain().SpeciesTable;
  return table;
}

long double Law(long double t, int k) {
  return ExpectedCounts(FirstChain(), t)[static_cast<std::size_t>(k)];
}

// The binomial spread of species k at time t.
double LawSpread(long double t, int k) {
  const double p = static_cast<double>(Law(t, k)) / SampleSize;
  return std::sqrt(SampleSize * p * (1 - p));
}

// False alarms of the statistical checks below, all together.
constexpr double FamilyAlpha = 1e-4;
constexpr int StatisticalChecks = 40;
const double Z = TwoSidedZ(FamilyAlpha / StatisticalChecks);

// A figure of the law or of arithmetic: the text writes its rounding.
void ExpectRounding(const Stated& s, double exact, double halfUnit = -1) {
  EXPECT_LE(std::abs(exact - s.value), (halfUnit < 0 ? s.halfUnit : halfUnit) * (1 + 1e-9))
      << "exact " << exact << ", stated " << s.value;
}

// A mean over runs: the text writes its rounding, up to the noise of the mean.
void ExpectMean(const Stated& s, const Moments& m, double halfUnit = -1) {
  const double se = std::sqrt(m.Variance() / m.n);
  EXPECT_LE(std::abs(m.Mean() - s.value), (halfUnit < 0 ? s.halfUnit : halfUnit) + Z * se)
      << "mean " << m.Mean() << " (standard error " << se << "), stated " << s.value;
}

// A spread of the exact model: the law's binomial spread is what the text writes, and
// the runs' variance agrees with it (chi-square).
void ExpectSpread(const Stated& s, const Moments& m, double lawSpread) {
  ExpectRounding(s, lawSpread);
  const double dof = m.n - 1;
  const double scaled = dof * m.Variance() / (lawSpread * lawSpread);
  EXPECT_GE(scaled, ChiSquareQuantile(dof, -Z));
  EXPECT_LE(scaled, ChiSquareQuantile(dof, Z));
}

// The law's maximum of the daughter: its time and its count.
std::pair<double, double> LawDaughterMax() {
  long double lo = 0, hi = 30;
  for (int i = 0; i < 200; ++i) {
    const long double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
    (Law(a, 1) < Law(b, 1) ? lo : hi) = (Law(a, 1) < Law(b, 1) ? a : b);
  }
  return {static_cast<double>(lo), static_cast<double>(Law(lo, 1))};
}

double LawCrossing(double level) {
  long double lo = 0, hi = 100;
  for (int i = 0; i < 200; ++i) {
    const long double mid = (lo + hi) / 2;
    (Law(mid, 0) > level ? lo : hi) = mid;
  }
  return static_cast<double>(lo);
}

// Share of a binomial of 3400 atoms, p from the law at t, within k of its standard
// deviations of its mean: its own recursion from p = 0 up, apart from the core's.
double BinomialShareWithin(long double t, int k, int species = 0) {
  const long double p = Law(t, species) / SampleSize;
  const long double mean = SampleSize * p, sd = std::sqrt(SampleSize * p * (1 - p));
  long double pmf = std::pow(1 - p, static_cast<long double>(SampleSize)), share = 0;
  for (int x = 0; x <= SampleSize; ++x) {
    if (std::fabs(x - mean) <= k * sd)
      share += pmf;
    pmf *= static_cast<long double>(SampleSize - x) / (x + 1) * p / (1 - p);
  }
  return static_cast<double>(share);
}

// "Seria pomiarów" of the first chain at slider 1, read at 3,05 min as the exercise
// does, as the window runs it.
struct SeriesFigures {
  Moments halfLife, halfLifeError;  // of the fit
  Moments decayHalfLife, decayError;
  // Per run, the squared deviation of the decay count's half-life less the fit's: its
  // mean is the difference of their variances, measured on the same runs.
  Moments varianceGap;
  ValueFigures decays, fit;     // as the window shows them
  long double readingTime = 0;  // of the sample the window reads
  std::array<CountFigures, MaxSpecies> counts;
};
const SeriesFigures& Series() {
  static const SeriesFigures figures = [] {
    Simulation sim = DefaultChain();
    StartRun(sim, 1, 350);
    const SeriesSetup setup = SeriesOf(sim, 400, 3.05L, 2026);
    SeriesControl control;
    const SeriesResult r = RunSeries(setup, 0, control);
    SeriesFigures f;
    const long double T = sim.SpeciesTable[0].HalfLife;
    const Measured decays = DecayHalfLivesOf(r), fit = FitHalfLivesOf(r);
    EXPECT_EQ(decays.HalfLives.size(), r.Runs.size());
    EXPECT_EQ(fit.HalfLives.size(), r.Runs.size());
    f.decays = FiguresOfValues(decays.HalfLives, decays.Errors, T);
    f.fit = FiguresOfValues(fit.HalfLives, fit.Errors, T);
    for (const SeriesRun& run : r.Runs) {
      f.halfLife.Add(static_cast<double>(run.HalfLife));
      f.halfLifeError.Add(static_cast<double>(run.HalfLifeError));
      f.decayHalfLife.Add(static_cast<double>(run.Decays.HalfLife));
      f.decayError.Add(static_cast<double>(run.Decays.HalfLifeError));
      const long double d = run.Decays.HalfLife - f.decays.Mean, a = run.HalfLife - f.fit.Mean;
      f.varianceGap.Add(static_cast<double>(d * d - a * a));
    }
    f.readingTime = r.Times[static_cast<std::size_t>(r.ReadingSample)];
    for (int k = 0; k < MaxSpecies; ++k) {
      f.counts[static_cast<std::size_t>(k)] = FiguresOfCounts(
          CountsOfSpecies(r, k), SampleSize, ExpectedShare(sim.SpeciesTable, f.readingTime, k));
    }
    return f;
  }();
  return figures;
}

// A share of the n runs of the series against the share p it should have.
void ExpectShare(long double share, double p, int n) {
  EXPECT_LE(std::abs(static_cast<double>(share) - p), Z * std::sqrt(p * (1 - p) / n))
      << "share " << share << ", expected " << p;
}

const RunFigures& Basic() {
  return Figures(false, 1);
}
const RunFigures& Basic10() {
  return Figures(false, 10);
}
const RunFigures& Exact() {
  return Figures(true, 1);
}
const RunFigures& Exact10() {
  return Figures(true, 10);
}
long double HalfLife() {
  return FirstChain()[0].HalfLife;
}

// The check of each statement, by a name the phrase tables below share. Every
// language's phrase is checked against the same figures of the same runs, so the
// translations add no chances of a false alarm.
using Check = std::function<void(const Stated&)>;
using Checks = std::map<std::string_view, Check>;

Checks RunChecks() {
  const long double T = HalfLife();
  const Check basicLeft = [](const Stated& s) { ExpectMean(s, Basic().parentAtPause); };
  const Check spreadAt3T = [T](const Stated& s) {
    ExpectSpread(s, Exact().parentAtPause, LawSpread(3 * T, 0));
  };
  const Check basicDalsze = [](const Stated& s) { ExpectMean(s, Basic().dalszeAtPause); };
  const Check lawDalsze = [T](const Stated& s) { ExpectRounding(s, Law(3 * T, 3)); };
  return {
      {"law's count after 3T", [T](const Stated& s) { ExpectRounding(s, Law(3 * T, 0)); }},
      {"spread after T",
       [T](const Stated& s) { ExpectSpread(s, Exact().parentAtT, LawSpread(T, 0)); }},
      {"spread after 3T", spreadAt3T},
      {"exercise: spread after 3T", spreadAt3T},
      {"basic model's count after 3T", basicLeft},
      {"note: basic model's count after 3T", basicLeft},
      {"basic model repeats within two atoms",
       [](const Stated&) { EXPECT_LE(std::sqrt(Basic().parentAtPause.Variance()), 2); }},
      {"slider 10 pauses at",
       [](const Stated& s) { ExpectRounding(s, static_cast<double>(Basic10().pauseTime)); }},
      {"slider 10's count at the pause",
       [](const Stated& s) { ExpectMean(s, Basic10().parentAtPause); }},
      {"law's count at slider 10's pause",
       [](const Stated& s) { ExpectRounding(s, Law(Basic10().pauseTime, 0)); }},
      {"basic model's daughter maximum is low",
       [](const Stated&) {
         const Moments& m = Basic().daughterMax;
         const double se = std::sqrt(m.Variance() / m.n);
         EXPECT_LT(m.Mean() + Z * se, LawDaughterMax().second);
       }},
      {"basic model's few atoms fall too slowly",
       [](const Stated&) { EXPECT_GT(Basic().crossing[3].Mean(), LawCrossing(100) + 0.1); }},
      {"basic model's Dalsze after 3T", basicDalsze},
      {"note: basic model's Dalsze after 3T", basicDalsze},
      {"law's Dalsze after 3T", lawDalsze},
      {"note: law's Dalsze after 3T", lawDalsze},
      {"tenfold fall takes", [](const Stated& s) { ExpectRounding(s, std::log(10.0) / 0.693); }},
      {"note: basic model passes 1700 and 850 at T and 2T",
       [](const Stated&) {
         // Within two steps of the law's times, as a reading can tell.
         EXPECT_NEAR(Basic().crossing[0].Mean(), LawCrossing(1700), 0.06);
         EXPECT_NEAR(Basic().crossing[1].Mean(), LawCrossing(850), 0.06);
         EXPECT_NEAR(LawCrossing(1700), 3.05, 0.005);
         EXPECT_NEAR(LawCrossing(850), 6.10, 0.005);
       }},
      {"note: law's slope",
       [T](const Stated& s) { ExpectRounding(s, -0.693 / static_cast<double>(T)); }},
      {"note: basic model's slope", [](const Stated& s) { ExpectMean(s, Basic().slopeAtPause); }},
      {"note: law's daughter maximum time",
       [](const Stated& s) { ExpectRounding(s, LawDaughterMax().first); }},
      {"note: law's daughter maximum",
       [](const Stated& s) { ExpectRounding(s, LawDaughterMax().second, 5); }},
      {"note: basic model's daughter maximum, at the law's time",
       [](const Stated& s) {
         ExpectMean(s, Basic().daughterMax, 5);
         ExpectMean(Stated{true, LawDaughterMax().first, 0.05}, Basic().daughterMaxTime);
       }},
      {"note: basic model's half-life at slider 1",
       [](const Stated& s) { ExpectMean(s, Basic().halfLifeAtPause); }},
      {"note: basic model's half-life at slider 10",
       [](const Stated& s) { ExpectMean(s, Basic10().halfLifeAtPause); }},
      {"note: exact model's half-life at both sliders",
       [](const Stated& s) {
         ExpectMean(s, Exact().halfLifeAtPause);
         ExpectMean(s, Exact10().halfLifeAtPause);
       }},
      {"note: exact model's half-life spread",
       [](const Stated& s) {
         for (const Moments* m : {&Exact().halfLifeAtPause, &Exact10().halfLifeAtPause}) {
           // The spread of a spread estimate from n runs is about spread / sqrt(2n).
           const double spread = std::sqrt(m->Variance());
           EXPECT_LE(std::abs(spread - s.value), s.halfUnit + Z * spread / std::sqrt(2 * m->n));
         }
       }},
      {"note: five runs differ by dozens, and by two or three",
       [T](const Stated&) {
         // The expected range of five runs is 2.33 standard deviations.
         EXPECT_GE(2.33 * LawSpread(3 * T, 0), 20);
         const double range = 2.33 * std::sqrt(Basic().parentAtPause.Variance());
         EXPECT_GE(range, 1.5);
         EXPECT_LE(range, 3.5);
       }},
      {"note: exact model's Dalsze after 3T",
       [](const Stated& s) { ExpectMean(s, Exact().dalszeAtPause); }},
      {"note: exact model's Dalsze spread",
       [T](const Stated& s) { ExpectSpread(s, Exact().dalszeAtPause, LawSpread(3 * T, 3)); }},
      {"note: crossing of 1000",
       [](const Stated& s) {
         ExpectRounding(s, LawCrossing(1000));
         ExpectMean(s, Basic().crossing[2], 0.05);
       }},
      {"note: basic model's crossing of 100",
       [](const Stated& s) { ExpectMean(s, Basic().crossing[3], 0.05); }},
      {"note: half-life from the basic model's crossings",
       [](const Stated& s) { ExpectRounding(s, (15.8 - 5.4) / 3.32); }},
      {"note: law's crossing of 100", [](const Stated& s) { ExpectRounding(s, LawCrossing(100)); }},
      {"note: half-life from the law's crossings",
       [](const Stated& s) { ExpectRounding(s, (15.5 - 5.4) / 3.32); }},
  };
}

Checks SeriesChecks() {
  const long double T = HalfLife();
  const auto relative = [](long double t) {
    return 100 * LawSpread(t, 0) / static_cast<double>(Law(t, 0));
  };
  const Check spreadOfRuns = [](const Stated& s) {
    const Moments& m = Series().halfLife;
    const double spread = std::sqrt(m.Variance());
    EXPECT_LE(std::abs(spread - s.value), s.halfUnit + Z * spread / std::sqrt(2 * m.n));
  };
  const Check meanOfRuns = [](const Stated& s) { ExpectMean(s, Series().halfLife); };
  const Check fitError = [](const Stated& s) { ExpectMean(s, Series().halfLifeError); };
  const Check lawAtT = [T](const Stated& s) { ExpectRounding(s, Law(T, 0)); };
  const Check spreadAtT = [T](const Stated& s) { ExpectRounding(s, LawSpread(T, 0)); };
  const Check relativeAt2T = [=](const Stated& s) { ExpectRounding(s, relative(2 * T)); };
  const Check relativeAt3T = [=](const Stated& s) { ExpectRounding(s, relative(3 * T)); };
  const Check oneAtT = [T](const Stated& s) { ExpectRounding(s, 100 * BinomialShareWithin(T, 1)); };
  // The window's expected shares: the core's binomial, at the sample it reads, against
  // this test's own.
  const auto expected = [](int species, int k) {
    return [species, k](const Stated& s) {
      const CountFigures& c = Series().counts[static_cast<std::size_t>(species)];
      ExpectRounding(s, static_cast<double>(100 * (k == 1 ? c.ExpectedOne : c.ExpectedTwo)));
      ExpectRounding(s, 100 * BinomialShareWithin(Series().readingTime, k, species));
    };
  };
  const Check readingStep = [](const Stated& s) {
    ExpectRounding(s, static_cast<double>(Series().readingTime));
  };
  const Check lawAtReadingStep = [](const Stated& s) {
    ExpectRounding(Stated{true, 3.06, 0.005}, static_cast<double>(Series().readingTime));
    ExpectRounding(s, static_cast<double>(Law(Series().readingTime, 0)));
  };
  // By 3T, the end time at slider 1, the parent's decays the law expects.
  const auto decaysBy3T = [T] {
    Simulation sim = DefaultChain();
    StartRun(sim, 1, 350);
    EXPECT_EQ(sim.EndTime, 3 * T);
    return static_cast<double>(SampleSize - Law(3 * T, 0));
  };
  const Check decayCountSpread = [](const Stated& s) {
    const Moments& m = Series().decayHalfLife;
    const double spread = std::sqrt(m.Variance());
    EXPECT_LE(std::abs(spread - s.value), s.halfUnit + Z * spread / std::sqrt(2 * m.n));
  };
  const Check decayCountHolds = [](const Stated&) {
    EXPECT_EQ(Series().decays.WithError, Series().decayHalfLife.n);
    ExpectShare(Series().decays.Holding, static_cast<double>(OneSigmaShare),
                Series().decays.WithError);
  };
  const Check fitHoldsInFew = [](const Stated&) {
    // Below one run in ten beyond the noise of the share.
    const ValueFigures& f = Series().fit;
    const double h = static_cast<double>(f.Holding);
    EXPECT_EQ(f.WithError, Series().halfLife.n);
    EXPECT_LT(h + Z * std::sqrt(std::max(h, 0.01) * (1 - h) / f.WithError), 0.10) << "share " << h;
  };
  const Check noErrorInTheDefaultModel = [](const Stated&) {
    Simulation sim = DefaultChain();
    StartRun(sim, 1, 350);
    do {
      DecayStep(sim);
    } while (!PastEnd(sim));
    const std::string text = CurrentRunText(sim, false);
    EXPECT_NE(text.find("z rozpadów T = "), std::string::npos) << text;
    EXPECT_NE(text.find("bez błędu"), std::string::npos) << text;
  };
  const Check oneIn1000Runs = [](const Stated&) {
    const double p = static_cast<double>(OneSigmaShare);
    EXPECT_NEAR(100 * std::sqrt(p * (1 - p) / 1000), 1.5, 0.25);
  };
  const Check twoAtT = [T](const Stated& s) { ExpectRounding(s, 100 * BinomialShareWithin(T, 2)); };
  return {
      {"series: law's count after T", lawAtT},
      {"series: spread after T", spreadAtT},
      {"series: law's count after 2T", [T](const Stated& s) { ExpectRounding(s, Law(2 * T, 0)); }},
      {"series: spread after 2T", [T](const Stated& s) { ExpectRounding(s, LawSpread(2 * T, 0)); }},
      {"series: law's count after 3T", [T](const Stated& s) { ExpectRounding(s, Law(3 * T, 0)); }},
      {"series: spread after 3T", [T](const Stated& s) { ExpectRounding(s, LawSpread(3 * T, 0)); }},
      {"series: relative spread after T", [=](const Stated& s) { ExpectRounding(s, relative(T)); }},
      {"series: relative spread after 2T", relativeAt2T},
      {"series: relative spread after 3T", relativeAt3T},
      {"series: share within one after T", oneAtT},
      {"series: share within one after 3T",
       [T](const Stated& s) { ExpectRounding(s, 100 * BinomialShareWithin(3 * T, 1)); }},
      {"series: share within two after T", twoAtT},
      {"series: shares of 1000 runs within one and a half points",
       [T](const Stated&) {
         // The standard error of a share of about 68 % over 1000 runs.
         const double p = BinomialShareWithin(T, 1);
         EXPECT_NEAR(100 * std::sqrt(p * (1 - p) / 1000), 1.5, 0.25);
       }},
      {"series: reading step after 3,05", readingStep},
      {"series: expected share within one at the reading step", expected(0, 1)},
      {"series: Dalsze at the reading step",
       [](const Stated& s) {
         ExpectRounding(s, static_cast<double>(Law(Series().readingTime, 3)));
       }},
      {"series: expected share of Dalsze", expected(3, 1)},
      {"series: half-life", meanOfRuns},
      {"series: half-life spread", spreadOfRuns},
      {"series: fit's error", fitError},
      {"series: fit's error ten times below the spread",
       [](const Stated&) {
         // The spread the text states, checked with the runs above, against the error
         // one fit claims, beyond the noise of its mean.
         const Moments& e = Series().halfLifeError;
         const double claimed = e.Mean() + Z * std::sqrt(e.Variance() / e.n);
         EXPECT_GT(0.07 / claimed, 10) << "error " << e.Mean();
       }},
      {"series: one step's decays are a small part",
       [T](const Stated&) {
         // Then the binomial spread of a step's decays, sqrt(N p (1 - p)), is sqrt(N)
         // to within half a percent.
         Simulation sim = DefaultChain();
         StartRun(sim, 1, 350);
         const long double p = 1 - std::exp(-0.693L / T * sim.TimeStep);
         EXPECT_LT(p, 0.01L);
       }},
      {"series: law's decays by 3T", [=](const Stated& s) { ExpectRounding(s, decaysBy3T()); }},
      {"series: square root of the decays",
       [=](const Stated& s) { ExpectRounding(s, std::sqrt(decaysBy3T())); }},
      {"series: relative error of the decays",
       [=](const Stated& s) { ExpectRounding(s, 100 / std::sqrt(decaysBy3T())); }},
      {"series: decay count's error",
       [=](const Stated& s) {
         ExpectRounding(s, static_cast<double>(T) / std::sqrt(decaysBy3T()));
         ExpectMean(s, Series().decayError);
       }},
      {"series: decay count's spread", decayCountSpread},
      {"series: decay count's spread below the fit's",
       [](const Stated&) {
         const Moments& m = Series().varianceGap;
         EXPECT_LT(m.Mean() + Z * std::sqrt(m.Variance() / m.n), 0);
       }},
      {"series: an honest error holds in 68,3 %",
       [](const Stated& s) {
         ExpectRounding(s, static_cast<double>(100 * OneSigmaShare));
         ExpectRounding(s, 100 * std::erf(1 / std::sqrt(2.0)));
         EXPECT_NEAR(2.0 / 3, static_cast<double>(OneSigmaShare), 0.02);  // two of three
       }},
      {"series: decay count holds in about two runs of three", decayCountHolds},
      {"series: fit holds in a few runs", fitHoldsInFew},
      {"series: default model's decay count without error", noErrorInTheDefaultModel},
      {"note: series' law's count after T", lawAtT},
      {"note: window's law's count at the reading step", lawAtReadingStep},
      {"note: window's expected share within one", expected(0, 1)},
      {"note: window's expected share within two", expected(0, 2)},
      {"note: series' spread after T", spreadAtT},
      {"note: noise of 1000 runs' mean and spread",
       [T](const Stated&) {
         // Two standard errors of a mean and of a standard deviation over 1000 runs.
         EXPECT_LE(2 * LawSpread(T, 0) / std::sqrt(1000.0), 2);
         EXPECT_LE(2 * LawSpread(T, 0) / std::sqrt(2000.0), 1.5);
       }},
      {"note: series' share within one", oneAtT},
      {"note: series' share within two", twoAtT},
      {"note: series' spread after 2T, at 6,10",
       [T](const Stated& s) {
         ExpectRounding(Stated{true, 6.10, 0.005}, static_cast<double>(2 * T));
         ExpectRounding(s, LawSpread(2 * T, 0));
       }},
      {"note: series' relative spread after 2T", relativeAt2T},
      {"note: series' spread after 3T, at 9,15",
       [T](const Stated& s) {
         ExpectRounding(Stated{true, 9.15, 0.005}, static_cast<double>(3 * T));
         ExpectRounding(s, LawSpread(3 * T, 0));
       }},
      {"note: series' relative spread after 3T", relativeAt3T},
      {"note: series' half-life", meanOfRuns},
      {"note: series' half-life spread", spreadOfRuns},
      {"note: series' fit's error", fitError},
      {"note: decay count's spread", decayCountSpread},
      {"note: decay count's error the size of its spread",
       [](const Stated&) {
         const Moments& e = Series().decayError;
         const double spread = std::sqrt(Series().decayHalfLife.Variance());
         EXPECT_LE(std::abs(e.Mean() - spread), Z * spread / std::sqrt(2 * e.n));
       }},
      {"note: decay count holds in about two runs of three", decayCountHolds},
      {"note: decay count's share of 1000 runs within one and a half points", oneIn1000Runs},
      {"note: fit holds in a few runs", fitHoldsInFew},
      {"note: default model's decay count without error", noErrorInTheDefaultModel},
  };
}

// "T2 / (T1 - T2) = 1,009 / (10,627 - 1,009) = 0,105" from the catalogue's line.
Checks EquilibriumChecks() {
  return {{"note: equilibrium ratio", [](const Stated& s) {
             SpeciesTableType table{};
             bool parsed = false;
             for (int i = 0; i < 40 && !parsed; ++i) {
               ParseChain(i, table, DataDir + "/" + CatalogueFile);
               parsed = table[0].Symbol == "Pb212";
             }
             ASSERT_TRUE(parsed);
             EXPECT_EQ(table[0].HalfLife, 10.627L);
             EXPECT_EQ(table[1].HalfLife, 1.009L);
             const double ratio =
                 static_cast<double>(table[1].HalfLife / (table[0].HalfLife - table[1].HalfLife));
             ExpectRounding(s, ratio);
             // The law's daughter-to-parent ratio settles there.
             const auto law = ExpectedCounts(table, 3 * table[0].HalfLife);
             EXPECT_NEAR(static_cast<double>(law[1] / law[0]), ratio, 1e-3);
           }}};
}

struct Phrase {
  const char* key;  // the statement's check, the same in every language
  Doc doc;
  const char* text;  // as the file writes it, '#' before the number
};

constexpr Doc Opis = Doc::Opis;
constexpr Doc Zadania = Doc::Zadania;

const Phrase PolishPhrases[] = {
    {"law's count after 3T", Opis, "po czasie 3T powinno zostać około #425"},
    {"spread after T", Opis, "po czasie T jest to około #29 atomów"},
    {"spread after 3T", Opis, "a po czasie 3T około #19 atomów"},
    {"basic model's count after 3T", Opis,
     "po trzech okresach półrozpadu zostaje #425 atomów polonu"},
    {"basic model repeats within two atoms", Opis,
     "z różnicami między przebiegami o jeden, dwa atomy"},
    {"slider 10 pauses at", Opis, "zatrzymuje się po #9,41 min"},
    {"slider 10's count at the pause", Opis, "min z #426 atomami polonu"},
    {"law's count at slider 10's pause", Opis, "choć prawo rozpadu daje w tej chwili #401"},
    {"basic model's daughter maximum is low", Opis,
     "maksimum czerwonej krzywej ołowiu Pb214 wychodzi niższe niż w teorii"},
    {"basic model's few atoms fall too slowly", Opis,
     "a krzywa polonu przy małej liczbie atomów opada za wolno"},
    {"basic model's Dalsze after 3T", Opis, "po trzech okresach półrozpadu jest ich #84"},
    {"law's Dalsze after 3T", Opis, "a prawo rozpadu daje #49."},
    {"tenfold fall takes", Opis, "ln 10 / lambda = #3,32 T"},
    {"series: law's count after T", Opis, "po czasie T średnio #1700,3 jądra"},
    {"series: spread after T", Opis, "z odchyleniem #29,2, po czasie 2T"},
    {"series: law's count after 2T", Opis, "po czasie 2T średnio #850,3"},
    {"series: spread after 2T", Opis, "z odchyleniem #25,3, a po czasie 3T"},
    {"series: law's count after 3T", Opis, "po czasie 3T średnio #425,2"},
    {"series: spread after 3T", Opis, "z odchyleniem #19,3."},
    {"series: relative spread after T", Opis, "wynoszą #1,7 % po czasie T"},
    {"series: relative spread after 2T", Opis, "#3,0 % po czasie 2T i"},
    {"series: relative spread after 3T", Opis, "#4,5 % po czasie 3T. Dlatego"},
    {"series: share within one after T", Opis, "odchylenia #68,0 % przebiegów po czasie T"},
    {"series: share within one after 3T", Opis, "i #68,8 % po czasie 3T"},
    {"series: share within two after T", Opis, "odchyleń #95,5 % po czasie T;"},
    {"series: shares of 1000 runs within one and a half points", Opis,
     "z dokładnością do około półtora punktu procentowego"},
    {"series: half-life", Opis, "seria daje okresy średnio #3,05 min"},
    {"series: half-life spread", Opis, "z odchyleniem około #0,07 min między przebiegami"},
    {"series: fit's error", Opis, "Ta niepewność wynosi około #0,003 min"},
    {"series: fit's error ten times below the spread", Opis,
     "jest więc ponad dziesięć razy mniejsza niż rzeczywisty rozrzut"},
    {"series: reading step after 3,05", Opis, "w położeniu 1 wypada po #3,06 min i okno"},
    {"series: expected share within one at the reading step", Opis,
     "okno podaje dla polonu #68,8 %"},
    {"series: Dalsze at the reading step", Opis, "(średnio #2,7 atomu)"},
    {"series: expected share of Dalsze", Opis, "wynosi on #61,5 %"},
    {"series: one step's decays are a small part", Opis,
     "W jednym kroku rozpada się tylko mała część obecnych jąder"},
    {"series: law's decays by 3T", Opis, "do 9,15 min rozpada się średnio #2975 jąder polonu"},
    {"series: square root of the decays", Opis, "pierwiastek z 2975 to około #55"},
    {"series: relative error of the decays", Opis, "czyli #1,8 % tej liczby"},
    {"series: decay count's error", Opis, "z 3,05 min, czyli około #0,06 min"},
    {"series: decay count's spread", Opis, "mają odchylenie standardowe około #0,06 min"},
    {"series: decay count's spread below the fit's", Opis,
     "mniejsze niż rozrzut okresów z dopasowania tych samych przebiegów"},
    {"series: an honest error holds in 68,3 %", Opis, "lecz w #68,3 % pomiarów"},
    {"series: decay count holds in about two runs of three", Opis,
     "Przedział z rozpadów obejmuje go w około dwóch trzecich przebiegów"},
    {"series: fit holds in a few runs", Opis,
     "a przedział z dopasowania tylko w kilku procentach przebiegów: jego dT"},
    {"series: default model's decay count without error", Opis,
     "okres z rozpadów okno podaje bez błędu"},
    {"exercise: spread after 3T", Zadania, "czyli około #19 atomów"},
    {"note: basic model passes 1700 and 850 at T and 2T", Zadania,
     "liczba atomów polonu mija 1700 i 850 prawie dokładnie po 3,05 i 6,10 min"},
    {"note: basic model's count after 3T", Zadania,
     "Po trzech okresach półrozpadu zostaje #425 atomów"},
    {"note: law's slope", Zadania, "-0,693 / 3,05 = #-0,227 na minutę"},
    {"note: basic model's slope", Zadania, "(model podstawowy daje #-0,226)"},
    {"note: law's daughter maximum time", Zadania, "maksimum po #10,8 min"},
    {"note: law's daughter maximum", Zadania, "równe około #2570 atomom"},
    {"note: basic model's daughter maximum, at the law's time", Zadania,
     "maksimum niższe, około #2550 atomów, mniej więcej w tej samej chwili"},
    {"note: equilibrium ratio", Zadania, "1,009 / (10,627 - 1,009) = #0,105"},
    {"note: basic model's half-life at slider 1", Zadania, "położenie 1 daje T = #3,06 min"},
    {"note: basic model's half-life at slider 10", Zadania, "a położenie 10 daje #3,14 min"},
    {"note: exact model's half-life at both sliders", Zadania,
     "oba położenia dają średnio #3,05 min"},
    {"note: exact model's half-life spread", Zadania, "z rozrzutem około #0,07 min"},
    {"note: five runs differ by dozens, and by two or three", Zadania,
     "różnią się zwykle o kilkadziesiąt atomów; bez niego – o dwa, trzy atomy"},
    {"note: basic model's Dalsze after 3T", Zadania, "po trzech okresach półrozpadu #84 atomy"},
    {"note: law's Dalsze after 3T", Zadania, "atomy, teoria #49;"},
    {"note: exact model's Dalsze after 3T", Zadania, "z „Rozpad losowy” średnio #49,"},
    {"note: exact model's Dalsze spread", Zadania, "z wahaniami około #7 atomów"},
    {"note: series' law's count after T", Zadania, "3400 p = #1700,3 i odchylenie"},
    {"note: series' spread after T", Zadania, "i odchylenie #29,2 atomu"},
    {"note: noise of 1000 runs' mean and spread", Zadania,
     "zwykle z różnicą do dwóch atomów w średniej i do półtora atomu w odchyleniu"},
    {"note: series' share within one", Zadania, "przewiduje #68,0 % przebiegów"},
    {"note: series' share within two", Zadania, "w granicach dwóch #95,5 %;"},
    {"note: series' spread after 2T, at 6,10", Zadania,
     "Po 6,10 min odchylenie wynosi #25,3 atomu"},
    {"note: series' relative spread after 2T", Zadania, "(#3,0 % z 850)"},
    {"note: series' spread after 3T, at 9,15", Zadania, "po 9,15 min #19,3 atomu"},
    {"note: series' relative spread after 3T", Zadania, "(#4,5 % z 425)"},
    {"note: series' half-life", Zadania, "Zmierzony okres wynosi średnio #3,05 min"},
    {"note: series' half-life spread", Zadania, "z odchyleniem około #0,07 min, więc pojedynczy"},
    {"note: series' fit's error", Zadania, "dopasowanie podaje dT około #0,003 min"},
    {"note: window's law's count at the reading step", Zadania,
     "po 3,06 min, i podaje 3400 p = #1696,9"},
    {"note: window's expected share within one", Zadania, "podaje jako oczekiwane #68,8 %"},
    {"note: window's expected share within two", Zadania, "oczekiwane 68,8 % i #95,5 %"},
    {"note: decay count's spread", Zadania, "Okres z rozpadów ma odchylenie około #0,06 min"},
    {"note: decay count's error the size of its spread", Zadania,
     "a jego dT jest tej samej wielkości"},
    {"note: decay count holds in about two runs of three", Zadania,
     "z rozpadów obejmuje okres szeregu w około dwóch trzecich przebiegów"},
    {"note: decay count's share of 1000 runs within one and a half points", Zadania,
     "pokazuje ten udział z dokładnością do około półtora punktu procentowego"},
    {"note: fit holds in a few runs", Zadania,
     "a przedział z dopasowania tylko w kilku procentach przebiegów. Bez"},
    {"note: default model's decay count without error", Zadania,
     "Bez „Rozpad losowy” okno podaje okres z rozpadów bez błędu"},
    {"note: crossing of 1000", Zadania, "przecina poziom 1000 po około #5,4 min"},
    {"note: basic model's crossing of 100", Zadania, "a poziom 100 po około #15,8 min"},
    {"note: half-life from the basic model's crossings", Zadania,
     "co daje (15,8 - 5,4) / 3,32 = #3,13 min"},
    {"note: law's crossing of 100", Zadania, "Krzywa teoretyczna przecina poziom 100 po #15,5 min"},
    {"note: half-life from the law's crossings", Zadania,
     "co daje (15,5 - 5,4) / 3,32 = #3,04 min"},
};

const Phrase UkrainianPhrases[] = {
    {"law's count after 3T", Opis, "через час 3T має залишитися близько #425"},
    {"spread after T", Opis, "через час T це близько #29 атомів"},
    {"spread after 3T", Opis, "через час 3T – близько #19 атомів"},
    {"basic model's count after 3T", Opis, "залишається #425 атомів полонію"},
    {"basic model repeats within two atoms", Opis, "з різницею між прогонами в один-два атоми"},
    {"slider 10 pauses at", Opis, "зупиняється через #9,41 хв"},
    {"slider 10's count at the pause", Opis, "хв із #426 атомами полонію"},
    {"law's count at slider 10's pause", Opis, "хоча закон розпаду дає в цю мить #401"},
    {"basic model's daughter maximum is low", Opis,
     "максимум червоної кривої свинцю Pb214 виходить нижчим, ніж у теорії"},
    {"basic model's few atoms fall too slowly", Opis,
     "а крива полонію при малій кількості атомів спадає надто повільно"},
    {"basic model's Dalsze after 3T", Opis, "після трьох періодів піврозпаду їх #84"},
    {"law's Dalsze after 3T", Opis, "а закон розпаду дає #49."},
    {"tenfold fall takes", Opis, "ln 10 / lambda = #3,32 T"},
    {"series: law's count after T", Opis, "через час T у середньому #1700,3 ядра"},
    {"series: spread after T", Opis, "з відхиленням #29,2, через час 2T"},
    {"series: law's count after 2T", Opis, "через час 2T у середньому #850,3"},
    {"series: spread after 2T", Opis, "з відхиленням #25,3, а через час 3T"},
    {"series: law's count after 3T", Opis, "через час 3T у середньому #425,2"},
    {"series: spread after 3T", Opis, "з відхиленням #19,3."},
    {"series: relative spread after T", Opis, "становлять #1,7 % через час T"},
    {"series: relative spread after 2T", Opis, "#3,0 % через час 2T і"},
    {"series: relative spread after 3T", Opis, "#4,5 % через час 3T. Тому"},
    {"series: share within one after T", Opis, "відхилення #68,0 % прогонів через час T"},
    {"series: share within one after 3T", Opis, "і #68,8 % через час 3T"},
    {"series: share within two after T", Opis, "відхилень #95,5 % через час T;"},
    {"series: shares of 1000 runs within one and a half points", Opis,
     "з точністю приблизно до півтора відсоткового пункту"},
    {"series: half-life", Opis, "серія дає періоди в середньому #3,05 хв"},
    {"series: half-life spread", Opis, "з відхиленням близько #0,07 хв між прогонами"},
    {"series: fit's error", Opis, "Ця невизначеність становить близько #0,003 хв"},
    {"series: fit's error ten times below the spread", Opis,
     "більш ніж удесятеро менша за справжній розкид"},
    {"series: reading step after 3,05", Opis, "в положенні 1 припадає на #3,06 хв"},
    {"series: expected share within one at the reading step", Opis,
     "вікно показує для полонію #68,8 %"},
    {"series: Dalsze at the reading step", Opis, "(у середньому #2,7 атома)"},
    {"series: expected share of Dalsze", Opis, "вона становить #61,5 %"},
    {"series: one step's decays are a small part", Opis,
     "В одному кроці розпадається лише мала частина наявних ядер"},
    {"series: law's decays by 3T", Opis, "до 9,15 хв розпадається в середньому #2975 ядер полонію"},
    {"series: square root of the decays", Opis, "корінь з 2975 – це близько #55"},
    {"series: relative error of the decays", Opis, "тобто #1,8 % цього числа"},
    {"series: decay count's error", Opis, "від 3,05 хв, тобто близько #0,06 хв"},
    {"series: decay count's spread", Opis, "мають стандартне відхилення близько #0,06 хв"},
    {"series: decay count's spread below the fit's", Opis,
     "менше за розкид періодів з апроксимації тих самих прогонів"},
    {"series: an honest error holds in 68,3 %", Opis, "а лише в #68,3 % вимірювань"},
    {"series: decay count holds in about two runs of three", Opis,
     "Проміжок з розпадів містить його приблизно у двох третинах прогонів"},
    {"series: fit holds in a few runs", Opis,
     "а проміжок з апроксимації – лише в кількох відсотках прогонів: його dT"},
    {"series: default model's decay count without error", Opis,
     "період з розпадів вікно показує без похибки"},
    {"exercise: spread after 3T", Zadania, "тобто близько #19 атомів"},
    {"note: basic model passes 1700 and 850 at T and 2T", Zadania,
     "кількість атомів полонію проходить 1700 і 850 майже точно через 3,05 і 6,10 хв"},
    {"note: basic model's count after 3T", Zadania,
     "Після трьох періодів піврозпаду залишається #425 атомів"},
    {"note: law's slope", Zadania, "-0,693 / 3,05 = #-0,227 за хвилину"},
    {"note: basic model's slope", Zadania, "(основна модель дає #-0,226)"},
    {"note: law's daughter maximum time", Zadania, "максимум через #10,8 хв"},
    {"note: law's daughter maximum", Zadania, "дорівнює приблизно #2570 атомам"},
    {"note: basic model's daughter maximum, at the law's time", Zadania,
     "нижчий максимум, близько #2550 атомів, приблизно в ту саму мить"},
    {"note: equilibrium ratio", Zadania, "1,009 / (10,627 - 1,009) = #0,105"},
    {"note: basic model's half-life at slider 1", Zadania, "положення 1 дає T = #3,06 хв"},
    {"note: basic model's half-life at slider 10", Zadania, "а положення 10 дає #3,14 хв"},
    {"note: exact model's half-life at both sliders", Zadania,
     "обидва положення дають у середньому #3,05 хв"},
    {"note: exact model's half-life spread", Zadania, "з розкидом близько #0,07 хв"},
    {"note: five runs differ by dozens, and by two or three", Zadania,
     "зазвичай відрізняються на кілька десятків атомів; без нього – на два-три атоми"},
    {"note: basic model's Dalsze after 3T", Zadania,
     "після трьох періодів піврозпаду налічує #84 атоми"},
    {"note: law's Dalsze after 3T", Zadania, "теорія – #49;"},
    {"note: exact model's Dalsze after 3T", Zadania, "з «Випадковий розпад» у середньому #49,"},
    {"note: exact model's Dalsze spread", Zadania, "з коливаннями близько #7 атомів"},
    {"note: series' law's count after T", Zadania, "3400 p = #1700,3 і відхилення"},
    {"note: series' spread after T", Zadania, "і відхилення #29,2 атома"},
    {"note: noise of 1000 runs' mean and spread", Zadania,
     "зазвичай з різницею до двох атомів у середньому і до півтора атома у відхиленні"},
    {"note: series' share within one", Zadania, "передбачає #68,0 % прогонів"},
    {"note: series' share within two", Zadania, "у межах двох – #95,5 %;"},
    {"note: series' spread after 2T, at 6,10", Zadania,
     "Через 6,10 хв відхилення становить #25,3 атома"},
    {"note: series' relative spread after 2T", Zadania, "(#3,0 % від 850)"},
    {"note: series' spread after 3T, at 9,15", Zadania, "через 9,15 хв – #19,3 атома"},
    {"note: series' relative spread after 3T", Zadania, "(#4,5 % від 425)"},
    {"note: series' half-life", Zadania, "Виміряний період у середньому становить #3,05 хв"},
    {"note: series' half-life spread", Zadania, "з відхиленням близько #0,07 хв, тож окремий"},
    {"note: series' fit's error", Zadania, "підбір показує dT близько #0,003 хв"},
    {"note: window's law's count at the reading step", Zadania,
     "через 3,06 хв, і показує 3400 p = #1696,9"},
    {"note: window's expected share within one", Zadania, "показує як очікувані #68,8 %"},
    {"note: window's expected share within two", Zadania, "очікувані 68,8 % і #95,5 %"},
    {"note: decay count's spread", Zadania, "Період з розпадів має відхилення близько #0,06 хв"},
    {"note: decay count's error the size of its spread", Zadania, "а його dT такої самої величини"},
    {"note: decay count holds in about two runs of three", Zadania,
     "містить період піврозпаду материнського ядра приблизно у двох третинах прогонів"},
    {"note: decay count's share of 1000 runs within one and a half points", Zadania,
     "показує цю частку з точністю приблизно до півтора відсоткового пункту"},
    {"note: fit holds in a few runs", Zadania,
     "а проміжок з апроксимації – лише в кількох відсотках прогонів. Без"},
    {"note: default model's decay count without error", Zadania,
     "Без «Випадковий розпад» вікно показує період з розпадів без похибки"},
    {"note: crossing of 1000", Zadania, "перетинає рівень 1000 приблизно через #5,4 хв"},
    {"note: basic model's crossing of 100", Zadania, "а рівень 100 – приблизно через #15,8 хв"},
    {"note: half-life from the basic model's crossings", Zadania,
     "що дає (15,8 - 5,4) / 3,32 = #3,13 хв"},
    {"note: law's crossing of 100", Zadania,
     "Теоретична крива перетинає рівень 100 через #15,5 хв"},
    {"note: half-life from the law's crossings", Zadania, "що дає (15,5 - 5,4) / 3,32 = #3,04 хв"},
};

const Phrase EnglishPhrases[] = {
    {"law's count after 3T", Opis, "about #425 should be left after the time 3T"},
    {"spread after T", Opis, "this is about #29 atoms after the time T"},
    {"spread after 3T", Opis, "and about #19 atoms after the time 3T"},
    {"basic model's count after 3T", Opis,
     "#425 atoms of polonium are left after three half-lives"},
    {"basic model repeats within two atoms", Opis, "differing between runs by one or two atoms"},
    {"slider 10 pauses at", Opis, "stops after #9,41 min"},
    {"slider 10's count at the pause", Opis, "min with #426 atoms of polonium"},
    {"law's count at slider 10's pause", Opis, "although the decay law gives #401 at that moment"},
    {"basic model's daughter maximum is low", Opis,
     "the maximum of the red curve of lead Pb214 comes out lower than in theory"},
    {"basic model's few atoms fall too slowly", Opis,
     "the curve of polonium falls too slowly when there are few atoms"},
    {"basic model's Dalsze after 3T", Opis, "there are #84 of them after three half-lives"},
    {"law's Dalsze after 3T", Opis, "while the decay law gives #49."},
    {"tenfold fall takes", Opis, "ln 10 / lambda = #3,32 T"},
    {"series: law's count after T", Opis, "after the time T on average #1700,3 nuclei"},
    {"series: spread after T", Opis, "with a standard deviation of #29,2, after the time 2T"},
    {"series: law's count after 2T", Opis, "after the time 2T on average #850,3"},
    {"series: spread after 2T", Opis, "with a standard deviation of #25,3, and after the time 3T"},
    {"series: law's count after 3T", Opis, "after the time 3T on average #425,2"},
    {"series: spread after 3T", Opis, "with a standard deviation of #19,3."},
    {"series: relative spread after T", Opis, "they are #1,7 % after the time T"},
    {"series: relative spread after 2T", Opis, "#3,0 % after the time 2T and"},
    {"series: relative spread after 3T", Opis, "#4,5 % after the time 3T. That is why"},
    {"series: share within one after T", Opis,
     "gives #68,0 % of the runs within one standard deviation after the time T"},
    {"series: share within one after 3T", Opis, "and #68,8 % after the time 3T"},
    {"series: share within two after T", Opis,
     "and #95,5 % within two standard deviations after the time T;"},
    {"series: shares of 1000 runs within one and a half points", Opis,
     "to within about one and a half percentage points"},
    {"series: half-life", Opis, "the series gives half-lives of #3,05 min on average"},
    {"series: half-life spread", Opis, "with a standard deviation of about #0,07 min between runs"},
    {"series: fit's error", Opis, "This uncertainty is about #0,003 min"},
    {"series: fit's error ten times below the spread", Opis,
     "more than ten times smaller than the real spread"},
    {"series: reading step after 3,05", Opis, "at position 1 comes after #3,06 min"},
    {"series: expected share within one at the reading step", Opis,
     "the window gives #68,8 % for polonium"},
    {"series: Dalsze at the reading step", Opis, "(#2,7 atoms on average)"},
    {"series: expected share of Dalsze", Opis, "it is #61,5 %"},
    {"series: one step's decays are a small part", Opis,
     "In one step only a small part of the nuclei present decays"},
    {"series: law's decays by 3T", Opis, "on average #2975 nuclei of polonium decay by 9,15 min"},
    {"series: square root of the decays", Opis, "the square root of 2975 is about #55"},
    {"series: relative error of the decays", Opis, "that is #1,8 % of that number"},
    {"series: decay count's error", Opis, "of 3,05 min, that is about #0,06 min"},
    {"series: decay count's spread", Opis, "have a standard deviation of about #0,06 min"},
    {"series: decay count's spread below the fit's", Opis,
     "smaller than the spread of the half-lives from the fit of the same runs"},
    {"series: an honest error holds in 68,3 %", Opis, "but in #68,3 % of the measurements"},
    {"series: decay count holds in about two runs of three", Opis,
     "The interval from decays holds it in about two thirds of the runs"},
    {"series: fit holds in a few runs", Opis,
     "and the interval from the fit in only a few percent of the runs: its dT"},
    {"series: default model's decay count without error", Opis,
     "so the window gives the half-life from decays without an error"},
    {"exercise: spread after 3T", Zadania, "that is about #19 atoms"},
    {"note: basic model passes 1700 and 850 at T and 2T", Zadania,
     "the number of atoms of polonium passes 1700 and 850 almost exactly after 3,05 and 6,10 min"},
    {"note: basic model's count after 3T", Zadania, "After three half-lives #425 atoms are left"},
    {"note: law's slope", Zadania, "-0,693 / 3,05 = #-0,227 per minute"},
    {"note: basic model's slope", Zadania, "(the basic model gives #-0,226)"},
    {"note: law's daughter maximum time", Zadania, "a maximum after #10,8 min"},
    {"note: law's daughter maximum", Zadania, "equal to about #2570 atoms"},
    {"note: basic model's daughter maximum, at the law's time", Zadania,
     "a lower maximum, about #2550 atoms, at much the same moment"},
    {"note: equilibrium ratio", Zadania, "1,009 / (10,627 - 1,009) = #0,105"},
    {"note: basic model's half-life at slider 1", Zadania, "position 1 gives T = #3,06 min"},
    {"note: basic model's half-life at slider 10", Zadania, "and position 10 gives #3,14 min"},
    {"note: exact model's half-life at both sliders", Zadania,
     "both positions give #3,05 min on average"},
    {"note: exact model's half-life spread", Zadania, "with a spread of about #0,07 min"},
    {"note: five runs differ by dozens, and by two or three", Zadania,
     "usually differ by a few dozen atoms; without it, by two or three atoms"},
    {"note: basic model's Dalsze after 3T", Zadania, "counts #84 atoms after three half-lives"},
    {"note: law's Dalsze after 3T", Zadania, "theory #49;"},
    {"note: exact model's Dalsze after 3T", Zadania, "with “Random decay” #49 on average"},
    {"note: exact model's Dalsze spread", Zadania, "with fluctuations of about #7 atoms"},
    {"note: series' law's count after T", Zadania, "3400 p = #1700,3 and"},
    {"note: series' spread after T", Zadania, "a standard deviation of #29,2 atoms"},
    {"note: noise of 1000 runs' mean and spread", Zadania,
     "usually within two atoms in the mean and within one and a half atoms in the standard "
     "deviation"},
    {"note: series' share within one", Zadania, "predicts #68,0 % of the runs"},
    {"note: series' share within two", Zadania, "within two #95,5 %;"},
    {"note: series' spread after 2T, at 6,10", Zadania,
     "After 6,10 min the standard deviation is #25,3 atoms"},
    {"note: series' relative spread after 2T", Zadania, "(#3,0 % of 850)"},
    {"note: series' spread after 3T, at 9,15", Zadania, "after 9,15 min #19,3 atoms"},
    {"note: series' relative spread after 3T", Zadania, "(#4,5 % of 425)"},
    {"note: series' half-life", Zadania, "The measured half-life is #3,05 min on average"},
    {"note: series' half-life spread", Zadania,
     "with a standard deviation of about #0,07 min, so a single"},
    {"note: series' fit's error", Zadania, "the fit gives dT of about #0,003 min"},
    {"note: window's law's count at the reading step", Zadania,
     "after 3,06 min, and gives 3400 p = #1696,9"},
    {"note: window's expected share within one", Zadania, "the window gives as expected #68,8 %"},
    {"note: window's expected share within two", Zadania, "as expected 68,8 % and #95,5 %"},
    {"note: decay count's spread", Zadania,
     "The half-life from decays has a standard deviation of about #0,06 min"},
    {"note: decay count's error the size of its spread", Zadania, "and its dT is of the same size"},
    {"note: decay count holds in about two runs of three", Zadania,
     "from decays holds the half-life of the parent in about two thirds of the runs"},
    {"note: decay count's share of 1000 runs within one and a half points", Zadania,
     "shows this share to within about one and a half percentage points"},
    {"note: fit holds in a few runs", Zadania,
     "and the interval from the fit in only a few percent of the runs. Without"},
    {"note: default model's decay count without error", Zadania,
     "Without “Random decay” the window gives the half-life from decays without an error"},
    {"note: crossing of 1000", Zadania, "crosses the level 1000 after about #5,4 min"},
    {"note: basic model's crossing of 100", Zadania, "and the level 100 after about #15,8 min"},
    {"note: half-life from the basic model's crossings", Zadania,
     "which gives (15,8 - 5,4) / 3,32 = #3,13 min"},
    {"note: law's crossing of 100", Zadania,
     "The theoretical curve crosses the level 100 after #15,5 min"},
    {"note: half-life from the law's crossings", Zadania,
     "which gives (15,5 - 5,4) / 3,32 = #3,04 min"},
};

struct PhraseTable {
  const Language& language;
  std::span<const Phrase> phrases;
};
const PhraseTable PhraseTables[] = {
    {Polish, PolishPhrases}, {Ukrainian, UkrainianPhrases}, {English, EnglishPhrases}};

// Each language's phrase of every statement the checks know, checked.
void ExpectEveryLanguageHolds(const Checks& checks) {
  for (const PhraseTable& table : PhraseTables) {
    for (const Phrase& phrase : table.phrases) {
      const auto check = checks.find(phrase.key);
      if (check == checks.end()) {
        continue;  // another test's statement
      }
      SCOPED_TRACE(std::string(table.language.name) + ", " + FileName(table.language, phrase.doc) +
                   ", " + phrase.key + ": " + phrase.text);
      const Stated stated = FindStated(Text(table.language, phrase.doc), phrase.text);
      if (!stated.found) {
        ADD_FAILURE() << "the text does not say it";
        continue;
      }
      check->second(stated);
    }
  }
}

TEST(LessonMaterial, EveryMeasurableStatementHoldsInTheProgram) {
  ExpectEveryLanguageHolds(RunChecks());
}

TEST(LessonMaterial, TheSeriesChapterAndItsExercise) {
  ExpectEveryLanguageHolds(SeriesChecks());
}

TEST(LessonMaterial, TheEquilibriumRatioIsTheShippedChainsOwn) {
  ExpectEveryLanguageHolds(EquilibriumChecks());
}

TEST(LessonMaterial, EveryLanguageStatesEachCheckedStatementOnce) {
  std::map<std::string_view, Doc> docs;
  for (const Phrase& phrase : PolishPhrases) {
    docs.emplace(phrase.key, phrase.doc);
  }
  std::vector<std::string_view> keys;
  for (const Checks& checks : {RunChecks(), SeriesChecks(), EquilibriumChecks()}) {
    for (const auto& [key, check] : checks) {
      keys.push_back(key);
    }
  }
  for (const PhraseTable& table : PhraseTables) {
    std::map<std::string_view, int> seen;
    for (const Phrase& phrase : table.phrases) {
      ++seen[phrase.key];
      EXPECT_NE(std::find(keys.begin(), keys.end(), phrase.key), keys.end())
          << table.language.name << ": no check for " << phrase.key;
      const auto polish = docs.find(phrase.key);
      EXPECT_TRUE(polish != docs.end() && polish->second == phrase.doc)
          << table.language.name << ": " << phrase.key << " is not where the Polish text says it";
    }
    for (const std::string_view key : keys) {
      EXPECT_EQ(seen[key], 1) << table.language.name << ": " << key;
    }
  }
}

// What a line is, to compare the languages' structure: a chapter's or an exercise's
// heading with its number, an exercise's item, a note for the teacher with its
// exercise, a list line, a formula or a paragraph; then the chapters and exercises it
// refers to and the numbers it writes, sorted, as a translation may order them
// otherwise.
std::string Shape(const std::string& line, const Language& language) {
  const auto isDigit = [&](std::size_t at) {
    return at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]));
  };
  const auto digitsAt = [&](std::size_t at) {
    std::size_t end = at;
    while (isDigit(end)) {
      ++end;
    }
    return line.substr(at, end - at);
  };
  const std::string heading = std::string(language.exercise) + " ";
  const std::string note = "- " + heading;
  std::string shape;
  if (const std::string n = digitsAt(0); !n.empty() && line.compare(n.size(), 2, ". ") == 0) {
    shape = "chapter " + n;
  } else if (line.starts_with(heading)) {
    shape = "exercise " + digitsAt(heading.size());
  } else if (line.starts_with(note)) {
    shape = "note on " + line.substr(note.size(), line.find(':') - note.size());
  } else if (line.size() > 1 && line[0] >= 'a' && line[0] <= 'z' && line[1] == ')') {
    shape = std::string("item ") + line[0];
  } else if (line.starts_with("- ")) {
    shape = "list";
  } else if (line.starts_with("    ")) {
    shape = "formula";
  } else {
    shape = "paragraph";
  }
  for (const char* stem : {language.chapterRef, language.exerciseRef}) {
    for (std::size_t at = line.find(stem); at != std::string::npos; at = line.find(stem, at + 1)) {
      // The stem's word, then the number: "rozdział 6", "завдання 2".
      const std::size_t space = line.find(' ', at);
      if (space != std::string::npos && isDigit(space + 1)) {
        shape +=
            (stem == language.chapterRef ? " | chapter " : " | exercise ") + digitsAt(space + 1);
      }
    }
  }
  std::vector<std::string> numbers;
  for (std::size_t i = 0; i < line.size();) {
    if (!isDigit(i)) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (isDigit(end) || (line[end] == ',' && isDigit(end + 1))) {
      ++end;
    }
    numbers.push_back(line.substr(i, end - i));
    i = end;
  }
  std::sort(numbers.begin(), numbers.end());
  shape += " | numbers";
  for (const std::string& n : numbers) {
    shape += " " + n;
  }
  return shape;
}

struct ShapedLine {
  std::string text, shape;
};

std::vector<ShapedLine> Shapes(const Language& language, Doc doc) {
  std::vector<ShapedLine> lines;
  const std::string& text = Text(language, doc);
  for (std::size_t from = 0; from < text.size();) {
    std::size_t end = text.find('\n', from);
    end = end == std::string::npos ? text.size() : end;
    std::string line = text.substr(from, end - from);
    if (line.ends_with('\r')) {
      line.pop_back();
    }
    if (!line.empty()) {
      lines.push_back({line, Shape(line, language)});
    }
    from = end + 1;
  }
  return lines;
}

TEST(LessonMaterial, EveryLanguageHasTheSameChaptersAndExercises) {
  for (const Doc doc : {Doc::Opis, Doc::Zadania}) {
    const std::vector<ShapedLine> polish = Shapes(Polish, doc);
    // The Polish headings are found, so that the comparison below means something.
    std::vector<std::string> headings, expected;
    for (const ShapedLine& line : polish) {
      if (line.shape.starts_with("chapter ") || line.shape.starts_with("exercise ")) {
        headings.push_back(line.shape.substr(0, line.shape.find(" |")));
      }
    }
    const int last = 14;  // chapters of the description, exercises alike
    for (int n = 1; n <= last; ++n) {
      expected.push_back((doc == Doc::Opis ? "chapter " : "exercise ") + std::to_string(n));
    }
    EXPECT_EQ(headings, expected) << FileName(Polish, doc);
    for (const Language* language : {&Ukrainian, &English}) {
      const std::vector<ShapedLine> lines = Shapes(*language, doc);
      EXPECT_EQ(lines.size(), polish.size()) << FileName(*language, doc) << ": lines of text";
      for (std::size_t i = 0; i < std::min(lines.size(), polish.size()); ++i) {
        if (lines[i].shape != polish[i].shape) {
          ADD_FAILURE() << language->name << ", " << FileName(*language, doc) << ", line " << i + 1
                        << " of text: " << lines[i].shape << "\n  " << lines[i].text
                        << "\nwhere the Polish text has: " << polish[i].shape << "\n  "
                        << polish[i].text;
          break;
        }
      }
    }
  }
}

const char* EncodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8:
      return "UTF-8";
    case TextEncoding::Utf8WithBom:
      return "UTF-8 with its byte-order mark";
    case TextEncoding::Cp1250:
      break;
  }
  return "Windows-1250";
}

// The text window tells the encoding by DetectEncoding: Windows-1250 for the Polish
// files, as the program writes them; the translations hold Ukrainian, which needs
// UTF-8, and their byte-order mark makes it so whatever a teacher's edit leaves.
TEST(LessonMaterial, EachLanguageIsReadInTheEncodingItIsWrittenIn) {
  for (const Language* language : Languages) {
    for (const Doc doc : {Doc::Opis, Doc::Zadania}) {
      const std::string name = FileName(*language, doc);
      SCOPED_TRACE(name);
      const std::string bytes = Bytes(name);
      ASSERT_FALSE(bytes.empty());
      if (language == &Polish) {
        EXPECT_EQ(EncodingName(DetectEncoding(bytes)), "Windows-1250");
      } else {
        EXPECT_EQ(EncodingName(DetectEncoding(bytes)), "UTF-8 with its byte-order mark");
        Utf8Check check;
        check.Feed(bytes);
        EXPECT_TRUE(check.Valid());
      }
      EXPECT_TRUE(bytes.ends_with("\r\n"));
      if (const auto lone = testing::LoneLineEnd(bytes))
        ADD_FAILURE() << "a lone line end byte at " << *lone;
    }
  }
}

}  // namespace
}  // namespace kalvor
