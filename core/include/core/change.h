#pragma once

// What one command of a lesson did, in the lesson's words: the run's state
// either side of it (its phase, the chart's items, the model), and what else
// happened. A front end maps these to its own redraws; whatever else follows
// the lesson (a screen reader, a sound, a second window) reads them as they are.

#include "core/runstate.h"
#include "core/stepdecays.h"

namespace kalvor {

struct Change {
  RunState Before, After;
  bool ChainsRead = false;   // the chain list was read anew from the catalogue
  bool ChainChosen = false;  // the species, the end time and the step are the chain's
  bool Started = false;      // a new run: a full grid of the parent at time 0
  bool Stepped = false;      // one step of the model; Decays says what decayed in it
  StepDecays Decays;
  bool EndTimeDoubled = false;   // "Dalej" past the end time: the time axis twice as long
  bool TimeStepChanged = false;  // by the slider, the chart's width or a new end time
  // A chart item was chosen, the one already checked too: the chart is drawn
  // again; After.Chart says how it is to look.
  bool ChartChosen = false;

  bool PhaseChanged() const { return Before.phase != After.phase; }
  bool ChartChanged() const { return !(Before.Chart == After.Chart); }
  bool ModelChanged() const { return Before.RandomModel != After.RandomModel; }
  // The step went past the end time: the run paused by itself.
  bool Paused() const { return Stepped && After.phase == Phase::Paused; }
  // "Koniec": from the simulation screen back to the title.
  bool Ended() const { return SimulationShown(Before) && !SimulationShown(After); }
  bool Any() const {
    return ChainsRead || ChainChosen || Started || Stepped || EndTimeDoubled || TimeStepChanged ||
           ChartChosen || !(Before == After);
  }
};

}  // namespace kalvor
