#include "core/randomdecay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "core/decayconstant.h"
#include "core/extended.h"
#include "core/simulation.h"
#include "core/stepdecays.h"

namespace kalvor {

namespace {

constexpr long double Stable = std::numeric_limits<long double>::infinity();

int SpeciesIndex(const Simulation& sim, ColourWord cell) {
  for (int k = 0; k < sim.SpeciesCount; ++k) {
    if (sim.SpeciesColour[k] == cell) {
      return k;
    }
  }
  return -1;
}

// Inverse transform: u is uniform in (0, 1), never 0, so the lifetime is finite.
// 63 bits and the half plus fit the 64-bit mantissa of long double exactly.
long double Lifetime(std::mt19937_64& engine, long double halfLife) {
  const long double u = (static_cast<long double>(engine() >> 1) + 0.5L) * 0x1p-63L;
  const long double lambda = DecayConstant(halfLife);
  return -Extended(Extended(std::log(u)) / lambda);
}

// Decay time of an atom that became species k at time born.
long double NextDecay(Simulation& sim, int k, long double born) {
  if (k < 0 || k + 1 >= sim.SpeciesCount) {
    return Stable;
  }
  return Extended(born + Lifetime(sim.Exact.Engine, sim.SpeciesTable[k].HalfLife));
}

void SeedFromEntropy(std::mt19937_64& engine) {
  std::random_device device;
  std::seed_seq seq{device(), device(), device(), device(), device(), device(), device(), device()};
  engine.seed(seq);
}

}  // namespace

void SeedRandomDecay(Simulation& sim, std::uint64_t seed) {
  sim.Exact.Engine.seed(seed);
  sim.Exact.Seeded = true;
}

void ForgetDecayTimes(Simulation& sim) {
  sim.Exact.Valid = false;
}

void RandomDecayStep(Simulation& sim, StepDecays* told) {
  RandomDecayState& model = sim.Exact;
  if (!model.Seeded) {
    SeedFromEntropy(model.Engine);
    model.Seeded = true;
  }
  if (!model.Valid || model.StepIndex != sim.StepIndex) {
    // Lifetimes have no memory: an atom present now may draw its rest afresh.
    model.DecayTime.resize(SampleSize);
    model.RowDue.assign(GridRows, Stable);
    std::size_t i = 0;
    for (std::size_t row = 0; row < GridRows; ++row) {
      for (ColourWord cell : sim.AtomGrid[row]) {
        const long double due = NextDecay(sim, SpeciesIndex(sim, cell), sim.SimTime);
        model.DecayTime[i++] = due;
        model.RowDue[row] = std::min(model.RowDue[row], due);
      }
    }
  }

  const long double from = sim.SimTime;
  sim.StepIndex += 1;
  sim.SimTime = Extended(sim.SimTime + sim.TimeStep);
  const long double now = sim.SimTime;
  if (told) {
    *told = StepDecays{};
    told->Timed = true;
  }
  // The share of the step at which a decay falls; a step of no length puts all at its end.
  const long double span = now - from;
  const auto share = [from, span](long double at) {
    return span > 0 ? std::clamp(static_cast<double>((at - from) / span), 0.0, 1.0) : 1.0;
  };
  for (std::size_t row = 0; row < GridRows; ++row) {
    if (!(model.RowDue[row] <= now)) {
      continue;
    }
    long double first = Stable;
    long double* dueInRow = &model.DecayTime[row * GridPositions];
    for (std::size_t pos = 0; pos < GridPositions; ++pos) {
      long double& due = dueInRow[pos];
      if (due <= now) {
        ColourWord& cell = sim.AtomGrid[row][pos];
        // Down the chain at the atom's own times, as many links as fall in this step.
        int k = SpeciesIndex(sim, cell);
        if (k < 0) {
          due = Stable;
          continue;
        }
        while (k + 1 < sim.SpeciesCount && due <= now) {
          if (told) {
            told->When[static_cast<std::size_t>(k)].push_back(share(due));
            ++told->Count[static_cast<std::size_t>(k)];
          }
          ++k;
          due = NextDecay(sim, k, due);
        }
        cell = sim.SpeciesColour[k];
      }
      first = std::min(first, due);
    }
    model.RowDue[row] = first;
  }
  // Should the other model take over, its law starts from this step.
  for (int k = 0; k < sim.SpeciesCount; ++k) {
    sim.DecayInterval[k] = sim.TimeStep;
  }
  model.Valid = true;
  model.StepIndex = sim.StepIndex;

  RecordSample(sim);
}

}  // namespace kalvor
