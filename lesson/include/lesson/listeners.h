#pragma once

// Who is told a lesson's news, in the order the lesson states: the front end
// that shows the lesson first, then whatever follows it (a screen reader, a
// sound, a second window), each kind in the order it subscribed. So a
// follower may read what the front end has just shown.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace kalvor {

enum class Listening {
  FrontEnd,  // shows the lesson: told first
  Follower,  // follows it: told after every front end
};

template <class News>
class Listeners {
 public:
  using Listener = std::function<void(const News&)>;

  // The number is the one to unsubscribe with.
  int Subscribe(Listening who, Listener listener) {
    entries_.push_back({++last_, who, std::move(listener)});
    return last_;
  }

  // Also while being told: a listener gone is not told again.
  void Unsubscribe(int subscription) {
    for (Entry& e : entries_)
      if (e.id == subscription)
        e.listener = nullptr;
    if (telling_ == 0)
      compact();
  }

  void Tell(const News& news) {
    ++telling_;
    for (const Listening who : {Listening::FrontEnd, Listening::Follower}) {
      // By index and by copy: a listener may subscribe another, or leave.
      for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].who != who || !entries_[i].listener)
          continue;
        const Listener listener = entries_[i].listener;
        listener(news);
      }
    }
    if (--telling_ == 0)
      compact();
  }

 private:
  struct Entry {
    int id;
    Listening who;
    Listener listener;
  };
  void compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.listener; });
  }

  std::vector<Entry> entries_;
  int last_ = 0;
  int telling_ = 0;
};

}  // namespace kalvor
