#pragma once

/// \brief The source of a lesson's ticks, and the hand-fired ticks of tests and clockless runs.
//
// Where a lesson's ticks come from: the program's timer (Ticker), or a hand
// that fires them (a test, or a lesson run without a clock of its own).

#include <functional>

namespace kalvor {

class TickSource {
 public:
  virtual ~TickSource() = default;
  // Ticks every `ms` from now: a whole interval first, also when already ticking.
  virtual void Start(int ms) = 0;
  virtual void Stop() = 0;
  virtual bool Active() const = 0;
  // What each tick runs; set by whoever the ticks are for.
  std::function<void()> OnTick;
};

// Ticks only when fired, while started.
class HandTicks : public TickSource {
 public:
  void Start(int ms) override {
    interval_ = ms;
    active_ = true;
    ++starts_;
  }
  void Stop() override { active_ = false; }
  bool Active() const override { return active_; }
  int Interval() const { return interval_; }
  // How often a whole interval began anew.
  int Starts() const { return starts_; }
  void Fire() {
    if (active_ && OnTick)
      OnTick();
  }

 private:
  int interval_ = 0;
  int starts_ = 0;
  bool active_ = false;
};

}  // namespace kalvor
