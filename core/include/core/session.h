#pragma once

// One lesson's session: the run's state (runstate), the simulation it steers
// (runcontrol) and the step's settings, changed together by one function per
// command. A front end turns its events into these calls and shows what each
// returns; anything else that follows the run (a screen reader, the series
// window, a sound) subscribes and is told the same changes after the front
// end has shown them.

#include <functional>
#include <utility>
#include <vector>

#include "core/runstate.h"
#include "core/simulation.h"

namespace kalvor {

// How far the chart must be drawn again after a command.
enum class ChartRedraw {
  None,
  Step,    // the newest step drawn over what is there
  Erase,   // the whole chart drawn again at its next paint
  Redraw,  // erased, and drawn again at once
};

// What a command changed; a command that the phase does not offer returns
// them all false and changes nothing.
struct Changes {
  bool Phase = false;     // the phase, and so what is shown
  bool Items = false;     // a chart item or the model
  bool Chain = false;     // a chain was chosen: the species' texts
  bool Counts = false;    // a step was taken: counts, time, grid
  bool TimeStep = false;  // the step's length, and so its hint
  bool Restart = false;   // a new start: the tick's interval begins anew
  bool Ended = false;     // back to the title: the window erased, its growth undone
  bool Grow = false;      // the run ahead may need wider labels
  ChartRedraw Chart = ChartRedraw::None;
  bool ResultsDue = false;  // the run has just paused: its results are written

  bool Any() const {
    return Phase || Items || Chain || Counts || TimeStep || Restart || Ended || Grow ||
           Chart != ChartRedraw::None || ResultsDue;
  }
};

// The step's settings as the front end reports them when they change.
struct StepSettings {
  int Slider = 1;       // 1..10: a step is Slider plot columns of the end time
  int PlotColumns = 1;  // the chart's plot width in pixels
};

enum class Command {
  ToggleChainList,
  ChooseChain,
  Start,
  Stop,
  Continue,
  End,
  Tick,
};

class Session {
 public:
  using Listener = std::function<void(const Changes&)>;

  Session();

  const RunState& State() const { return run_; }
  const Simulation& Sim() const { return sim_; }
  const StepSettings& Settings() const { return settings_; }
  // Whether the phase offers the command now.
  bool Offers(Command command) const;
  // Whether the run has results to save: a step at least.
  bool HasResults() const { return sim_.StepIndex >= 1; }

  // The commands of the menus, the list and the timer.
  Changes ToggleChainList();
  Changes ChooseChain(const SpeciesTableType& table);  // the chosen entry, parsed
  Changes Start();
  Changes Stop();
  Changes Continue();  // "Dalej"
  Changes End();       // "Koniec"
  Changes Tick();      // one step of the chosen model, pausing past the end time

  Changes SetLinear(bool linear);
  Changes SetPoints(bool points);
  Changes ToggleRegression();
  Changes ToggleTheoryCurves();
  Changes ToggleScale();
  Changes ToggleRandomModel();

  // The settings, as they change; the step follows them at once, as it always has.
  Changes SetSlider(int slider);
  Changes SetPlotColumns(int columns);

  // Told every change after the command, in the order they subscribed; the
  // number is the one to unsubscribe with.
  int Subscribe(Listener listener);
  void Unsubscribe(int subscription);

  // For tests and benchmarks that set up a run by hand.
  Simulation& MutableSim() { return sim_; }

 private:
  Changes publish(Changes changes);
  Changes setState(const RunState& next, Changes changes);
  Changes setSettings(StepSettings next);

  RunState run_;
  Simulation sim_;
  StepSettings settings_;
  std::vector<std::pair<int, Listener>> listeners_;
  int subscriptions_ = 0;
};

}  // namespace kalvor
