#include "views/chart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "pixels.h"
#include "platform/codepage.h"
#include "views/regression.h"
#include "views/scale.h"
#include "views/theory.h"

namespace kalvor {

int ChartX(long double t, long double endTime, int width) {
  return ToPixel((width - 20) * t / endTime + 10);
}

int ChartY(std::int32_t n, bool linear, int height) {
  if (linear) {
    // 64 bits: a count past the sample size must not wrap the product.
    const std::int64_t scaled = static_cast<std::int64_t>(height - 20) * n;
    return ToPixel(height - scaled / 3400.0L - 10);
  }
  // A count of 0 has no logarithm; it sits on the bottom line with a count of 1.
  if (n <= 0)
    return height - 10;
  return ToPixel(height -
                 (height - 20) * std::log(static_cast<long double>(n)) / std::log(3400.0L) - 10);
}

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
  const ColourWord pen = chart.PenColour();
  chart.SetPenColour(state.Ink);
  chart.MoveTo(10, 0);
  chart.LineTo(10, h - 10);
  chart.LineTo(w, h - 10);
  chart.MoveTo(13, 5);
  chart.LineTo(10, 0);
  chart.LineTo(6, 6);
  chart.MoveTo(w - 5, h - 7);
  chart.LineTo(w, h - 10);
  chart.LineTo(w - 6, h - 14);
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

  const int w = chart.Width();
  const int h = chart.Height();
  const int last = LastSample(sim);
  const int species = std::clamp(sim.SpeciesCount, 0, MaxSpecies);
  for (int i = 0; i < last; ++i) {
    const Sample& from = sim.History[i];
    const Sample& to = sim.History[i + 1];
    const int ax = ChartX(from.Time, sim.EndTime, w);
    const int bx = ChartX(to.Time, sim.EndTime, w);
    for (int k = 0; k < species; ++k) {
      if (from.Counts[k] == 0 && to.Counts[k] == 0)
        continue;
      const int by = ChartY(to.Counts[k], settings.Linear, h);
      if (settings.Points) {
        chart.SetPixel(bx, by, sim.SpeciesColour[k]);
      } else {
        chart.SetPenColour(sim.SpeciesColour[k]);
        chart.MoveTo(ax, ChartY(from.Counts[k], settings.Linear, h));
        chart.LineTo(bx, by);
      }
    }
  }
  chart.SetPenColour(pen);
}

}  // namespace kalvor
