#pragma once

/// \brief The desktop palette's face and text colours, and text colours kept readable on that face.

#include <QPalette>

#include "platform/colour.h"

namespace kalvor {

// The desktop's colours as its palette gives them: the button face that the
// window and the chart lie on, and the window text drawn over it.
struct DesktopColours {
  ColourWord Face = ButtonFace;
  ColourWord Text = WindowText;
};

DesktopColours ColoursOf(const QPalette& palette);

// `wanted` where it reads clearly on `face`, else the palette's own colour of
// that kind (`fallback`) when that reads better; for fixed text colours that a
// dark desktop would swallow.
ColourWord ReadableOn(ColourWord face, ColourWord wanted, ColourWord fallback);

}  // namespace kalvor
