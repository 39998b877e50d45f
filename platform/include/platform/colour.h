#pragma once

#include <cstdint>

namespace kalvor {

// A colour word laid out as 0x00BBGGRR.
using ColourWord = std::uint32_t;

constexpr ColourWord Rgb(unsigned r, unsigned g, unsigned b) {
  return static_cast<ColourWord>((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF));
}
constexpr unsigned RedOf(ColourWord c) { return c & 0xFF; }
constexpr unsigned GreenOf(ColourWord c) { return (c >> 8) & 0xFF; }
constexpr unsigned BlueOf(ColourWord c) { return (c >> 16) & 0xFF; }

constexpr ColourWord Black = 0x000000;
constexpr ColourWord White = 0xFFFFFF;
// The desktop's classic button-face and window-text colours, fixed so that
// what is drawn does not depend on the style in use.
constexpr ColourWord ButtonFace = Rgb(240, 240, 240);
constexpr ColourWord WindowText = Black;

}  // namespace kalvor
