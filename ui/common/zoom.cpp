#include "zoom.h"

#include <QtGlobal>
#include <algorithm>
#ifndef __EMSCRIPTEN__
#include <private/qhighdpiscaling_p.h>
#endif

#include "settings.h"

namespace kalvor {

namespace {

constexpr char ZoomKey[] = "zoom";
int applied = 100;
bool rebuilding = false;

// The desktop's own scale that Qt read at its start, which the enlargement multiplies.
double DesktopScale() {
  bool ok = false;
  const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok && scale > 0 ? scale : 1.0;
}

}  // namespace

bool ZoomAvailable() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return true;
#endif
}

int SavedZoom() {
  const int percent = UserSettings().value(QLatin1String(ZoomKey), 100).toInt();
  return std::find(ZoomSteps.begin(), ZoomSteps.end(), percent) != ZoomSteps.end() ? percent : 100;
}

void SaveZoom(int percent) {
  QSettings settings = UserSettings();
  settings.setValue(QLatin1String(ZoomKey), percent);
  settings.sync();
}

int NextZoom(int percent, int direction) {
  if (direction == 0)
    return 100;
  if (direction > 0) {
    const auto next = std::upper_bound(ZoomSteps.begin(), ZoomSteps.end(), percent);
    return next == ZoomSteps.end() ? ZoomSteps.back() : *next;
  }
  const auto here = std::lower_bound(ZoomSteps.begin(), ZoomSteps.end(), percent);
  return here == ZoomSteps.begin() ? ZoomSteps.front() : *(here - 1);
}

void ApplyZoom(int percent) {
#ifndef __EMSCRIPTEN__
  if (percent != applied)
    QHighDpiScaling::setGlobalFactor(DesktopScale() * percent / 100.0);
#endif
  applied = percent;
}

int AppliedZoom() {
  return applied;
}

bool ZoomRebuilding() {
  return rebuilding;
}

void SetZoomRebuilding(bool on) {
  rebuilding = on;
}

}  // namespace kalvor
