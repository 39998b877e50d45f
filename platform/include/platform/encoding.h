#pragma once

/// \brief The lesson files' encodings: UTF-8 checked and detected, Windows-1250 converted.

#include <cstddef>
#include <string>
#include <string_view>

namespace kalvor {

// How a lesson file's bytes are read, and so how it is written back.
enum class TextEncoding { Cp1250, Utf8, Utf8WithBom };

inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// Checks UTF-8 a piece at a time, so a file need not be held whole.
// Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
class Utf8Check {
 public:
  void Feed(std::string_view bytes);
  // Valid so far, and no sequence left open at the end.
  bool Valid() const { return valid_ && pending_ == 0; }
  bool SawHighByte() const { return high_; }

 private:
  bool valid_ = true;
  bool high_ = false;
  int pending_ = 0;  // continuation bytes still expected
  // Range of the next continuation byte.
  unsigned char nextLow_ = 0x80;
  unsigned char nextHigh_ = 0xBF;
};

// UTF-8 when the bytes open with its byte-order mark, or are valid UTF-8 holding
// a byte above 127; otherwise Windows-1250, which any byte string is.
TextEncoding DetectEncoding(std::string_view bytes);
TextEncoding EncodingOf(const Utf8Check& check, bool startsWithBom);

// The Unicode character of a Windows-1250 byte.
char16_t Cp1250ToUnicode(unsigned char byte);

// UTF-8 text as the Windows-1250 bytes the catalogue keeps; a character the
// code page lacks (or a byte that is not UTF-8) becomes one "?".
std::string Utf8ToCp1250(std::string_view utf8);

// Windows-1250 bytes as UTF-8 text.
std::string Cp1250ToUtf8(std::string_view cp1250);

}  // namespace kalvor
