#pragma once

/// \brief What a series comes to: each run's half-lives, the figures the window shows and the table
/// it saves.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/series.h"
#include "core/seriesstats.h"

namespace kalvor {

inline constexpr char SeriesTableFile[] = "Seria.csv";

// The series as a table in the form of "Zapisz wyniki..."'s (UTF-8 with a
// byte-order mark, ";", CR LF, the program's decimal separator): a header row
// ("Nr", "Ziarno", the four species, "a", "b", "r", then the half-lives and
// their errors with the time unit), then one row per run: its number from 1, its
// seed, the four counts at the reading time, the fit's a, b, r and T, the
// decay-count T and dT and the fit's dT, a field left empty where the run
// measured none. The captions are UTF-8: the four species and the time unit.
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
