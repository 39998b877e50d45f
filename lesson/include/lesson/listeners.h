#pragma once

/// \brief Who is told a lesson's news, in what order, and the handle that ends a subscription.
//
// The front end that shows the lesson is told first, then whatever follows it
// (a screen reader, a sound, a second window), each kind in the order it
// subscribed, so a follower may read what the front end has just shown.

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kalvor {

enum class Listening {
  FrontEnd,  // shows the lesson: told first
  Follower,  // follows it: told after every front end
};

// A subscription for as long as its owner keeps it: it ends when the handle
// goes or is reset, also after the news it was for has gone.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
  Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      end_ = std::exchange(other.end_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (end_)
      std::exchange(end_, nullptr)();
  }

 private:
  std::function<void()> end_;
};

template <class News>
class Listeners {
 public:
  using Listener = std::function<void(const News&)>;

  // Also while being told: a listener gone is not told again.
  Subscription Subscribe(Listening who, Listener listener) {
    const int id = ++state_->last;
    state_->entries.push_back({id, who, std::move(listener)});
    return Subscription([weak = std::weak_ptr<State>(state_), id] {
      if (const auto state = weak.lock())
        state->remove(id);
    });
  }

  // Every listener hears the news, also when one before it throws; the first
  // exception goes on to the caller once all have heard.
  void Tell(const News& news) {
    const std::shared_ptr<State> state = state_;
    const Telling telling(*state);
    std::exception_ptr failure;
    for (const Listening who : {Listening::FrontEnd, Listening::Follower}) {
      // By index and by copy: a listener may subscribe another, or leave.
      for (std::size_t i = 0; i < state->entries.size(); ++i) {
        if (state->entries[i].who != who || !state->entries[i].listener)
          continue;
        const Listener listener = state->entries[i].listener;
        try {
          listener(news);
        } catch (...) {
          if (!failure)
            failure = std::current_exception();
        }
      }
    }
    if (failure)
      std::rethrow_exception(failure);
  }

  std::size_t Count() const { return state_->entries.size(); }

 private:
  struct Entry {
    int id;
    Listening who;
    Listener listener;
  };
  struct State {
    std::vector<Entry> entries;
    int last = 0;
    int telling = 0;
    void remove(int id) {
      for (Entry& e : entries)
        if (e.id == id)
          e.listener = nullptr;
      if (telling == 0)
        compact();
    }
    void compact() {
      std::erase_if(entries, [](const Entry& e) { return !e.listener; });
    }
  };
  // The list is compacted once the outermost telling ends, however it ends.
  struct Telling {
    explicit Telling(State& s) : state(s) { ++state.telling; }
    ~Telling() {
      if (--state.telling == 0)
        state.compact();
    }
    Telling(const Telling&) = delete;
    Telling& operator=(const Telling&) = delete;
    State& state;
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace kalvor
