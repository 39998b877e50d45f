#pragma once

/// \brief The chart's theory curves ("Krzywe teoretyczne"): the decay law's dashed curves, cached.

#include <array>
#include <vector>

#include "core/simulation.h"
#include "platform/canvas.h"
#include "views/frame.h"

namespace kalvor {

struct ChartPixel {
  int x = 0, y = 0;
};

// The dashed curves of the decay law as pixels, with what they were computed for: they
// change only with the chart's size, scale, end time or chain, not with a step.
struct TheoryCurvesCache {
  bool Valid = false;
  int Width = 0, Height = 0;
  bool Linear = true;
  ViewScale Scale;
  long double EndTime = 0;
  std::array<long double, MaxSpecies> HalfLives{};
  std::array<std::vector<ChartPixel>, MaxSpecies> Pixels;
};

// Brings the cache up to date for this chart (recomputing only when its key changed).
// At a view's scale the margins and the dashes grow with it.
void UpdateTheoryCurves(TheoryCurvesCache& cache, const Simulation& sim, int width, int height,
                        bool linear, const ViewScale& scale = {});
// The expected counts of every species, dashed, as wide as the canvas's pen, in the species'
// colours.
// `colours`, where given, in place of the simulation's own.
void DrawTheoryCurves(Canvas& chart, const Simulation& sim, TheoryCurvesCache& cache, bool linear,
                      const ViewScale& scale = {},
                      const std::array<ColourWord, MaxSpecies>* colours = nullptr);

}  // namespace kalvor
