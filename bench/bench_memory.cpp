// A fresh process: the first start-up as a pupil sees it, and the peak
// resident memory after it and after a long run. Alone in its program, since
// the peak is the process's own.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QSlider>
#include <QTimer>

#include "window.h"

namespace kalvor::bench {
namespace {

// Ticks of the long run: 25 minutes of the timer at the slowest setting.
constexpr int LongRunTicks = 5000;

void PeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    std::unique_ptr<TForm1> form = ShowTitleScreen();
    state.counters["first_paint_ms"] = 1000 * SecondsSinceStart();
    state.counters["rss_title_MiB"] = PeakResidentMiB();

    ChooseFirstChain(*form);
    W(*form).TrackBar1->setValue(1);
    Item(*form, "Regresjaliniowa2")->trigger();
    Item(*form, "Start1")->trigger();
    for (int tick = 0; tick < LongRunTicks; ++tick) {
      Tick(*form);
      ProcessEvents();
      if (Item(*form, "Dalej1")->isVisible()) {
        Item(*form, "Dalej1")->trigger();
      }
    }
    state.counters["samples"] = form->lesson().Sim().StepIndex + 1;
    state.counters["rss_long_run_MiB"] = PeakResidentMiB();
  }
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kalvor::bench
