#pragma once

/// \brief The lesson a front end drives: its run, chain list, clock, results file and series.
//
// A lesson: the one place a front end, a sense or a command-line runner plugs
// into. It owns the run (the session), the chain list read from the catalogue,
// the rule of the clock (the tick runs while the run does, every TickMs), the
// results file written at the automatic pause, and the series of runs. A
// front end turns its events into the calls below and shows what it is told;
// the lesson tells every change to its listeners, the front end first.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "core/session.h"
#include "lesson/chainlist.h"
#include "lesson/listeners.h"
#include "lesson/seriesrun.h"
#include "platform/ticks.h"

namespace kalvor {

// What the lesson needs from whoever runs it.
struct LessonHost {
  TickSource& Ticks;
  // Runs a function later on the lesson's thread; may be called from any thread.
  std::function<void(std::function<void()>)> Post;
  // Milliseconds, never going back.
  std::function<std::int64_t()> Now;
};

class Lesson {
 public:
  // The run's tick, as the program has always had it.
  static constexpr int TickMs = 300;

  explicit Lesson(LessonHost host);
  ~Lesson();
  Lesson(const Lesson&) = delete;
  Lesson& operator=(const Lesson&) = delete;

  const RunState& State() const { return session_.State(); }
  const LessonOptions& Options() const { return session_.Options(); }
  const Simulation& Sim() const { return session_.Sim(); }
  const StepSettings& Settings() const { return session_.Settings(); }
  const ChainList& Chains() const { return chains_; }
  bool Offers(Command command) const { return session_.Offers(command); }
  bool HasResults() const { return session_.HasResults(); }
  TickSource& Ticks() { return ticks_; }
  SeriesRunner& Series() { return series_; }

  // The commands. Each tells the listeners what it changed; what fails throws
  // (Windows-1250 text, kalvor::Error), with the lesson changed as far as it got.

  // The chain list from the catalogue (created with its default line when
  // missing); a line that cannot be read throws, the entries before it listed.
  void ReadChains();
  void ToggleChainList();
  // The list's row, parsed from the catalogue file: a line that fails throws
  // and leaves the chain as it was.
  void ChooseChain(int row);
  void Start();
  void Stop();
  void Continue();  // "Dalej"
  void End();       // "Koniec"
  // One step; the one that pauses the run writes the results file, whose
  // failure throws with the run already paused.
  void Tick();
  void SetChart(const ChartSettings& chart);
  void SetOptions(const LessonOptions& options);
  void SetSlider(int slider);
  void SetPlotColumns(int columns);
  // A series of the lesson's own chain, time step and end time (see
  // SeriesRunner::Start); false, and nothing started, before a chain is chosen.
  bool StartSeries(int runs, long double readingTime, const std::string& typedSeed) {
    return series_.Start(Sim(), runs, readingTime, typedSeed);
  }
  // The program ends: the clock stops and a series under way is cancelled.
  void Halt();

  using Listener = Listeners<Change>::Listener;
  // Told until the handle goes.
  Subscription Subscribe(Listening who, Listener listener) {
    return listeners_.Subscribe(who, std::move(listener));
  }

  // What a tick of the clock throws goes here: the front end's error box.
  // Without one it goes on up to whoever fired the tick.
  std::function<void(const std::exception&)> OnTickFailure;

  // Where the lesson's files are, relative to the working folder.
  std::string CataloguePath = "Zestaw";
  std::string ResultsPath = "Wynik.dat";

  // For tests and benchmarks that set up a run by hand.
  Simulation& MutableSim() { return session_.MutableSim(); }

 private:
  void tell(const Change& change);

  Session session_;
  ChainList chains_;
  TickSource& ticks_;
  SeriesRunner series_;
  Listeners<Change> listeners_;
};

}  // namespace kalvor
