#include "views/grid.h"

#include <algorithm>
#include <cmath>

namespace kalvor {

namespace {

int Edge(int design, double scale) {
  return scale == 1 ? design : static_cast<int>(std::nearbyint(design * scale));
}

// Species 1 a hole in the middle, 2 a bar across, 3 only a frame; the parent solid.
void CutMark(Canvas& window, int species, int left, int top, int right, int bottom) {
  const int w = right - left, h = bottom - top;
  const int thin = std::max(1, (w + 2) / 5);
  window.SetFillColour(window.Background());
  switch (species) {
    case 1: {
      const int x = left + (w - thin) / 2, y = top + (h - thin) / 2;
      window.FillRect(x, y, x + thin, y + thin);
      break;
    }
    case 2: {
      const int y = top + (h - thin) / 2;
      window.FillRect(left, y, right, y + thin);
      break;
    }
    case 3:
      window.FillRect(left + thin, top + thin, right - thin, bottom - thin);
      break;
    default:
      break;
  }
}

void DrawSquare(Canvas& window, const Simulation& sim, int r, int c, const GridPitch& p,
                const SpeciesLook* look) {
  const ColourWord cell = sim.AtomGrid[r][c];
  const int species = look ? SpeciesOfCell(sim, cell) : -1;
  window.SetFillColour(species >= 0 ? look->Colours[static_cast<std::size_t>(species)] : cell);
  window.FillRect(p.From(r), p.From(c), p.To(r), p.To(c));
  if (species > 0 && look->Marks)
    CutMark(window, species, p.From(r), p.From(c), p.To(r), p.To(c));
}

}  // namespace

int GridPitch::From(int index) const {
  return Edge(7 * (index + 1) + 2, Scale);
}

int GridPitch::To(int index) const {
  return Edge(7 * (index + 1) + 7, Scale);
}

void DrawGrid(Canvas& window, const Simulation& sim, bool GridShown, const GridPitch& pitch,
              const SpeciesLook* look) {
  if (!GridShown)
    return;
  for (int c = 0; c < GridPositions; ++c) {
    for (int r = 0; r < GridRows; ++r)
      DrawSquare(window, sim, r, c, pitch, look);
  }
  // The fill colour is left as the design's drawing leaves it: the last atom's.
  window.SetFillColour(sim.AtomGrid[GridRows - 1][GridPositions - 1]);
}

void DrawGrid(Canvas& window, const Simulation& sim, bool GridShown, GridCache& cache,
              const GridPitch& pitch, const SpeciesLook* look) {
  DrawGrid(window, sim, GridShown, pitch, look);
  cache.Valid = GridShown;
  cache.Drawn = sim.AtomGrid;
}

void DrawGridChanges(Canvas& window, const Simulation& sim, bool GridShown, GridCache& cache,
                     const GridPitch& pitch, const SpeciesLook* look) {
  if (!GridShown)
    return;
  if (!cache.Valid) {
    DrawGrid(window, sim, GridShown, cache, pitch, look);
    return;
  }
  // The fill colour is left as a full drawing leaves it.
  const ColourWord last = sim.AtomGrid[GridRows - 1][GridPositions - 1];
  for (int c = 0; c < GridPositions; ++c) {
    for (int r = 0; r < GridRows; ++r) {
      if (cache.Drawn[r][c] != sim.AtomGrid[r][c])
        DrawSquare(window, sim, r, c, pitch, look);
    }
  }
  window.SetFillColour(last);
  cache.Drawn = sim.AtomGrid;
}

}  // namespace kalvor
