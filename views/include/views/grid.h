#pragma once

#include "core/simulation.h"
#include "platform/canvas.h"

namespace kalvor {

// The colours of the squares as last drawn, so a tick draws only those that changed.
struct GridCache {
  bool Valid = false;
  AtomGridType Drawn{};
};

// The atoms as 5 x 5 squares on a 7-pixel pitch on the window canvas, while GridShown.
void DrawGrid(Canvas& window, const Simulation& sim, bool GridShown);
// The same, remembered in `cache`.
void DrawGrid(Canvas& window, const Simulation& sim, bool GridShown, GridCache& cache);
// Only the squares whose atom changed since the cache's drawing; in full without one.
void DrawGridChanges(Canvas& window, const Simulation& sim, bool GridShown, GridCache& cache);

}  // namespace kalvor
