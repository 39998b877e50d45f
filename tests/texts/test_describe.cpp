// The texts a screen reader says about the grid, the chart and the chain list.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "numtext/numtext.h"
#include "platform/encoding.h"
#include "platform/errors.h"
#include "texts/describe.h"

using namespace kalvor;

namespace {

// The texts are Windows-1250; the expected ones are written as UTF-8 like the sources.
std::string Cp(const char* utf8) {
  return Utf8ToCp1250(utf8);
}

// The default chain, its grid filled in scan order with the given counts.
Simulation Filled(std::array<std::int32_t, MaxSpecies> counts) {
  Simulation sim;
  SetSpeciesColours(sim);
  sim.SpeciesTable = {p{"Polon", "Po218", 3.05L, "min."}, p{Cp("Ołów"), "Pb214", 26.8L, "min."},
                      p{"Bizmut", "Bi214", 19.7L, "min."}, p{"Dalsze", "", 0, ""}};
  int cell = 0;
  for (int k = 0; k < MaxSpecies; ++k) {
    for (int n = 0; n < counts[static_cast<std::size_t>(k)]; ++n, ++cell)
      sim.AtomGrid[cell / GridPositions][cell % GridPositions] =
          sim.SpeciesColour[static_cast<std::size_t>(k)];
  }
  return sim;
}

class Described : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = DecimalSeparator();
    SetDecimalSeparator(',');
  }
  void TearDown() override { SetDecimalSeparator(previous_); }
  char previous_ = '.';
};

