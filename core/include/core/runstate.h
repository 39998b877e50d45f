#pragma once

// The run as the user steers it: which screen is up, whether the run goes on,
// and the chart and model items. Each command of the menus, the list and the
// timer is a function from one state to the next; the window only shows the
// state it is given, and the simulation itself changes in runcontrol.

#include <cstdint>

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
  bool RandomModel = false;  // "Rozpad losowy"
  // Counts the starts: a new start restarts the timer's interval.
  std::uint32_t Starts = 0;

  friend bool operator==(const RunState&, const RunState&) = default;
};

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

// The commands; one that the state does not offer leaves it as it is.
RunState ToggleChainList(RunState s);  // "Zestawy", Escape on the list
RunState ChooseChain(RunState s);      // a double click or Enter on an entry
RunState Start(RunState s);
RunState Stop(RunState s);
RunState Continue(RunState s);  // "Dalej"
RunState End(RunState s);       // "Koniec"
// The timer's tick; pastEnd when the step went past the run's end time.
RunState Tick(RunState s, bool pastEnd);

RunState SetLinear(RunState s, bool linear);  // "Liniowy" / "Logarytmiczny"
RunState SetPoints(RunState s, bool points);  // "Punkty" / "Linia"
RunState ToggleRegression(RunState s);
RunState ToggleTheoryCurves(RunState s);
RunState ToggleScale(RunState s);
RunState ToggleRandomModel(RunState s);

const char* PhaseName(Phase p);

}  // namespace kalvor
