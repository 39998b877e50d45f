#pragma once

/// \brief The program's own enlargement: its steps, the one remembered, and Qt's scale for it.
//
// The enlargement scales every window as the desktop's own scale does (Qt's
// high-DPI scaling): text, controls, menus and dialogs grow in their logical
// pixels, and the views draw in the screen's own pixels, sharp. It multiplies
// the desktop's own scale (QT_SCALE_FACTOR, or Windows' display scaling). Qt
// takes a new scale only for windows made after it, so the program's windows
// are made anew at each change (ui/main/programwindows.h). The browser's page
// leaves it to the browser's own zoom.

#include <array>

namespace kalvor {

// In per cent; 100 is the design's size, every pixel as it was.
inline constexpr std::array<int, 7> ZoomSteps = {100, 125, 150, 175, 200, 250, 300};

// Whether this build enlarges by itself (not in the browser's page).
bool ZoomAvailable();
// The step remembered for the user, 100 at the first start (or a value not a step).
int SavedZoom();
void SaveZoom(int percent);
// The step after `percent` (direction 1), before it (-1), or 100 (0); the
// first and the last step stay where they are.
int NextZoom(int percent, int direction);
// Qt's scale for the windows made from now on: the desktop's own times
// percent / 100. Called while no window is shown.
void ApplyZoom(int percent);
// The step applied last: 100 until one is.
int AppliedZoom();
// True while the program's windows are being made anew for a new enlargement:
// a window that goes then keeps what it follows running (a series, the text's edits).
bool ZoomRebuilding();
void SetZoomRebuilding(bool rebuilding);

}  // namespace kalvor
