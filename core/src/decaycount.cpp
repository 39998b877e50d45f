#include "core/decaycount.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kalvor {

namespace {

// exp(-x) / (1 - exp(-x)), with its limit 1/x where x is tiny.
long double Odds(long double x) {
  return 1 / std::expm1(x);
}

}  // namespace

DecayCountEstimate EstimateFromDecays(const std::vector<long double>& times,
                                      const std::vector<long double>& parents) {
  DecayCountEstimate e;
  const std::size_t samples = std::min(times.size(), parents.size());
  struct Step {
    long double tau, before, decays, after;
  };
  std::vector<Step> steps;
  long double decays = 0, exposed = 0;
  bool sameLength = true;
  for (std::size_t i = 1; i < samples; ++i) {
    const long double tau = times[i] - times[i - 1];
    if (!(tau > 0) || parents[i - 1] <= 0)
      continue;  // a step with no parent atom to decay says nothing of lambda
    const long double d = parents[i - 1] - parents[i];
    steps.push_back({tau, parents[i - 1], d, parents[i]});
    decays += d;
    exposed += parents[i - 1];
    sameLength = sameLength && tau == steps.front().tau;
  }
  if (steps.empty())
    return e;
  if (!(decays > 0)) {
    e.why = DecayCountEstimate::Why::NoDecay;
    return e;
  }
  if (decays >= exposed) {
    e.why = DecayCountEstimate::Why::NoneLeft;
    return e;
  }
  long double lambda = -std::log1p(-decays / exposed) / steps.front().tau;
  if (!sameLength) {
    // Newton's method on the score from the mean step's estimate; the
    // log-likelihood is concave, so it converges from there.
    long double mean = 0;
    for (const Step& s : steps)
      mean += s.before * s.tau;
    lambda = -std::log1p(-decays / exposed) * exposed / mean;
    for (int i = 0; i < 100; ++i) {
      long double score = 0, slope = 0;
      for (const Step& s : steps) {
        const long double odds = Odds(lambda * s.tau);
        score += s.tau * (s.decays * odds - s.after);
        slope -= s.decays * s.tau * s.tau * odds * (1 + odds);
      }
      const long double next = std::max(lambda - score / slope, lambda / 2);
      const bool done = std::fabs(next - lambda) <= 1e-15L * lambda;
      lambda = next;
      if (done)
        break;
    }
  }
  long double information = 0;
  for (const Step& s : steps)
    information += s.before * s.tau * s.tau * Odds(lambda * s.tau);
  e.why = DecayCountEstimate::Why::Ok;
  e.Lambda = lambda;
  e.LambdaError = 1 / std::sqrt(information);
  e.HalfLife = 0.693L / lambda;
  e.HalfLifeError = e.HalfLife * e.LambdaError / lambda;
  return e;
}

DecayCountEstimate EstimateFromDecays(const Simulation& sim) {
  const int last = LastSample(sim);
  std::vector<long double> times, parents;
  for (int i = 0; i <= last; ++i) {
    times.push_back(sim.History[static_cast<std::size_t>(i)].Time);
    parents.push_back(sim.History[static_cast<std::size_t>(i)].Counts[0]);
  }
  return EstimateFromDecays(times, parents);
}

}  // namespace kalvor
