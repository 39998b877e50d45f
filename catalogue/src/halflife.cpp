#include <charconv>
#if defined(__MINGW32__) || defined(__EMSCRIPTEN__)
#include <cerrno>
#include <clocale>
#include <cstdlib>
#endif
#include <string>

#include "catalogue/catalogue.h"
#include "core/extended.h"

namespace kalvor {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

long double ParseHalfLife(const std::string& text) {
  // The number is copied with its separator made '.', so from_chars reads it
  // the same whatever the locale; from_chars alone would also take "inf", "nan" and hex.
  std::string number;
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto digits = [&] {
    const std::size_t start = i;
    while (i < n && IsDigit(text[i])) {
      number += text[i++];
    }
    return i - start;
  };

  while (i < n && text[i] == ' ') {
    ++i;
  }
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    // from_chars takes no '+'.
    if (text[i] == '-') {
      number += '-';
    }
    ++i;
  }
  bool mantissa = digits() > 0;
  if (i < n && (text[i] == '.' || text[i] == ',')) {
    number += '.';
    ++i;
    if (digits() == 0 && !mantissa) {
      // A lone separator counts as a mantissa and reads as 0.
      number += '0';
    }
    mantissa = true;
  }
  if (!mantissa) {
    throw ConvertError(text);
  }
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    number += 'e';
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      number += text[i++];
    }
    if (digits() == 0) {
      throw ConvertError(text);
    }
  }
  while (i < n && text[i] == ' ') {
    ++i;
  }
  if (i != n) {
    throw ConvertError(text);
  }

  long double value = 0;
#if defined(__MINGW32__) || defined(__EMSCRIPTEN__)
  // MinGW's from_chars reads a long double through a double and loses its
  // last bits; the browser's library has none for floating types. Their
  // strtold is exact, but takes the C locale's decimal point: the number is
  // given that one, so it reads the same whatever the locale.
  if (const std::size_t dot = number.find('.'); dot != std::string::npos) {
    number.replace(dot, 1, std::localeconv()->decimal_point);
  }
  char* end = nullptr;
  errno = 0;
  value = std::strtold(number.c_str(), &end);
  // ERANGE covers overflow and results below the normal range alike, as below.
  if (errno == ERANGE || end != number.c_str() + number.size()) {
    throw ConvertError(text);
  }
#else
  const char* first = number.data();
  const char* last = first + number.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // Out of range covers overflow and results below the normal range alike:
  // neither can be held as the number written.
  if (error != std::errc{} || end != last) {
    throw ConvertError(text);
  }
#endif
  // A wider long double reads more digits than the desktop's.
  return Extended(value);
}

}  // namespace kalvor
