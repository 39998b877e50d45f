#pragma once

// Where a run's ticks come from. In the program a timer of the given interval
// fires them; a test switches every ticker of the process to its own hand
// before it makes one, and then ticks them itself (Fire), so no test depends
// on how fast the machine is.

#include <QObject>
#include <functional>

class QTimer;

namespace kalvor {

class Ticker : public QObject {
 public:
  explicit Ticker(QObject* parent = nullptr);

  // Tickers made after this call tick only when fired.
  static void DriveByHand(bool byHand);

  void setInterval(int ms);
  int interval() const { return interval_; }
  // Begins a whole interval, also when already ticking.
  void start();
  void stop();
  bool isActive() const { return active_; }
  // One tick now, as the timer would give it (only while active).
  void Fire();

  std::function<void()> OnTick;

 private:
  QTimer* timer_ = nullptr;  // none when driven by hand
  int interval_ = 0;
  bool active_ = false;
};

}  // namespace kalvor
