#pragma once

// A lesson's host in a test: ticks by hand, posted work in a queue the test
// runs, and a clock the test moves.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "lesson/lesson.h"
#include "platform/ticks.h"

namespace kalvor::testing {

struct TestHost {
  HandTicks ticks;
  std::deque<std::function<void()>> posted;
  std::int64_t now = 0;

  LessonHost Host() {
    return LessonHost{ticks, [this](std::function<void()> f) { posted.push_back(std::move(f)); },
                      [this] { return now += 5; }};
  }
  SeriesHost ForSeries() {
    return SeriesHost{[this](std::function<void()> f) { posted.push_back(std::move(f)); },
                      [this] { return now += 5; }};
  }
  // Runs what was posted, and what that posts, until nothing is left; how many.
  int RunPosted(int most = 1000000) {
    int ran = 0;
    while (!posted.empty() && ran < most) {
      auto f = std::move(posted.front());
      posted.pop_front();
      f();
      ++ran;
    }
    return ran;
  }
};

}  // namespace kalvor::testing
