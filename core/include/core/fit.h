#pragma once

/// \brief The least-squares line through the parent's samples, on the linear or logarithmic scale.

#include "core/simulation.h"

namespace kalvor {

// Least-squares line y = a t + b through the parent's samples i = 0 .. m-1, m = LastSample + 1:
// t_i = History[i].Time, y_i = N_0 on the linear scale, ln N_0 (natural log, 0 for no atoms) on
// the logarithmic one, where -a estimates lambda_0. With the sums over those samples,
//   D = m sum t^2 - (sum t)^2
//   a = (m sum t y - sum t sum y) / D
//   b = (sum t^2 sum y - sum t sum t y) / D
//   r = sum (t - t_mean)(y - y_mean) / sqrt(sum (t - t_mean)^2 * sum (y - y_mean)^2),
//       the means taken first and the deviations summed in a second pass.
// All y_i equal: a = 0, b = y_0 exactly and r undefined (0 / 0).
struct Fit {
  bool ok = false;  // the t_i not all equal, D > 0, and a and b finite
  long double a = 0, b = 0, r = 0;
  bool rValid = false;  // the y_i not all equal and r finite
};

Fit FitParent(const Simulation& sim, bool linear);

}  // namespace kalvor