TEST(AtomsWord, FollowsPolishNumberForms) {
  const struct {
    std::int32_t n;
    const char* word;
  } cases[] = {{0, "atomów"},  {1, "atom"},     {2, "atomy"},     {4, "atomy"},    {5, "atomów"},
               {11, "atomów"}, {12, "atomów"},  {14, "atomów"},   {21, "atomów"},  {22, "atomy"},
               {104, "atomy"}, {112, "atomów"}, {1001, "atomów"}, {3400, "atomów"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(AtomsWord(c.n), c.word);
  }
}

TEST_F(Described, GridGivesEverySpeciesShare) {
  // Shares are cut to one decimal as on the count labels, not rounded; the
  // counts themselves are F2's, the grid being met after every menu command.
  const struct {
    std::array<std::int32_t, MaxSpecies> counts;
    const char* text;
  } cases[] = {
      {{3400, 0, 0, 0},
       "Próbka 3400 atomów: Polon Po218 100,0%, Ołów Pb214 0,0%, Bizmut Bi214 0,0%, Dalsze "
       "0,0%."},
      {{3000, 342, 57, 1},
       "Próbka 3400 atomów: Polon Po218 88,2%, Ołów Pb214 10,0%, Bizmut Bi214 1,6%, Dalsze "
       "0,0%."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GridDescriptionText(Filled(c.counts)), c.text);
  }
}

TEST_F(Described, ChartGivesScaleStyleTimeLastCountsAndTheFit) {
  struct Case {
    const char* name;
    ChartSettings settings;
    std::vector<kalvor::Sample> history;  // StepIndex is its last index
    const char* text;
  };
  const std::vector<kalvor::Sample> straight = {
      {0, {3400, 0, 0, 0}}, {1, {3300, 90, 10, 0}}, {2, {3200, 170, 28, 2}}};
  const std::vector<kalvor::Sample> flat = {
      {0, {3400, 0, 0, 0}}, {1, {3400, 0, 0, 0}}, {2, {3400, 0, 0, 0}}};
  const Case cases[] = {
      {"before the first step",
       {true, false, false},
       {{0, {3400, 0, 0, 0}}},
       "Skala liniowa N(t), linie; czas 0,00 z 9,15 min.; wykres jeszcze pusty."},
      {"log points, one step, fit on but not yet",
       {false, true, true},
       {straight[0], straight[1]},
       "Skala logarytmiczna ln[N(t)], punkty; czas 1,00 z 9,15 min.; ostatnie liczby atomów: "
       "Polon Po218: 3300 atomów, Ołów Pb214: 90 atomów, Bizmut Bi214: 10 atomów, Dalsze: 0 "
       "atomów; regresja liniowa ln[N(t)] = a * t + b, wartości pojawią się po drugim kroku."},
      // N = 3400 - 100 t exactly: a = -100, b = 3400, r = -1.
      {"linear fit of a straight line",
       {true, false, true},
       straight,
       "Skala liniowa N(t), linie; czas 2,00 z 9,15 min.; ostatnie liczby atomów: Polon Po218: "
       "3200 atomów, Ołów Pb214: 170 atomów, Bizmut Bi214: 28 atomów, Dalsze: 2 atomy; regresja "
       "liniowa N(t) = a * t + b: a = -100,000000, b = 3400,000000, współczynnik korelacji r = "
       "-1,000000."},
      // ln N falling by 0.1 a minute: the slope gives T = 0.693 / 0.1 = 6.93.
      {"logarithmic fit of a falling line, past the end time",
       {false, false, true},
       {{0, {3400, 0, 0, 0}}, {5, {2062, 1338, 0, 0}}, {10, {1251, 2149, 0, 0}}},
       nullptr},
      // ln 3400 = 8.1315307106...; no spread, so no correlation.
      {"logarithmic fit of a flat history",
       {false, false, true},
       flat,
       "Skala logarytmiczna ln[N(t)], linie; czas 2,00 z 9,15 min.; ostatnie liczby atomów: "
       "Polon Po218: 3400 atomów, Ołów Pb214: 0 atomów, Bizmut Bi214: 0 atomów, Dalsze: 0 atomów; "
       "regresja liniowa ln[N(t)] = a * t + b: a = 0,000000, b = 8,131530, współczynnik "
       "korelacji nieokreślony."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Simulation sim = Filled({3400, 0, 0, 0});
    sim.EndTime = 9.15L;
    sim.StepIndex = static_cast<std::int32_t>(c.history.size()) - 1;
    std::copy(c.history.begin(), c.history.end(), sim.History.begin());
    sim.SimTime = c.history.back().Time;
    if (c.text) {
      EXPECT_EQ(ChartDescriptionText(sim, c.settings), c.text);
      continue;
    }
    const std::string text = ChartDescriptionText(sim, c.settings);
    EXPECT_NE(text.find("; czas 10,00 min., oś czasu do 9,15 min.;"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("; okres połowicznego rozpadu z nachylenia 6,93 min.")) << text;
  }
}

TEST(EntrySpeech, ReadsTheSpeciesWithoutPaddingOrArrows) {
  const struct {
    const char* line;  // a catalogue line, Windows-1250
    const char* speech;
  } cases[] = {
      {"Polon Po218 O\xB3\xF3w Pb214 Bizmut Bi214 Dalsze min. 3.05 26.8 19.7",
       "Polon Po218, Ołów Pb214, Bizmut Bi214, Dalsze"},
      {"", "pusty wiersz katalogu"},
      {"Protaktyn Pa231 Aktyn Ac227 Tor Th227 Dalsze lat 32760 21.772 18.68",
       "Protaktyn Pa231, Aktyn Ac227, Tor Th227, Dalsze"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The list shows the entries in UTF-8, as ShownEntryText makes them.
    EXPECT_EQ(EntrySpeechText(ShownEntryText(c.line)), c.speech);
  }
}

TEST_F(Described, ARowReadsItsHalfLivesAndItsPlace) {
  const struct {
    const char* line;  // a catalogue line, Windows-1250
    int row, rows;
    const char* speech;
  } cases[] = {
      {"Polon Po218 O\xB3\xF3w Pb214 Bizmut Bi214 Dalsze min. 3.05 26.8 19.7", 0, 17,
       "Polon Po218 3,05 min., Ołów Pb214 26,8 min., Bizmut Bi214 19,7 min., Dalsze; 1 z 17"},
      {"Polon Po218 O\xB3\xF3w Pb214 Bizmut Bi214 Dalsze min. 3.097 27.06 19.9", 1, 17,
       "Polon Po218 3,097 min., Ołów Pb214 27,06 min., Bizmut Bi214 19,9 min., Dalsze; 2 z 17"},
      // As the species labels show them.
      {"Uran U238 Tor Th234 Protaktyn Pa234m Dalsze lat 4.463E9 0.066003 2.204E-6", 16, 17,
       "Uran U238 4463000000 lat, Tor Th234 0,066003 lat, Protaktyn Pa234m 2,204E-6 lat, Dalsze; "
       "17 z 17"},
      // A line whose half-life does not read: its species alone, and its place.
      {"Polon Po218 O\xB3\xF3w Pb214 Bizmut Bi214 Dalsze min. 3.05 x 19.7", 2, 3,
       "Polon Po218, Ołów Pb214, Bizmut Bi214, Dalsze; 3 z 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speech);
    SpeciesTableType chain{};
    bool parsed = true;
    try {
      ChainOfLine(c.line, chain);
    } catch (const Error&) {
      parsed = false;
    }
    EXPECT_EQ(RowSpeechText(ShownEntryText(c.line), parsed ? &chain : nullptr, c.row, c.rows),
              c.speech);
  }
}

TEST_F(Described, TheRunIsToldWithTheTimeAndEveryCount) {
  Simulation sim = Filled({1272, 1993, 122, 13});
  sim.SpeciesCount = 4;
  sim.StepIndex = 1;
  sim.SimTime = 4.4L;
  sim.History[1] = {4.4L, {1272, 1993, 122, 13}};
  const std::string counts =
      "Polon Po218: 1272 atomy (37,4%), Ołów Pb214: 1993 atomy (58,6%), Bizmut Bi214: 122 atomy "
      "(3,5%), Dalsze: 13 atomów (0,3%).";
  const struct {
    RunNotice notice;
    std::string text;
  } cases[] = {
      {RunNotice::Started, "4,40 min.: Polon Po218: 1272 atomy (37,4%)."},
      {RunNotice::Continued, "Dalej od 4,40 min.: " + counts},
      {RunNotice::Stopped, "Zatrzymano w 4,40 min.: " + counts},
      {RunNotice::Paused, "Pauza w 4,40 min. (koniec osi czasu): " + counts},
      {RunNotice::Counts, "4,40 min.: " + counts},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RunNoticeText(c.notice, sim), c.text);
  }
  // Chosen, the grid tells the chain with its half-lives before the sample.
  EXPECT_EQ(ChosenChainText(Filled({3400, 0, 0, 0})),
            "Wybrano szereg: Polon Po218 3,05 min., Ołów Pb214 26,8 min., Bizmut Bi214 19,7 "
            "min., Dalsze. " +
                GridDescriptionText(Filled({3400, 0, 0, 0})));
  // Rounded, halves to even, with the slider's position: the hint's digits are cut.
  const struct {
    long double step;
    int position;
    const char* text;
  } steps[] = {
      {0.05L, 2, "0,05 min., 2 z 10"},
      {9.15L / 350, 1, "0,03 min., 1 z 10"},      // 0.0261
      {3 * 9.15L / 350, 3, "0,08 min., 3 z 10"},  // 0.0784
      {0.125L, 5, "0,12 min., 5 z 10"},           // a half, to even
      {10 * 9.15L / 350, 10, "0,26 min., 10 z 10"},
  };
  for (const auto& s : steps)
    EXPECT_EQ(StepLengthText(s.step, "min.", s.position, 10), s.text) << s.text;
}

// While the run goes: the time, the parent and how many fewer than at the last
// notice; a chart item: what the chart now shows.
TEST_F(Described, PeriodicAndChartNoticesAreShort) {
  Simulation sim = Filled({1272, 1993, 122, 13});
  sim.StepIndex = 2;
  sim.SimTime = 4.4L;
  sim.EndTime = 9.15L;
  sim.History[0] = {0, {3400, 0, 0, 0}};
  sim.History[1] = {2.2L, {2080, 1280, 40, 0}};
  sim.History[2] = {4.4L, {1272, 1993, 122, 13}};
  EXPECT_EQ(PeriodicNoticeText(sim, 1700),
            "4,40 min.: Polon Po218: 1272 atomy (37,4%), o 428 mniej.");

  ChartSettings linear;
  ChartSettings log = linear;
  log.Linear = false;
  ChartSettings logFit = log;
  logFit.Regression = true;
  ChartSettings theory = linear;
  theory.TheoryCurves = true;
  ChartSettings points = linear;
  points.Points = true;
  const struct {
    const char* what;
    ChartSettings before, after;
    const char* text;
  } cases[] = {
      {"to the logarithmic scale", linear, log, "Skala logarytmiczna."},
      {"the same item again", linear, linear, "Skala liniowa. Linie."},
      {"points", linear, points, "Punkty."},
      {"the theory curves", linear, theory,
       "Krzywe teoretyczne: prawo rozpadu każdego rodzaju, linią przerywaną."},
      {"and off", theory, linear, "Bez krzywych teoretycznych."},
      {"no regression", logFit, log, "Bez regresji liniowej."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ChartNoticeText(sim, c.before, c.after), c.text) << c.what;
  // The regression on the logarithmic scale: a straight line, and the
  // half-life its slope gives (ln N of 3400, 2080 and 1272 at 0, 2.2, 4.4 min).
  const std::string fit = ChartNoticeText(sim, log, logFit);
  EXPECT_EQ(
      fit.rfind("Regresja liniowa: punkty jądra macierzystego leżą na prostej, nachylenie a = "
                "-0,22",
                0),
      0u)
      << fit;
  // Fitted by hand: a = (ln 1272 - ln 3400) / 4.4 = -0.2234, T = 0.693 / 0.2234 = 3.10.
  EXPECT_EQ(fit.substr(fit.find(';')), "; okres połowicznego rozpadu z nachylenia 3,10 min.");
}

}  // namespace
