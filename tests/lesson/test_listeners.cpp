/// \brief The listeners' list: every listener told when one throws, and subscriptions ended by
/// their handles.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "lesson/listeners.h"

namespace kalvor {
namespace {

// A listener that throws does not keep the others from the news, nor the
// list from dropping what left meanwhile; the caller still gets its error.
TEST(Listeners, OneThatThrowsSilencesNobody) {
  Listeners<int> listeners;
  std::vector<std::string> heard;
  Subscription leaving;
  const Subscription front = listeners.Subscribe(Listening::FrontEnd, [&](const int& n) {
    heard.push_back("front end " + std::to_string(n));
    leaving.Reset();
    if (n == 1)
      throw std::runtime_error("front end failed");
  });
  leaving =
      listeners.Subscribe(Listening::Follower, [&](const int&) { heard.push_back("leaving"); });
  const Subscription follower = listeners.Subscribe(Listening::Follower, [&](const int& n) {
    heard.push_back("follower " + std::to_string(n));
    if (n == 1)
      throw std::logic_error("follower failed too");
  });
  EXPECT_EQ(listeners.Count(), 3u);
  try {
    listeners.Tell(1);
    ADD_FAILURE() << "the failure did not reach the caller";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "front end failed") << "the first failure goes on";
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"front end 1", "follower 1"}));
  EXPECT_EQ(listeners.Count(), 2u) << "the one that left is dropped after a telling that threw";
  heard.clear();
  listeners.Tell(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"front end 2", "follower 2"}));
}

// A handle ends its subscription when it goes, is reset or is given a new
// one; moved, it keeps it; outliving the list, it ends nothing.
TEST(Listeners, TheHandleEndsTheSubscription) {
  auto listeners = std::make_unique<Listeners<int>>();
  int told = 0;
  {
    const Subscription s = listeners->Subscribe(Listening::Follower, [&](const int&) { ++told; });
    listeners->Tell(0);
  }
  listeners->Tell(0);
  EXPECT_EQ(told, 1) << "gone with its handle";
  Subscription a = listeners->Subscribe(Listening::Follower, [&](const int&) { ++told; });
  Subscription b = std::move(a);
  a.Reset();
  listeners->Tell(0);
  EXPECT_EQ(told, 2) << "a moved handle keeps it";
  b = listeners->Subscribe(Listening::Follower, [&](const int&) { told += 10; });
  listeners->Tell(0);
  EXPECT_EQ(told, 12) << "a handle given another subscription ends the old one";
  EXPECT_EQ(listeners->Count(), 1u);
  listeners.reset();
  b.Reset();  // after its list: nothing to end, nothing touched
}

}  // namespace
}  // namespace kalvor
