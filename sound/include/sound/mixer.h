#pragma once

/// \brief The click mixer: the clicks to come, summed ahead and handed to the sound device.
//
// The clicks to come, summed ahead into a ring of frames and handed to the
// sound device as it asks for them: a step's clicks are added on the lesson's
// thread, the frames taken on the device's, under one lock neither holds long.
//
// Each step's clicks fill one tick from where the last step's tick ended, so
// steps that come every tick are heard back to back; a step that would begin
// more than a tick ahead of the device, or behind it, begins where the device
// is now. So no backlog builds up however the ticks come, and Silence() stops
// every click not yet heard at once.

#include <cstdint>
#include <mutex>
#include <vector>

namespace kalvor {

class ClickMixer {
 public:
  // `horizonFrames`: how far ahead clicks may lie, at least two ticks.
  ClickMixer(int rate, std::int64_t horizonFrames);

  int Rate() const { return rate_; }
  // Frames handed to the device so far.
  std::int64_t Rendered() const;

  // One step's clicks, as frames from its tick's start; how many were added
  // (every one of a step that fits the horizon).
  int AddStep(const std::vector<std::int64_t>& offsets, std::int64_t tickFrames);
  // Every click not yet heard goes.
  void Silence();
  // The next `count` frames, mono, limited.
  void Render(float* out, int count);

 private:
  mutable std::mutex lock_;
  int rate_;
  std::vector<float> shape_;
  std::vector<float> ring_;  // frame f's sum at f % size, for f from rendered_ on
  std::int64_t rendered_ = 0;
  std::int64_t nextStep_ = 0;  // where the next step's tick begins
};

}  // namespace kalvor
