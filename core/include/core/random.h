#pragma once

/// \brief The default model's randomness: a linear congruential generator seeded from the clock.

#include <cstdint>

#include "platform/clock.h"

namespace kalvor {

// Linear congruential generator with one 32-bit seed, reseeded from the time of day.
struct RandomSource {
  std::uint32_t Seed = 0;
  TimeOfDayClock Clock = UtcMillisSinceMidnight;

  // Seed = milliseconds since midnight (UTC) from Clock.
  void Reseed();
  // Seed = Seed * 134775813 + 1, then the high 32 bits of Seed * n: 0 to n - 1.
  std::uint32_t RandomBelow(std::uint32_t n);
};

}  // namespace kalvor
