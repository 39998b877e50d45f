#pragma once

/// \brief What one command of a lesson did: the run's state either side of it and every event it
/// made.
//
// A front end, a screen reader, a sound or a second window reacts to the
// events by name; none needs to compare the states to find out what happened.

#include <bitset>
#include <initializer_list>

#include "core/options.h"
#include "core/runstate.h"
#include "core/stepdecays.h"

namespace kalvor {

enum class Event {
  ChainsRead,       // the chain list was read anew from the catalogue
  ListShown,        // "Zestawy": the chain list over the title
  ListHidden,       // the list hidden again, on the title
  ChainChosen,      // the species, the end time and the step are the chain's
  Started,          // a new run: a full grid of the parent at time 0
  Stepped,          // one step of the model; Decays says what decayed in it
  Paused,           // the step went past the end time: the run paused by itself
  Stopped,          // "Stop" during a run
  Continued,        // "Dalej": the run goes on
  EndTimeDoubled,   // "Dalej" past the end time: the time axis twice as long
  Ended,            // "Koniec": from the simulation screen back to the title
  PhaseChanged,     // any of the above that moved the run to another phase
  TimeStepChanged,  // by the slider, the chart's width or a new end time
  // A chart item was chosen, the one already checked too: the chart is drawn
  // again; After.Chart says how it is to look.
  ChartChosen,
  ChartChanged,   // the chosen item changed how the chart is to look
  ScaleChanged,   // linear against logarithmic
  Restyled,       // chosen, and no other item than the scale or the line style differs
  OptionChanged,  // an option of the lesson took a new value; OptionChanged(option) says which
  Count
};

struct Change {
  RunState Before, After;
  LessonOptions Options;  // as the command left them
  StepDecays Decays;      // with Stepped

  bool Has(Event e) const { return events_.test(static_cast<std::size_t>(e)); }
  bool HasAny(std::initializer_list<Event> events) const {
    for (const Event e : events)
      if (Has(e))
        return true;
    return false;
  }
  bool Any() const { return events_.any(); }
  void Mark(Event e) { events_.set(static_cast<std::size_t>(e)); }

  bool OptionChanged(LessonOption option) const {
    return optionsBefore_.*option != Options.*option;
  }
  // The options before and after; marks OptionChanged where they differ.
  void SetOptions(const LessonOptions& before, const LessonOptions& after) {
    optionsBefore_ = before;
    Options = after;
    if (!(before == after))
      Mark(Event::OptionChanged);
  }

 private:
  std::bitset<static_cast<std::size_t>(Event::Count)> events_;
  LessonOptions optionsBefore_;
};

}  // namespace kalvor
