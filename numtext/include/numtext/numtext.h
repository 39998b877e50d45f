#pragma once

/// \brief Numbers as the program writes them: integers, general and fixed forms, decimal separator.

#include <cstdint>
#include <string>

namespace kalvor {

// Decimal separator used by FloatText and looked for by FormatFixed; "." until set.
void SetDecimalSeparator(char c);
char DecimalSeparator();

std::string IntToText(std::int32_t n);
// General format, precision 15. A value that is not finite gives "-".
std::string FloatText(long double x);
std::string FormatFixed(std::string s, int width, int decimals, const std::string& pad);
std::string FormatNumber(long double x, int width, int decimals, const std::string& pad);
// `x` rounded to `decimals` places (halves to even), with the program's decimal
// separator; never in exponent form and never "-0". Empty when `x` is not finite.
std::string FixedText(long double x, int decimals);

}  // namespace kalvor
