#pragma once

/// \brief Chart values made pixels: held to a safe range and rounded halves to even.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/simulation.h"

namespace kalvor {

// Pixel values are held to this range before they become integers: a wild value
// would otherwise overflow the conversion or send a line walking for ages.
inline constexpr long double PixelLow = -32768.0L;
inline constexpr long double PixelHigh = 32767.0L;

// Rounds halves to even. A value that is not a number lands off the area, at the low end.
inline int ToPixel(long double v) {
  if (std::isnan(v))
    return static_cast<int>(PixelLow);
  return static_cast<int>(std::nearbyint(std::clamp(v, PixelLow, PixelHigh)));
}

}  // namespace kalvor
