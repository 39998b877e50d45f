#pragma once

/// \brief The Qt program's sound device: the default output of Qt Multimedia, in pull mode.
//
// The sound device through Qt Multimedia: the default output, asking for its
// frames itself (pull mode) on a thread of its own where Qt has threads, on
// the page's one thread in the browser.

#include <memory>

#include "platform/soundout.h"

namespace kalvor {

class QtSoundOut : public SoundOut {
 public:
  QtSoundOut();
  ~QtSoundOut() override;

  bool Open(Fill fill) override;
  void Close() override;
  bool IsOpen() const override;
  int Rate() const override;

  struct Device;

 private:
  std::unique_ptr<Device> device_;
};

}  // namespace kalvor
