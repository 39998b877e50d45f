// Encoding detection and the UTF-8 reading of the catalogue, against a plain
// decoder that works on code point values rather than byte ranges.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/encoding.h"
#include "support.h"

namespace {

// The code points of `bytes`, or false when it is not UTF-8.
bool Decode(std::string_view bytes, std::vector<char32_t>& out) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    int length = 0;
    char32_t c = 0;
    if (b < 0x80) {
      length = 1;
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      length = 2;
      c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      length = 3;
      c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      length = 4;
      c = b & 0x07;
    } else {
      return false;
    }
    if (i + static_cast<std::size_t>(length) > bytes.size()) {
      return false;
    }
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        return false;
      }
      c = c << 6 | (next & 0x3F);
    }
    static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < Least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      return false;
    }
    out.push_back(c);
    i += static_cast<std::size_t>(length);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kalvor::TextEncoding;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<char32_t> points;
  const bool valid = Decode(bytes, points);
  bool high = false;
  for (const char c : bytes) {
    high = high || static_cast<unsigned char>(c) > 127;
  }

  const TextEncoding encoding = kalvor::DetectEncoding(bytes);
  if (bytes.starts_with(kalvor::Utf8Bom)) {
    FUZZ_CHECK(encoding == TextEncoding::Utf8WithBom);
  } else {
    FUZZ_CHECK((encoding == TextEncoding::Utf8) == (valid && high));
  }

  // Fed in two pieces, cut where the first byte says, the check agrees.
  const std::size_t cut = size > 0 ? data[0] % (size + 1) : 0;
  kalvor::Utf8Check check;
  check.Feed(bytes.substr(0, cut));
  check.Feed(bytes.substr(cut));
  FUZZ_CHECK(check.Valid() == valid);
  FUZZ_CHECK(check.SawHighByte() == high);

  const std::string cp1250 = kalvor::Utf8ToCp1250(bytes);
  FUZZ_CHECK(cp1250.size() <= bytes.size());
  if (valid) {
    // One byte per character: the page's own, or "?" where it has none.
    FUZZ_CHECK(cp1250.size() == points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto b = static_cast<unsigned char>(cp1250[i]);
      FUZZ_CHECK(kalvor::Cp1250ToUnicode(b) == points[i] || (b == '?' && points[i] != '?'));
    }
  }
  return 0;
}
