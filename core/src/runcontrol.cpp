#include "core/runcontrol.h"

#include "core/extended.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "numtext/numtext.h"
#include "platform/textfile.h"

namespace kalvor {

long double TimeStepFor(long double endTime, int slider, int plotColumns) {
  const auto steps = static_cast<long double>(plotColumns);
  const long double step = Extended(Extended(static_cast<long double>(slider) * endTime) / steps);
  // Near the top of the range the product overflows though the step itself fits;
  // every other end time keeps the product's rounding.
  if (std::isinf(step) && std::isfinite(endTime))
    return Extended(static_cast<long double>(slider) * Extended(endTime / steps));
  return step;
}

void ComputeTimeStep(Simulation& sim, int slider, int plotColumns) {
  sim.TimeStep = TimeStepFor(sim.EndTime, slider, plotColumns);
}

void SelectChainTimes(Simulation& sim, int slider, int plotColumns) {
  sim.EndTime = Extended(3 * sim.SpeciesTable[0].HalfLife);
  ComputeTimeStep(sim, slider, plotColumns);
  sim.SimTime = 0;
}

void StartRun(Simulation& sim, int slider, int plotColumns) {
  ResetGrid(sim);
  sim.StepIndex = 0;
  if (sim.History.empty()) {
    sim.History.resize(HistoryReserve);
  }
  sim.History[0] = Sample{0, {SampleSize, 0, 0, 0}};
  sim.SimTime = 0;
  sim.EndTime = Extended(3 * sim.SpeciesTable[0].HalfLife);
  ComputeTimeStep(sim, slider, plotColumns);
  for (int k = 0; k < sim.SpeciesCount; ++k) {
    sim.DecayInterval[k] = sim.TimeStep;
  }
  ForgetDecayTimes(sim);
}

bool ContinueRun(Simulation& sim, int slider, int plotColumns) {
  if (sim.SimTime < sim.EndTime) {
    return false;
  }
  sim.EndTime = 2 * sim.EndTime;
  ComputeTimeStep(sim, slider, plotColumns);
  return true;
}

void EndRun(Simulation& sim) {
  ResetGrid(sim);
  ForgetDecayTimes(sim);
  sim.StepIndex = 0;
  sim.SimTime = 0;
}

bool PastEnd(const Simulation& sim) {
  return sim.SimTime > sim.EndTime;
}

void WriteResults(const Simulation& sim, const std::string& path) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(sim.StepIndex) + 1);
  for (std::int32_t i = 0; i <= sim.StepIndex; ++i) {
    const Sample& s = sim.History[static_cast<std::size_t>(i)];
    lines.push_back(FloatText(s.Time) + "      " + FloatText(s.Counts[0]));
  }
  WriteLines(path, lines);
}

}  // namespace kalvor
