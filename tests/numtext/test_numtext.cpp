#include "numtext/numtext.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "support/decimal_comma.h"

namespace kalvor {
namespace {

// Every test starts on a "," system and leaves the module as it found it.
using NumText = testing::DecimalCommaTest;

struct FloatCase {
  long double x;
  const char* text;
};

TEST(NumTextDefault, SeparatorIsPointUntilSet) {
  EXPECT_EQ(DecimalSeparator(), '.');
}

TEST_F(NumText, IntToText) {
  EXPECT_EQ(IntToText(0), "0");
  EXPECT_EQ(IntToText(3400), "3400");
  EXPECT_EQ(IntToText(-17), "-17");
  EXPECT_EQ(IntToText(INT32_MAX), "2147483647");
  EXPECT_EQ(IntToText(INT32_MIN), "-2147483648");
}

TEST_F(NumText, FloatTextExamples) {
  const std::vector<FloatCase> cases = {
      {0.00001L, "1E-5"},  {1.234e-6L, "1,234E-6"}, {1.23456789012346e17L, "1,23456789012346E17"},
      {0.0001L, "0,0001"}, {26.8L, "26,8"},         {100, "100"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FloatText(c.x), c.text) << "value " << c.text;
}

TEST_F(NumText, FloatTextPlainAndExponentLimits) {
  const std::vector<FloatCase> cases = {
      {0, "0"},
      {-0.0L, "0"},
      {1, "1"},
      {-1, "-1"},
      {0.1L, "0,1"},
      {-26.8L, "-26,8"},
      {2.999L, "2,999"},
      {9.15L, "9,15"},
      {1.0L / 3, "0,333333333333333"},
      {2.0L / 3, "0,666666666666667"},
      {-0.2271234L, "-0,2271234"},
      {0.001L, "0,001"},
      {0.00012345L, "0,00012345"},  // E = -3, the last plain one
      {0.000012345L, "1,2345E-5"},  // E = -4
      {-0.00001L, "-1E-5"},
      {999999999999999.0L, "999999999999999"},  // E = 15, the last plain one
      {123456789012345.6L, "123456789012346"},
      {1e15L, "1E15"},  // E = 16
      {123456789012345678.0L, "1,23456789012346E17"},
      {1e100L, "1E100"},
      {2.6e3998L, "2,6E3998"},
      {-2.6e-3998L, "-2,6E-3998"},
      {LDBL_MAX, "1,18973149535723E4932"},
      {LDBL_TRUE_MIN, "3,64519953188247E-4951"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FloatText(c.x), c.text) << "expected " << c.text;
}

TEST_F(NumText, FloatTextRounding) {
  const std::vector<FloatCase> cases = {
      // Carry through nines adds a digit in front.
      {0.9999999999999999L, "1"},
      {-0.9999999999999999L, "-1"},
      {999999999999999.9L, "1E15"},
      {9.9999999999999999e-5L, "0,0001"},
      {0.0009999999999999999L, "0,001"},
      {19.99999999999999L, "20"},
      // 16th digit 5 rounds up, 4 does not.
      {0.1234567890123455L, "0,123456789012346"},
      {0.1234567890123454L, "0,123456789012345"},
      // 18 digits first: ...345|4996 becomes ...345|500, which then rounds up.
      {0.1234567890123454996L, "0,123456789012346"},
      {0.1234567890123454994L, "0,123456789012345"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FloatText(c.x), c.text) << "expected " << c.text;
}

TEST_F(NumText, FloatTextNotFiniteIsDash) {
  EXPECT_EQ(FloatText(std::numeric_limits<long double>::quiet_NaN()), "-");
  EXPECT_EQ(FloatText(std::numeric_limits<long double>::infinity()), "-");
  EXPECT_EQ(FloatText(-std::numeric_limits<long double>::infinity()), "-");
}

// The ten bytes of an 80-bit value: 64 mantissa bits with the integer bit, then sign and exponent.
long double Extended(std::uint16_t signAndExponent, std::uint64_t mantissa) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &mantissa, sizeof mantissa);
  std::memcpy(bytes + sizeof mantissa, &signAndExponent, sizeof signAndExponent);
  long double x;
  std::memcpy(&x, bytes, sizeof x);
  return x;
}

TEST_F(NumText, FloatTextOfOddBitPatterns) {
  const struct {
    const char* name;
    long double x;
    const char* text;
  } cases[] = {
      // A pseudo-denormal is read as the normal number of the same bits.
      {"pseudo-denormal", Extended(0x0000, 0x8000000000000001), "3,36210314311209E-4932"},
      {"pseudo-denormal, negative", Extended(0x8000, 0xC000000000000000),
       "-5,04315471466814E-4932"},
      {"smallest denormal", Extended(0x0000, 0x0000000000000001), "3,64519953188247E-4951"},
      // Without the integer bit the FPU refuses the operand like a NaN.
      {"unnormal", Extended(0x3FFF, 0x4000000000000000), "-"},
      {"pseudo-infinity", Extended(0x7FFF, 0), "-"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FloatText(c.x), c.text) << c.name;
}

TEST_F(NumText, NotFiniteIsOnlyPadded) {
  EXPECT_EQ(FormatNumber(std::numeric_limits<long double>::quiet_NaN(), 8, 6, " "), "       -");
  EXPECT_EQ(FormatNumber(std::numeric_limits<long double>::infinity(), 4, 1, "_"), "___-");
}

struct NumberCase {
  long double x;
  int width;
  int decimals;
  const char* pad;
  const char* result;
};

TEST_F(NumText, FormatNumberExamples) {
  const std::vector<NumberCase> cases = {
      {0, 6, 2, " ", "  0,00"},
      {0, 6, 2, "_", "__0,00"},
      {0.0261428571428571L, 6, 2, " ", "  0,02"},
      {2.999L, 6, 2, " ", "  2,99"},
      {10.0588235294118L, 4, 1, "_", "10,0"},
      {0.147058823529412L, 4, 1, "_", "_0,1"},
      {100, 4, 1, "_", "100,0"},
      {-0.2271234L, 8, 6, " ", "-0,227123"},
      // Exponent form keeps its exponent behind the cut or extended mantissa.
      {0.00001L, 6, 2, " ", "1,00E-5"},
      {2.6e3998L, 6, 2, " ", "2,60E3998"},
      {-0.00001L, 9, 2, " ", " -1,00E-5"},
      {1.23456789012346e17L, 8, 2, " ", " 1,23E17"},
      {1.23456789012346e17L, 10, 0, "_", "_____1,E17"},
      {1.234e-6L, 6, 1, " ", "1,2E-6"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.x, c.width, c.decimals, c.pad), c.result)
        << "FormatNumber(" << FloatText(c.x) << ", " << c.width << ", " << c.decimals << ", \""
        << c.pad << "\")";
  }
}

struct FixedCase {
  const char* s;
  int width;
  int decimals;
  const char* pad;
  const char* result;
};

TEST_F(NumText, FormatFixedEdges) {
  const std::vector<FixedCase> cases = {
      {"2,999", 0, 2, " ", "2,99"},         // truncation, not rounding
      {"1234,5678", 4, 2, " ", "1234,56"},  // longer than width: never shortened
      {"12345678", 3, 0, " ", "12345678"},
      {"2,999", 0, 0, " ", "2,"},  // decimals 0 cuts right after the separator
      {"5", 0, 1, " ", "5,0"},     // integer text gets separator and zeros
      {"5", 0, 0, " ", "5"},
      {"-3", 6, 3, " ", "-3,000"},
      {"0,5", 6, 3, " ", " 0,500"},    // extended with zeros
      {"1,5", 6, 1, "ab", "abab1,5"},  // pad put in front whole, may pass the width
      {"1,5", 3, 1, "_", "1,5"},
      {"", 2, 0, "_", "__"},
      {"1.5", 0, 2, " ", "1.5,00"},  // a "." is no separator on a "," system
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed(c.s, c.width, c.decimals, c.pad), c.result)
        << "FormatFixed(\"" << c.s << "\", " << c.width << ", " << c.decimals << ", \"" << c.pad
        << "\")";
  }
}

TEST_F(NumText, FormatFixedOddArgumentsStaySafe) {
  // Not used by the program, but must neither crash nor hang.
  EXPECT_EQ(FormatFixed("12,34", 0, -2, " "), "1");
  EXPECT_EQ(FormatFixed("12,34", 0, -10, " "), "");
  EXPECT_EQ(FormatFixed("12", 0, -1, " "), "12");
  EXPECT_EQ(FormatFixed("1,5", 8, 1, ""), "1,5");
}

TEST_F(NumText, FixedTextRoundsHalvesToEvenAndNeverUsesAnExponent) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double inf = std::numeric_limits<long double>::infinity();
  const struct {
    long double x;
    int decimals;
    const char* text;
  } cases[] = {
      {0, 3, "0,000"},        {3400, 3, "3400,000"},  {1.0L / 3, 3, "0,333"},
      {2.0L / 3, 3, "0,667"}, {0.0625L, 3, "0,062"},  // exactly halfway: to the even digit
      {0.1875L, 3, "0,188"},  {2.5L, 0, "2"},         {3.5L, 0, "4"},
      {-1.25L, 1, "-1,2"},    {-0.0001L, 3, "0,000"},  // no "-0,000"
      {-0.0L, 3, "0,000"},    {1e-7L, 3, "0,000"},    {1e20L, 3, "100000000000000000000,000"},
      {nan, 3, ""},           {inf, 3, ""},           {-inf, 3, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FixedText(c.x, c.decimals), c.text);
  }
  SetDecimalSeparator('.');
  EXPECT_EQ(FixedText(1234.5678L, 3), "1234.568");
}

TEST_F(NumText, PointSeparator) {
  SetDecimalSeparator('.');
  EXPECT_EQ(DecimalSeparator(), '.');
  EXPECT_EQ(FloatText(26.8L), "26.8");
  EXPECT_EQ(FloatText(1.234e-6L), "1.234E-6");
  EXPECT_EQ(FloatText(0.0001L), "0.0001");
  EXPECT_EQ(FormatNumber(0.0261428571428571L, 6, 2, " "), "  0.02");
  EXPECT_EQ(FormatNumber(5, 0, 1, " "), "5.0");
  EXPECT_EQ(FormatNumber(-0.2271234L, 8, 6, " "), "-0.227123");
  EXPECT_EQ(FormatNumber(2.6e3998L, 6, 2, " "), "2.60E3998");
  EXPECT_EQ(FormatFixed("2,999", 0, 2, " "), "2,999.00");  // the "," is no separator now
}

TEST_F(NumText, IndependentOfCLocale) {
  // Qt sets the C locale from the environment at start-up; the texts must not follow it.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  const char* comma = nullptr;
  for (const char* name : {"pl_PL.UTF-8", "pl_PL.utf8", "pl_PL", "de_DE.UTF-8", "de_DE.utf8",
                           "Polish_Poland.1250"}) {  // the last: the Windows C library's name
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      comma = name;
      break;
    }
  }
  if (comma == nullptr)
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",") << comma;

  SetDecimalSeparator('.');
  const std::string point_text = FloatText(26.8L);
  const std::string point_exponent = FloatText(1.234e-6L);
  SetDecimalSeparator(',');
  const std::string comma_text = FormatNumber(-0.2271234L, 8, 6, " ");
  const std::string fixed_text = FixedText(1234.5678L, 3);
  std::setlocale(LC_ALL, saved.c_str());

  EXPECT_EQ(point_text, "26.8") << comma;
  EXPECT_EQ(point_exponent, "1.234E-6") << comma;
  EXPECT_EQ(comma_text, "-0,227123") << comma;
  EXPECT_EQ(fixed_text, "1234,568") << comma;
}

}  // namespace
}  // namespace kalvor
