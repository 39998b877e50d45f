#pragma once

/// \brief The clocks: the time of day that seeds the random numbers, and the lesson's steady clock.

#include <cstdint>
#include <functional>

namespace kalvor {

// Time of day in milliseconds since midnight; replaceable so tests fix the seed.
using TimeOfDayClock = std::function<std::uint32_t()>;

// ((hour * 60 + minute) * 60 + second) * 1000 + millisecond, in UTC.
std::uint32_t UtcMillisSinceMidnight();

// Milliseconds since the first call, never going back: the lesson's clock, which
// paces its series' slices and what a screen reader is told.
std::int64_t SteadyMs();

}  // namespace kalvor
