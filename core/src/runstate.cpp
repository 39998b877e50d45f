#include "core/runstate.h"

namespace kalvor {

bool SimulationShown(const RunState& s) {
  return s.phase != Phase::Title && s.phase != Phase::ChainList;
}

Shown ShownIn(const RunState& s) {
  Shown shown;
  shown.TitleScreen = !SimulationShown(s);
  shown.ChainList = s.phase == Phase::ChainList;
  shown.Catalogue = !SimulationShown(s);
  shown.Simulation = SimulationShown(s);
  shown.Stop = s.phase == Phase::Running;
  shown.Next = s.phase == Phase::Stopped || s.phase == Phase::Paused;
  shown.Timer = s.phase == Phase::Running;
  return shown;
}

RunState ToggleChainList(RunState s) {
  if (s.phase == Phase::Title)
    s.phase = Phase::ChainList;
  else if (s.phase == Phase::ChainList)
    s.phase = Phase::Title;
  return s;
}

RunState ChooseChain(RunState s) {
  if (s.phase == Phase::ChainList)
    s.phase = Phase::Ready;
  return s;
}

RunState Start(RunState s) {
  if (SimulationShown(s)) {
    s.phase = Phase::Running;
    ++s.Starts;
  }
  return s;
}

RunState Stop(RunState s) {
  if (s.phase == Phase::Running)
    s.phase = Phase::Stopped;
  return s;
}

RunState Continue(RunState s) {
  if (s.phase == Phase::Stopped || s.phase == Phase::Paused)
    s.phase = Phase::Running;
  return s;
}

RunState End(RunState s) {
  if (SimulationShown(s))
    s.phase = Phase::Title;
  return s;
}

RunState Tick(RunState s, bool pastEnd) {
  if (s.phase == Phase::Running && pastEnd)
    s.phase = Phase::Paused;
  return s;
}

RunState SetLinear(RunState s, bool linear) {
  s.Chart.Linear = linear;
  return s;
}

RunState SetPoints(RunState s, bool points) {
  s.Chart.Points = points;
  return s;
}

RunState ToggleRegression(RunState s) {
  s.Chart.Regression = !s.Chart.Regression;
  return s;
}

RunState ToggleTheoryCurves(RunState s) {
  s.Chart.TheoryCurves = !s.Chart.TheoryCurves;
  return s;
}

RunState ToggleScale(RunState s) {
  s.Chart.Scale = !s.Chart.Scale;
  return s;
}

RunState ToggleRandomModel(RunState s) {
  s.RandomModel = !s.RandomModel;
  return s;
}

const char* PhaseName(Phase p) {
  switch (p) {
    case Phase::Title:
      return "Title";
    case Phase::ChainList:
      return "ChainList";
    case Phase::Ready:
      return "Ready";
    case Phase::Running:
      return "Running";
    case Phase::Stopped:
      return "Stopped";
    case Phase::Paused:
      return "Paused";
  }
  return "?";
}

}  // namespace kalvor
