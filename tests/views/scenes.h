#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "checks.h"
#include "views/chart.h"

namespace kalvor::test {

// Charts as the window paints them, with a history made up of whole counts
// (no random source): the drawings the scale and the theory curves must leave alone.
struct Scene {
  std::string name;
  int width, height;
  bool linear, points, regression;
  int samples;
};

inline const std::vector<Scene>& Scenes() {
  static const std::vector<Scene> scenes = {
      {"design-linear-lines-regression", 370, 311, true, false, true, 180},
      {"design-log-lines", 370, 311, false, false, false, 349},
      {"large-log-points-regression", 1555, 800, false, true, true, 700},
      {"large-linear-points", 1555, 800, true, true, false, 1535},
  };
  return scenes;
}

inline Simulation SceneHistory(const Scene& scene) {
  std::vector<Sample> samples;
  const long double endTime = 9.15L;
  const int steps = scene.width - 20;
  for (int i = 0; i <= scene.samples; ++i) {
    const long double t = endTime * i / steps;
    const auto n0 = static_cast<std::int32_t>(std::lround(3400 * std::exp(-0.2272 * t)));
    const auto n1 = static_cast<std::int32_t>(std::lround((3400 - n0) * 0.6L));
    const auto n2 = static_cast<std::int32_t>(std::lround((3400 - n0 - n1) * 0.7L));
    samples.push_back({t, {n0, n1, n2, 3400 - n0 - n1 - n2}});
  }
  Simulation sim = WithHistory(endTime, samples);
  const long double halfLives[] = {3.05L, 26.8L, 19.7L, 0};
  for (int k = 0; k < MaxSpecies; ++k)
    sim.SpeciesTable[k].HalfLife = halfLives[k];
  return sim;
}

inline ChartState SceneState(const Scene& scene) {
  ChartState state;
  state.ChartShown = true;
  state.AreaVisible = true;
  state.Settings.Linear = scene.linear;
  state.Settings.Points = scene.points;
  state.Settings.Regression = scene.regression;
  return state;
}

}  // namespace kalvor::test
