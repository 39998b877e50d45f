#include "settings.h"

namespace kalvor {

namespace {

constexpr char SoundKey[] = "sound";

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

}  // namespace kalvor
