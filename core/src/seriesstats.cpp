#include "core/seriesstats.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kalvor {

long double BinomialProbability(int n, int k, long double p) {
  if (k < 0 || k > n)
    return 0;
  if (p <= 0)
    return k == 0 ? 1 : 0;
  if (p >= 1)
    return k == n ? 1 : 0;
  const long double log = std::lgamma(n + 1.0L) - std::lgamma(k + 1.0L) -
                          std::lgamma(n - k + 1.0L) + k * std::log(p) + (n - k) * std::log1p(-p);
  return std::exp(log);
}

CountHistogram HistogramOfCounts(const std::vector<std::int32_t>& counts, int trials, long double p,
                                 int maxBars) {
  CountHistogram h;
  const long double mean = trials * p;
  const long double sd = std::sqrt(trials * p * (1 - p));
  long double lo = std::floor(mean - 4 * sd);
  long double hi = std::ceil(mean + 4 * sd);
  for (std::int32_t c : counts) {
    lo = std::min<long double>(lo, c);
    hi = std::max<long double>(hi, c);
  }
  const int first = static_cast<int>(std::clamp<long double>(lo, 0, trials));
  const int last = static_cast<int>(std::clamp<long double>(hi, 0, trials));
  const int span = last - first + 1;
  h.Width = std::max(1, (span + maxBars - 1) / maxBars);
  const int bars = (span + h.Width - 1) / h.Width;
  // Centred on the span, so the law's peak is not cut at one side.
  h.First = std::max(0, first - (bars * h.Width - span) / 2);
  h.Runs.assign(static_cast<std::size_t>(bars), 0);
  h.Expected.assign(static_cast<std::size_t>(bars), 0);
  for (std::int32_t c : counts) {
    const int bar = (c - h.First) / h.Width;
    if (bar >= 0 && bar < bars)
      h.Runs[static_cast<std::size_t>(bar)] += 1;
  }
  for (int bar = 0; bar < bars; ++bar) {
    long double sum = 0;
    for (int k = h.First + bar * h.Width; k < h.First + (bar + 1) * h.Width; ++k)
      sum += BinomialProbability(trials, k, p);
    h.Expected[static_cast<std::size_t>(bar)] = sum * static_cast<long double>(counts.size());
  }
  return h;
}

namespace {

// The binomial law's share of counts k with |k - n p| <= width, the bound the
// runs are counted against.
long double BinomialShareWithin(int trials, long double p, long double width) {
  const long double mean = trials * p;
  long double share = 0;
  const int from = static_cast<int>(std::max<long double>(0, std::ceil(mean - width - 1)));
  const int to = static_cast<int>(std::min<long double>(trials, std::floor(mean + width + 1)));
  for (int k = from; k <= to; ++k) {
    if (std::fabs(k - mean) <= width)
      share += BinomialProbability(trials, k, p);
  }
  return share;
}

}  // namespace

CountFigures FiguresOfCounts(const std::vector<std::int32_t>& counts, int trials, long double p) {
  CountFigures f;
  f.LawMean = trials * p;
  f.LawDeviation = std::sqrt(trials * p * (1 - p));
  f.ExpectedOne = BinomialShareWithin(trials, p, f.LawDeviation);
  f.ExpectedTwo = BinomialShareWithin(trials, p, 2 * f.LawDeviation);
  const std::size_t n = counts.size();
  if (n == 0)
    return f;
  long double sum = 0;
  for (std::int32_t c : counts)
    sum += c;
  f.Mean = sum / n;
  long double sq = 0;
  int one = 0, two = 0;
  for (std::int32_t c : counts) {
    sq += (c - f.Mean) * (c - f.Mean);
    const long double off = std::fabs(c - f.LawMean);
    one += off <= f.LawDeviation;
    two += off <= 2 * f.LawDeviation;
  }
  f.Deviation = n > 1 ? std::sqrt(sq / (n - 1)) : 0;
  f.WithinOne = static_cast<long double>(one) / n;
  f.WithinTwo = static_cast<long double>(two) / n;
  return f;
}

ValueHistogram HistogramOfValues(const std::vector<long double>& values, int bars) {
  ValueHistogram h;
  if (values.empty() || bars <= 0)
    return h;
  const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
  h.First = *lo;
  h.Width = *hi > *lo ? (*hi - *lo) / bars : 1;
  if (!(*hi > *lo))
    bars = 1;
  h.Runs.assign(static_cast<std::size_t>(bars), 0);
  for (long double v : values) {
    int bar = static_cast<int>((v - h.First) / h.Width);
    bar = std::clamp(bar, 0, bars - 1);  // the largest value closes the last bar
    h.Runs[static_cast<std::size_t>(bar)] += 1;
  }
  return h;
}

PairedHistogram HistogramOfPair(const std::vector<long double>& first,
                                const std::vector<long double>& second, int bars) {
  std::vector<long double> both = first;
  both.insert(both.end(), second.begin(), second.end());
  PairedHistogram h;
  h.First = HistogramOfValues(both, bars);
  const int n = static_cast<int>(h.First.Runs.size());
  h.First.Runs.assign(static_cast<std::size_t>(n), 0);
  h.Second.assign(static_cast<std::size_t>(n), 0);
  const auto bar = [&](long double v) {
    return static_cast<std::size_t>(
        std::clamp(static_cast<int>((v - h.First.First) / h.First.Width), 0, n - 1));
  };
  for (long double v : first)
    h.First.Runs[bar(v)] += 1;
  for (long double v : second)
    h.Second[bar(v)] += 1;
  return h;
}

ValueFigures FiguresOfValues(const std::vector<long double>& values) {
  ValueFigures f;
  f.Count = static_cast<int>(values.size());
  if (values.empty())
    return f;
  long double sum = 0;
  for (long double v : values)
    sum += v;
  f.Mean = sum / f.Count;
  long double sq = 0;
  for (long double v : values)
    sq += (v - f.Mean) * (v - f.Mean);
  f.Deviation = f.Count > 1 ? std::sqrt(sq / (f.Count - 1)) : 0;
  return f;
}

ValueFigures FiguresOfValues(const std::vector<long double>& values,
                             const std::vector<long double>& errors, long double truth) {
  ValueFigures f = FiguresOfValues(values);
  int holding = 0;
  for (std::size_t i = 0; i < values.size() && i < errors.size(); ++i) {
    if (!(errors[i] > 0))
      continue;  // a value without an error claims no bounds
    ++f.WithError;
    holding += std::fabs(values[i] - truth) <= errors[i];
  }
  f.Holding = f.WithError > 0 ? static_cast<long double>(holding) / f.WithError : 0;
  return f;
}

}  // namespace kalvor
