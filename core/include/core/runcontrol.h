#pragma once

/// \brief What the run commands do to the simulation: its times and step, and the results file.

#include <cstdint>
#include <string>

#include "core/simulation.h"

namespace kalvor {

inline constexpr char ResultsFile[] = "Wynik.dat";

// The chart's plot columns at the main window's design size (a chart area 370
// pixels wide, 10 each side for the axes): a run at slider 1 has this many steps.
inline constexpr int DesignPlotColumns = 350;

// The computations behind the run commands; the session changes the run's
// state with them (session.h).

// TimeStep = slider * EndTime / plotColumns: at slider 1 a step is one pixel column of
// the chart's plot (the chart's width less its margins).
// The step a slider position gives for an end time: that many plot columns of it.
long double TimeStepFor(long double endTime, int slider, int plotColumns);
void ComputeTimeStep(Simulation& sim, int slider, int plotColumns);

// After a chain was parsed: EndTime = 3 x parent half-life, the time step, SimTime = 0.
void SelectChainTimes(Simulation& sim, int slider, int plotColumns);

// "Start": fresh grid, StepIndex 0, History[0] = (0, 3400, 0, 0, 0), times, DecayInterval.
void StartRun(Simulation& sim, int slider, int plotColumns);

// "Dalej": true when the run had reached its end time, in which case EndTime
// was doubled and the time step recomputed (the session tells it as
// EndTimeDoubled, and the chart draws itself anew).
bool ContinueRun(Simulation& sim, int slider, int plotColumns);

// "Koniec": fresh grid, StepIndex 0, SimTime 0.
void EndRun(Simulation& sim);

// SimTime > EndTime: the tick pauses the run.
bool PastEnd(const Simulation& sim);

// One line per sample 0..StepIndex: FloatText(time), six spaces, FloatText(parent count).
// Written through a safe replace; throws InOutError.
void WriteResults(const Simulation& sim, const std::string& path = ResultsFile);

}  // namespace kalvor
