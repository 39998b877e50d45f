#pragma once

/// \brief The chart's regression line: its formula and fitted values as texts, and its drawing.

#include <string>

#include "core/fit.h"
#include "core/simulation.h"
#include "platform/canvas.h"
#include "views/chart.h"

namespace kalvor {

// "a = ...", "b = ...", "Korel. = ..." as the chart shows them (UTF-8, in the language of the
// texts).
struct FitTexts {
  std::string Slope, Intercept, Correlation;
};

FitTexts TextsOf(const Fit& fit);

// Removes the last line, writes the formula, redraws the axes.
void RegressionFirstPart(Canvas& chart, const ChartState& state);
// Writes the fitted values and draws the new line in black, kept in state.RegressionLine.
void RegressionSecondPart(Canvas& chart, const Simulation& sim, ChartState& state);

}  // namespace kalvor
