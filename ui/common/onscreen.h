#pragma once

/// \brief Windows kept on their screen: placed inside it, and scrolling where they cannot fit it.
//
// With no window manager (a school's kiosk, a test's X server, Wine) Qt places
// a window itself, and an enlarged window may be larger than the screen.

class QWidget;

namespace kalvor {

// Moves a shown top-level window into its screen's free area, and makes it
// smaller where it is larger than that (as far as it may shrink).
void KeepOnScreen(QWidget* window);

// Where a window's least size is larger than its screen's free area, its
// contents go into a scroll area inside it, which shows what Tab reaches, in
// the Tab order they had. Elsewhere the window stays as it is built.
void ScrollWhereTooLarge(QWidget* window);

}  // namespace kalvor
