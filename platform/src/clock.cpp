#include "platform/clock.h"

#include <chrono>

namespace kalvor {

std::uint32_t UtcMillisSinceMidnight() {
  using namespace std::chrono;
  const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
  // system_clock counts no leap seconds, so every day is exactly 86 400 000 ms long.
  const auto ofDay = sinceEpoch - floor<days>(sinceEpoch);
  return static_cast<std::uint32_t>(ofDay.count());
}

std::int64_t SteadyMs() {
  using namespace std::chrono;
  static const steady_clock::time_point first = steady_clock::now();
  return duration_cast<milliseconds>(steady_clock::now() - first).count();
}

}  // namespace kalvor
