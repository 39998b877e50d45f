#include "platform/encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace kalvor {
namespace {

using enum TextEncoding;

TEST(Encoding, DetectionFollowsTheBytes) {
  struct Case {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
  };
  const Case cases[] = {
      {"Polish in Windows-1250", "O\xB3\xF3w \xBF\xF3\xB3w", Cp1250},
      {"Polish in UTF-8", "O\xC5\x82\xC3\xB3w \xC5\xBC\xC3\xB3\xC5\x82w", Utf8},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFO\xC5\x82\xC3\xB3w", Utf8WithBom},
      {"a byte-order mark before plain text",
       "\xEF\xBB\xBF"
       "abc",
       Utf8WithBom},
      {"a byte-order mark alone", "\xEF\xBB\xBF", Utf8WithBom},
      {"a byte-order mark before bytes that are not UTF-8", "\xEF\xBB\xBF\xB3", Utf8WithBom},
      {"plain ASCII", "Polon Po218 Dalsze\r\n", Cp1250},
      {"empty", "", Cp1250},
      {"binary bytes", std::string("\x00\xFF\xFE\x80\x1A\x9F", 6), Cp1250},
      {"four-byte character", "\xF0\x9F\x98\x80", Utf8},
      {"the highest character", "\xF4\x8F\xBF\xBF", Utf8},
      {"past U+10FFFF", "\xF4\x90\x80\x80", Cp1250},
      {"overlong slash", "\xC0\xAF", Cp1250},
      {"overlong three bytes", "\xE0\x80\xAF", Cp1250},
      {"surrogate", "\xED\xA0\x80", Cp1250},
      {"sequence cut at the end", "ab\xC5", Cp1250},
      {"lone continuation byte",
       "a\x82"
       "b",
       Cp1250},
      {"UTF-8 then one Windows-1250 letter", "\xC5\x82 \xB3", Cp1250},
      // Windows-1250 "Ĺ‚" is the UTF-8 of "ł": such a pair reads as UTF-8.
      {"Windows-1250 text that is also UTF-8", "\xC5\x82", Utf8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DetectEncoding(c.bytes), c.encoding);
  }
}

TEST(Encoding, PiecesCheckAsTheWhole) {
  // Every split point, inside sequences of two, three and four bytes included.
  struct Case {
    std::string text;
    bool valid;
  };
  const Case cases[] = {
      {"a\xC5\x82\xE2\x82\xAC\xF0\x9F\x98\x80z", true},
      {"a\xC5\x82\xE2\x82\xF0\x9F\x98\x80z", false},
  };
  for (const Case& c : cases) {
    for (std::size_t cut = 0; cut <= c.text.size(); ++cut) {
      SCOPED_TRACE((c.valid ? "valid, cut at " : "invalid, cut at ") + std::to_string(cut));
      Utf8Check check;
      check.Feed(std::string_view(c.text).substr(0, cut));
      check.Feed(std::string_view(c.text).substr(cut));
      EXPECT_EQ(check.Valid(), c.valid);
      EXPECT_TRUE(check.SawHighByte());
    }
  }
}

TEST(Encoding, Utf8ToCodePageBytes) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string bytes;
  };
  // Bytes from the code page's chart.
  const Case cases[] = {
      {"Polish letters", "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 \xC4\x84\xC4\x98\xC5\x9A\xC5\xB9",
       "Za\xBF\xF3\xB3\xE6 \xA5\xCA\x8C\x8F"},
      {"euro, dashes, quotes", "\xE2\x82\xAC \xE2\x80\x93\xE2\x80\x94 \xE2\x80\x9E\xE2\x80\x9D",
       "\x80 \x96\x97 \x84\x94"},
      {"no-break space and degree sign", "\xC2\xA0\xC2\xB0", "\xA0\xB0"},
      {"ASCII and controls", std::string("a\0\x1A\x7F", 4), std::string("a\0\x1A\x7F", 4)},
      {"Cyrillic and emoji become one ? each", "\xD0\x96 \xF0\x9F\x98\x80", "? ?"},
      {"letters of other Latin pages", "\xC3\xB1\xC5\x93", "??"},
      {"broken sequences: one ? per byte that cannot start one", "\xC5 \x82 \xE2\x82", "? ? ??"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToCp1250(c.utf8), c.bytes);
  }
}

}  // namespace
}  // namespace kalvor
