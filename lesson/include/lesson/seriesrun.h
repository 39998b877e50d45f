#pragma once

/// \brief "Seria pomiarów" as the lesson runs it: its runner, status, seed and figures.
//
// "Seria pomiarów" as a lesson runs it: many runs of the exact model from the
// lesson's chain, on every core, or in slices on the lesson's own thread where
// there are no threads (the browser's page); its status, its seed and its
// figures, worked out once when it is ready. The front end shows what it is
// told; the series makes no sound and moves no run of the lesson.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/seriesfigures.h"
#include "lesson/listeners.h"

namespace kalvor {

enum class SeriesStatus {
  NotRun,
  Counting,
  CancelledKeptPrevious,  // "Przerwij": the last complete series stays shown
  Cancelled,              // ended without its runs
  Ready,
};

enum class SeriesNews { Started, Progressed, Ready, Cancelled };

// A seed as typed into "Ziarno serii": digits alone that fit 64 bits; none
// otherwise, an empty field too (a new seed from entropy then).
std::optional<std::uint64_t> ParseSeed(const std::string& typed);

// How a series reaches the thread it belongs to.
struct SeriesHost {
  // Runs a function later on that thread; called from any thread.
  std::function<void(std::function<void()>)> Post;
  // Milliseconds, never going back: how long a slice may take.
  std::function<std::int64_t()> Now;
};

class SeriesRunner {
 public:
  explicit SeriesRunner(SeriesHost host);
  ~SeriesRunner();
  SeriesRunner(const SeriesRunner&) = delete;
  SeriesRunner& operator=(const SeriesRunner&) = delete;

  // Where there are no threads the series runs in slices; elsewhere on every
  // core, unless this says otherwise (tests).
  static void RunInSlices(bool slices);

  // A series of the simulation's chain, time step and end time; false, and
  // nothing started, when there is none to run (no chain chosen).
  bool Start(const Simulation& sim, int runs, long double readingTime,
             const std::string& typedSeed);
  void Cancel();

  bool Running() const { return running_; }
  SeriesStatus Status() const { return status_; }
  int Done() const;
  int Runs() const { return setup_.Runs; }
  // The seed of the series begun last; typed back, it repeats the series.
  std::uint64_t Seed() const { return setup_.Seed; }
  // The last complete series, its setup and figures; null before one.
  const SeriesResult* Result() const { return result_.get(); }
  const SeriesSetup& ResultSetup() const { return resultSetup_; }
  const SeriesFigures* Figures() const { return figures_.get(); }

  Subscription Subscribe(Listening who, Listeners<SeriesNews>::Listener listener) {
    return listeners_.Subscribe(who, std::move(listener));
  }

 private:
  void post(std::function<void()> f);
  void runSlice();
  void finish(SeriesResult result);
  void tell(SeriesNews news) { listeners_.Tell(news); }

  SeriesHost host_;
  // Posted work that finds this gone, or its series cancelled, does nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::uint64_t generation_ = 0;
  SeriesSetup setup_;
  bool running_ = false;
  SeriesStatus status_ = SeriesStatus::NotRun;
  SeriesControl control_;
  std::thread worker_;
  std::unique_ptr<SeriesJob> slices_;
  std::unique_ptr<SeriesResult> result_;
  SeriesSetup resultSetup_;
  std::unique_ptr<SeriesFigures> figures_;
  Listeners<SeriesNews> listeners_;
};

}  // namespace kalvor
