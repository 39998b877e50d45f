#pragma once

/// \brief The program's fonts: the desktop families' stand-ins, sizes in pixels, the bundled faces.

#include <QFont>
#include <QString>
#include <QStringList>

namespace kalvor {

// Desktop families requested first, then the installed metric-compatible ones:
// "Arial", "MS Sans Serif" -> Liberation Sans; "MS Serif" -> Liberation Serif;
// "Courier" -> Liberation Mono; "Banff" -> Lobster (a display face).
QStringList FamiliesFor(const QString& family);

// A character height is the em height: a pixel size.
QFont FontWithCharHeight(const QString& family, int pixels);
// A cell height (ascent + descent) is converted through the font's metrics.
QFont FontWithCellHeight(const QString& family, int pixels);

// Registers the faces the program brings along, so a family the system lacks
// still finds its stand-in above: the Windows build embeds Debian's Liberation
// and Lobster files under ":/fonts". Where none are embedded it does nothing.
void RegisterBundledFonts();

}  // namespace kalvor
