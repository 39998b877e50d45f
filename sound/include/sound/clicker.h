#pragma once

/// \brief The counter ("Dźwięk"): a click for every decay of the lesson's run, on a sound device.
//
// The counter: a click for every decay of the lesson's run, on the device it
// is given, while "Dźwięk" is on. Each step's decays are heard over the tick
// after it, so at the pause and at "Stop" the clicks end within a tick, and
// "Dalej" brings them back with the steps; a new start and "Koniec" drop what
// the old run has not played. Off, it opens no device at all.

#include <cstdint>
#include <memory>
#include <random>

#include "lesson/listeners.h"
#include "platform/soundout.h"

namespace kalvor {

class ClickMixer;
class Lesson;
struct Change;

class Clicker {
 public:
  // The default model's clicks are spread by a generator of this seed.
  Clicker(Lesson& lesson, SoundOut& out, std::uint64_t seed);
  ~Clicker();
  Clicker(const Clicker&) = delete;
  Clicker& operator=(const Clicker&) = delete;

  // The clicks added so far, every step's (tests).
  std::int64_t Clicks() const { return clicks_; }

 private:
  void changed(const Change& change);
  void follow(bool on);

  Lesson& lesson_;
  SoundOut& out_;
  std::unique_ptr<ClickMixer> mixer_;
  std::mt19937_64 random_;
  Subscription subscription_;
  std::int64_t clicks_ = 0;
};

}  // namespace kalvor
