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
  return change;
}

Change Session::ToggleChainList() {
  Change change = from();
  if (!Offers(Command::ToggleChainList))
    return change;
  run_ = change.After = After(run_, Command::ToggleChainList);
  return change;
}

Change Session::ChooseChain(const SpeciesTableType& table) {
  Change change = from();
  if (!Offers(Command::ChooseChain))
    return change;
  sim_.SpeciesTable = table;
  SelectChainTimes(sim_, settings_.Slider, settings_.PlotColumns);
  change.ChainChosen = true;
  change.TimeStepChanged = true;
  run_ = change.After = After(run_, Command::ChooseChain);
  return change;
}

Change Session::Start() {
  Change change = from();
  if (!Offers(Command::Start))
    return change;
  StartRun(sim_, settings_.Slider, settings_.PlotColumns);
  change.Started = true;
  change.TimeStepChanged = true;
  run_ = change.After = After(run_, Command::Start);
  return change;
}

Change Session::Stop() {
  Change change = from();
  if (!Offers(Command::Stop))
    return change;
  run_ = change.After = After(run_, Command::Stop);
  return change;
}

Change Session::Continue() {
  Change change = from();
  if (!Offers(Command::Continue))
    return change;
  // Past the end time the run doubles it; a stopped run goes on as it was.
  if (ContinueRun(sim_, settings_.Slider, settings_.PlotColumns)) {
    change.EndTimeDoubled = true;
    change.TimeStepChanged = true;
  }
  run_ = change.After = After(run_, Command::Continue);
  return change;
}

Change Session::End() {
  Change change = from();
  if (!Offers(Command::End))
    return change;
  EndRun(sim_);
  run_ = change.After = After(run_, Command::End);
  return change;
}

Change Session::Tick() {
  Change change = from();
  if (!Offers(Command::Tick))
    return change;
  // The grid itself, not the history: a run set up by hand has no sample of it.
  Sample before;
  CountSpecies(sim_, before.Counts);
  if (run_.RandomModel) {
    RandomDecayStep(sim_, &change.Decays);
  } else {
    DecayStep(sim_);
    change.Decays = DecaysBetween(before, sim_.History[static_cast<std::size_t>(LastSample(sim_))]);
  }
  change.Stepped = true;
  run_ = change.After = After(run_, Command::Tick, PastEnd(sim_));
  return change;
}

Change Session::SetChart(const ChartSettings& chart) {
  Change change = from();
  run_.Chart = chart;
  change.After = run_;
  change.ChartChosen = true;
  return change;
}

Change Session::SetRandomModel(bool random) {
  Change change = from();
  run_.RandomModel = random;
  change.After = run_;
  return change;
}

Change Session::SetSound(bool sound) {
  Change change = from();
  run_.Sound = sound;
  change.After = run_;
  return change;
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
  change.TimeStepChanged = true;
  return change;
}

}  // namespace kalvor
