#pragma once

/// \brief The decay chart's drawing: its axes, texts and curves, drawn whole or a step at a time.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/chartsettings.h"
#include "core/simulation.h"
#include "platform/canvas.h"
#include "views/frame.h"
#include "views/look.h"
#include "views/theory.h"

namespace kalvor {

// The regression line drawn last, kept so the next call can remove it.
struct RegressionLineType {
  std::int32_t x2 = 0, y2 = 0, x1 = 0, y1 = 0;
};

// The simulated and theory curves alone, drawn as on the chart over a colour
// no curve has: where a tick's regression overlay wrote over them, it puts
// them back from here instead of drawing every curve again.
struct CurveLayer {
  Canvas Image;
  ColourWord None = 0;
  bool Valid = false;
  // What it was drawn for.
  ChartSettings Settings;
  bool Theory = false;
  ViewScale Scale;
  int PenWidth = 1;
  long double EndTime = 0;
  std::array<long double, MaxSpecies> HalfLives{};
  std::array<ColourWord, MaxSpecies> Colours{};
  bool Marks = false;
  int Species = 0;
  int DrawnUpTo = 0;  // the newest sample on it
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
  // The margins, the axes' arrows and the texts' places; the lines' width and
  // the type's size are the canvas's pen and font, which the view sets with it.
  ViewScale Scale;
  // High contrast: the species' colours and their dashes and marks; without
  // one, the simulation's own colours, plain lines.
  std::optional<SpeciesLook> Look;
  TheoryCurvesCache Theory;
  CurveLayer Curves;
};

// The plot's place on the chart at the state's scale.
inline ChartFrame FrameOf(const Canvas& chart, const ChartState& state) {
  return {chart.Width(), chart.Height(), state.Scale.Of(ChartFrame::DesignMargin)};
}

void DrawAxes(Canvas& chart, const ChartState& state);
// UTF-8 text in the ink, its cell filled in the chart's background.
void ChartText(Canvas& chart, const ChartState& state, int x, int y, const std::string& text);
// Regression overlay, scale, then the curves, over what is there (no clearing).
void DrawChart(Canvas& chart, const Simulation& sim, ChartState& state);
// What a tick adds: the same pixels as DrawChart, at a cost that does not grow
// with the run (the overlay, what it wrote over, the curves' newest stretch).
void DrawChartStep(Canvas& chart, const Simulation& sim, ChartState& state);

}  // namespace kalvor
