#pragma once

/// \brief The atom grid's drawing: each atom a square in its species' colour, on a pitch of the
/// view's scale.

#include "core/simulation.h"
#include "platform/canvas.h"
#include "views/look.h"

namespace kalvor {

// Where the squares lie at a view's scale: atom (r, c) covers the design's
// square from 7 (r + 1) + 2 to 7 (r + 1) + 7 across and the same of c down, each
// edge times the scale and rounded (halves to even). At scale 1 the design's
// 5 x 5 squares on a 7-pixel pitch; at any scale the grid keeps the design's
// place, its squares a pixel wider or narrower where the edges round so.
struct GridPitch {
  double Scale = 1;
  // The first pixel of square `index` along an axis, and the first past it.
  int From(int index) const;
  int To(int index) const;
};
inline GridPitch PitchAt(double scale) {
  return {scale};
}

// The colours of the squares as last drawn, so a tick draws only those that changed.
struct GridCache {
  bool Valid = false;
  AtomGridType Drawn{};
};

// The atoms on the window canvas, while GridShown; in `look` where one is
// given (its colours, and its marks: a species' pattern cut out of each square
// in the canvas's background), else in their own colours.
void DrawGrid(Canvas& window, const Simulation& sim, bool GridShown, const GridPitch& pitch = {},
              const SpeciesLook* look = nullptr);
// The same, remembered in `cache`.
void DrawGrid(Canvas& window, const Simulation& sim, bool GridShown, GridCache& cache,
              const GridPitch& pitch = {}, const SpeciesLook* look = nullptr);
// Only the squares whose atom changed since the cache's drawing; in full without one.
void DrawGridChanges(Canvas& window, const Simulation& sim, bool GridShown, GridCache& cache,
                     const GridPitch& pitch = {}, const SpeciesLook* look = nullptr);

}  // namespace kalvor
