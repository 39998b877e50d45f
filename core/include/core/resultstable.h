#pragma once

#include <array>
#include <functional>
#include <string>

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

// `x` rounded to `decimals` places (halves to even), with the program's decimal
// separator; never in exponent form and never "-0". Empty when `x` is not finite.
std::string FixedText(long double x, int decimals);

// The run's samples 0..StepIndex as a table a spreadsheet reads: UTF-8 with a
// byte-order mark, CR LF, fields separated by ";". Header "Czas [unit]", the four
// species, the four again with " (teoria)"; then per sample the time as FloatText
// gives it, the four counts and the four expected counts to three decimals.
std::string ResultsTable(const Simulation& sim, const ResultsHeader& header,
                         const ExpectedCountsFunction& expected);

}  // namespace kalvor
