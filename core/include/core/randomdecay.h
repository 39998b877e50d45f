#pragma once

/// \brief The exact model ("Rozpad losowy"): each atom's own decay time, and its step.

#include <cstdint>
#include <random>
#include <vector>

namespace kalvor {

struct Simulation;
struct StepDecays;

// The exact stochastic model ("Rozpad losowy"): every radioactive atom has its
// own decay time, drawn from the exponential law of its species when it becomes
// that species. The counts at any time are then exact in distribution whatever
// the step length.
//   lifetime = -ln(u) / lambda_k, lambda_k = 0.693 / T_k,
//   u = (floor(x / 2) + 1/2) * 2^-63 for x the next 64-bit output of the engine, so 0 < u < 1;
//   decay time = the time the atom became species k + that lifetime; +inf for the last
//   (stable) species and for a cell of no species' colour.
// A step goes from t to t + tau: every atom whose decay time is <= t + tau becomes the next
// species and draws its next decay time from that moment, link after link while it stays
// <= t + tau. When the times are not this step's (a new run, or a step of the other model),
// every atom first draws afresh from t, which memorylessness allows. Afterwards every
// DecayInterval is tau, for the default model to go on from.
struct RandomDecayState {
  // The sequence of mt19937_64 is fixed by the C++ standard, and the draw is our
  // own inverse transform, so a seed gives the same run with any library.
  std::mt19937_64 Engine;
  bool Seeded = false;
  // Absolute decay time of every atom in scan order; +inf for a stable one.
  std::vector<long double> DecayTime;
  // The earliest decay time in each grid row: a step scans only the rows due.
  std::vector<long double> RowDue;
  // The step these times belong to; any other step (a new run, or a step of
  // the other model) makes the next step draw afresh.
  bool Valid = false;
  std::int32_t StepIndex = 0;
};

// Seeds the generator with a fixed value, so that runs repeat.
void SeedRandomDecay(Simulation& sim, std::uint64_t seed);
// The decay times are drawn afresh at the next step (a new run).
void ForgetDecayTimes(Simulation& sim);
// One step of the exact model: time, grid, counts and history as the default step keeps them.
// `told`, where given, gets the moment of every decay within the step (stepdecays.h).
void RandomDecayStep(Simulation& sim, StepDecays* told = nullptr);

}  // namespace kalvor
