#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "core/extended.h"

namespace kalvor {
namespace {

TEST(Extended, RoundsBinary128BitsAsTheX87) {
  // Expected bits worked out with exact rationals: the input decoded, rounded to nearest even on
  // a 64-bit significand with the 80-bit format's range (subnormal step 2^-16445, largest
  // (2 - 2^-63) 2^16383), encoded again.
  struct Case {
    Binary128Bits in, out;
    const char* what;
  };
  const Case cases[] = {
      {{0x3FFF000000000000u, 0x0001000000000000u},
       {0x3FFF000000000000u, 0x0000000000000000u},
       "1 + 2^-64, a tie: to even, down"},
      {{0x3FFF000000000000u, 0x0003000000000000u},
       {0x3FFF000000000000u, 0x0004000000000000u},
       "1 + 3 * 2^-64, a tie: to even, up"},
      {{0x3FFF000000000000u, 0x0001000000000001u},
       {0x3FFF000000000000u, 0x0002000000000000u},
       "just above a tie"},
      {{0x3FFF000000000000u, 0x0000FFFFFFFFFFFFu},
       {0x3FFF000000000000u, 0x0000000000000000u},
       "just below a tie"},
      {{0x3FFFFFFFFFFFFFFFu, 0xFFFFFFFFFFFFFFFFu},
       {0x4000000000000000u, 0x0000000000000000u},
       "2 - 2^-112: the carry reaches the exponent"},
      {{0xBFFF000000000000u, 0x0001000000000001u},
       {0xBFFF000000000000u, 0x0002000000000000u},
       "the sign stays"},
      {{0x3FFE62D0E5604189u, 0x374BC6A7EF9DB22Du},
       {0x3FFE62D0E5604189u, 0x374C000000000000u},
       "0.693 on 113 bits gives the x87's 0.693L"},
      {{0x7FFEFFFFFFFFFFFFu, 0xFFFFFFFFFFFFFFFFu},
       {0x7FFF000000000000u, 0x0000000000000000u},
       "the largest binary128 overflows"},
      {{0x7FFEFFFFFFFFFFFFu, 0xFFFF000000000000u},
       {0x7FFF000000000000u, 0x0000000000000000u},
       "a tie above the largest 80-bit number overflows"},
      {{0x7FFEFFFFFFFFFFFFu, 0xFFFEFFFFFFFFFFFFu},
       {0x7FFEFFFFFFFFFFFFu, 0xFFFE000000000000u},
       "just below that tie: the largest 80-bit number"},
      {{0x0000000000000000u, 0x0001000000000000u},
       {0x0000000000000000u, 0x0000000000000000u},
       "half the least 80-bit subnormal: a tie, to zero"},
      {{0x0000000000000000u, 0x0003000000000000u},
       {0x0000000000000000u, 0x0004000000000000u},
       "one and a half of it: a tie, to two"},
      {{0x0000000000000000u, 0x0001000000000001u},
       {0x0000000000000000u, 0x0002000000000000u},
       "just above half of it"},
      {{0x0000FFFFFFFFFFFFu, 0xFFFFFFFFFFFFFFFFu},
       {0x0001000000000000u, 0x0000000000000000u},
       "the largest binary128 subnormal: the least normal number"},
      {{0x8000000000000000u, 0x0000000000000000u},
       {0x8000000000000000u, 0x0000000000000000u},
       "negative zero"},
      {{0x7FFF000000000000u, 0x0000000000000000u},
       {0x7FFF000000000000u, 0x0000000000000000u},
       "infinity"},
      {{0x7FFF000000000000u, 0x0000000000000001u},
       {0x7FFF000000000000u, 0x0000000000000001u},
       "a NaN whose payload lies in the cut bits stays a NaN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Binary128Bits out = RoundToExtended(c.in);
    EXPECT_EQ(out.high, c.out.high);
    EXPECT_EQ(out.low, c.out.low);
  }
}

// The value of normal binary128 bits as two long doubles that add up to it exactly: the top 64
// bits of the significand and the other 49.
struct Split {
  long double top, rest;
};

Split SplitBits(Binary128Bits x) {
  const int exponent = static_cast<int>(x.high >> 48 & 0x7FFF) - 16383;
  const long double sign = x.high >> 63 ? -1 : 1;
  const std::uint64_t fraction48 = x.high & ((std::uint64_t{1} << 48) - 1);
  const std::uint64_t top = std::uint64_t{1} << 63 | fraction48 << 15 | x.low >> 49;
  const std::uint64_t rest = x.low & ((std::uint64_t{1} << 49) - 1);
  return {sign * std::ldexp(static_cast<long double>(top), exponent - 63),
          sign * std::ldexp(static_cast<long double>(rest), exponent - 112)};
}

TEST(Extended, AgreesWithTheX87sOwnRounding) {
  if (std::numeric_limits<long double>::digits != 64)
    GTEST_SKIP() << "long double is not the x87's type here";
  // The x87 rounds top + rest, the exact value, once; a quarter of the draws are ties.
  std::mt19937_64 engine(2026);
  for (int i = 0; i < 100000; ++i) {
    Binary128Bits x{engine(), engine()};
    // Exponents within +-1000: the sum and its parts stay normal.
    x.high = (x.high & 0x8000FFFFFFFFFFFFu) | (std::uint64_t{16383 - 1000 + engine() % 2000} << 48);
    if (i % 4 == 0)
      x.low = (x.low & ~((std::uint64_t{1} << 49) - 1)) | std::uint64_t{1} << 48;
    const Split in = SplitBits(x);
    const Split out = SplitBits(RoundToExtended(x));
    ASSERT_EQ(out.rest, 0);
    ASSERT_EQ(in.top + in.rest, out.top) << std::hex << x.high << " " << x.low;
  }
}

TEST(Extended, RoundsAWiderLongDouble) {
  if (std::numeric_limits<long double>::digits != 113)
    GTEST_SKIP() << "only a binary128 long double is rounded";
  // 1 + 2^-64 + 2^-100 lies above the halfway point of 1 and 1 + 2^-63.
  EXPECT_EQ(Extended(1 + 0x1p-64L + 0x1p-100L), 1 + 0x1p-63L);
  EXPECT_EQ(Extended(1 + 0x1p-64L), 1.0L);
  EXPECT_EQ(Extended(1 / 3.0L) * 3, 1 + 0x1p-65L);  // 1/3 rounded up on 64 bits
}

}  // namespace
}  // namespace kalvor
