// One tick as the timer runs it, on a window with a long history: step,
// labels, grid and chart with the regression on, drawn on the canvases; also
// with the theory curves and the scale on.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QSlider>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "core/randomdecay.h"
#include "core/runcontrol.h"
#include "window.h"
#include "zoom.h"

namespace kalvor::bench {
namespace {

struct Size {
  const char* name;
  QSize client;  // in the window's own pixels: the screen's divided by the enlargement
  int samples;   // on the chart once the timed tick is done
  int zoom = 100;
};
const Size Design{"design", {735, 492}, 350};
const Size FullHd{"1920x1080", {1920, 1080}, 2000};
// A maximised window on a 4K screen: at the first pause, and after five "Dalej".
const Size Uhd{"3840x2160", {3840, 2160}, 350};
const Size UhdLong{"3840x2160", {3840, 2160}, 11000};
// The same screens enlarged for a projector: 200 % and 300 % of the program's own.
const Size FullHdZoomed{"1920x1080@200%", {960, 540}, 2000, 200};
const Size UhdZoomed{"3840x2160@300%", {1280, 720}, 11000, 300};

struct Prepared {
  std::unique_ptr<TForm1> form;
  Simulation before;  // the state every timed tick starts from
};

// The default chain run at slider 1 with the regression on, "Dalej" at each
// pause, until one tick short of the wanted history; built once per size and model.
Prepared& PreparedWindow(const Size& size, bool random) {
  static std::map<std::string, Prepared> built;
  if (built.empty())
    AtShutdown([] { built.clear(); });
  // Qt takes another enlargement only for windows made after it: those made
  // before go first.
  if (size.zoom != AppliedZoom()) {
    built.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ApplyZoom(size.zoom);
  }
  Prepared& prepared = built[std::string(size.name) + "/" + std::to_string(size.samples) +
                             (random ? "/random" : "")];
  if (prepared.form)
    return prepared;
  prepared.form = ShowTitleScreen();
  TForm1& form = *prepared.form;
  SetClientSize(form, size.client);
  ChooseFirstChain(form);
  W(form).TrackBar1->setValue(1);
  Item(form, "Regresjaliniowa2")->trigger();
  if (random)
    Item(form, "Rozpadlosowy2")->trigger();
  UseCountingClock(Form1Access::Sim(form));
  SeedRandomDecay(Form1Access::Sim(form), 1);
  Item(form, "Start1")->trigger();
  while (form.lesson().Sim().StepIndex < size.samples - 2) {
    Tick(form);
    ProcessEvents();
    if (Item(form, "Dalej1")->isVisible()) {
      Item(form, "Dalej1")->trigger();
    }
  }
  prepared.before = form.lesson().Sim();
  Simulation probe = form.lesson().Sim();
  random ? RandomDecayStep(probe) : DecayStep(probe);
  if (PastEnd(probe)) {
    std::fputs("the timed tick would pause the run\n", stderr);
    std::exit(1);
  }
  return prepared;
}

struct Variant {
  const Size* size;
  bool linear;
  bool points;
  bool worstStep;  // every atom a parent that decays for certain
  bool paint;      // the paint that brings the tick to the screen included
  bool extras;     // "Krzywe teoretyczne" and "Podziałka" on
  bool random;     // "Rozpad losowy": the worst step is then a run's first, 3400 draws
};

void Tick(benchmark::State& state, Variant v) {
  Prepared& prepared = PreparedWindow(*v.size, v.random);
  TForm1& form = *prepared.form;
  v.linear ? Item(form, "Liniowy1")->trigger() : Item(form, "Logarytmiczny1")->trigger();
  v.points ? Item(form, "Punkty2")->trigger() : Item(form, "Linia2")->trigger();
  if (Item(form, "Krzyweteoretyczne1")->isChecked() != v.extras)
    Item(form, "Krzyweteoretyczne1")->trigger();
  if (Item(form, "Podziaka1")->isChecked() != v.extras)
    Item(form, "Podziaka1")->trigger();
  ProcessEvents();  // the chart repainted in the new settings
  Simulation before = prepared.before;
  if (v.worstStep) {
    ResetGrid(before);
    for (int k = 0; k + 1 < before.SpeciesCount; ++k)
      before.SpeciesTable[static_cast<std::size_t>(k)].HalfLife = 1e-9L;
    ForgetDecayTimes(before);
  }
  for (auto _ : state) {
    state.PauseTiming();
    Form1Access::Sim(form) = before;
    state.ResumeTiming();
    Tick(form);
    if (v.paint)
      ProcessEvents();
  }
  state.counters["samples"] = form.lesson().Sim().StepIndex + 1;
}

void RegisterTicks() {
  for (const Size* size : {&Design, &FullHd}) {
    for (bool worst : {false, true}) {
      if (worst && size != &FullHd)
        continue;
      for (bool linear : {true, false}) {
        for (bool points : {false, true}) {
          for (bool paint : {false, true}) {
            for (bool extras : {false, true}) {
              const std::string name =
                  std::string("Tick/") + size->name + "/" + std::to_string(size->samples) +
                  (worst ? "/worst_step" : "") + (linear ? "/linear" : "/log") +
                  (points ? "/points" : "/lines") + (extras ? "/theory_scale" : "") +
                  (paint ? "/with_paint" : "/handler");
              benchmark::RegisterBenchmark(
                  name.c_str(), Tick, Variant{size, linear, points, worst, paint, extras, false})
                  ->Unit(benchmark::kMicrosecond);
            }
          }
        }
      }
    }
  }
  // The cost of a tick must not grow with the run: the same 4K window early and late in it;
  // and enlarged, the full-HD and the 4K window with their long histories.
  for (const Size* size : {&Uhd, &UhdLong, &FullHdZoomed, &UhdZoomed}) {
    for (bool linear : {true, false}) {
      for (bool extras : {false, true}) {
        const std::string name = std::string("Tick/") + size->name + "/" +
                                 std::to_string(size->samples) + (linear ? "/linear" : "/log") +
                                 "/lines" + (extras ? "/theory_scale" : "") + "/with_paint";
        benchmark::RegisterBenchmark(name.c_str(), Tick,
                                     Variant{size, linear, false, false, true, extras, false})
            ->Unit(benchmark::kMicrosecond);
      }
    }
  }
  // The same ticks with "Rozpad losowy", in the lines style.
  for (const Size* size : {&Design, &FullHd}) {
    for (bool worst : {false, true}) {
      if (worst && size != &FullHd)
        continue;
      for (bool linear : {true, false}) {
        for (bool paint : {false, true}) {
          const std::string name = std::string("RandomTick/") + size->name + "/" +
                                   std::to_string(size->samples) + (worst ? "/worst_step" : "") +
                                   (linear ? "/linear" : "/log") + "/lines" +
                                   (paint ? "/with_paint" : "/handler");
          benchmark::RegisterBenchmark(name.c_str(), Tick,
                                       Variant{size, linear, false, worst, paint, false, true})
              ->Unit(benchmark::kMicrosecond);
        }
      }
    }
  }
}

const bool registered = (RegisterTicks(), true);

}  // namespace
}  // namespace kalvor::bench
