#include "views/grid.h"

#include <algorithm>
#include <cmath>

namespace kalvor {

namespace {

void DrawSquare(Canvas& window, int r, int c, ColourWord colour, const GridPitch& p) {
  const int left = p.Pitch * (r + 1) + p.Inset;
  const int top = p.Pitch * (c + 1) + p.Inset;
  window.SetFillColour(colour);
  window.FillRect(left, top, left + p.Square, top + p.Square);
}

int Scaled(int length, double scale) {
  return std::max(1, static_cast<int>(std::nearbyint(length * scale)));
}

}  // namespace

GridPitch PitchAt(double scale) {
  const GridPitch design;
  return {Scaled(design.Pitch, scale), Scaled(design.Square, scale), Scaled(design.Inset, scale)};
}

void DrawGrid(Canvas& window, const Simulation& sim, bool GridShown, const GridPitch& pitch) {
  if (!GridShown)
    return;
  for (int c = 0; c < GridPositions; ++c) {
    for (int r = 0; r < GridRows; ++r)
      DrawSquare(window, r, c, sim.AtomGrid[r][c], pitch);
  }
}

void DrawGrid(Canvas& window, const Simulation& sim, bool GridShown, GridCache& cache,
              const GridPitch& pitch) {
  DrawGrid(window, sim, GridShown, pitch);
  cache.Valid = GridShown;
  cache.Drawn = sim.AtomGrid;
}

void DrawGridChanges(Canvas& window, const Simulation& sim, bool GridShown, GridCache& cache,
                     const GridPitch& pitch) {
  if (!GridShown)
    return;
  if (!cache.Valid) {
    DrawGrid(window, sim, GridShown, cache, pitch);
    return;
  }
  // The fill colour is left as a full drawing leaves it.
  const ColourWord last = sim.AtomGrid[GridRows - 1][GridPositions - 1];
  for (int c = 0; c < GridPositions; ++c) {
    for (int r = 0; r < GridRows; ++r) {
      if (cache.Drawn[r][c] != sim.AtomGrid[r][c])
        DrawSquare(window, r, c, sim.AtomGrid[r][c], pitch);
    }
  }
  window.SetFillColour(last);
  cache.Drawn = sim.AtomGrid;
}

}  // namespace kalvor
