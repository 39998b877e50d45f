#include "core/decaylaw.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/decayconstant.h"

namespace kalvor {

namespace {

// The exact solution is N_k = n0 * a_0 ... a_{k-1} * D(a_0 .. a_k), with a_j = lambda_j t and
// D the divided difference of exp(-x) up to the sign (positive for any nodes). The textbook
// sum of exponentials over differences of lambdas divides by zero for equal half-lives and
// cancels for close ones, so D is built from a series where the nodes lie close together and
// from a recursion that only subtracts across a gap wider than one.

struct Nodes {
  std::array<long double, MaxSpecies> value{};
  int size = 0;
};

Nodes Without(const Nodes& nodes, int drop) {
  Nodes rest;
  for (int i = 0; i < nodes.size; ++i) {
    if (i != drop) {
      rest.value[rest.size++] = nodes.value[i];
    }
  }
  return rest;
}

// D of nodes in [0, 1] by its alternating Taylor series: the sum over m of
// (-1)^m h_m / (m + k)!, h_m the complete symmetric polynomial of degree m.
long double ShiftedSeries(const Nodes& y) {
  const int k = y.size - 1;
  long double inverse = 1;
  for (int i = 2; i <= k; ++i) {
    inverse /= i;
  }
  std::array<long double, MaxSpecies> h{1, 1, 1, 1};
  long double sum = inverse;
  for (int m = 1; m < 100; ++m) {
    h[0] *= y.value[0];
    for (int j = 1; j <= k; ++j) {
      h[j] = h[j - 1] + y.value[j] * h[j];
    }
    inverse /= m + k;
    const long double term = h[k] * inverse;
    sum += m % 2 == 1 ? -term : term;
    if (term <= sum * 1e-22L) {
      break;
    }
  }
  return sum;
}

// a_0 ... a_{k-1} * D(a_0 .. a_k) for nodes that lie close together; `last` is the species
// whose own node the product leaves out.
long double ClusterFraction(const Nodes& nodes, int last, long double low) {
  Nodes shifted = nodes;
  for (int i = 0; i < shifted.size; ++i) {
    shifted.value[i] -= low;
  }
  const long double series = ShiftedSeries(shifted);
  // Large nodes: the product would overflow while exp(-low) underflows.
  if (low <= 64) {
    long double product = std::exp(-low) * series;
    for (int i = 0; i < nodes.size; ++i) {
      if (i != last) {
        product *= nodes.value[i];
      }
    }
    return product;
  }
  long double exponent = -low + std::log(series);
  for (int i = 0; i < nodes.size; ++i) {
    if (i != last) {
      exponent += std::log(nodes.value[i]);
    }
  }
  return std::exp(exponent);
}

// The expected fraction of the sample in species `last` of a chain through these nodes
// (any order of the others gives the same value).
long double Fraction(const Nodes& nodes, int last) {
  if (nodes.size == 1) {
    return std::exp(-nodes.value[0]);
  }
  int low = 0;
  int high = 0;
  for (int i = 1; i < nodes.size; ++i) {
    if (nodes.value[i] < nodes.value[low]) {
      low = i;
    }
    if (nodes.value[i] > nodes.value[high]) {
      high = i;
    }
  }
  const long double x = nodes.value[low];
  const long double y = nodes.value[high];
  if (y - x <= 1) {
    return ClusterFraction(nodes, last, x);
  }
  // D(S) = (D(S without y) - D(S without x)) / (y - x); both terms carry the same
  // product, so across a gap above one the subtraction keeps nearly all digits.
  const Nodes withoutHigh = Without(nodes, high);
  const Nodes withoutLow = Without(nodes, low);
  const auto indexIn = [](int i, int dropped) { return i < dropped ? i : i - 1; };
  const long double first = last != high ? y * Fraction(withoutHigh, indexIn(last, high))
                                         : x * Fraction(withoutHigh, indexIn(low, high));
  const long double second = last != low ? x * Fraction(withoutLow, indexIn(last, low))
                                         : y * Fraction(withoutLow, indexIn(high, low));
  return std::max((first - second) / (y - x), 0.0L);
}

}  // namespace

std::array<long double, MaxSpecies> ExpectedCounts(const SpeciesTableType& table, long double t,
                                                   long double n0) {
  std::array<long double, MaxSpecies> counts{n0, 0, 0, 0};
  if (!(t > 0)) {
    return counts;
  }
  // The last species is the stable end of the chain, whatever its half-life field holds.
  Nodes nodes;
  nodes.size = MaxSpecies;
  for (int k = 0; k + 1 < MaxSpecies; ++k) {
    const long double lambda = DecayConstant(table[k].HalfLife);
    long double a = lambda > 0 ? lambda * t : 0;  // NaN or negative: taken as stable
    // An overflowing product is a species gone at once; keep it finite so that
    // differences of nodes stay numbers.
    nodes.value[k] = std::min(a, std::numeric_limits<long double>::max() / 8);
  }
  for (int k = 0; k < MaxSpecies; ++k) {
    Nodes first = nodes;
    first.size = k + 1;
    counts[k] = n0 * std::min(Fraction(first, k), 1.0L);
  }
  return counts;
}

}  // namespace kalvor
