#pragma once

/// \brief The run's phase, the commands each phase takes, and what the window shows in it.
//
// The run as the user steers it: which screen is up, whether the run goes on,
// and the chart's items. Offers is the one place that says which
// command a phase takes; After moves the state by one, and what the screen
// shows follows from the same offers. The simulation itself changes in runcontrol.

#include "core/chartsettings.h"

namespace kalvor {

enum class Phase {
  Title,      // the title screen
  ChainList,  // the title screen with the chain list over it
  Ready,      // a chain chosen, no run started yet
  Running,
  Stopped,  // "Stop" during a run
  Paused,   // the run reached its end time
};

struct RunState {
  Phase phase = Phase::Title;
  ChartSettings Chart;

  friend bool operator==(const RunState&, const RunState&) = default;
};

// The commands that move the phase.
enum class Command {
  ToggleChainList,  // "Zestawy", Escape on the list
  ChooseChain,      // a double click or Enter on an entry
  Start,
  Stop,
  Continue,  // "Dalej"
  End,       // "Koniec"
  Tick,      // the timer's
};
inline constexpr int CommandCount = 7;

// Whether the phase takes the command:
//   Zestawy on the title screen, with or without the list; a chain from the list;
//   Start and Koniec wherever a chain is chosen; Stop and the tick while running;
//   Dalej when stopped or paused.
bool Offers(const RunState& s, Command command);
// The state after the command; one that the state does not offer leaves it as
// it is. pastEnd: the tick's step went past the run's end time, which pauses it.
RunState After(RunState s, Command command, bool pastEnd = false);

// What the window shows in a state.
struct Shown {
  bool TitleScreen = false;  // the pictures and the title texts
  bool ChainList = false;
  bool Simulation = false;  // grid, chart, labels, slider, "Start", "Koniec", the save items
  bool Stop = false;        // "Stop"
  bool Next = false;        // "Dalej"
  bool Catalogue = false;   // "Zestawy"
  bool Timer = false;

  friend bool operator==(const Shown&, const Shown&) = default;
};

Shown ShownIn(const RunState& s);
bool SimulationShown(const RunState& s);

const char* PhaseName(Phase p);
const char* CommandName(Command c);

}  // namespace kalvor
