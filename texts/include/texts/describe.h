#pragma once

/// \brief The texts a screen reader says of the grid, the chart, the chain list and the series.
//
// What a screen reader says about the window's drawings and its chain list:
// the texts a sighted pupil reads off the grid and the chart, in UTF-8 and the
// language of the texts.

#include <cstdint>
#include <string>
#include <vector>

#include "core/change.h"
#include "core/chartsettings.h"
#include "core/seriesfigures.h"
#include "core/simulation.h"

namespace kalvor {

// "atom", "atomy" or "atomów", as Polish takes it after n.
std::string AtomsWord(std::int32_t n);
// n and its word, Polish or translated: "3400 atomów".
std::string AtomsText(std::int32_t n);

// The count and share of every species on the grid as it is now.
std::string GridDescriptionText(const Simulation& sim);

// Scale, style, time, the newest counts and, while it is on, the regression.
std::string ChartDescriptionText(const Simulation& sim, const ChartSettings& settings);

// A list entry as it is read out: its columns without padding, the species
// separated by commas instead of arrows.
std::string EntrySpeechText(const std::string& entry);
// A text read as one of several, with its place: "...; 2 z 5".
std::string PlacedText(const std::string& text, int index, int count);
// A row of the chain list as it is read out: the species with their half-lives
// where the row's line gives them (`chain`, else the entry's words alone), then
// its place, "2 z 17", so that rows of the same species differ.
std::string RowSpeechText(const std::string& entry, const SpeciesTableType* chain, int row,
                          int rows);

// The grid as a pupil first meets it, the chain chosen and not yet started:
// the chain with its half-lives, then the sample.
std::string ChosenChainText(const Simulation& sim);

// What a screen reader is told as a run goes: what just happened, the time and
// every species' count and share.
// The start, said after the reader has said "Start" itself: the time and the
// parent alone, as every count said while the run goes.
enum class RunNotice { Started, Continued, Stopped, Paused, Counts };
std::string RunNoticeText(RunNotice notice, const Simulation& sim);
// What a running run says now and then: the time, the parent and how many
// fewer than at the last notice; short enough to be heard whole before the
// next (the whole counts are F2's).
std::string PeriodicNoticeText(const Simulation& sim, std::int32_t parentBefore);
// What a chart item changed, as the chart now shows it: the scale, the style,
// the regression's line (on the logarithmic scale, the parent's points on a
// straight line and the half-life its slope gives), the theory curves, the
// scale's marks.
std::string ChartNoticeText(const Simulation& sim, const ChartSettings& before,
                            const ChartSettings& after);
// The same for the item a change chose.
inline std::string ChartNoticeText(const Simulation& sim, const Change& chosen) {
  return ChartNoticeText(sim, chosen.Before.Chart, chosen.After.Chart);
}

// One position of the step slider as a reader hears it: the step's length in
// the chain's unit to two decimals, rounded (the hint's digits are cut), and
// the position among all: "0,03 min., 1 z 10".
std::string StepLengthText(long double step, const std::string& cp1250Unit, int position,
                           int positions);

// The series window's texts beside its pictures.

// A number with about four significant digits, in the program's decimal separator.
std::string Figure(long double x);
std::string CountFiguresText(const CountFigures& f, const std::string& species,
                             const std::string& time, int runs);
// The least-squares fit's half-lives alone, as the window showed them before a
// series measured the decays too.
std::string HalfLifeFiguresText(const ValueFigures& f, long double chainHalfLife,
                                const std::string& unit);
// Both methods: the decay count first, then the fit, each with its mean, its
// deviation and the share of runs whose T ± dT holds the chain's half-life.
std::string HalfLifeFiguresText(const ValueFigures& decays, const ValueFigures& fit,
                                long double chainHalfLife, const std::string& unit);
// The names of the two methods in the histogram's legend.
std::string DecayCountName();
std::string FitName();
// The main window's current run alone: the half-life from its decays, then its
// fit's with the slope's standard error. `random` is the exact model, whose
// decays are random; the default model's are not, so its count has no error.
std::string CurrentRunText(const Simulation& sim, bool random = true);

// Lines read out as sentences, one after another: each closed, a heading by
// its colon, the rest by a full stop; empty lines left out.
std::string Sentences(const std::vector<std::string>& lines);

}  // namespace kalvor
