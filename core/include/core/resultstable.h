#pragma once

/// \brief The run's results as a table a spreadsheet reads, and the species' captions and labels.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/simulation.h"

namespace kalvor {

inline constexpr char ResultsTableFile[] = "Wyniki.csv";

// The captions of the table's header, as UTF-8: the time unit and each species'
// name and symbol (see SpeciesCaption).
struct ResultsHeader {
  std::string TimeUnit;
  std::array<std::string, MaxSpecies> Species;
};

// Expected counts of the four species at a time of the run.
using ExpectedCountsFunction = std::function<std::array<long double, MaxSpecies>(long double)>;

// Name and symbol as the half-life labels show them: "Polon Po218", "Dalsze".
// In the species table's own bytes.
std::string SpeciesCaption(const p& species);

// The half-life label of the simulation screen: the caption, then the half-life and its
// unit unless the half-life is 0 ("Polon Po218 3.05 min.", "Dalsze  "). A name without a
// symbol keeps two spaces after it, as the label always had.
std::string SpeciesLabelText(const p& species);

// One row of a table a spreadsheet reads: fields separated by ";", CR LF at its
// end; a field holding ";", a quote or a line end is quoted.
void AppendCsvRow(std::string& out, const std::vector<std::string>& fields);

// The run's samples 0..StepIndex as a table a spreadsheet reads: UTF-8 with a
// byte-order mark, CR LF, fields separated by ";". Header "Czas [unit]", the four
// species, the four again with " (teoria)"; then per sample the time as FloatText
// gives it, the four counts and the four expected counts to three decimals.
std::string ResultsTable(const Simulation& sim, const ResultsHeader& header,
                         const ExpectedCountsFunction& expected);
// The run's table as "Zapisz wyniki..." writes it, wherever it is written: its
// chain's captions and the decay law's counts.
std::string ResultsTableOf(const Simulation& sim);

}  // namespace kalvor
