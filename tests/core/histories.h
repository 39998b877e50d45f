#pragma once

// Parent histories with a known least-squares line, for the fit and for the chart's
// regression overlay.

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/simulation.h"

namespace kalvor::testing {

// Four species in their colours, the given samples as History[0..], StepIndex the last.
inline Simulation WithHistory(long double endTime, const std::vector<Sample>& samples) {
  Simulation sim;
  sim.SpeciesCount = MaxSpecies;
  sim.SpeciesColour = {Blue, Red, Green, Yellow};
  sim.EndTime = endTime;
  if (samples.size() > sim.History.size())
    sim.History.resize(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i)
    sim.History[i] = samples[i];
  sim.StepIndex = static_cast<std::int32_t>(samples.size()) - 1;
  return sim;
}

// The parent alone decays as 3400 exp(-0.693 t / T), whole atoms, sampled every T / 20.
inline Simulation Exponential(long double halfLife, int samples, long double endTime) {
  std::vector<Sample> history;
  for (int i = 0; i < samples; ++i) {
    const long double t = i * halfLife / 20;
    const auto n =
        static_cast<std::int32_t>(std::nearbyint(3400 * std::exp(-0.693L * t / halfLife)));
    history.push_back({t, {n, 0, 0, 0}});
  }
  return WithHistory(endTime, history);
}

// N = 3400 - 200 t at t = 0, 0.5, ..., 5.
inline Simulation StraightLine(long double endTime) {
  std::vector<Sample> history;
  for (int i = 0; i <= 10; ++i)
    history.push_back({i * 0.5L, {3400 - 100 * i, 0, 0, 0}});
  return WithHistory(endTime, history);
}

// Counts a, b, a, b, a every half unit of time.
inline Simulation Flat(std::int32_t a, std::int32_t b) {
  std::vector<Sample> history;
  for (int i = 0; i <= 4; ++i)
    history.push_back({i * 0.5L, {i % 2 ? b : a, 0, 0, 0}});
  return WithHistory(6, history);
}

inline Simulation SingleTime() {
  return WithHistory(6, {{0, {3400, 0, 0, 0}}, {0, {3300, 0, 0, 0}}, {0, {3200, 0, 0, 0}}});
}

}  // namespace kalvor::testing
