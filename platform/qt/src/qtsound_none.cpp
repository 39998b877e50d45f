// A build without Qt Multimedia: there is no device to open.

#include "platform/qtsound.h"

namespace kalvor {

struct QtSoundOut::Device {};

QtSoundOut::QtSoundOut() = default;
QtSoundOut::~QtSoundOut() = default;

bool QtSoundOut::Open(Fill) {
  return false;
}

void QtSoundOut::Close() {}

bool QtSoundOut::IsOpen() const {
  return false;
}

int QtSoundOut::Rate() const {
  return 0;
}

}  // namespace kalvor
