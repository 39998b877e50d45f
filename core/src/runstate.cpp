#include "core/runstate.h"

namespace kalvor {

bool SimulationShown(const RunState& s) {
  return s.phase != Phase::Title && s.phase != Phase::ChainList;
}

bool Offers(const RunState& s, Command command) {
  switch (command) {
    case Command::ToggleChainList:
      return s.phase == Phase::Title || s.phase == Phase::ChainList;
    case Command::ChooseChain:
      return s.phase == Phase::ChainList;
    case Command::Start:
    case Command::End:
      return SimulationShown(s);
    case Command::Stop:
    case Command::Tick:
      return s.phase == Phase::Running;
    case Command::Continue:
      return s.phase == Phase::Stopped || s.phase == Phase::Paused;
  }
  return false;
}

RunState After(RunState s, Command command, bool pastEnd) {
  if (!Offers(s, command))
    return s;
  switch (command) {
    case Command::ToggleChainList:
      s.phase = s.phase == Phase::Title ? Phase::ChainList : Phase::Title;
      break;
    case Command::ChooseChain:
      s.phase = Phase::Ready;
      break;
    case Command::Start:
      s.phase = Phase::Running;
      break;
    case Command::Stop:
      s.phase = Phase::Stopped;
      break;
    case Command::Continue:
      s.phase = Phase::Running;
      break;
    case Command::End:
      s.phase = Phase::Title;
      break;
    case Command::Tick:
      if (pastEnd)
        s.phase = Phase::Paused;
      break;
  }
  return s;
}

Shown ShownIn(const RunState& s) {
  Shown shown;
  shown.TitleScreen = !SimulationShown(s);
  shown.ChainList = s.phase == Phase::ChainList;
  shown.Catalogue = Offers(s, Command::ToggleChainList);
  shown.Simulation = Offers(s, Command::Start);
  shown.Stop = Offers(s, Command::Stop);
  shown.Next = Offers(s, Command::Continue);
  shown.Timer = Offers(s, Command::Tick);
  return shown;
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

const char* CommandName(Command c) {
  switch (c) {
    case Command::ToggleChainList:
      return "Zestawy";
    case Command::ChooseChain:
      return "choose";
    case Command::Start:
      return "Start";
    case Command::Stop:
      return "Stop";
    case Command::Continue:
      return "Dalej";
    case Command::End:
      return "Koniec";
    case Command::Tick:
      return "tick";
  }
  return "?";
}

}  // namespace kalvor
