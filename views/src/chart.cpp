#include "views/chart.h"

#include <algorithm>

#include "pixels.h"
#include "platform/codepage.h"
#include "views/regression.h"
#include "views/scale.h"
#include "views/theory.h"

namespace kalvor {

void ChartText(Canvas& chart, const ChartState& state, int x, int y, const std::string& cp1250) {
  chart.SetTextColour(state.Ink);
  chart.SetFillColour(chart.Background());
  chart.TextOut(x, y, FromCp1250(cp1250));
}

void DrawAxes(Canvas& chart, const ChartState& state) {
  if (!state.ChartShown)
    return;
  const int w = chart.Width();
  const int h = chart.Height();
  const ChartFrame frame{w, h};
  const int left = frame.Left(), bottom = frame.Bottom();
  const ColourWord pen = chart.PenColour();
  chart.SetPenColour(state.Ink);
  chart.MoveTo(left, 0);
  chart.LineTo(left, bottom);
  chart.LineTo(w, bottom);
  // The arrowheads at the far ends of both axes.
  chart.MoveTo(left + 3, 5);
  chart.LineTo(left, 0);
  chart.LineTo(left - 4, 6);
  chart.MoveTo(w - 5, bottom + 3);
  chart.LineTo(w, bottom);
  chart.LineTo(w - 6, bottom - 4);
  chart.SetPenColour(pen);
  ChartText(chart, state, 15, 10, state.Settings.Linear ? "N(t)" : "ln[N(t)]");
  ChartText(chart, state, w - 15, h - 30, "t");
}

void DrawChart(Canvas& chart, const Simulation& sim, ChartState& state) {
  const ColourWord pen = chart.PenColour();
  const ChartSettings& settings = state.Settings;
  if (settings.Regression && state.AreaVisible) {
    const RegressionLineType erased = state.RegressionLine;
    RegressionFirstPart(chart, state);
    DrawScale(chart, state, sim.EndTime, &erased);  // the marks the erased line crossed
  }
  if (settings.Regression && sim.StepIndex > 1)
    RegressionSecondPart(chart, sim, state);
  // Below the simulated curves, which are drawn again on every step.
  if (settings.TheoryCurves && state.ChartShown)
    DrawTheoryCurves(chart, sim, state.Theory, settings.Linear);

  const ChartFrame frame{chart.Width(), chart.Height()};
  const int last = LastSample(sim);
  const int species = std::clamp(sim.SpeciesCount, 0, MaxSpecies);
  for (int i = 0; i < last; ++i) {
    const Sample& from = sim.History[i];
    const Sample& to = sim.History[i + 1];
    const int ax = frame.X(from.Time, sim.EndTime);
    const int bx = frame.X(to.Time, sim.EndTime);
    for (int k = 0; k < species; ++k) {
      if (from.Counts[k] == 0 && to.Counts[k] == 0)
        continue;
      const int by = frame.Y(to.Counts[k], settings.Linear);
      if (settings.Points) {
        chart.SetPixel(bx, by, sim.SpeciesColour[k]);
      } else {
        chart.SetPenColour(sim.SpeciesColour[k]);
        chart.MoveTo(ax, frame.Y(from.Counts[k], settings.Linear));
        chart.LineTo(bx, by);
      }
    }
  }
  chart.SetPenColour(pen);
}

}  // namespace kalvor
