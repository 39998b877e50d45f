#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "core/decaylaw.h"

namespace kalvor {
namespace {

using Matrix = std::array<std::array<long double, MaxSpecies>, MaxSpecies>;

Matrix Multiply(const Matrix& a, const Matrix& b) {
  Matrix c{};
  for (int i = 0; i < MaxSpecies; ++i) {
    for (int l = 0; l < MaxSpecies; ++l) {
      for (int j = 0; j < MaxSpecies; ++j) {
        c[i][j] += a[i][l] * b[l][j];
      }
    }
  }
  return c;
}

// Reference: the first column of exp(M t) for the chain's rate matrix M, by scaling and
// squaring. Shifting the scaled matrix by its largest rate makes every entry non-negative,
// so the Taylor sum and the squarings add only non-negative numbers and nothing cancels.
// Each squaring puts back the exact diagonal exp(-a_k t / 2^j): squared, the rounding of an
// entry near one would grow with 2^j and wipe out a slow species next to a fast one.
std::array<long double, MaxSpecies> Reference(const std::array<long double, 3>& halfLives,
                                              long double t, long double n0) {
  std::array<long double, MaxSpecies> a{};
  long double largest = 0;
  for (int k = 0; k < 3; ++k) {
    a[k] = 0.693L / halfLives[k] * t;
    largest = std::max(largest, a[k]);
  }
  int squarings = 0;
  long double scale = 1;
  while (largest * scale > 0.5L) {
    scale /= 2;
    ++squarings;
  }
  const long double shift = largest * scale;
  Matrix c{};
  for (int k = 0; k < MaxSpecies; ++k) {
    c[k][k] = shift - a[k] * scale;
    if (k > 0) {
      c[k][k - 1] = a[k - 1] * scale;
    }
  }
  Matrix sum{};
  Matrix term{};
  for (int k = 0; k < MaxSpecies; ++k) {
    sum[k][k] = term[k][k] = 1;
  }
  for (int n = 1; n < 40; ++n) {
    term = Multiply(term, c);
    for (auto& row : term) {
      for (auto& x : row) {
        x /= n;
      }
    }
    for (int i = 0; i < MaxSpecies; ++i) {
      for (int j = 0; j < MaxSpecies; ++j) {
        sum[i][j] += term[i][j];
      }
    }
  }
  for (auto& row : sum) {
    for (auto& x : row) {
      x *= std::exp(-shift);
    }
  }
  for (int s = 0; s < squarings; ++s) {
    sum = Multiply(sum, sum);
    scale *= 2;
    for (int k = 0; k < MaxSpecies; ++k) {
      sum[k][k] = std::exp(-a[k] * scale);
    }
  }
  return {n0 * sum[0][0], n0 * sum[1][0], n0 * sum[2][0], n0 * sum[3][0]};
}

SpeciesTableType Table(const std::array<long double, 3>& halfLives) {
  SpeciesTableType table{};
  for (int k = 0; k < 3; ++k) {
    table[k].HalfLife = halfLives[k];
  }
  return table;
}

void ExpectNearReference(const SpeciesTableType& table, long double endTime) {
  const std::array<long double, 3> halfLives{table[0].HalfLife, table[1].HalfLife,
                                             table[2].HalfLife};
  // Early, around each half-life, and far past the chart's end (a "Dalej" or two).
  std::vector<long double> times;
  for (long double f : {1e-9L, 1e-3L, 0.01L, 0.1L, 0.25L, 1.0L / 3, 0.5L, 1.0L, 2.0L, 8.0L}) {
    times.push_back(f * endTime);
  }
  for (long double h : halfLives) {
    for (long double f : {0.01L, 0.5L, 1.0L, 3.0L, 20.0L}) {
      times.push_back(f * h);
    }
  }
  for (long double t : times) {
    SCOPED_TRACE(::testing::Message() << "t = " << static_cast<double>(t));
    const auto got = ExpectedCounts(table, t);
    const auto want = Reference(halfLives, t, SampleSize);
    long double total = 0;
    for (int k = 0; k < MaxSpecies; ++k) {
      SCOPED_TRACE(::testing::Message() << "species " << k);
      ASSERT_TRUE(std::isfinite(got[k]));
      EXPECT_GE(got[k], 0);
      total += got[k];
      if (want[k] > 1e-6L) {
        EXPECT_LT(std::fabs(got[k] - want[k]) / want[k], 1e-9L)
            << static_cast<double>(got[k]) << " against " << static_cast<double>(want[k]);
      } else {
        EXPECT_LT(got[k], 2e-6L) << static_cast<double>(got[k]);
      }
    }
    EXPECT_NEAR(static_cast<double>(total), SampleSize, 1e-9);
  }
}

TEST(ExpectedCounts, ShippedChainsFollowTheReference) {
  const std::string zestaw = std::string(KALVOR_DATA_DIR) + "/Zestaw";
  std::vector<std::string> list;
  LoadCatalogue(list, zestaw);
  ASSERT_GT(list.size(), 10u);
  for (int line = 0; line < static_cast<int>(list.size()); ++line) {
    SCOPED_TRACE(list[line]);
    SpeciesTableType table{};
    ParseChain(line, table, zestaw);
    ExpectNearReference(table, 3 * table[0].HalfLife);
  }
}

TEST(ExpectedCounts, EqualCloseAndFarApartHalfLivesFollowTheReference) {
  struct Case {
    const char* name;
    std::array<long double, 3> halfLives;
  };
  const Case cases[] = {
      {"all equal", {1, 1, 1}},
      {"parent and daughter equal", {2, 2, 5}},
      {"daughter and granddaughter equal", {5, 0.3L, 0.3L}},
      {"relative difference 1e-12", {1, 1 + 1e-12L, 1 - 1e-12L}},
      {"relative difference 1e-15, large", {7e8L, 7e8L * (1 + 1e-15L), 3e5L}},
      {"relative difference 1e-6", {1, 1 + 1e-6L, 1 + 2e-6L}},
      {"nodes just over one apart at the end", {1, 0.409L, 0.2L}},
      {"twenty orders apart", {1e10L, 1e-10L, 1}},
      {"twenty orders the other way", {1e-10L, 1e10L, 1e-10L}},
      {"short parent, long descendants", {1e-6L, 1e6L, 1e12L}},
      {"sixty orders", {1e30L, 1, 1e-30L}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectNearReference(Table(c.halfLives), 3 * c.halfLives[0]);
  }
}

TEST(ExpectedCounts, StartAndLimits) {
  const SpeciesTableType table = Table({3.05L, 26.8L, 19.7L});
  const auto start = ExpectedCounts(table, 0);
  EXPECT_EQ(start[0], SampleSize);
  EXPECT_EQ(start[1] + start[2] + start[3], 0);
  const auto scaled = ExpectedCounts(table, 10, 1);
  const auto full = ExpectedCounts(table, 10);
  for (int k = 0; k < MaxSpecies; ++k) {
    EXPECT_NEAR(static_cast<double>(full[k]), static_cast<double>(SampleSize * scaled[k]), 1e-12);
  }
  const auto end = ExpectedCounts(table, 1e6L);
  EXPECT_NEAR(static_cast<double>(end[3]), SampleSize, 1e-9);
}

// Half-lives at the ends of what the catalogue accepts: the products of rate and time
// leave the extended range, yet the counts stay numbers that add up.
TEST(ExpectedCounts, ExtremeHalfLivesStayFiniteAndAddUp) {
  const long double tiny = std::numeric_limits<long double>::min();
  const long double huge = std::numeric_limits<long double>::max() / 3;
  const std::array<long double, 3> cases[] = {
      {1, 1e-3000L, 1e-3000L}, {huge, tiny, huge}, {tiny, tiny, tiny},
      {huge, huge, huge},      {1, tiny, 1},       {1e-4000L, 1, 1e4000L},
  };
  for (const auto& halfLives : cases) {
    SCOPED_TRACE(::testing::Message()
                 << static_cast<double>(halfLives[0]) << " " << static_cast<double>(halfLives[1])
                 << " " << static_cast<double>(halfLives[2]));
    const SpeciesTableType table = Table(halfLives);
    for (long double t : {tiny, 1e-3000L, 1.0L, 3 * halfLives[0], huge}) {
      const auto counts = ExpectedCounts(table, t);
      long double total = 0;
      for (long double n : counts) {
        ASSERT_TRUE(std::isfinite(n));
        EXPECT_GE(n, 0);
        total += n;
      }
      EXPECT_NEAR(static_cast<double>(total), SampleSize, 1e-9);
    }
  }
  // A daughter that lives no time at all passes its atoms on at once.
  const auto passed = ExpectedCounts(Table({1, 1e-3000L, 1e-3000L}), 1);
  const long double parent = SampleSize * std::exp(-0.693L);
  EXPECT_NEAR(static_cast<double>(passed[0]), static_cast<double>(parent), 1e-9);
  EXPECT_NEAR(static_cast<double>(passed[3]), static_cast<double>(SampleSize - parent), 1e-9);
}

}  // namespace
}  // namespace kalvor
