#include "settings.h"

#include "platform/native.h"

namespace kalvor {

namespace {

constexpr char SoundKey[] = "sound";
constexpr char HighContrastKey[] = "highContrast";

}  // namespace

QSettings UserSettings() {
  return QSettings(QSettings::UserScope, QStringLiteral("Kalvor"), QStringLiteral("Kalvor"));
}

bool SavedSound() {
  return UserSettings().value(QLatin1String(SoundKey), false).toBool();
}

void SaveSound(bool on) {
  QSettings settings = UserSettings();
  settings.setValue(QLatin1String(SoundKey), on);
  settings.sync();
}

bool SavedHighContrast() {
  return UserSettings().value(QLatin1String(HighContrastKey), DesktopHighContrast()).toBool();
}

void SaveHighContrast(bool on) {
  QSettings settings = UserSettings();
  settings.setValue(QLatin1String(HighContrastKey), on);
  settings.sync();
}

}  // namespace kalvor
