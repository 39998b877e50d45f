#pragma once

/// \brief The statistics of a series: the binomial law, histograms of counts and of values, and
/// their figures.
//
// A count of N atoms each of which is a given species with probability p
// follows the binomial law B(N, p): P(k) = C(N, k) p^k (1 - p)^(N - k), mean
// N p, deviation sqrt(N p (1 - p)). A measured value is summed up by its mean
// and its sample deviation (n - 1 in the denominator), and, where each has an
// error, by how often T ± dT holds the true value.

#include <cstdint>
#include <vector>

namespace kalvor {

// Binomial probability of k out of n.
long double BinomialProbability(int n, int k, long double p);

// Bars of whole counts, each Width counts wide from First, covering every run and
// four standard deviations of the law either side; Expected is the binomial
// number of runs in each bar.
struct CountHistogram {
  int First = 0;
  int Width = 1;
  std::vector<int> Runs;
  std::vector<long double> Expected;
};
CountHistogram HistogramOfCounts(const std::vector<std::int32_t>& counts, int trials, long double p,
                                 int maxBars = 30);

struct CountFigures {
  long double Mean = 0, Deviation = 0;        // of the series
  long double LawMean = 0, LawDeviation = 0;  // n p and sqrt(n p (1 - p))
  long double WithinOne = 0, WithinTwo = 0;   // shares of runs within 1 and 2 law deviations
  // The shares the binomial law itself gives within those bounds: 68.3 % and
  // 95.4 % for many atoms, other values for a few.
  long double ExpectedOne = 0, ExpectedTwo = 0;
};
CountFigures FiguresOfCounts(const std::vector<std::int32_t>& counts, int trials, long double p);

// Bars of equal width over the measured half-lives.
struct ValueHistogram {
  long double First = 0;
  long double Width = 1;
  std::vector<int> Runs;
};
ValueHistogram HistogramOfValues(const std::vector<long double>& values, int bars = 20);
// Two sets of values over the same bars, spanning both: Runs of the first, Second of the other.
struct PairedHistogram {
  ValueHistogram First;
  std::vector<int> Second;
};
PairedHistogram HistogramOfPair(const std::vector<long double>& first,
                                const std::vector<long double>& second, int bars = 20);

struct ValueFigures {
  int Count = 0;
  long double Mean = 0, Deviation = 0;
  // Of the runs measured with an error: the share whose T ± dT holds the true
  // value (an honest one-sigma error holds it in 68.3 % of runs).
  int WithError = 0;
  long double Holding = 0;
};
ValueFigures FiguresOfValues(const std::vector<long double>& values);
// The same, with each value's error and the true value.
ValueFigures FiguresOfValues(const std::vector<long double>& values,
                             const std::vector<long double>& errors, long double truth);

// The share an honest one-sigma error bar holds the true value in.
inline constexpr long double OneSigmaShare = 0.683L;

}  // namespace kalvor
