#pragma once

/// \brief The program's timer as a lesson's tick source, which tests can drive by hand.
//
// The program's ticks: a timer of the interval the lesson asks for. A test
// switches every ticker of the process to its own hand before it makes one,
// and then ticks them itself (Fire), so no test depends on how fast the
// machine is.

#include <QObject>

#include "platform/ticks.h"

class QTimer;

namespace kalvor {

class Ticker : public QObject, public TickSource {
 public:
  explicit Ticker(QObject* parent = nullptr);

  // Tickers made after this call tick only when fired.
  static void DriveByHand(bool byHand);

  void Start(int ms) override;
  void Stop() override;
  bool Active() const override { return active_; }
  int Interval() const { return interval_; }
  // One tick now, as the timer would give it (only while active).
  void Fire();

 private:
  QTimer* timer_ = nullptr;  // none when driven by hand
  int interval_ = 0;
  bool active_ = false;
};

}  // namespace kalvor
