#pragma once

#include "core/simulation.h"

namespace kalvor {

// Least-squares line through the parent's samples 0..StepIndex: its count over time on the
// linear scale, the logarithm of its count (0 for no atoms) on the logarithmic scale.
struct Fit {
  bool ok = false;  // at least two distinct times, so the line exists
  long double a = 0, b = 0, r = 0;
  bool rValid = false;  // the values are not all equal, so r exists
};

Fit FitParent(const Simulation& sim, bool linear);

}  // namespace kalvor
