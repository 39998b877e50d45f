#pragma once

/// \brief Colour words (0x00BBGGRR), the desktop's default colours, and contrast for readable text.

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

// `c` moved a share `t` (0 to 1) of the way to `toward`, channel by channel:
// with white or black, a lighter or darker tint of the same hue.
inline ColourWord Mix(ColourWord c, ColourWord toward, double t) {
  const auto channel = [t](unsigned from, unsigned to) {
    return static_cast<unsigned>(std::lround(from + (static_cast<double>(to) - from) * t));
  };
  return Rgb(channel(RedOf(c), RedOf(toward)), channel(GreenOf(c), GreenOf(toward)),
             channel(BlueOf(c), BlueOf(toward)));
}

// A text colour of `colour`'s hue that reads on a dark `face`: `colour` itself
// where it already reaches `minimum`, else the least lighter tint that does.
// A light face keeps the colours as they are (the design's own desktop).
inline ColourWord ReadableTint(ColourWord colour, ColourWord face, double minimum = 3.0) {
  const bool dark = ContrastRatio(White, face) > ContrastRatio(Black, face);
  if (!dark || ContrastRatio(colour, face) >= minimum)
    return colour;
  for (int step = 1; step <= 64; ++step) {
    const ColourWord tint = Mix(colour, White, step / 64.0);
    if (ContrastRatio(tint, face) >= minimum)
      return tint;
  }
  return White;
}

// A colour of `colour`'s hue that reaches `minimum` against `face`, light or
// dark: `colour` itself where it does, else the least darker (on a light face)
// or lighter (on a dark one) tint that does.
inline ColourWord ContrastingTint(ColourWord colour, ColourWord face, double minimum) {
  if (ContrastRatio(colour, face) >= minimum)
    return colour;
  const ColourWord toward = ContrastRatio(White, face) > ContrastRatio(Black, face) ? White : Black;
  for (int step = 1; step <= 64; ++step) {
    const ColourWord tint = Mix(colour, toward, step / 64.0);
    if (ContrastRatio(tint, face) >= minimum)
      return tint;
  }
  return toward;
}

}  // namespace kalvor
