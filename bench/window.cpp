#include "window.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QListWidget>
#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/ticker.h"

namespace kalvor::bench {

namespace {

std::chrono::steady_clock::time_point StartedAt;
std::vector<std::function<void()>> Cleanups;

// Notes when a widget gets a paint event. The flag is read after the event
// loop returns, so the paint itself has finished by then.
class PaintWatcher : public QObject {
 public:
  explicit PaintWatcher(QWidget* widget) { widget->installEventFilter(this); }
  bool painted = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      painted = true;
    return false;
  }
};

}  // namespace

std::unique_ptr<TForm1> ShowTitleScreen() {
  auto form = std::make_unique<LessonWindow>();
  PaintWatcher watcher(W(*form).WindowCanvas);
  form->show();
  QElapsedTimer waited;
  waited.start();
  while (!watcher.painted) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (waited.elapsed() > 10000) {
      std::fputs("the title screen did not paint within 10 s\n", stderr);
      std::exit(1);
    }
  }
  W(*form).WindowCanvas->removeEventFilter(&watcher);
  return form;
}

void SetClientSize(TForm1& form, QSize client) {
  form.resize(form.width() - form.ClientWidth() + client.width(),
              form.height() - form.ClientHeight() + client.height());
  ProcessEvents();
  if (form.ClientWidth() != client.width() || form.ClientHeight() != client.height()) {
    std::fprintf(stderr, "client area is %d x %d, not %d x %d\n", form.ClientWidth(),
                 form.ClientHeight(), client.width(), client.height());
    std::exit(1);
  }
}

void ChooseFirstChain(TForm1& form) {
  Item(form, "Zestawy2")->trigger();
  W(form).ListBox1->setCurrentRow(0);
  form.lesson().ChooseChain(0);
  ProcessEvents();
}

void ProcessEvents() {
  QApplication::sendPostedEvents();
  QApplication::processEvents();
}

void UseCountingClock(Simulation& sim) {
  sim.Random.Clock = [now = std::uint32_t{0}]() mutable { return now++; };
}

double PeakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void AtShutdown(std::function<void()> cleanup) {
  Cleanups.push_back(std::move(cleanup));
}

double SecondsSinceStart() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - StartedAt).count();
}

int RunOffscreen(int argc, char** argv) {
  StartedAt = std::chrono::steady_clock::now();
  // A screen as large as the largest window benchmarked, at the largest enlargement.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KALVOR_BENCH_SCREEN);
  QApplication app(argc, argv);
  Ticker::DriveByHand(true);  // the benchmarks tick themselves
  QTemporaryDir folder;
  if (!folder.isValid() || !QDir::setCurrent(folder.path())) {
    std::fputs("no temporary working folder\n", stderr);
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& cleanup : Cleanups)
    cleanup();
  ProcessEvents();
  QDir::setCurrent(QDir::tempPath());  // out of the folder before it goes
  return 0;
}

}  // namespace kalvor::bench
