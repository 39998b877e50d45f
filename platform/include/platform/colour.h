#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kalvor {

// A colour word laid out as 0x00BBGGRR.
using ColourWord = std::uint32_t;

constexpr ColourWord Rgb(unsigned r, unsigned g, unsigned b) {
  return static_cast<ColourWord>((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF));
}
constexpr unsigned RedOf(ColourWord c) {
  return c & 0xFF;
}
constexpr unsigned GreenOf(ColourWord c) {
  return (c >> 8) & 0xFF;
}
constexpr unsigned BlueOf(ColourWord c) {
  return (c >> 16) & 0xFF;
}

constexpr ColourWord Black = 0x000000;
constexpr ColourWord White = 0xFFFFFF;
// The desktop's classic button-face and window-text colours: what a surface
// starts with until the window gives it the desktop palette's own.
constexpr ColourWord ButtonFace = Rgb(240, 240, 240);
constexpr ColourWord WindowText = Black;

// Contrast of two colours as readability guidelines measure it: from 1 (the
// same light) to 21 (black on white). Text wants about 4.5, a line about 3.
inline double ContrastRatio(ColourWord a, ColourWord b) {
  const auto channel = [](unsigned v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const auto luminance = [&](ColourWord c) {
    return 0.2126 * channel(RedOf(c)) + 0.7152 * channel(GreenOf(c)) + 0.0722 * channel(BlueOf(c));
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace kalvor
