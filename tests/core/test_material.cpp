// Every measurable statement of the shipped description and exercises, checked
// against the program's own core: the numbers are read from the generated files,
// so the text cannot drift from the code unnoticed.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "core/decaylaw.h"
#include "core/randomdecay.h"
#include "core/runcontrol.h"
#include "core/series.h"
#include "core/simulation.h"
#include "sample.h"
#include "stats.h"

namespace kalvor {
namespace {

using testing::ChiSquareQuantile;
using testing::DefaultChain;
using testing::Moments;
using testing::TwoSidedZ;

const std::string DataDir = KALVOR_DATA_DIR;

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

std::string Text(const std::string& name) {
  std::ifstream in(DataDir + "/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  return Utf8FromCp1250({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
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
constexpr int StatisticalChecks = 30;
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

TEST(LessonMaterial, EveryMeasurableStatementHoldsInTheProgram) {
  const long double T = FirstChain()[0].HalfLife;
  const RunFigures& basic = Figures(false, 1);
  const RunFigures& basic10 = Figures(false, 10);
  const RunFigures& exact = Figures(true, 1);
  const RunFigures& exact10 = Figures(true, 10);
  struct Case {
    const char* file;
    const char* phrase;  // '#' marks the number
    std::function<void(const Stated&)> check;
  };
  const Case cases[] = {
      {"opis.txt", "po czasie 3T powinno zostać około #425",
       [&](const Stated& s) { ExpectRounding(s, Law(3 * T, 0)); }},
      {"opis.txt", "po czasie T jest to około #29 atomów",
       [&](const Stated& s) { ExpectSpread(s, exact.parentAtT, LawSpread(T, 0)); }},
      {"opis.txt", "a po czasie 3T około #19 atomów",
       [&](const Stated& s) { ExpectSpread(s, exact.parentAtPause, LawSpread(3 * T, 0)); }},
      {"opis.txt", "po trzech okresach półrozpadu zostaje #425 atomów polonu",
       [&](const Stated& s) { ExpectMean(s, basic.parentAtPause); }},
      {"opis.txt", "z różnicami między przebiegami o jeden, dwa atomy",
       [&](const Stated&) { EXPECT_LE(std::sqrt(basic.parentAtPause.Variance()), 2); }},
      {"opis.txt", "zatrzymuje się po #9,41 min",
       [&](const Stated& s) { ExpectRounding(s, static_cast<double>(basic10.pauseTime)); }},
      {"opis.txt", "min z #426 atomami polonu",
       [&](const Stated& s) { ExpectMean(s, basic10.parentAtPause); }},
      {"opis.txt", "choć prawo rozpadu daje w tej chwili #401",
       [&](const Stated& s) { ExpectRounding(s, Law(basic10.pauseTime, 0)); }},
      {"opis.txt", "maksimum czerwonej krzywej ołowiu Pb214 wychodzi niższe niż w teorii",
       [&](const Stated&) {
         const double se = std::sqrt(basic.daughterMax.Variance() / basic.daughterMax.n);
         EXPECT_LT(basic.daughterMax.Mean() + Z * se, LawDaughterMax().second);
       }},
      {"opis.txt", "a krzywa polonu przy małej liczbie atomów opada za wolno",
       [&](const Stated&) { EXPECT_GT(basic.crossing[3].Mean(), LawCrossing(100) + 0.1); }},
      {"opis.txt", "po trzech okresach półrozpadu jest ich #84",
       [&](const Stated& s) { ExpectMean(s, basic.dalszeAtPause); }},
      {"opis.txt", "a prawo rozpadu daje #49.",
       [&](const Stated& s) { ExpectRounding(s, Law(3 * T, 3)); }},
      {"opis.txt", "ln 10 / lambda = #3,32 T",
       [&](const Stated& s) { ExpectRounding(s, std::log(10.0) / 0.693); }},
      {"zadania.txt", "czyli około #19 atomów",
       [&](const Stated& s) { ExpectSpread(s, exact.parentAtPause, LawSpread(3 * T, 0)); }},
      {"zadania.txt", "liczba atomów polonu mija 1700 i 850 prawie dokładnie po 3,05 i 6,10 min",
       [&](const Stated&) {
         // Within two steps of the law's times, as a reading can tell.
         EXPECT_NEAR(basic.crossing[0].Mean(), LawCrossing(1700), 0.06);
         EXPECT_NEAR(basic.crossing[1].Mean(), LawCrossing(850), 0.06);
         EXPECT_NEAR(LawCrossing(1700), 3.05, 0.005);
         EXPECT_NEAR(LawCrossing(850), 6.10, 0.005);
       }},
      {"zadania.txt", "Po trzech okresach półrozpadu zostaje #425 atomów",
       [&](const Stated& s) { ExpectMean(s, basic.parentAtPause); }},
      {"zadania.txt", "-0,693 / 3,05 = #-0,227 na minutę",
       [&](const Stated& s) { ExpectRounding(s, -0.693 / static_cast<double>(T)); }},
      {"zadania.txt", "(model podstawowy daje #-0,226)",
       [&](const Stated& s) { ExpectMean(s, basic.slopeAtPause); }},
      {"zadania.txt", "maksimum po #10,8 min",
       [&](const Stated& s) { ExpectRounding(s, LawDaughterMax().first); }},
      {"zadania.txt", "równe około #2570 atomom",
       [&](const Stated& s) { ExpectRounding(s, LawDaughterMax().second, 5); }},
      {"zadania.txt", "maksimum niższe, około #2550 atomów, mniej więcej w tej samej chwili",
       [&](const Stated& s) {
         ExpectMean(s, basic.daughterMax, 5);
         ExpectMean(Stated{true, LawDaughterMax().first, 0.05}, basic.daughterMaxTime);
       }},
      {"zadania.txt", "położenie 1 daje T = #3,06 min",
       [&](const Stated& s) { ExpectMean(s, basic.halfLifeAtPause); }},
      {"zadania.txt", "a położenie 10 daje #3,14 min",
       [&](const Stated& s) { ExpectMean(s, basic10.halfLifeAtPause); }},
      {"zadania.txt", "oba położenia dają średnio #3,05 min",
       [&](const Stated& s) {
         ExpectMean(s, exact.halfLifeAtPause);
         ExpectMean(s, exact10.halfLifeAtPause);
       }},
      {"zadania.txt", "z rozrzutem około #0,07 min",
       [&](const Stated& s) {
         for (const Moments* m : {&exact.halfLifeAtPause, &exact10.halfLifeAtPause}) {
           // The spread of a spread estimate from n runs is about spread / sqrt(2n).
           const double spread = std::sqrt(m->Variance());
           EXPECT_LE(std::abs(spread - s.value), s.halfUnit + Z * spread / std::sqrt(2 * m->n));
         }
       }},
      {"zadania.txt", "różnią się zwykle o kilkadziesiąt atomów; bez niego – o dwa, trzy atomy",
       [&](const Stated&) {
         // The expected range of five runs is 2.33 standard deviations.
         EXPECT_GE(2.33 * LawSpread(3 * T, 0), 20);
         const double range = 2.33 * std::sqrt(basic.parentAtPause.Variance());
         EXPECT_GE(range, 1.5);
         EXPECT_LE(range, 3.5);
       }},
      {"zadania.txt", "po trzech okresach półrozpadu #84 atomy",
       [&](const Stated& s) { ExpectMean(s, basic.dalszeAtPause); }},
      {"zadania.txt", "atomy, teoria #49;",
       [&](const Stated& s) { ExpectRounding(s, Law(3 * T, 3)); }},
      {"zadania.txt", "z „Rozpad losowy” średnio #49,",
       [&](const Stated& s) { ExpectMean(s, exact.dalszeAtPause); }},
      {"zadania.txt", "z wahaniami około #7 atomów",
       [&](const Stated& s) { ExpectSpread(s, exact.dalszeAtPause, LawSpread(3 * T, 3)); }},
      {"zadania.txt", "przecina poziom 1000 po około #5,4 min",
       [&](const Stated& s) {
         ExpectRounding(s, LawCrossing(1000));
         ExpectMean(s, basic.crossing[2], 0.05);
       }},
      {"zadania.txt", "a poziom 100 po około #15,8 min",
       [&](const Stated& s) { ExpectMean(s, basic.crossing[3], 0.05); }},
      {"zadania.txt", "co daje (15,8 - 5,4) / 3,32 = #3,13 min",
       [&](const Stated& s) { ExpectRounding(s, (15.8 - 5.4) / 3.32); }},
      {"zadania.txt", "Krzywa teoretyczna przecina poziom 100 po #15,5 min",
       [&](const Stated& s) { ExpectRounding(s, LawCrossing(100)); }},
      {"zadania.txt", "co daje (15,5 - 5,4) / 3,32 = #3,04 min",
       [&](const Stated& s) { ExpectRounding(s, (15.5 - 5.4) / 3.32); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.phrase);
    const Stated stated = FindStated(Text(c.file), c.phrase);
    ASSERT_TRUE(stated.found) << "the text says it";
    c.check(stated);
  }
}

// Share of a binomial of 3400 atoms, p from the law at t, within k of its standard
// deviations of its mean: its own recursion from p = 0 up, apart from the core's.
double BinomialShareWithin(long double t, int k) {
  const long double p = Law(t, 0) / SampleSize;
  const long double mean = SampleSize * p, sd = std::sqrt(SampleSize * p * (1 - p));
  long double pmf = std::pow(1 - p, static_cast<long double>(SampleSize)), share = 0;
  for (int x = 0; x <= SampleSize; ++x) {
    if (std::fabs(x - mean) <= k * sd)
      share += pmf;
    pmf *= static_cast<long double>(SampleSize - x) / (x + 1) * p / (1 - p);
  }
  return static_cast<double>(share);
}

// "Seria pomiarów" of the first chain at slider 1, as the window runs it.
struct SeriesFigures {
  Moments halfLife, halfLifeError;
};
const SeriesFigures& Series() {
  static const SeriesFigures figures = [] {
    Simulation sim = DefaultChain();
    StartRun(sim, 1, 350);
    SeriesSetup setup;
    setup.SpeciesTable = sim.SpeciesTable;
    setup.TimeStep = sim.TimeStep;
    setup.EndTime = sim.EndTime;
    setup.Runs = 20;
    setup.ReadingTime = sim.EndTime;
    setup.Seed = 2026;
    SeriesControl control;
    const SeriesResult r = RunSeries(setup, 0, control);
    SeriesFigures f;
    for (const SeriesRun& run : r.Runs) {
      f.halfLife.Add(static_cast<double>(run.HalfLife));
      f.halfLifeError.Add(static_cast<double>(run.HalfLifeError));
    }
    return f;
  }();
  return figures;
}

TEST(LessonMaterial, TheSeriesChapterAndItsExercise) {
  const long double T = FirstChain()[0].HalfLife;
  const SeriesFigures& series = Series();
  const auto relative = [&](long double t) {
    return 100 * LawSpread(t, 0) / static_cast<double>(Law(t, 0));
  };
  const auto spreadOfRuns = [&](const Stated& s) {
    const Moments& m = series.halfLife;
    const double spread = std::sqrt(m.Variance());
    EXPECT_LE(std::abs(spread - s.value), s.halfUnit + Z * spread / std::sqrt(2 * m.n));
  };
  struct Case {
    const char* file;
    const char* phrase;
    std::function<void(const Stated&)> check;
  };
  const Case cases[] = {
      {"opis.txt", "po czasie T średnio #1700,3 jądra",
       [&](const Stated& s) { ExpectRounding(s, Law(T, 0)); }},
      {"opis.txt", "z odchyleniem #29,2, po czasie 2T",
       [&](const Stated& s) { ExpectRounding(s, LawSpread(T, 0)); }},
      {"opis.txt", "po czasie 2T średnio #850,3",
       [&](const Stated& s) { ExpectRounding(s, Law(2 * T, 0)); }},
      {"opis.txt", "z odchyleniem #25,3, a po czasie 3T",
       [&](const Stated& s) { ExpectRounding(s, LawSpread(2 * T, 0)); }},
      {"opis.txt", "po czasie 3T średnio #425,2",
       [&](const Stated& s) { ExpectRounding(s, Law(3 * T, 0)); }},
      {"opis.txt", "z odchyleniem #19,3.",
       [&](const Stated& s) { ExpectRounding(s, LawSpread(3 * T, 0)); }},
      {"opis.txt", "wynoszą #1,7 % po czasie T",
       [&](const Stated& s) { ExpectRounding(s, relative(T)); }},
      {"opis.txt", "#3,0 % po czasie 2T i",
       [&](const Stated& s) { ExpectRounding(s, relative(2 * T)); }},
      {"opis.txt", "#4,5 % po czasie 3T. Dlatego",
       [&](const Stated& s) { ExpectRounding(s, relative(3 * T)); }},
      {"opis.txt", "odchylenia #68,0 % przebiegów po czasie T",
       [&](const Stated& s) { ExpectRounding(s, 100 * BinomialShareWithin(T, 1)); }},
      {"opis.txt", "i #68,8 % po czasie 3T",
       [&](const Stated& s) { ExpectRounding(s, 100 * BinomialShareWithin(3 * T, 1)); }},
      {"opis.txt", "odchyleń #95,5 % po czasie T;",
       [&](const Stated& s) { ExpectRounding(s, 100 * BinomialShareWithin(T, 2)); }},
      {"opis.txt", "z dokładnością do około półtora punktu procentowego",
       [&](const Stated&) {
         // The standard error of a share of about 68 % over 1000 runs.
         const double p = BinomialShareWithin(T, 1);
         EXPECT_NEAR(100 * std::sqrt(p * (1 - p) / 1000), 1.5, 0.25);
       }},
      {"opis.txt", "seria daje okresy średnio #3,05 min",
       [&](const Stated& s) { ExpectMean(s, series.halfLife); }},
      {"opis.txt", "z odchyleniem około #0,07 min między przebiegami", spreadOfRuns},
      {"opis.txt", "Ta niepewność wynosi około #0,003 min",
       [&](const Stated& s) { ExpectMean(s, series.halfLifeError); }},
      {"opis.txt", "jest więc ponad dziesięć razy mniejsza niż rzeczywisty rozrzut",
       [&](const Stated&) {
         // The spread the text states, checked with the runs above, against the error
         // one fit claims, beyond the noise of its mean.
         const Moments& e = series.halfLifeError;
         const double claimed = e.Mean() + Z * std::sqrt(e.Variance() / e.n);
         EXPECT_GT(0.07 / claimed, 10) << "error " << e.Mean();
       }},
      {"zadania.txt", "3400 p = #1700,3 i odchylenie",
       [&](const Stated& s) { ExpectRounding(s, Law(T, 0)); }},
      {"zadania.txt", "i odchylenie #29,2 atomu",
       [&](const Stated& s) { ExpectRounding(s, LawSpread(T, 0)); }},
      {"zadania.txt", "zwykle z różnicą do dwóch atomów w średniej i do półtora atomu w odchyleniu",
       [&](const Stated&) {
         // Two standard errors of a mean and of a standard deviation over 1000 runs.
         EXPECT_LE(2 * LawSpread(T, 0) / std::sqrt(1000.0), 2);
         EXPECT_LE(2 * LawSpread(T, 0) / std::sqrt(2000.0), 1.5);
       }},
      {"zadania.txt", "przewiduje #68,0 % przebiegów",
       [&](const Stated& s) { ExpectRounding(s, 100 * BinomialShareWithin(T, 1)); }},
      {"zadania.txt", "w granicach dwóch #95,5 %.",
       [&](const Stated& s) { ExpectRounding(s, 100 * BinomialShareWithin(T, 2)); }},
      {"zadania.txt", "Po 6,10 min odchylenie wynosi #25,3 atomu",
       [&](const Stated& s) {
         ExpectRounding(Stated{true, 6.10, 0.005}, static_cast<double>(2 * T));
         ExpectRounding(s, LawSpread(2 * T, 0));
       }},
      {"zadania.txt", "(#3,0 % z 850)",
       [&](const Stated& s) { ExpectRounding(s, relative(2 * T)); }},
      {"zadania.txt", "po 9,15 min #19,3 atomu",
       [&](const Stated& s) {
         ExpectRounding(Stated{true, 9.15, 0.005}, static_cast<double>(3 * T));
         ExpectRounding(s, LawSpread(3 * T, 0));
       }},
      {"zadania.txt", "(#4,5 % z 425)",
       [&](const Stated& s) { ExpectRounding(s, relative(3 * T)); }},
      {"zadania.txt", "Zmierzony okres wynosi średnio #3,05 min",
       [&](const Stated& s) { ExpectMean(s, series.halfLife); }},
      {"zadania.txt", "z odchyleniem około #0,07 min, więc pojedynczy", spreadOfRuns},
      {"zadania.txt", "dopasowanie podaje dT około #0,003 min",
       [&](const Stated& s) { ExpectMean(s, series.halfLifeError); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.phrase);
    const Stated stated = FindStated(Text(c.file), c.phrase);
    ASSERT_TRUE(stated.found) << "the text says it";
    c.check(stated);
  }
}

TEST(LessonMaterial, TheEquilibriumRatioIsTheShippedChainsOwn) {
  // "T2 / (T1 - T2) = 1,009 / (10,627 - 1,009) = 0,105" from the catalogue's line.
  const std::string text = Text("zadania.txt");
  const Stated stated = FindStated(text, "1,009 / (10,627 - 1,009) = #0,105");
  ASSERT_TRUE(stated.found);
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
  ExpectRounding(stated, ratio);
  // The law's daughter-to-parent ratio settles there.
  const auto law = ExpectedCounts(table, 3 * table[0].HalfLife);
  EXPECT_NEAR(static_cast<double>(law[1] / law[0]), ratio, 1e-3);
}

}  // namespace
}  // namespace kalvor
