#include "sound/clicks.h"

#include <algorithm>
#include <cmath>

namespace kalvor {

std::vector<std::int64_t> ClickFrames(const StepDecays& decays, std::int64_t tickFrames,
                                      std::mt19937_64& random) {
  std::vector<std::int64_t> frames;
  if (tickFrames <= 0)
    return frames;
  frames.reserve(static_cast<std::size_t>(std::max(decays.Total(), 0)));
  const auto at = [tickFrames](double share) {
    const auto frame =
        static_cast<std::int64_t>(std::floor(share * static_cast<double>(tickFrames)));
    return std::clamp<std::int64_t>(frame, 0, tickFrames - 1);
  };
  std::uniform_int_distribution<std::int64_t> anywhere(0, tickFrames - 1);
  for (std::size_t k = 0; k < DecayingSpecies; ++k) {
    if (decays.Timed) {
      for (double share : decays.When[k])
        frames.push_back(at(share));
    } else {
      for (std::int32_t d = 0; d < decays.Count[k]; ++d)
        frames.push_back(anywhere(random));
    }
  }
  return frames;
}

std::vector<float> ClickShape(int rate) {
  const auto length = static_cast<std::size_t>(std::lround(ClickMs * rate / 1000));
  const double fall = ClickFallMs * rate / 1000;
  std::vector<float> shape(length);
  for (std::size_t n = 0; n < length; ++n)
    shape[n] = static_cast<float>(ClickPeak * std::exp(-static_cast<double>(n) / fall));
  return shape;
}

float Limit(float x) {
  const float size = std::fabs(x);
  if (size <= LimiterKnee)
    return x;
  const float room = LimiterCeiling - LimiterKnee;
  const float bent = LimiterKnee + room * std::tanh((size - LimiterKnee) / room);
  return x < 0 ? -bent : bent;
}

}  // namespace kalvor
