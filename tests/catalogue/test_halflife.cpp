#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "catalogue/catalogue.h"

namespace kalvor {
namespace {

TEST(ParseHalfLife, GoodTexts) {
  struct Case {
    std::string text;
    long double value;
  };
  const Case cases[] = {
      {"3.05", 3.05L},
      {"3,05", 3.05L},
      {"26.8 ", 26.8L},
      {"   19.7   ", 19.7L},
      {"+1.5", 1.5L},
      {"-1,5", -1.5L},
      {"7", 7},
      {"7.", 7},
      {".5", 0.5L},
      {",5", 0.5L},
      {".", 0},
      {",", 0},
      {" -, ", 0},
      {"1e3", 1000},
      {"1E+3", 1000},
      {"2,5e-3", 0.0025L},
      {".e2", 0},
      {"0.1", 0.1L},
      {"1.18e4932", 1.18e4932L},
      {"000123.4500", 123.45L},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseHalfLife(c.text), c.value) << "'" << c.text << "'";
  }
  EXPECT_TRUE(std::signbit(ParseHalfLife("-0")));
}

TEST(ParseHalfLife, BadTexts) {
  const std::string cases[] = {
      "",      " ",     "+",     "-",    "e5",  "+e5",     "1e",       "1e+",      "1,5.2", "1.5.2",
      "1 000", "1'000", "1 e5",  "1e 5", "\t1", "1\t",     "1.5x",     "1,5 x",    "x",     "0x10",
      "inf",   "nan",   "1e5.5", "--1",  "+-1", "1e99999", "-1e99999", "1e-99999", " - 1",
  };
  for (const std::string& text : cases) {
    try {
      ParseHalfLife(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const ConvertError& error) {
      EXPECT_EQ(error.what(), "'" + text + "' is not a valid floating point value");
    }
  }
}

TEST(ParseHalfLife, RoundsCorrectly) {
  // The nearest extended values, which a digit-by-digit sum misses.
  EXPECT_EQ(ParseHalfLife("0.1"), 0.1L);
  EXPECT_EQ(ParseHalfLife("2,718281828459045235360287"), 2.718281828459045235360287L);
  EXPECT_EQ(ParseHalfLife("1.18973149535723176502e+4932"), 1.18973149535723176502e+4932L);
}

TEST(ParseHalfLife, IndependentOfCLocale) {
  // Where the library reads through the C library, a decimal comma there must change nothing.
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
  const long double point = ParseHalfLife("3.05");
  const long double decimalComma = ParseHalfLife("26,8");
  const long double exponent = ParseHalfLife("2.5e-3");
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(point, 3.05L) << comma;
  EXPECT_EQ(decimalComma, 26.8L) << comma;
  EXPECT_EQ(exponent, 2.5e-3L) << comma;
}

}  // namespace
}  // namespace kalvor
