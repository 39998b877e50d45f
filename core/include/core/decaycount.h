#pragma once

/// \brief The parent's half-life estimated by maximum likelihood from its decays in each step.
//
// The parent's half-life measured from its decays, step by step.
//
// In the exact model every parent atom alive at the start of step i (N_{i-1}
// of them) decays within the step's length tau_i = t_i - t_{i-1} on its own,
// with the same probability p_i = 1 - exp(-lambda tau_i). The decays of the
// step, D_i = N_{i-1} - N_i, are then binomial, and the log-likelihood of the
// decay constant over the steps i = 1..m is
//   ln L(lambda) = sum_i [ D_i ln(1 - exp(-lambda tau_i)) - N_i lambda tau_i ] + const.
// Its maximum, the estimate lambda^, solves
//   sum_i tau_i [ D_i exp(-lambda tau_i) / (1 - exp(-lambda tau_i)) - N_i ] = 0;
// with one step length for every step this is p^ = sum D_i / sum N_{i-1} and
// lambda^ = -ln(1 - p^) / tau, otherwise it is found by Newton's method.
// Its standard error comes from the Fisher information,
//   I(lambda) = sum_i N_{i-1} tau_i^2 exp(-lambda tau_i) / (1 - exp(-lambda tau_i)),
//   d lambda = 1 / sqrt(I(lambda^)),
// and the half-life as the program defines it everywhere, T = 0.693 / lambda,
// carries it over as dT = T d lambda / lambda.
// The estimate needs a step, a decay and an atom left at the end of some step:
// with no decay lambda^ = 0, with every atom gone in the first step lambda^ is
// infinite.

#include <vector>

#include "core/simulation.h"

namespace kalvor {

struct DecayCountEstimate {
  enum class Why { Ok, NoStep, NoDecay, NoneLeft };
  Why why = Why::NoStep;
  bool Ok() const { return why == Why::Ok; }
  long double Lambda = 0, LambdaError = 0;
  long double HalfLife = 0, HalfLifeError = 0;
};

// From the parent's counts at times t_0 < t_1 < ... (samples 0..m).
DecayCountEstimate EstimateFromDecays(const std::vector<long double>& times,
                                      const std::vector<long double>& parents);
// From a run's history, samples 0..LastSample.
DecayCountEstimate EstimateFromDecays(const Simulation& sim);

}  // namespace kalvor
