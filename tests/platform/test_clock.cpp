#include <gtest/gtest.h>

#include <ctime>

#include "platform/clock.h"

namespace kalvor {
namespace {

TEST(Clock, MillisecondsSinceUtcMidnight) {
  // Worked out independently through gmtime; a second's slack covers a tick in between.
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
#ifdef _WIN32
  gmtime_s(&utc, &now);
#else
  gmtime_r(&now, &utc);
#endif
  const long expected = (utc.tm_hour * 60L + utc.tm_min) * 60 + utc.tm_sec;
  const std::uint32_t millis = UtcMillisSinceMidnight();
  ASSERT_LT(millis, 86'400'000u);
  const long seconds = static_cast<long>(millis / 1000);
  const long diff = (seconds - expected + 86'400) % 86'400;
  EXPECT_LE(diff, 1) << "clock " << millis << " ms, gmtime " << expected << " s";
}

}  // namespace
}  // namespace kalvor
