#include "core/session.h"

#include "core/randomdecay.h"
#include "core/runcontrol.h"

namespace kalvor {

Session::Session() {
  SetSpeciesColours(sim_);
  ResetGrid(sim_);
  sim_.StepIndex = 0;
}

Change Session::from() const {
  Change change;
  change.Before = run_;
  change.After = run_;
  change.SetOptions(options_, options_);
  return change;
}

Change Session::done(Change change) const {
  change.After = run_;
  if (change.Before.phase != change.After.phase)
    change.Mark(Event::PhaseChanged);
  if (change.Has(Event::ChartChosen)) {
    const ChartSettings& before = change.Before.Chart;
    const ChartSettings& after = change.After.Chart;
    if (!(before == after))
      change.Mark(Event::ChartChanged);
    if (before.Linear != after.Linear)
      change.Mark(Event::ScaleChanged);
    ChartSettings styleOnly = before;
    styleOnly.Linear = after.Linear;
    styleOnly.Points = after.Points;
    if (styleOnly == after)
      change.Mark(Event::Restyled);
  }
  return change;
}

Change Session::ToggleChainList() {
  Change change = from();
  if (!Offers(Command::ToggleChainList))
    return change;
  run_ = After(run_, Command::ToggleChainList);
  change.Mark(run_.phase == Phase::ChainList ? Event::ListShown : Event::ListHidden);
  return done(change);
}

Change Session::ChooseChain(const SpeciesTableType& table) {
  Change change = from();
  if (!Offers(Command::ChooseChain))
    return change;
  sim_.SpeciesTable = table;
  SelectChainTimes(sim_, settings_.Slider, settings_.PlotColumns);
  change.Mark(Event::ChainChosen);
  change.Mark(Event::TimeStepChanged);
  run_ = After(run_, Command::ChooseChain);
  return done(change);
}

Change Session::Start() {
  Change change = from();
  if (!Offers(Command::Start))
    return change;
  StartRun(sim_, settings_.Slider, settings_.PlotColumns);
  change.Mark(Event::Started);
  change.Mark(Event::TimeStepChanged);
  run_ = After(run_, Command::Start);
  return done(change);
}

Change Session::Stop() {
  Change change = from();
  if (!Offers(Command::Stop))
    return change;
  change.Mark(Event::Stopped);
  run_ = After(run_, Command::Stop);
  return done(change);
}

Change Session::Continue() {
  Change change = from();
  if (!Offers(Command::Continue))
    return change;
  // Past the end time the run doubles it; a stopped run goes on as it was.
  if (ContinueRun(sim_, settings_.Slider, settings_.PlotColumns)) {
    change.Mark(Event::EndTimeDoubled);
    change.Mark(Event::TimeStepChanged);
  }
  change.Mark(Event::Continued);
  run_ = After(run_, Command::Continue);
  return done(change);
}

Change Session::End() {
  Change change = from();
  if (!Offers(Command::End))
    return change;
  EndRun(sim_);
  change.Mark(Event::Ended);
  run_ = After(run_, Command::End);
  return done(change);
}

Change Session::Tick() {
  Change change = from();
  if (!Offers(Command::Tick))
    return change;
  // The grid itself, not the history: a run set up by hand has no sample of it.
  Sample before;
  CountSpecies(sim_, before.Counts);
  if (options_.RandomModel) {
    RandomDecayStep(sim_, &change.Decays);
  } else {
    DecayStep(sim_);
    change.Decays = DecaysBetween(before, sim_.History[static_cast<std::size_t>(LastSample(sim_))]);
  }
  change.Mark(Event::Stepped);
  run_ = After(run_, Command::Tick, PastEnd(sim_));
  if (run_.phase == Phase::Paused)
    change.Mark(Event::Paused);
  return done(change);
}

Change Session::SetChart(const ChartSettings& chart) {
  Change change = from();
  run_.Chart = chart;
  change.Mark(Event::ChartChosen);
  return done(change);
}

Change Session::SetOptions(const LessonOptions& options) {
  Change change = from();
  change.SetOptions(options_, options);
  options_ = options;
  return done(change);
}

Change Session::SetSlider(int slider) {
  return setSettings({slider, settings_.PlotColumns});
}

Change Session::SetPlotColumns(int columns) {
  return setSettings({settings_.Slider, columns});
}

// The step follows the settings at once, in any phase, as it always has.
Change Session::setSettings(StepSettings next) {
  Change change = from();
  if (next.Slider == settings_.Slider && next.PlotColumns == settings_.PlotColumns)
    return change;
  settings_ = next;
  ComputeTimeStep(sim_, settings_.Slider, settings_.PlotColumns);
  change.Mark(Event::TimeStepChanged);
  return done(change);
}

}  // namespace kalvor
