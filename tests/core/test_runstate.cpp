// The run's phases and what each command makes of them, with no window: the
// state alone, then the session, which changes the simulation with it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/randomdecay.h"
#include "core/runstate.h"
#include "core/session.h"
#include "sample.h"

using namespace kalvor;

namespace {

using Step = std::function<RunState(RunState)>;

struct Named {
  const char* name;
  Step run;
};

Step By(Command c, bool pastEnd = false) {
  return [c, pastEnd](RunState s) { return After(s, c, pastEnd); };
}

const std::vector<Named>& Commands() {
  static const std::vector<Named> all = {
      {"Zestawy", By(Command::ToggleChainList)},
      {"choose", By(Command::ChooseChain)},
      {"Start", By(Command::Start)},
      {"Stop", By(Command::Stop)},
      {"Dalej", By(Command::Continue)},
      {"Koniec", By(Command::End)},
      {"tick", By(Command::Tick)},
      {"last tick", By(Command::Tick, true)},
  };
  return all;
}

RunState In(Phase p) {
  RunState s;
  s.phase = p;
  return s;
}

// Every phase against every command: the next phase, written out in full so
// that a command offered where it should not be shows up as a wrong cell.
TEST(RunState, EveryCommandInEveryPhase) {
  using P = Phase;
  const struct {
    Phase from;
    // Zestawy, choose, Start, Stop, Dalej, Koniec, tick, last tick
    Phase to[8];
  } table[] = {
      {P::Title,
       {P::ChainList, P::Title, P::Title, P::Title, P::Title, P::Title, P::Title, P::Title}},
      {P::ChainList,
       {P::Title, P::Ready, P::ChainList, P::ChainList, P::ChainList, P::ChainList, P::ChainList,
        P::ChainList}},
      {P::Ready,
       {P::Ready, P::Ready, P::Running, P::Ready, P::Ready, P::Title, P::Ready, P::Ready}},
      {P::Running,
       {P::Running, P::Running, P::Running, P::Stopped, P::Running, P::Title, P::Running,
        P::Paused}},
      {P::Stopped,
       {P::Stopped, P::Stopped, P::Running, P::Stopped, P::Running, P::Title, P::Stopped,
        P::Stopped}},
      {P::Paused,
       {P::Paused, P::Paused, P::Running, P::Paused, P::Running, P::Title, P::Paused, P::Paused}},
  };
  for (const auto& row : table) {
    for (std::size_t c = 0; c < Commands().size(); ++c) {
      const RunState next = Commands()[c].run(In(row.from));
      EXPECT_EQ(next.phase, row.to[c])
          << Commands()[c].name << " in " << PhaseName(row.from) << " gave "
          << PhaseName(next.phase) << ", expected " << PhaseName(row.to[c]);
    }
  }
}

// A command the phase offers is one that moves it, or the tick that may, or
// Start during a run; the one place that says so and the moves agree.
TEST(RunState, OffersWhatMoves) {
  for (Phase p : {Phase::Title, Phase::ChainList, Phase::Ready, Phase::Running, Phase::Stopped,
                  Phase::Paused}) {
    for (int c = 0; c < CommandCount; ++c) {
      const auto command = static_cast<Command>(c);
      const RunState moved = After(In(p), command, true);
      const bool moves = !(moved == In(p));
      // Start during a run begins it anew in the same phase: the session tells it as Started.
      const bool restart = command == Command::Start && p == Phase::Running;
      EXPECT_EQ(moves, Offers(In(p), command) && !restart)
          << CommandName(command) << " in " << PhaseName(p);
    }
  }
}

TEST(RunState, WhatEachPhaseShows) {
  const struct {
    Phase phase;
    Shown shown;  // title, list, simulation, stop, next, catalogue, timer
  } table[] = {
      {Phase::Title, {true, false, false, false, false, true, false}},
      {Phase::ChainList, {true, true, false, false, false, true, false}},
      {Phase::Ready, {false, false, true, false, false, false, false}},
      {Phase::Running, {false, false, true, true, false, false, true}},
      {Phase::Stopped, {false, false, true, false, true, false, false}},
      {Phase::Paused, {false, false, true, false, true, false, false}},
  };
  for (const auto& row : table)
    EXPECT_EQ(ShownIn(In(row.phase)), row.shown) << PhaseName(row.phase);
}

// The sequence a pupil goes through, as the menus of both kinds offer it.
TEST(RunState, ALessonFromTitleToTitle) {
  RunState s;
  const struct {
    const char* step;
    Step run;
    Phase then;
  } lesson[] = {
      {"Zestawy", By(Command::ToggleChainList), Phase::ChainList},
      {"choose", By(Command::ChooseChain), Phase::Ready},
      {"Start", By(Command::Start), Phase::Running},
      {"Stop", By(Command::Stop), Phase::Stopped},
      {"Dalej", By(Command::Continue), Phase::Running},
      {"last tick", By(Command::Tick, true), Phase::Paused},
      {"Dalej", By(Command::Continue), Phase::Running},
      {"Start", By(Command::Start), Phase::Running},
      {"Koniec", By(Command::End), Phase::Title},
  };
  for (const auto& step : lesson) {
    s = step.run(s);
    EXPECT_EQ(s.phase, step.then) << step.step;
  }
}

// "Koniec" keeps the chart items for the next run.
TEST(RunState, KoniecKeepsTheItems) {
  RunState s = In(Phase::Running);
  s.Chart.Linear = false;
  s.Chart.Regression = true;
  const RunState ended = After(s, Command::End);
  EXPECT_EQ(ended.Chart, s.Chart);
  // The settings a window starts with: linear, lines, nothing else.
  EXPECT_EQ(RunState{}.Chart, (ChartSettings{true, false, false, false, false}));
}

// The session: every command in every phase, what it does to the run's state
// and to the simulation together, and what it reports.

constexpr int Columns = DesignPlotColumns;
constexpr long double Parent = 3.05L;

// A session of the default chain brought into `phase` the way a pupil does it.
Session SessionIn(Phase phase) {
  Session s;
  s.SetPlotColumns(Columns);
  if (phase == Phase::Title)
    return s;
  s.ToggleChainList();
  if (phase == Phase::ChainList)
    return s;
  s.ChooseChain(kalvor::testing::DefaultChain().SpeciesTable);
  if (phase == Phase::Ready)
    return s;
  s.SetSlider(10);  // 35 steps to the end time
  s.Start();
  s.Tick();
  s.Tick();
  if (phase == Phase::Stopped)
    s.Stop();
  if (phase == Phase::Paused) {
    while (s.State().phase == Phase::Running)
      s.Tick();
  }
  return s;
}

// What a command does to a number of the run.
enum class To { Same, Zero, Up, ThreeHalfLives, Doubled };

const char* Name(To to) {
  switch (to) {
    case To::Same:
      return "the same";
    case To::Zero:
      return "zero";
    case To::Up:
      return "up";
    case To::ThreeHalfLives:
      return "three half-lives";
    case To::Doubled:
      return "doubled";
  }
  return "?";
}

bool Holds(To to, long double before, long double after) {
  switch (to) {
    case To::Same:
      return after == before;
    case To::Zero:
      return after == 0;
    case To::Up:
      return after > before;
    case To::ThreeHalfLives:
      return after == 3 * Parent;
    case To::Doubled:
      return after == 2 * before;
  }
  return false;
}

struct Cell {
  bool offered;
  Phase then;
  To step, time, end;
};

const char* const CommandNames[] = {"Zestawy", "choose", "Start", "Stop",
                                    "Dalej",   "Koniec", "tick"};

Change Give(Session& s, int command) {
  switch (command) {
    case 0:
      return s.ToggleChainList();
    case 1:
      return s.ChooseChain(kalvor::testing::DefaultChain().SpeciesTable);
    case 2:
      return s.Start();
    case 3:
      return s.Stop();
    case 4:
      return s.Continue();
    case 5:
      return s.End();
    default:
      return s.Tick();
  }
}

// Every command in every phase, written out in full: a command offered where it
// should not be, or one that moves the simulation without the state (or the
// state without the simulation), shows up as a wrong cell.
TEST(Session, EveryCommandInEveryPhase) {
  using P = Phase;
  const auto no = [](Phase p) { return Cell{false, p, To::Same, To::Same, To::Same}; };
  const auto S = To::Same, Z = To::Zero, U = To::Up, T3 = To::ThreeHalfLives, D = To::Doubled;
  const struct {
    Phase from;
    Cell cells[7];  // Zestawy, choose, Start, Stop, Dalej, Koniec, tick
  } table[] = {
      {P::Title,
       {{true, P::ChainList, S, S, S},
        no(P::Title),
        no(P::Title),
        no(P::Title),
        no(P::Title),
        no(P::Title),
        no(P::Title)}},
      {P::ChainList,
       {{true, P::Title, S, S, S},
        {true, P::Ready, S, Z, T3},
        no(P::ChainList),
        no(P::ChainList),
        no(P::ChainList),
        no(P::ChainList),
        no(P::ChainList)}},
      {P::Ready,
       {no(P::Ready),
        no(P::Ready),
        {true, P::Running, Z, Z, T3},
        no(P::Ready),
        no(P::Ready),
        {true, P::Title, Z, Z, S},
        no(P::Ready)}},
      {P::Running,
       {no(P::Running),
        no(P::Running),
        {true, P::Running, Z, Z, T3},
        {true, P::Stopped, S, S, S},
        no(P::Running),
        {true, P::Title, Z, Z, S},
        {true, P::Running, U, U, S}}},
      {P::Stopped,
       {no(P::Stopped),
        no(P::Stopped),
        {true, P::Running, Z, Z, T3},
        no(P::Stopped),
        {true, P::Running, S, S, S},
        {true, P::Title, Z, Z, S},
        no(P::Stopped)}},
      {P::Paused,
       {no(P::Paused),
        no(P::Paused),
        {true, P::Running, Z, Z, T3},
        no(P::Paused),
        {true, P::Running, S, S, D},
        {true, P::Title, Z, Z, S},
        no(P::Paused)}},
  };
  for (const auto& row : table) {
    for (int c = 0; c < 7; ++c) {
      const Cell& cell = row.cells[c];
      const std::string where = std::string(CommandNames[c]) + " in " + PhaseName(row.from);
      Session s = SessionIn(row.from);
      ASSERT_EQ(s.State().phase, row.from) << where;
      const RunState before = s.State();
      const Simulation sim = s.Sim();
      const Change change = Give(s, c);
      EXPECT_EQ(change.Any(), cell.offered) << where;
      EXPECT_EQ(change.Before, before) << where;
      EXPECT_EQ(change.After, s.State()) << where;
      EXPECT_EQ(s.State().phase, cell.then) << where << " gave " << PhaseName(s.State().phase);
      EXPECT_TRUE(Holds(cell.step, sim.StepIndex, s.Sim().StepIndex))
          << where << ": step " << sim.StepIndex << " -> " << s.Sim().StepIndex << ", expected "
          << Name(cell.step);
      EXPECT_TRUE(Holds(cell.time, sim.SimTime, s.Sim().SimTime))
          << where << ": time " << static_cast<double>(sim.SimTime) << " -> "
          << static_cast<double>(s.Sim().SimTime) << ", expected " << Name(cell.time);
      EXPECT_TRUE(Holds(cell.end, sim.EndTime, s.Sim().EndTime))
          << where << ": end time " << static_cast<double>(sim.EndTime) << " -> "
          << static_cast<double>(s.Sim().EndTime) << ", expected " << Name(cell.end);
      if (!cell.offered) {
        EXPECT_EQ(s.State(), before) << where;
        EXPECT_EQ(s.Sim().AtomGrid, sim.AtomGrid) << where;
        EXPECT_EQ(s.Sim().TimeStep, sim.TimeStep) << where;
      }
    }
  }
}

// Each command names every event it makes, and no other: what a listener
// reacts to is never left for it to work out from the states.
TEST(Session, EveryCommandNamesItsEvents) {
  using E = Event;
  const char* const names[] = {"ChainsRead",      "ListShown",      "ListHidden",   "ChainChosen",
                               "Started",         "Stepped",        "Paused",       "Stopped",
                               "Continued",       "EndTimeDoubled", "Ended",        "PhaseChanged",
                               "TimeStepChanged", "ChartChosen",    "ChartChanged", "ScaleChanged",
                               "Restyled",        "OptionChanged"};
  static_assert(std::size(names) == static_cast<std::size_t>(E::Count));
  const auto told = [&](const Change& c) {
    std::string all;
    for (int e = 0; e < static_cast<int>(E::Count); ++e)
      if (c.Has(static_cast<E>(e)))
        all += std::string(all.empty() ? "" : " ") + names[e];
    return all;
  };
  const auto chart = [](Session& s, std::function<void(ChartSettings&)> choose) {
    ChartSettings c = s.State().Chart;
    choose(c);
    return s.SetChart(c);
  };
  const struct {
    const char* what;
    Phase from;
    std::function<Change(Session&)> command;
    const char* events;
  } cases[] = {
      {"Zestawy", Phase::Title, [](Session& s) { return s.ToggleChainList(); },
       "ListShown PhaseChanged"},
      {"Escape on the list", Phase::ChainList, [](Session& s) { return s.ToggleChainList(); },
       "ListHidden PhaseChanged"},
      {"a chain", Phase::ChainList, [](Session& s) { return Give(s, 1); },
       "ChainChosen PhaseChanged TimeStepChanged"},
      {"Start", Phase::Ready, [](Session& s) { return s.Start(); },
       "Started PhaseChanged TimeStepChanged"},
      {"Start again while running", Phase::Running, [](Session& s) { return s.Start(); },
       "Started TimeStepChanged"},
      {"a tick", Phase::Running, [](Session& s) { return s.Tick(); }, "Stepped"},
      {"the tick past the end", Phase::Running,
       [](Session& s) {
         Change c = s.Tick();
         while (!c.Has(Event::Paused) && s.State().phase == Phase::Running)
           c = s.Tick();
         return c;
       },
       "Stepped Paused PhaseChanged"},
      {"Stop", Phase::Running, [](Session& s) { return s.Stop(); }, "Stopped PhaseChanged"},
      {"Dalej after Stop", Phase::Stopped, [](Session& s) { return s.Continue(); },
       "Continued PhaseChanged"},
      {"Dalej at the pause", Phase::Paused, [](Session& s) { return s.Continue(); },
       "Continued EndTimeDoubled PhaseChanged TimeStepChanged"},
      {"Koniec", Phase::Stopped, [](Session& s) { return s.End(); }, "Ended PhaseChanged"},
      {"the slider", Phase::Ready, [](Session& s) { return s.SetSlider(3); }, "TimeStepChanged"},
      {"Logarytmiczny", Phase::Running,
       [&](Session& s) { return chart(s, [](ChartSettings& c) { c.Linear = false; }); },
       "ChartChosen ChartChanged ScaleChanged Restyled"},
      {"Liniowy chosen again", Phase::Running, [&](Session& s) { return chart(s, [](auto&) {}); },
       "ChartChosen Restyled"},
      {"Punkty", Phase::Ready,
       [&](Session& s) { return chart(s, [](ChartSettings& c) { c.Points = true; }); },
       "ChartChosen ChartChanged Restyled"},
      {"Regresja liniowa", Phase::Ready,
       [&](Session& s) { return chart(s, [](ChartSettings& c) { c.Regression = true; }); },
       "ChartChosen ChartChanged"},
      {"Dźwięk", Phase::Title, [](Session& s) { return s.SetOptions({.Sound = true}); },
       "OptionChanged"},
      {"Stop while stopped", Phase::Stopped, [](Session& s) { return s.Stop(); }, ""},
  };
  for (const auto& c : cases) {
    Session s = SessionIn(c.from);
    const Change change = c.command(s);
    EXPECT_EQ(told(change), c.events) << c.what;
    EXPECT_EQ(change.Any(), std::string(c.events) != "") << c.what;
  }
}

// What the phase offers is what the commands do.
TEST(Session, OffersWhatTheCommandsDo) {
  for (Phase p : {Phase::Title, Phase::ChainList, Phase::Ready, Phase::Running, Phase::Stopped,
                  Phase::Paused}) {
    for (int c = 0; c < 7; ++c) {
      Session s = SessionIn(p);
      const bool offered = s.Offers(static_cast<Command>(c));
      EXPECT_EQ(Give(s, c).Any(), offered) << CommandNames[c] << " in " << PhaseName(p);
    }
  }
}

// The step follows the slider and the chart's columns as they are reported;
// a report of what is already set changes nothing.
TEST(Session, TheStepFollowsTheSettings) {
  Session s = SessionIn(Phase::Ready);
  EXPECT_EQ(s.Sim().TimeStep, 3 * Parent / Columns);
  const struct {
    const char* what;
    int slider, columns;
    bool changed;
  } steps[] = {
      {"slider 4", 4, Columns, true},  {"slider 4 again", 4, Columns, false},
      {"a wider chart", 4, 700, true}, {"the same chart", 4, 700, false},
      {"slider 1", 1, 700, true},
  };
  for (const auto& step : steps) {
    const bool a = s.SetSlider(step.slider).Has(Event::TimeStepChanged);
    const bool b = s.SetPlotColumns(step.columns).Has(Event::TimeStepChanged);
    EXPECT_EQ(a || b, step.changed) << step.what;
    EXPECT_EQ(s.Sim().TimeStep, step.slider * (3 * Parent) / step.columns) << step.what;
    EXPECT_EQ(s.Settings().Slider, step.slider) << step.what;
  }
  EXPECT_EQ(s.State().phase, Phase::Ready) << "settings are no commands of the run";
}

// The run pauses once, at the tick past its end time; every step tells its
// decays, which are the counts' differences down the chain.
TEST(Session, TheTicksOfARun) {
  for (const bool random : {false, true}) {
    SCOPED_TRACE(random ? "random model" : "default model");
    Session s = SessionIn(Phase::Ready);
    s.SetSlider(10);
    s.SetOptions({.RandomModel = random});
    SeedRandomDecay(s.MutableSim(), 77);
    EXPECT_TRUE(s.Start().Has(Event::Started));
    int paused = 0, ticks = 0;
    while (s.State().phase == Phase::Running && ticks < 100) {
      const Sample before = s.Sim().History[static_cast<std::size_t>(s.Sim().StepIndex)];
      const Change c = s.Tick();
      ++ticks;
      ASSERT_TRUE(c.Has(Event::Stepped));
      paused += c.Has(Event::Paused);
      EXPECT_EQ(c.Has(Event::Paused), s.State().phase == Phase::Paused) << "tick " << ticks;
      const Sample& after = s.Sim().History[static_cast<std::size_t>(s.Sim().StepIndex)];
      std::int32_t arrived = 0;
      for (std::size_t k = 0; k < DecayingSpecies; ++k) {
        const std::int32_t expected = arrived + before.Counts[k] - after.Counts[k];
        EXPECT_EQ(c.Decays.Count[k], expected) << "tick " << ticks << ", species " << k;
        arrived = expected;
        EXPECT_EQ(c.Decays.Timed, random);
        EXPECT_EQ(c.Decays.When[k].size(), random ? static_cast<std::size_t>(expected) : 0u)
            << "tick " << ticks << ", species " << k;
        for (double at : c.Decays.When[k])
          EXPECT_TRUE(at > 0 && at <= 1) << at;
      }
    }
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(s.Sim().StepIndex, ticks);
    const Change next = s.Continue();
    EXPECT_TRUE(next.Has(Event::EndTimeDoubled)) << "the chart over the doubled end time";
    EXPECT_TRUE(next.Has(Event::TimeStepChanged));
    const Change stop = s.Stop();
    EXPECT_FALSE(stop.Has(Event::EndTimeDoubled));
    EXPECT_FALSE(s.Continue().Has(Event::EndTimeDoubled)) << "a stopped run goes on as it was";
  }
}

// A setting changes the state it names, in any phase, and nothing of the run.
TEST(Session, SettingsInAnyPhase) {
  for (Phase p : {Phase::Title, Phase::Running, Phase::Paused}) {
    Session s = SessionIn(p);
    const Simulation sim = s.Sim();
    ChartSettings chart = s.State().Chart;
    chart.TheoryCurves = true;
    const Change c = s.SetChart(chart);
    EXPECT_TRUE(c.Has(Event::ChartChanged)) << PhaseName(p);
    EXPECT_FALSE(c.Has(Event::PhaseChanged)) << PhaseName(p);
    const Change model = s.SetOptions({.RandomModel = true});
    EXPECT_TRUE(model.OptionChanged(&LessonOptions::RandomModel)) << PhaseName(p);
    EXPECT_FALSE(model.OptionChanged(&LessonOptions::Sound)) << PhaseName(p);
    EXPECT_TRUE(model.Options.RandomModel) << PhaseName(p);
    EXPECT_FALSE(s.SetOptions({.RandomModel = true}).Any()) << "set again: nothing to tell";
    EXPECT_EQ(s.State().phase, p);
    EXPECT_EQ(s.Sim().AtomGrid, sim.AtomGrid);
  }
}

}  // namespace
