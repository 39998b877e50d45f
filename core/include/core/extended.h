#pragma once

/// \brief The x87's 80-bit numbers on every platform: results rounded to a 64-bit significand.
//
// The program's numbers are those of the x87's 80-bit long double (a 64-bit significand), as on
// x86 Linux and Windows. Where long double is wider, Extended() rounds a result to the value the
// x87 would hold, so that a computation rounded after each operation gives the desktop's numbers
// bit for bit; where long double is the 80-bit type it returns its argument.
//
// Emulated: IEEE binary128 (a 113-bit significand, as in the browser's WebAssembly), rounded to
// nearest, ties to even, to 64 significant bits. The two formats share their exponent range, and
// the 80-bit subnormals' step, 2^-16445, is 2^49 of binary128's, so cutting the low 49 bits is the
// x87's rounding for subnormals as well, and a carry out of the largest number gives infinity.
// A 53-bit long double has nothing to cut and is left as it is.
//
// The binary128 result was rounded once already, to 113 bits. That first rounding can only
// matter where the exact result lies within 2^-113 of a 64-bit halfway point without being on
// it: never for a sum of two 64-bit numbers less than 2^48 apart, about once in 2^49 products or
// quotients. A library function (exp, log) is only as close to the desktop's as its own accuracy.

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

namespace kalvor {

// The bits of a binary128: sign, 15 exponent bits and the top 48 fraction bits in high, the
// other 64 fraction bits in low.
struct Binary128Bits {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  friend bool operator==(const Binary128Bits&, const Binary128Bits&) = default;
};

// The number these bits hold on a 64-bit significand, as binary128 bits again.
constexpr Binary128Bits RoundToExtended(Binary128Bits x) {
  constexpr std::uint64_t cut = std::uint64_t{1} << 49;  // the fraction bits the x87 has not
  if ((x.high >> 48 & 0x7FFF) == 0x7FFF)
    return x;  // infinity or NaN
  const std::uint64_t rest = x.low & (cut - 1);
  std::uint64_t low = x.low - rest;
  if (rest > cut / 2 || (rest == cut / 2 && (low & cut) != 0)) {
    low += cut;
    // An all-ones significand carries into the exponent.
    if (low == 0)
      ++x.high;
  }
  return {x.high, low};
}

inline long double Extended(long double x) {
  if constexpr (std::numeric_limits<long double>::digits == 113) {
    constexpr bool little = std::endian::native == std::endian::little;
    std::uint64_t words[2];
    std::memcpy(words, &x, sizeof x);
    const Binary128Bits rounded = RoundToExtended({words[little ? 1 : 0], words[little ? 0 : 1]});
    words[little ? 1 : 0] = rounded.high;
    words[little ? 0 : 1] = rounded.low;
    std::memcpy(&x, words, sizeof x);
  }
  return x;
}

}  // namespace kalvor
