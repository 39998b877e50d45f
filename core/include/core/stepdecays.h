#pragma once

/// \brief The decays of one step, species by species, and in the exact model when each happened.
//
// What one step decayed, species by species: the parent, the first and the
// second daughter (the last species is stable). Atoms only move down the
// chain, so the counts follow from the step's two samples in either model:
// with N_k the atoms of species k before the step and N'_k after it,
//   D_0 = N_0 - N'_0,   D_k = D_(k-1) + N_k - N'_k   (k = 1, 2),
// an atom passing two links in one step counting once for each.
//
// The exact model ("Rozpad losowy") also knows when each decay happened: the
// atom's own decay time t, drawn from the exponential law of its species, as
// a share of the step, (t - t_0) / tau in (0, 1] for a step from t_0 to
// t_0 + tau. For N atoms of one species of decay constant lambda, alive at
// the step's start, the shares of their decays within the step follow
//   P(share <= x | decays in the step) = (1 - exp(-lambda tau x)) / (1 - exp(-lambda tau)),
// so they crowd towards the step's start, the more so the longer the step.
// The default model's decays carry no times.

#include <array>
#include <cstdint>
#include <vector>

#include "core/simulation.h"

namespace kalvor {

inline constexpr int DecayingSpecies = MaxSpecies - 1;

struct StepDecays {
  std::array<std::int32_t, DecayingSpecies> Count{};
  // The exact model's shares of the step, each species' in the order the grid
  // meets them; empty when Timed is false.
  bool Timed = false;
  std::array<std::vector<double>, DecayingSpecies> When;

  std::int32_t Total() const { return Count[0] + Count[1] + Count[2]; }
};

// The counts of a step from its two samples, as above (no times).
StepDecays DecaysBetween(const Sample& before, const Sample& after);

}  // namespace kalvor
