#include "views/grid.h"

#include <cmath>

namespace kalvor {

namespace {

int Edge(int design, double scale) {
  return scale == 1 ? design : static_cast<int>(std::nearbyint(design * scale));
}

void DrawSquare(Canvas& window, int r, int c, ColourWord colour, const GridPitch& p) {
  window.SetFillColour(colour);
  window.FillRect(p.From(r), p.From(c), p.To(r), p.To(c));
}

}  // namespace

int GridPitch::From(int index) const {
  return Edge(7 * (index + 1) + 2, Scale);
}

int GridPitch::To(int index) const {
  return Edge(7 * (index + 1) + 7, Scale);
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
