#include "sound/mixer.h"

#include <algorithm>

#include "sound/clicks.h"

namespace kalvor {

ClickMixer::ClickMixer(int rate, std::int64_t horizonFrames)
    : rate_(rate),
      shape_(ClickShape(rate)),
      ring_(static_cast<std::size_t>(std::max<std::int64_t>(horizonFrames, 1))) {}

std::int64_t ClickMixer::Rendered() const {
  std::lock_guard<std::mutex> hold(lock_);
  return rendered_;
}

int ClickMixer::AddStep(const std::vector<std::int64_t>& offsets, std::int64_t tickFrames) {
  std::lock_guard<std::mutex> hold(lock_);
  std::int64_t start = std::max(rendered_, nextStep_);
  if (start > rendered_ + tickFrames)
    start = rendered_;
  nextStep_ = start + tickFrames;
  const auto size = static_cast<std::int64_t>(ring_.size());
  const auto length = static_cast<std::int64_t>(shape_.size());
  int added = 0;
  for (const std::int64_t offset : offsets) {
    const std::int64_t at = start + offset;
    if (at < rendered_ || at + length > rendered_ + size)
      continue;
    for (std::int64_t n = 0; n < length; ++n)
      ring_[static_cast<std::size_t>((at + n) % size)] += shape_[static_cast<std::size_t>(n)];
    ++added;
  }
  return added;
}

void ClickMixer::Silence() {
  std::lock_guard<std::mutex> hold(lock_);
  std::fill(ring_.begin(), ring_.end(), 0.0f);
  nextStep_ = rendered_;
}

void ClickMixer::Render(float* out, int count) {
  std::lock_guard<std::mutex> hold(lock_);
  const auto size = static_cast<std::int64_t>(ring_.size());
  for (int i = 0; i < count; ++i) {
    float& frame = ring_[static_cast<std::size_t>((rendered_ + i) % size)];
    out[i] = Limit(frame);
    frame = 0;
  }
  rendered_ += count;
}

}  // namespace kalvor
