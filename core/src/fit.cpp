#include "core/fit.h"

#include <array>
#include <cmath>

namespace kalvor {

namespace {

// A tick fits the whole history again; the logarithms of the counts a sample
// can hold are taken once (the same values std::log gives each time).
const std::array<long double, SampleSize + 1>& LogTable() {
  static const auto table = [] {
    std::array<long double, SampleSize + 1> t{};
    for (int n = 1; n <= SampleSize; ++n)
      t[static_cast<std::size_t>(n)] = std::log(static_cast<long double>(n));
    return t;
  }();
  return table;
}

long double ParentValue(std::int32_t count, bool linear) {
  if (linear)
    return count;
  if (count <= 0)
    return 0.0L;
  if (count <= SampleSize)
    return LogTable()[static_cast<std::size_t>(count)];
  return std::log(static_cast<long double>(count));
}

}  // namespace

Fit FitParent(const Simulation& sim, bool linear) {
  Fit fit;
  const int last = LastSample(sim);
  if (last < 0)
    return fit;
  const long double n = last + 1;

  long double sx = 0, sy = 0, sxx = 0, sxy = 0;
  bool timesDiffer = false, valuesDiffer = false;
  const long double x0 = sim.History[0].Time;
  const long double y0 = ParentValue(sim.History[0].Counts[0], linear);
  for (int i = 0; i <= last; ++i) {
    const long double x = sim.History[i].Time;
    const long double y = ParentValue(sim.History[i].Counts[0], linear);
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
    timesDiffer = timesDiffer || x != x0;
    valuesDiffer = valuesDiffer || y != y0;
  }

  // Equal times make D zero in exact arithmetic; rounding could leave a speck of it and a
  // meaningless slope, so the times themselves decide.
  const long double d = n * sxx - sx * sx;
  if (!timesDiffer || !(d > 0))
    return fit;

  if (!valuesDiffer) {
    // A flat history: the exact fit, free of the sums' rounding.
    fit.ok = true;
    fit.a = 0;
    fit.b = y0;
    return fit;
  }

  fit.a = (n * sxy - sx * sy) / d;
  fit.b = (sxx * sy - sx * sxy) / d;
  fit.ok = std::isfinite(fit.a) && std::isfinite(fit.b);

  const long double mx = sx / n;
  const long double my = sy / n;
  long double cxy = 0, cxx = 0, cyy = 0;
  for (int i = 0; i <= last; ++i) {
    const long double dxi = sim.History[i].Time - mx;
    const long double dyi = ParentValue(sim.History[i].Counts[0], linear) - my;
    cxy += dxi * dyi;
    cxx += dxi * dxi;
    cyy += dyi * dyi;
  }
  fit.r = cxy / std::sqrt(cxx * cyy);
  fit.rValid = std::isfinite(fit.r);
  return fit;
}

}  // namespace kalvor
