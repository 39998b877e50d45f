#pragma once

#include <cstdint>
#include <string>

#include "core/chartsettings.h"
#include "core/simulation.h"
#include "platform/canvas.h"
#include "views/frame.h"
#include "views/theory.h"

namespace kalvor {

// The regression line drawn last, kept so the next call can remove it.
struct RegressionLineType {
  std::int32_t x2 = 0, y2 = 0, x1 = 0, y1 = 0;
};

// Everything a chart drawing reads besides the simulation.
struct ChartState {
  ChartSettings Settings;
  bool ChartShown = false;   // axes are drawn
  bool AreaVisible = false;  // the chart area is shown on screen
  RegressionLineType RegressionLine;
  // The desktop's window-text colour: axes, arrows, every text and the
  // regression line. Texts lie on the canvas's background colour.
  ColourWord Ink = WindowText;
  TheoryCurvesCache Theory;
};

void DrawAxes(Canvas& chart, const ChartState& state);
// Text in the ink, its cell filled in the chart's background.
void ChartText(Canvas& chart, const ChartState& state, int x, int y, const std::string& cp1250);
// Regression overlay, scale, then the curves, over what is there (no clearing).
void DrawChart(Canvas& chart, const Simulation& sim, ChartState& state);

}  // namespace kalvor
