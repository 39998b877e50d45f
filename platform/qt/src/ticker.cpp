#include "platform/ticker.h"

#include <QTimer>

namespace kalvor {

namespace {

bool byHand = false;

}  // namespace

void Ticker::DriveByHand(bool hand) {
  byHand = hand;
}

Ticker::Ticker(QObject* parent) : QObject(parent) {
  if (byHand)
    return;
  timer_ = new QTimer(this);
  connect(timer_, &QTimer::timeout, this, [this] { Fire(); });
}

void Ticker::Start(int ms) {
  interval_ = ms;
  active_ = true;
  if (timer_)
    timer_->start(ms);
}

void Ticker::Stop() {
  active_ = false;
  if (timer_)
    timer_->stop();
}

void Ticker::Fire() {
  if (active_ && OnTick)
    OnTick();
}

}  // namespace kalvor
