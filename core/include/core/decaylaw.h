#pragma once

/// \brief The decay law: the chain's expected counts at a time, by Bateman's equations.

#include <array>

#include "core/simulation.h"

namespace kalvor {

// Expected counts of the chain's four species at time t (the chain's unit), from n0 parent
// atoms at time 0, by Bateman's law, unrounded:
//   N_k(t) = n0 * lambda_0 * ... * lambda_{k-1}
//            * sum_{j=0..k} exp(-lambda_j t) / prod_{i=0..k, i!=j} (lambda_i - lambda_j),
//   e.g. N_0 = n0 exp(-lambda_0 t),
//        N_1 = n0 lambda_0 (exp(-lambda_0 t) - exp(-lambda_1 t)) / (lambda_1 - lambda_0),
// with lambda_k = 0.693 / T_k as the decay step uses, for k = 0, 1, 2; lambda_3 = 0 (the stable
// end, whatever T_3 holds), and a lambda that is not positive (T negative, infinite or NaN)
// counts as 0 too, while T = 0 empties its species at once. Equal or close lambdas give the
// formula's limit (N_1 = n0 lambda t exp(-lambda t) for lambda_0 = lambda_1), not the sum as
// written. Each N_k lies in [0, n0]; t <= 0 or NaN gives (n0, 0, 0, 0).
std::array<long double, MaxSpecies> ExpectedCounts(const SpeciesTableType& table, long double t,
                                                   long double n0 = SampleSize);

}  // namespace kalvor
