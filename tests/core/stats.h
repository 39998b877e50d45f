#pragma once

#include <cmath>

namespace kalvor::testing {

// The z beyond which a standard normal lies with probability alpha on either side.
inline double TwoSidedZ(double alpha) {
  double lo = 0;
  double hi = 40;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (std::erfc(mid / std::sqrt(2.0)) > alpha ? lo : hi) = mid;
  }
  return hi;
}

// Quantile of the chi-square law with dof degrees of freedom at the standard normal
// quantile z (Wilson and Hilferty; within a fraction of a percent from 30 degrees up).
inline double ChiSquareQuantile(double dof, double z) {
  const double c = 2.0 / (9.0 * dof);
  return dof * std::pow(1.0 - c + z * std::sqrt(c), 3.0);
}

// Mean and variance of a series of counts, summed as they come.
struct Moments {
  double n = 0;
  double sum = 0;
  double squares = 0;
  void Add(double x) {
    n += 1;
    sum += x;
    squares += x * x;
  }
  double Mean() const { return sum / n; }
  double Variance() const { return (squares - sum * sum / n) / (n - 1); }
};

}  // namespace kalvor::testing
