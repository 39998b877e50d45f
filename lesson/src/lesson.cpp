#include "lesson/lesson.h"

#include "catalogue/catalogue.h"
#include "core/runcontrol.h"

namespace kalvor {

Lesson::Lesson(LessonHost host)
    : ticks_(host.Ticks), series_(SeriesHost{std::move(host.Post), std::move(host.Now)}) {
  ticks_.OnTick = [this] {
    if (!OnTickFailure) {
      Tick();
      return;
    }
    try {
      Tick();
    } catch (const std::exception& e) {
      OnTickFailure(e);
    }
  };
}

Lesson::~Lesson() {
  ticks_.Stop();
  ticks_.OnTick = nullptr;
}

// The clock first, so that whoever is told sees it as the run is; then the
// listeners, the front end first.
void Lesson::tell(const Change& change) {
  if (!change.Any())
    return;
  if (!Offers(Command::Tick))
    ticks_.Stop();
  else if (!ticks_.Active() || change.Has(Event::Started))
    ticks_.Start(TickMs);  // a new start begins a whole interval
  listeners_.Tell(change);
}

void Lesson::ReadChains() {
  Change change;
  change.Before = change.After = State();
  change.SetOptions(Options(), Options());
  change.Mark(Event::ChainsRead);
  try {
    ReadChainList(chains_, CataloguePath);
  } catch (...) {
    tell(change);  // the entries read before the failure are listed
    throw;
  }
  tell(change);
}

void Lesson::ToggleChainList() {
  tell(session_.ToggleChainList());
}

void Lesson::ChooseChain(int row) {
  if (row < 0 || !Offers(Command::ChooseChain))
    return;  // nothing chosen yet: not an error
  // Parsed aside: an entry that fails leaves the chain as it was.
  SpeciesTableType table = Sim().SpeciesTable;
  ParseChain(row, table, CataloguePath);
  tell(session_.ChooseChain(table));
}

void Lesson::Start() {
  tell(session_.Start());
}

void Lesson::Stop() {
  tell(session_.Stop());
}

void Lesson::Continue() {
  tell(session_.Continue());
}

void Lesson::End() {
  tell(session_.End());
}

void Lesson::Tick() {
  const Change change = session_.Tick();
  tell(change);
  if (change.Has(Event::Paused))
    WriteResults(Sim(), ResultsPath);
}

void Lesson::SetChart(const ChartSettings& chart) {
  tell(session_.SetChart(chart));
}

void Lesson::SetOptions(const LessonOptions& options) {
  tell(session_.SetOptions(options));
}

void Lesson::SetSlider(int slider) {
  tell(session_.SetSlider(slider));
}

void Lesson::SetPlotColumns(int columns) {
  tell(session_.SetPlotColumns(columns));
}

void Lesson::Halt() {
  ticks_.Stop();
  series_.Cancel();
}

}  // namespace kalvor
