#include "platform/desktopcolours.h"

#include "platform/canvas.h"

namespace kalvor {

// The active group's: a canvas keeps its colours whether the window is active or not.
DesktopColours ColoursOf(const QPalette& palette) {
  return {FromQColor(palette.color(QPalette::Active, QPalette::Button)),
          FromQColor(palette.color(QPalette::Active, QPalette::WindowText))};
}

ColourWord ReadableOn(ColourWord face, ColourWord wanted, ColourWord fallback) {
  constexpr double ClearText = 4.5;
  if (ContrastRatio(wanted, face) >= ClearText)
    return wanted;
  return ContrastRatio(fallback, face) > ContrastRatio(wanted, face) ? fallback : wanted;
}

}  // namespace kalvor
