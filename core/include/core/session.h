#pragma once

/// \brief The session: one lesson's run, changed command by command, each telling what it changed.
//
// One lesson's run: its state (runstate), the simulation it steers
// (runcontrol) and the step's settings, changed together by one function per
// command, each returning what it changed. A command the phase does not offer
// changes nothing and returns a Change of nothing (Any() false).

#include "core/change.h"
#include "core/runcontrol.h"
#include "core/runstate.h"
#include "core/simulation.h"

namespace kalvor {

// The step's settings as the front end reports them when they change.
struct StepSettings {
  int Slider = 1;                       // 1..10: a step is Slider plot columns of the end time
  int PlotColumns = DesignPlotColumns;  // the chart's plot width in pixels, until told
};

class Session {
 public:
  Session();

  const RunState& State() const { return run_; }
  const LessonOptions& Options() const { return options_; }
  const Simulation& Sim() const { return sim_; }
  const StepSettings& Settings() const { return settings_; }
  bool Offers(Command command) const { return kalvor::Offers(run_, command); }
  // Whether the run has results to save: a step at least.
  bool HasResults() const { return sim_.StepIndex >= 1; }

  Change ToggleChainList();
  Change ChooseChain(const SpeciesTableType& table);  // the chosen entry, parsed
  Change Start();
  Change Stop();
  Change Continue();  // "Dalej"
  Change End();       // "Koniec"
  Change Tick();      // one step of the chosen model, pausing past the end time

  // The chart's items and the lesson's options, in any phase; the model notices
  // a switch at its next step.
  Change SetChart(const ChartSettings& chart);
  Change SetOptions(const LessonOptions& options);

  // The settings, as they change; the step follows them at once, as it always has.
  Change SetSlider(int slider);
  Change SetPlotColumns(int columns);

  // For tests and benchmarks that set up a run by hand.
  Simulation& MutableSim() { return sim_; }

 private:
  // A change that begins with the state as it is.
  Change from() const;
  // The change once the command is done: the state it left and the events
  // that follow from the states either side.
  Change done(Change change) const;
  Change setSettings(StepSettings next);

  RunState run_;
  LessonOptions options_;
  Simulation sim_;
  StepSettings settings_;
};

}  // namespace kalvor
