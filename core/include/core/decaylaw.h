#pragma once

#include <array>

#include "core/simulation.h"

namespace kalvor {

// Expected counts of the chain's four species at time t (the chain's unit), from n0 parent
// atoms at time 0, with lambda_k = 0.693 / T_k as the decay step uses.
std::array<long double, MaxSpecies> ExpectedCounts(const SpeciesTableType& table, long double t,
                                                   long double n0 = SampleSize);

}  // namespace kalvor
