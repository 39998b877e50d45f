#pragma once

/// \brief The browser page's mirror of the program for screen readers: menus and live regions.
//
// The browser's page for a screen reader. The page's Qt gives a reader only
// its canvas; this keeps, beside it in the page, what the desktop's bus gives
// Orca: the menu bar's menus by their names (an ARIA menu bar), and in live
// regions the program's notices, the focused item's name and description, a
// question's or an error's text, as Qt raises them (its accessibility events).

class QMainWindow;

namespace kalvor {

// Everything the reader is to hear of `window`, its menus and every other
// window the program opens. Only in the browser's build; elsewhere nothing.
void ReadInPage(QMainWindow* window);

}  // namespace kalvor
