#include "views/grid.h"

namespace kalvor {

namespace {

void DrawSquare(Canvas& window, int r, int c, ColourWord colour) {
  window.SetFillColour(colour);
  window.FillRect(7 * (r + 1) + 2, 7 * (c + 1) + 2, 7 * (r + 1) + 7, 7 * (c + 1) + 7);
}

}  // namespace

void DrawGrid(Canvas& window, const Simulation& sim, bool GridShown) {
  if (!GridShown)
    return;
  for (int c = 0; c < GridPositions; ++c) {
    for (int r = 0; r < GridRows; ++r)
      DrawSquare(window, r, c, sim.AtomGrid[r][c]);
  }
}

void DrawGrid(Canvas& window, const Simulation& sim, bool GridShown, GridCache& cache) {
  DrawGrid(window, sim, GridShown);
  cache.Valid = GridShown;
  cache.Drawn = sim.AtomGrid;
}

void DrawGridChanges(Canvas& window, const Simulation& sim, bool GridShown, GridCache& cache) {
  if (!GridShown)
    return;
  if (!cache.Valid) {
    DrawGrid(window, sim, GridShown, cache);
    return;
  }
  // The fill colour is left as a full drawing leaves it.
  const ColourWord last = sim.AtomGrid[GridRows - 1][GridPositions - 1];
  for (int c = 0; c < GridPositions; ++c) {
    for (int r = 0; r < GridRows; ++r) {
      if (cache.Drawn[r][c] != sim.AtomGrid[r][c])
        DrawSquare(window, r, c, sim.AtomGrid[r][c]);
    }
  }
  window.SetFillColour(last);
  cache.Drawn = sim.AtomGrid;
}

}  // namespace kalvor
