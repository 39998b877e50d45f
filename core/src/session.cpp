#include "core/session.h"

#include <utility>

#include "core/randomdecay.h"
#include "core/runcontrol.h"

namespace kalvor {

Session::Session() {
  SetSpeciesColours(sim_);
  ResetGrid(sim_);
  sim_.StepIndex = 0;
}

bool Session::Offers(Command command) const {
  switch (command) {
    case Command::ToggleChainList:
      return run_.phase == Phase::Title || run_.phase == Phase::ChainList;
    case Command::ChooseChain:
      return run_.phase == Phase::ChainList;
    case Command::Start:
    case Command::End:
      return SimulationShown(run_);
    case Command::Stop:
    case Command::Tick:
      return run_.phase == Phase::Running;
    case Command::Continue:
      return run_.phase == Phase::Stopped || run_.phase == Phase::Paused;
  }
  return false;
}

Changes Session::publish(Changes changes) {
  if (changes.Any()) {
    // By index: a listener may subscribe another while it is told.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
      const Listener listener = listeners_[i].second;
      listener(changes);
    }
  }
  return changes;
}

Changes Session::setState(const RunState& next, Changes changes) {
  changes.Phase = changes.Phase || next.phase != run_.phase || next.Starts != run_.Starts;
  changes.Items = changes.Items || next.Chart != run_.Chart || next.RandomModel != run_.RandomModel;
  run_ = next;
  return changes;
}

int Session::Subscribe(Listener listener) {
  listeners_.emplace_back(++subscriptions_, std::move(listener));
  return subscriptions_;
}

void Session::Unsubscribe(int subscription) {
  std::erase_if(listeners_, [subscription](const auto& l) { return l.first == subscription; });
}

Changes Session::ToggleChainList() {
  if (!Offers(Command::ToggleChainList))
    return {};
  return publish(setState(kalvor::ToggleChainList(run_), {}));
}

Changes Session::ChooseChain(const SpeciesTableType& table) {
  if (!Offers(Command::ChooseChain))
    return {};
  sim_.SpeciesTable = table;
  SelectChainTimes(sim_, settings_.Slider, settings_.PlotColumns);
  Changes changes;
  changes.Chain = true;
  changes.TimeStep = true;
  changes.Grow = true;
  return publish(setState(kalvor::ChooseChain(run_), changes));
}

Changes Session::Start() {
  if (!Offers(Command::Start))
    return {};
  StartRun(sim_, settings_.Slider, settings_.PlotColumns);
  Changes changes;
  changes.Restart = true;
  changes.TimeStep = true;
  changes.Chart = ChartRedraw::Erase;
  return publish(setState(kalvor::Start(run_), changes));
}

Changes Session::Stop() {
  if (!Offers(Command::Stop))
    return {};
  return publish(setState(kalvor::Stop(run_), {}));
}

Changes Session::Continue() {
  if (!Offers(Command::Continue))
    return {};
  Changes changes;
  // Past the end time the run doubles it; a stopped run goes on as it was.
  if (ContinueRun(sim_, settings_.Slider, settings_.PlotColumns)) {
    changes.TimeStep = true;
    changes.Grow = true;
    changes.Chart = ChartRedraw::Redraw;
  }
  return publish(setState(kalvor::Continue(run_), changes));
}

Changes Session::End() {
  if (!Offers(Command::End))
    return {};
  EndRun(sim_);
  Changes changes;
  changes.Ended = true;
  return publish(setState(kalvor::End(run_), changes));
}

Changes Session::Tick() {
  if (!Offers(Command::Tick))
    return {};
  if (run_.RandomModel)
    RandomDecayStep(sim_);
  else
    DecayStep(sim_);
  Changes changes;
  changes.Counts = true;
  changes.Chart = ChartRedraw::Step;
  const RunState next = kalvor::Tick(run_, PastEnd(sim_));
  changes.ResultsDue = next.phase == Phase::Paused;
  return publish(setState(next, changes));
}

Changes Session::SetLinear(bool linear) {
  Changes changes;
  if (SimulationShown(run_))
    changes.Chart = ChartRedraw::Redraw;
  return publish(setState(kalvor::SetLinear(run_, linear), changes));
}

Changes Session::SetPoints(bool points) {
  Changes changes;
  changes.Chart = ChartRedraw::Redraw;
  return publish(setState(kalvor::SetPoints(run_, points), changes));
}

Changes Session::ToggleRegression() {
  Changes changes;
  changes.Chart = ChartRedraw::Erase;
  return publish(setState(kalvor::ToggleRegression(run_), changes));
}

Changes Session::ToggleTheoryCurves() {
  Changes changes;
  changes.Chart = ChartRedraw::Erase;
  return publish(setState(kalvor::ToggleTheoryCurves(run_), changes));
}

Changes Session::ToggleScale() {
  Changes changes;
  changes.Chart = ChartRedraw::Erase;
  return publish(setState(kalvor::ToggleScale(run_), changes));
}

// The model notices the switch at its next step and draws fresh decay times.
Changes Session::ToggleRandomModel() {
  return publish(setState(kalvor::ToggleRandomModel(run_), {}));
}

Changes Session::SetSlider(int slider) {
  return setSettings({slider, settings_.PlotColumns});
}

Changes Session::SetPlotColumns(int columns) {
  return setSettings({settings_.Slider, columns});
}

// The step follows the settings at once, in any phase, as it always has.
Changes Session::setSettings(StepSettings next) {
  if (next.Slider == settings_.Slider && next.PlotColumns == settings_.PlotColumns)
    return {};
  settings_ = next;
  ComputeTimeStep(sim_, settings_.Slider, settings_.PlotColumns);
  Changes changes;
  changes.TimeStep = true;
  return publish(changes);
}

}  // namespace kalvor
