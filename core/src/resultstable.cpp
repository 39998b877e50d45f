#include "core/resultstable.h"

#include <cstddef>

#include "core/decaylaw.h"
#include "numtext/numtext.h"
#include "platform/encoding.h"

namespace kalvor {

namespace {

constexpr char Separator = ';';
constexpr char LineEnd[] = "\r\n";

// Catalogue names may hold any byte but a space, so a ";" or a quote is
// possible; such a field is quoted as spreadsheets expect.
std::string Field(const std::string& text) {
  if (text.find_first_of(";\"\r\n") == std::string::npos)
    return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"')
      quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

}  // namespace

void AppendCsvRow(std::string& out, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0)
      out += Separator;
    out += Field(fields[i]);
  }
  out += LineEnd;
}

std::string SpeciesCaption(const p& species) {
  return species.Symbol.empty() ? species.Name : species.Name + " " + species.Symbol;
}

std::string SpeciesLabelText(const p& species) {
  std::string text = SpeciesCaption(species) + (species.Symbol.empty() ? "  " : " ");
  const std::string period = FloatText(species.HalfLife);
  if (period != "0")
    text += period + " " + species.Unit;
  return text;
}

std::string ResultsTable(const Simulation& sim, const ResultsHeader& header,
                         const ExpectedCountsFunction& expected) {
  std::string out(Utf8Bom);
  std::array<std::string, 1 + 2 * MaxSpecies> fields;
  fields[0] = "Czas [" + header.TimeUnit + "]";
  for (std::size_t k = 0; k < MaxSpecies; ++k) {
    fields[1 + k] = header.Species[k];
    fields[1 + MaxSpecies + k] = header.Species[k] + " (teoria)";
  }
  AppendCsvRow(out, {fields.begin(), fields.end()});
  for (std::int32_t i = 0; i <= sim.StepIndex; ++i) {
    const Sample& s = sim.History[static_cast<std::size_t>(i)];
    const std::array<long double, MaxSpecies> theory = expected(s.Time);
    fields[0] = FloatText(s.Time);
    for (std::size_t k = 0; k < MaxSpecies; ++k) {
      fields[1 + k] = IntToText(s.Counts[k]);
      fields[1 + MaxSpecies + k] = FixedText(theory[k], 3);
    }
    AppendCsvRow(out, {fields.begin(), fields.end()});
  }
  return out;
}

std::string ResultsTableOf(const Simulation& sim) {
  ResultsHeader header;
  header.TimeUnit = Cp1250ToUtf8(sim.SpeciesTable[0].Unit);
  for (std::size_t k = 0; k < MaxSpecies; ++k)
    header.Species[k] = Cp1250ToUtf8(SpeciesCaption(sim.SpeciesTable[k]));
  const SpeciesTableType table = sim.SpeciesTable;
  return ResultsTable(sim, header, [&table](long double t) { return ExpectedCounts(table, t); });
}

}  // namespace kalvor
