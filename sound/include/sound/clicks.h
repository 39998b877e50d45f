#pragma once

/// \brief A counter's click per decay: its frame within the tick, one click's shape, the limiter.
//
// A counter's click for every decay: when within a tick each decay of a step
// is heard, what one click sounds like, and how many add up.
//
// A step is heard over the tick that follows it, tickFrames frames long. The
// exact model's decays carry their moments as shares s of the step, in (0, 1]
// (stepdecays.h): a decay is heard at floor(s * tickFrames), the last frame at
// most, so the clicks crowd towards the tick's start as the decays towards the
// step's. The default model's carry none: they are spread uniformly over the
// tick. Either way a step gives exactly as many clicks as it has decays.
//
// One click: a pulse that falls at once and dies away, with no tone of its own,
//   c[n] = ClickPeak * exp(-n / (ClickFallMs * rate / 1000)),  0 <= n < ClickMs * rate / 1000,
// as a counter's loudspeaker gives a detector's pulse. Clicks add up; the sum
// x goes through a limiter that is the identity up to Knee and bends smoothly
// towards Ceiling above it,
//   y = x                                                for |x| <= Knee,
//   y = sign(x) (Knee + (Ceiling - Knee) tanh((|x| - Knee) / (Ceiling - Knee)))  above,
// so however thick the crackle, no sample reaches Ceiling, below full scale.

#include <cstdint>
#include <random>
#include <vector>

#include "core/stepdecays.h"

namespace kalvor {

inline constexpr float ClickPeak = 0.1f;  // -20 dB of full scale: quiet beside speech
inline constexpr double ClickMs = 3.0;
inline constexpr double ClickFallMs = 0.4;
inline constexpr float LimiterKnee = 0.6f;
inline constexpr float LimiterCeiling = 0.9f;

// The frames from the tick's start at which the step's decays are heard, in
// the order of the species and, within one, of the grid; the default model's
// drawn from `random`.
std::vector<std::int64_t> ClickFrames(const StepDecays& decays, std::int64_t tickFrames,
                                      std::mt19937_64& random);

// One click at `rate` frames a second.
std::vector<float> ClickShape(int rate);

float Limit(float x);

}  // namespace kalvor
