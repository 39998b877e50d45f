#pragma once

/// \brief Placing and sizing windows inside the browser's page.
//
// Windows in the browser's page, where no window manager places them and the
// page is the whole screen.

class QLayout;
class QWidget;

namespace kalvor {

// Over the middle of `over`, its title bar inside the page, to be dragged.
void PlaceOverInPage(QWidget* window, const QWidget* over);

// A window taller than the page has its buttons out of reach: it widens
// first, as far as the page allows, and stays inside. The height its layout
// needs at the width it then has.
int WidenToFitPage(QWidget* window, QLayout* layout);

}  // namespace kalvor
