// The run's history as a table for a spreadsheet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/resultstable.h"
#include "core/runcontrol.h"
#include "numtext/numtext.h"
#include "sample.h"
#include "support/decimal_comma.h"

namespace kalvor {
namespace {

using ResultsTableText = testing::DecimalCommaTest;

// The piece after the last separator is pushed too, even when empty, so n separators give n + 1
// parts: "a;b;" gives "a", "b" and "". Quotes have no meaning here, and by must not be empty, or
// the search would find the same place for ever.
std::vector<std::string> Split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(by, start)) != std::string::npos; start = end + by.size())
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

// A stand-in for the decay law whose four values differ and move with the time,
// so a value in the wrong column or row shows.
std::array<long double, MaxSpecies> FakeExpected(long double t) {
  // At t = 0 this gives 3400, 0.0625, 0.333... and 0, the theory half of the first data row below.
  return {3400 / (1 + t), 100 * t + 0.0625L, 1.0L / 3, 3400 - 3400 / (1 + t) - 100 * t};
}

// The hex escapes spell the Polish letters as UTF-8 bytes, so the expected text doesn't hang on
// the source file's encoding.
ResultsHeader PolishHeader() {
  return {"min.", {"Polon Po218", "O\xC5\x82\xC3\xB3w Pb214", "Bizmut Bi214", "Dalsze"}};
}

TEST(ResultsTable, SpeciesCaptionIsNameAndSymbolAsTheLabelsShowThem) {
  EXPECT_EQ(SpeciesCaption(p{"Polon", "Po218", 3.05L, "min."}), "Polon Po218");
  EXPECT_EQ(SpeciesCaption(p{"Dalsze", "", 0, ""}), "Dalsze");
}

// A half-life of 0 drops both number and unit but keeps the space before them. An empty symbol
// keeps its space as well, hence the two spaces after "Dalsze", which the plain caption doesn't
// have.
TEST_F(ResultsTableText, SpeciesLabelTextAddsTheHalfLifeToTheCaption) {
  const struct {
    p species;
    const char* text;
  } cases[] = {
      {{"Polon", "Po218", 3.05L, "min."}, "Polon Po218 3,05 min."},
      {{"Uran", "U238", 4.468e9L, "lat"}, "Uran U238 4468000000 lat"},
      {{"Dalsze", "", 0, ""}, "Dalsze  "},
      {{"Dalsze", "", 2, "s"}, "Dalsze  2 s"},
      {{"Stabilny", "Pb206", 0, "lat"}, "Stabilny Pb206 "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SpeciesLabelText(c.species), c.text) << c.text;
}

TEST_F(ResultsTableText, RunIsWrittenRowByRow) {
  Simulation sim = testing::DefaultChain();
  sim.Random.Clock = testing::FixedClock(4321);
  StartRun(sim, 10, DesignPlotColumns);
  for (int i = 0; i < 12; ++i)
    DecayStep(sim);
  ASSERT_GT(sim.History[12].Counts[1], 0) << "the fixture should have decays to show";

  const std::string text = ResultsTable(sim, PolishHeader(), FakeExpected);
  ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
  ASSERT_GE(text.size(), 5u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  std::vector<std::string> lines = Split(text.substr(3), "\r\n");
  lines.pop_back();  // the empty rest after the last line end
  for (const std::string& line : lines)
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a lone CR or LF in: " << line;
  ASSERT_EQ(lines.size(), 1u + 13u) << "header, then samples 0 to 12";

  EXPECT_EQ(lines[0],
            "Czas [min.];Polon Po218;O\xC5\x82\xC3\xB3w Pb214;Bizmut Bi214;Dalsze;"
            "Polon Po218 (teoria);O\xC5\x82\xC3\xB3w Pb214 (teoria);Bizmut Bi214 (teoria);"
            "Dalsze (teoria)");
  EXPECT_EQ(lines[1], "0;3400;0;0;0;3400,000;0,062;0,333;0,000");
  for (std::size_t i = 0; i <= 12; ++i) {
    SCOPED_TRACE("sample " + std::to_string(i));
    const Sample& s = sim.History[i];
    const std::vector<std::string> fields = Split(lines[1 + i], ";");
    ASSERT_EQ(fields.size(), 9u);
    EXPECT_EQ(fields[0], FloatText(s.Time));
    const auto theory = FakeExpected(s.Time);
    for (std::size_t k = 0; k < MaxSpecies; ++k) {
      EXPECT_EQ(fields[1 + k], std::to_string(s.Counts[k])) << "species " << k;
      EXPECT_EQ(fields[5 + k], FixedText(theory[k], 3)) << "species " << k;
    }
  }
  EXPECT_EQ(Split(lines[13], ";")[0], FloatText(sim.History[12].Time));
}

TEST_F(ResultsTableText, FieldsWithTheSeparatorOrAQuoteAreQuoted) {
  Simulation sim = testing::DefaultChain();
  StartRun(sim, 1, DesignPlotColumns);
  ResultsHeader header = PolishHeader();
  header.TimeUnit = "a;b";
  header.Species[1] = "Say \"hi\"";
  const std::string text = ResultsTable(sim, header, FakeExpected);
  EXPECT_EQ(Split(text, "\r\n")[0],
            "\xEF\xBB\xBF\"Czas [a;b]\";Polon Po218;\"Say \"\"hi\"\"\";Bizmut Bi214;Dalsze;"
            "Polon Po218 (teoria);\"Say \"\"hi\"\" (teoria)\";Bizmut Bi214 (teoria);"
            "Dalsze (teoria)");
}

}  // namespace
}  // namespace kalvor
