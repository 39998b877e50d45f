#include "numtext/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace kalvor {

namespace {

char g_separator = '.';

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string IntDigits(long long n) {
  char buf[24];
  const auto result = std::to_chars(buf, buf + sizeof buf, n);
  return std::string(buf, result.ptr);
}

// Where the text of a long double ends: the library's to_chars where it has
// one for floating types; the browser's has none, and its snprintf, exact for
// its long double, stands in (the digits are read from it, not its separator).
struct ToChars {
  const char* ptr;
};

#ifdef __EMSCRIPTEN__
// Where snprintf's text ends in the buffer, cut as it cuts it.
ToChars Printed(char* buf, std::size_t size, int n) {
  return {buf + (n < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(n), size - 1))};
}
#endif

ToChars Scientific17(char* buf, std::size_t size, long double x) {
#ifdef __EMSCRIPTEN__
  return Printed(buf, size, std::snprintf(buf, size, "%.17Le", x));
#else
  return {std::to_chars(buf, buf + size, x, std::chars_format::scientific, 17).ptr};
#endif
}

ToChars Fixed(char* buf, std::size_t size, long double x, int decimals) {
#ifdef __EMSCRIPTEN__
  return Printed(buf, size, std::snprintf(buf, size, "%.*Lf", decimals, x));
#else
  return {std::to_chars(buf, buf + size, x, std::chars_format::fixed, decimals).ptr};
#endif
}

// The value 0.d1d2...dn x 10^exponent, d1 not 0, no trailing zero digit.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

// 18 correctly rounded digits first, then 15 of those. The double rounding is deliberate: a 16th
// digit 4 followed by 99 and more can round up twice.
DecimalDigits FifteenDigits(long double magnitude) {
  // A pseudo-denormal (exponent bits 0, integer bit set) is a normal number to the FPU, but
  // to_chars decodes its bits as a denormal 19 decades smaller. Arithmetic returns the canonical
  // pattern of the same value; doubling and halving is exact below 1.
  if (magnitude < 1)
    magnitude = magnitude * 2 / 2;
  char buf[64];
  const ToChars result = Scientific17(buf, sizeof buf, magnitude);

  // The library may print through the C library, whose decimal point follows the C locale, so
  // take the digits and the exponent and ignore whatever stands between them.
  DecimalDigits d;
  const char* p = buf;
  for (; p != result.ptr && *p != 'e'; ++p) {
    if (IsDigit(*p))
      d.digits += *p;
  }
  int exp10 = 0;
  if (p != result.ptr)
    ++p;
  bool negative = false;
  if (p != result.ptr && (*p == '+' || *p == '-'))
    negative = *p++ == '-';
  std::from_chars(p, result.ptr, exp10);
  d.exponent = (negative ? -exp10 : exp10) + 1;

  const bool round_up = d.digits.size() > 15 && d.digits[15] >= '5';
  d.digits.resize(15, '0');
  if (round_up) {
    int i = 14;
    while (i >= 0 && d.digits[i] == '9')
      d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      // All nines: the carry adds a digit in front.
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    }
  }
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  return d;
}

}  // namespace

void SetDecimalSeparator(char c) {
  g_separator = c;
}

char DecimalSeparator() {
  return g_separator;
}

std::string IntToText(std::int32_t n) {
  return IntDigits(n);
}

std::string FloatText(long double x) {
  // The screen shows no "nan" or "inf".
  if (!std::isfinite(x))
    return "-";
  if (x == 0)
    return "0";

  const DecimalDigits d = FifteenDigits(std::fabs(x));
  const std::string& digits = d.digits;
  const int n = static_cast<int>(digits.size());
  const int e = d.exponent;

  std::string text = std::signbit(x) ? "-" : "";
  if (e > 15 || e < -3) {
    text += digits[0];
    if (n > 1) {
      text += g_separator;
      text.append(digits, 1);
    }
    text += 'E';
    text += IntDigits(e - 1);
  } else if (e <= 0) {
    text += '0';
    text += g_separator;
    text.append(-e, '0');
    text += digits;
  } else if (n <= e) {
    text += digits;
    text.append(e - n, '0');
  } else {
    text.append(digits, 0, e);
    text += g_separator;
    text.append(digits, e);
  }
  return text;
}

std::string FormatFixed(std::string s, int width, int decimals, const std::string& pad) {
  // The exponent stays behind the mantissa: cutting it off would show a different number.
  std::string exponent;
  if (const auto e = s.find('E'); e != std::string::npos) {
    exponent = s.substr(e);
    s.resize(e);
  }

  // The "-" of a value that is not finite has no decimals to show; it is only padded.
  const bool hasDigits = s.find_first_of("0123456789") != std::string::npos;
  if (const auto c = s.find(g_separator); hasDigits && c != std::string::npos) {
    // Cut, never round; a negative count of decimals can at most empty the text.
    long long keep = static_cast<long long>(c) + 1 + decimals;
    if (keep < 0)
      keep = 0;
    s.resize(static_cast<std::size_t>(keep), '0');
  } else if (hasDigits && decimals > 0) {
    s += g_separator;
    s.append(static_cast<std::size_t>(decimals), '0');
  }
  s += exponent;

  // An empty pad would never reach the width.
  if (!pad.empty()) {
    while (static_cast<long long>(width) > static_cast<long long>(s.size()))
      s.insert(0, pad);
  }
  return s;
}

std::string FormatNumber(long double x, int width, int decimals, const std::string& pad) {
  return FormatFixed(FloatText(x), width, decimals, pad);
}

std::string FixedText(long double x, int decimals) {
  if (!std::isfinite(x))
    return {};
  char buf[6000];  // the largest long double has 4933 digits before the point
  const ToChars result = Fixed(buf, sizeof buf, x, decimals);
  // Digits only: what stands between them may follow the C library's locale.
  std::string digits;
  for (const char* c = buf; c != result.ptr; ++c) {
    if (*c >= '0' && *c <= '9')
      digits += *c;
  }
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  std::string text = std::signbit(x) && !zero ? "-" : "";
  if (decimals <= 0)
    return text + digits;
  const std::size_t whole = digits.size() - static_cast<std::size_t>(decimals);
  text.append(digits, 0, whole);
  text += DecimalSeparator();
  text.append(digits, whole);
  return text;
}

}  // namespace kalvor
