#include "views/theory.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/decaylaw.h"
#include "views/frame.h"

namespace kalvor {

namespace {

// 4 pixels on, 3 off along the curve: apart from a solid line and from a row of points alike.
constexpr int DashOn = 4;
constexpr int DashPeriod = 7;

// Below these the simulated chart draws nothing either: no atom, or no logarithm below one.
bool Shown(long double n, bool linear) {
  return linear ? n >= 0.5L : n >= 1;
}

// The pixels of a one-pixel line from a to b, b itself left out, as the canvas draws it.
void AppendLine(std::vector<ChartPixel>& out, ChartPixel a, ChartPixel b) {
  const int dx = b.x - a.x, dy = b.y - a.y;
  const int major = std::max(std::abs(dx), std::abs(dy));
  for (int i = 0; i < major; ++i) {
    const auto along = [&](int d) {
      return static_cast<int>((2LL * i * std::abs(d) + major) / (2LL * major)) * (d < 0 ? -1 : 1);
    };
    out.push_back({a.x + along(dx), a.y + along(dy)});
  }
}

}  // namespace

void UpdateTheoryCurves(TheoryCurvesCache& cache, const Simulation& sim, int width, int height,
                        bool linear, const ViewScale& scale) {
  std::array<long double, MaxSpecies> halfLives{};
  for (int k = 0; k < MaxSpecies; ++k)
    halfLives[k] = sim.SpeciesTable[k].HalfLife;
  if (cache.Valid && cache.Width == width && cache.Height == height && cache.Linear == linear &&
      cache.Scale == scale && cache.EndTime == sim.EndTime && cache.HalfLives == halfLives)
    return;
  cache.Valid = true;
  cache.Width = width;
  cache.Height = height;
  cache.Linear = linear;
  cache.Scale = scale;
  cache.EndTime = sim.EndTime;
  cache.HalfLives = halfLives;
  for (auto& pixels : cache.Pixels)
    pixels.clear();
  const ChartFrame frame{width, height, scale.Of(ChartFrame::DesignMargin)};
  const int columns = frame.Columns();
  if (columns <= 0 || !(sim.EndTime > 0) || !std::isfinite(sim.EndTime))
    return;

  // One point per pixel column of the plot, from time 0 to the end time.
  std::array<std::vector<long double>, MaxSpecies> counts;
  for (int c = 0; c <= columns; ++c) {
    const long double t = sim.EndTime * c / columns;
    const auto n = ExpectedCounts(sim.SpeciesTable, t);
    for (int k = 0; k < MaxSpecies; ++k)
      counts[k].push_back(n[k]);
  }
  for (int k = 0; k < MaxSpecies; ++k) {
    std::vector<ChartPixel> line;
    for (int c = 0; c <= columns; ++c) {
      const bool here = Shown(counts[k][c], linear);
      const ChartPixel p{frame.Left() + c, here ? frame.ExpectedY(counts[k][c], linear) : 0};
      const bool next = c < columns && Shown(counts[k][c + 1], linear);
      if (here && next)
        AppendLine(line, p, {frame.Left() + c + 1, frame.ExpectedY(counts[k][c + 1], linear)});
      else if (here)
        line.push_back(p);  // the end of a stretch keeps its last point
    }
    std::vector<ChartPixel>& dashed = cache.Pixels[k];
    const std::size_t period = static_cast<std::size_t>(scale.Of(DashPeriod));
    const std::size_t on = static_cast<std::size_t>(scale.Of(DashOn));
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (i % period < on)
        dashed.push_back(line[i]);
    }
  }
}

void DrawTheoryCurves(Canvas& chart, const Simulation& sim, TheoryCurvesCache& cache, bool linear,
                      const ViewScale& scale, const std::array<ColourWord, MaxSpecies>* colours) {
  UpdateTheoryCurves(cache, sim, chart.Width(), chart.Height(), linear, scale);
  const auto& inks = colours ? *colours : sim.SpeciesColour;
  const int species = std::clamp(sim.SpeciesCount, 0, MaxSpecies);
  for (int k = 0; k < species; ++k) {
    for (const ChartPixel& p : cache.Pixels[k])
      chart.Dot(p.x, p.y, inks[k]);
  }
}

}  // namespace kalvor
