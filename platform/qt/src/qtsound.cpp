#include "platform/qtsound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace kalvor {

namespace {

// What the sink reads: the frames the program fills, in the sink's format.
class Feed : public QIODevice {
 public:
  Feed(SoundOut::Fill fill, const QAudioFormat& format) : fill_(std::move(fill)), format_(format) {
    open(QIODevice::ReadOnly);
  }
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return 1 << 20; }  // never runs dry

 protected:
  qint64 readData(char* data, qint64 most) override {
    const int bytesPerFrame = format_.bytesPerFrame();
    const int channels = format_.channelCount();
    const int frames = bytesPerFrame > 0 ? static_cast<int>(most / bytesPerFrame) : 0;
    mono_.resize(static_cast<std::size_t>(frames));
    if (frames > 0)
      fill_(mono_.data(), frames);
    char* out = data;
    for (float x : mono_) {
      for (int c = 0; c < channels; ++c)
        out = Put(out, x);
    }
    return static_cast<qint64>(frames) * bytesPerFrame;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  // Rounded to the nearest step, not cut: cut, every sample of a click would
  // lose half a step on average, and the clicks' sum with it.
  char* Put(char* out, float x) const {
    x = std::clamp(x, -1.0f, 1.0f);
    switch (format_.sampleFormat()) {
      case QAudioFormat::Float:
        std::memcpy(out, &x, sizeof x);
        return out + sizeof x;
      case QAudioFormat::Int32: {
        const auto v = static_cast<std::int32_t>(std::lround(x * 2147483647.0));
        std::memcpy(out, &v, sizeof v);
        return out + sizeof v;
      }
      case QAudioFormat::UInt8:
        *out = static_cast<char>(static_cast<std::uint8_t>(std::lround(128 + x * 127)));
        return out + 1;
      default: {
        const auto v = static_cast<std::int16_t>(std::lround(x * 32767));
        std::memcpy(out, &v, sizeof v);
        return out + sizeof v;
      }
    }
  }

  SoundOut::Fill fill_;
  QAudioFormat format_;
  std::vector<float> mono_;
};

// The formats to try, best first: one channel of 16 bits at 48 kHz, then what
// the device prefers, then floats at its rate and channels and at the usual
// mix formats. Wine's sink opens nothing but its mix format: it cannot convert.
std::vector<QAudioFormat> Formats(const QAudioDevice& device) {
  const auto format = [](int rate, int channels, QAudioFormat::SampleFormat sample) {
    QAudioFormat f;
    f.setSampleRate(rate);
    f.setChannelCount(channels);
    f.setSampleFormat(sample);
    return f;
  };
  const QAudioFormat preferred = device.preferredFormat();
  std::vector<QAudioFormat> formats;
  if (const QAudioFormat mono = format(48000, 1, QAudioFormat::Int16);
      device.isFormatSupported(mono))
    formats.push_back(mono);
  formats.push_back(preferred);
  formats.push_back(format(preferred.sampleRate(), preferred.channelCount(), QAudioFormat::Float));
  for (const int rate : {48000, 44100})
    for (const int channels : {1, 2})
      formats.push_back(format(rate, channels, QAudioFormat::Float));
  return formats;
}

}  // namespace

// The sink and its feed, made, started and stopped on the device's thread.
struct QtSoundOut::Device {
  QThread* thread = nullptr;  // null where Qt has no threads
  QObject* home = nullptr;    // lives on the device's thread
  QAudioSink* sink = nullptr;
  Feed* feed = nullptr;
  int rate = 0;

  // Runs `work` on the device's thread and waits for it.
  template <class F>
  void On(F work) {
    if (thread)
      QMetaObject::invokeMethod(home, work, Qt::BlockingQueuedConnection);
    else
      work();
  }

  bool Start(const SoundOut::Fill& fill) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
      return false;
    for (const QAudioFormat& format : Formats(device)) {
      if (!format.isValid())
        continue;
      feed = new Feed(fill, format);
      sink = new QAudioSink(device, format);
      // A tenth of a second: a window's stall of that long is not heard.
      sink->setBufferSize(format.bytesForDuration(100000));
      sink->start(feed);
      // Idle with an underrun right after the start is no failure (the page's sink says so).
      if (sink->error() != QAudio::OpenError && sink->error() != QAudio::FatalError) {
        rate = format.sampleRate();
        return true;
      }
      Stop();
    }
    return false;
  }

  void Stop() {
    if (sink)
      sink->stop();
    delete sink;
    delete feed;
    sink = nullptr;
    feed = nullptr;
  }
};

QtSoundOut::QtSoundOut() = default;

QtSoundOut::~QtSoundOut() {
  Close();
}

bool QtSoundOut::Open(Fill fill) {
  if (device_)
    return true;
  auto device = std::make_unique<Device>();
#if QT_CONFIG(thread)
  device->thread = new QThread;
  device->thread->setObjectName(QStringLiteral("KalvorSound"));
  device->home = new QObject;
  device->home->moveToThread(device->thread);
  device->thread->start();
#endif
  bool started = false;
  device->On([&] { started = device->Start(fill); });
  device_ = std::move(device);
  if (!started)
    Close();
  return started;
}

void QtSoundOut::Close() {
  if (!device_)
    return;
  device_->On([this] { device_->Stop(); });
  if (device_->thread) {
    QMetaObject::invokeMethod(
        device_->home, [home = device_->home] { delete home; }, Qt::BlockingQueuedConnection);
    device_->thread->quit();
    device_->thread->wait();
    delete device_->thread;
  }
  device_.reset();
}

bool QtSoundOut::IsOpen() const {
  return device_ != nullptr;
}

int QtSoundOut::Rate() const {
  return device_ ? device_->rate : 0;
}

}  // namespace kalvor
