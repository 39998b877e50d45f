#include "lesson/seriesrun.h"

#include <charconv>
#include <utility>

namespace kalvor {

namespace {

// A slice on the lesson's own thread: short enough that the windows repaint
// and "Przerwij" answers between slices.
constexpr std::int64_t SliceMs = 40;

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
bool inSlices = true;
#else
bool inSlices = false;
#endif

}  // namespace

std::optional<std::uint64_t> ParseSeed(const std::string& typed) {
  std::uint64_t seed = 0;
  const char* end = typed.data() + typed.size();
  const auto parsed = std::from_chars(typed.data(), end, seed);
  if (typed.empty() || parsed.ec != std::errc() || parsed.ptr != end)
    return std::nullopt;
  return seed;
}

void SeriesRunner::RunInSlices(bool slices) {
  inSlices = slices;
}

SeriesRunner::SeriesRunner(SeriesHost host) : host_(std::move(host)) {
  // A note from the series' threads after each run, for the progress.
  control_.OnRun = [this] {
    post([this, g = generation_] {
      if (g == generation_ && running_)
        tell(SeriesNews::Progressed);
    });
  };
}

SeriesRunner::~SeriesRunner() {
  control_.Cancel = true;
  if (worker_.joinable())
    worker_.join();
}

int SeriesRunner::Done() const {
  return slices_ ? slices_->Done() : control_.Done.load();
}

void SeriesRunner::post(std::function<void()> f) {
  host_.Post([alive = std::weak_ptr<int>(alive_), f = std::move(f)] {
    if (alive.lock())
      f();
  });
}

bool SeriesRunner::Start(const Simulation& sim, int runs, long double readingTime,
                         const std::string& typedSeed) {
  if (running_)
    return true;
  if (SeriesSteps(sim.TimeStep, sim.EndTime) <= 0 || !(sim.SpeciesTable[0].HalfLife > 0))
    return false;
  setup_ = SeriesOf(sim, runs, readingTime, ParseSeed(typedSeed).value_or(EntropySeed()));
  control_.Cancel = false;
  control_.Done = 0;
  running_ = true;
  status_ = SeriesStatus::Counting;
  ++generation_;
  if (inSlices) {
    slices_ = std::make_unique<SeriesJob>(setup_);
    tell(SeriesNews::Started);
    post([this, g = generation_] {
      if (g == generation_)
        runSlice();
    });
    return true;
  }
  worker_ = std::thread([this, setup = setup_, g = generation_] {
    auto result = std::make_shared<SeriesResult>(RunSeries(setup, 0, control_));
    // Handed over on the lesson's thread, after every note of the runs.
    post([this, g, result] {
      if (g != generation_ || !running_)
        return;  // cancelled meanwhile
      worker_.join();
      finish(std::move(*result));
    });
  });
  tell(SeriesNews::Started);
  return true;
}

// As many runs as fit in a slice, then back to the thread's other work.
void SeriesRunner::runSlice() {
  if (!slices_)
    return;
  const std::int64_t began = host_.Now();
  bool finished = false;
  do
    finished = slices_->RunSlice(1);
  while (!finished && host_.Now() - began < SliceMs);
  if (finished) {
    SeriesResult result = slices_->Result();
    slices_.reset();
    control_.Done = static_cast<int>(result.Runs.size());
    finish(std::move(result));
    return;
  }
  tell(SeriesNews::Progressed);
  post([this, g = generation_] {
    if (g == generation_)
      runSlice();
  });
}

void SeriesRunner::Cancel() {
  if (!running_)
    return;
  control_.Cancel = true;
  if (worker_.joinable())
    worker_.join();  // every thread looks at the flag within a few steps
  slices_.reset();
  ++generation_;
  running_ = false;
  status_ = SeriesStatus::CancelledKeptPrevious;
  tell(SeriesNews::Cancelled);
}

void SeriesRunner::finish(SeriesResult result) {
  running_ = false;
  if (!result.Complete) {
    status_ = SeriesStatus::Cancelled;
    tell(SeriesNews::Cancelled);
    return;
  }
  result_ = std::make_unique<SeriesResult>(std::move(result));
  resultSetup_ = setup_;
  figures_ = std::make_unique<SeriesFigures>(FiguresOf(*result_, resultSetup_));
  status_ = SeriesStatus::Ready;
  tell(SeriesNews::Ready);
}

}  // namespace kalvor
