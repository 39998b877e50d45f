#pragma once

/// \brief The sound device the program plays into, as an interface each platform implements.
//
// A sound device the program plays into. It is opened only when wanted, and
// asks for its frames itself, on a thread of its own where the platform has
// threads, so a busy window does not make it stutter.

#include <functional>

namespace kalvor {

class SoundOut {
 public:
  // Fills `count` mono frames, each from -1 to 1; called on the device's thread.
  using Fill = std::function<void(float* frames, int count)>;

  virtual ~SoundOut() = default;
  // Opens the default device and starts asking; false where there is none.
  virtual bool Open(Fill fill) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Frames a second, once open.
  virtual int Rate() const = 0;
};

}  // namespace kalvor
