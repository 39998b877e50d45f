#pragma once

/// \brief The atom grid's drawing: each atom a square in its species' colour, on a pitch of the
/// view's scale.

#include "core/simulation.h"
#include "platform/canvas.h"

namespace kalvor {

// Where the squares lie: atom (r, c) fills Square pixels from Pitch (r + 1) + Inset
// across and Pitch (c + 1) + Inset down. The design's 5 x 5 squares on a 7-pixel pitch.
struct GridPitch {
  int Pitch = 7, Square = 5, Inset = 2;
};
// The design's pitch times `scale`, each length rounded (halves to even), at least a pixel.
GridPitch PitchAt(double scale);

// The colours of the squares as last drawn, so a tick draws only those that changed.
struct GridCache {
  bool Valid = false;
  AtomGridType Drawn{};
};

// The atoms on the window canvas, while GridShown.
void DrawGrid(Canvas& window, const Simulation& sim, bool GridShown, const GridPitch& pitch = {});
// The same, remembered in `cache`.
void DrawGrid(Canvas& window, const Simulation& sim, bool GridShown, GridCache& cache,
              const GridPitch& pitch = {});
// Only the squares whose atom changed since the cache's drawing; in full without one.
void DrawGridChanges(Canvas& window, const Simulation& sim, bool GridShown, GridCache& cache,
                     const GridPitch& pitch = {});

}  // namespace kalvor
