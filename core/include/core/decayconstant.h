#pragma once

/// \brief The decay constant of a half-life, by the 0.693 the whole program uses.

#include "core/extended.h"

namespace kalvor {

// lambda of a species with this half-life. 0.693 rather than ln 2: the decay law the lessons
// use, and the one law both models of the step and the expected counts follow.
inline long double DecayConstant(long double halfLife) {
  return Extended(Extended(0.693L) / halfLife);
}

}  // namespace kalvor
