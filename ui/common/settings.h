#pragma once

/// \brief The user's settings kept between starts, and the remembered "Dźwięk".
//
// What the program remembers for the user between starts: the desktop's
// standard place (~/.config/Kalvor/Kalvor.conf), the registry on Windows, the
// browser's storage in the page. The language has its own (language.h).

#include <QSettings>

namespace kalvor {

QSettings UserSettings();

// "Dźwięk": off until the user has turned it on.
bool SavedSound();
void SaveSound(bool on);
// "Wysoki kontrast": as the user left it, or where the user never chose, as
// the desktop asks (off where it does not say).
bool SavedHighContrast();
void SaveHighContrast(bool on);

}  // namespace kalvor
