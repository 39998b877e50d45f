#pragma once

// A lesson's host in a test: ticks by hand, posted work in a queue the test
// runs, and a clock the test moves.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "lesson/lesson.h"
#include "platform/ticks.h"

namespace kalvor::testing {

struct TestHost {
  HandTicks ticks;
  std::int64_t now = 0;

  LessonHost Host() {
    return LessonHost{ticks, [this](std::function<void()> f) { Post(std::move(f)); },
                      [this] { return now += 5; }};
  }
  SeriesHost ForSeries() {
    return SeriesHost{[this](std::function<void()> f) { Post(std::move(f)); },
                      [this] { return now += 5; }};
  }
  // As the program's: from any thread, a series' runs among them.
  void Post(std::function<void()> f) {
    const std::lock_guard lock(mutex_);
    posted_.push_back(std::move(f));
  }
  bool NothingPosted() {
    const std::lock_guard lock(mutex_);
    return posted_.empty();
  }
  // Runs what was posted, and what that posts, until nothing is left; how many.
  int RunPosted(int most = 1000000) {
    int ran = 0;
    while (ran < most) {
      std::function<void()> f;
      {
        const std::lock_guard lock(mutex_);
        if (posted_.empty())
          break;
        f = std::move(posted_.front());
        posted_.pop_front();
      }
      f();
      ++ran;
    }
    return ran;
  }

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> posted_;
};

}  // namespace kalvor::testing
