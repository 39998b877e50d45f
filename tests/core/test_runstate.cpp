// The run's phases and what each command makes of them, with no window: the
// state alone, then the session, which changes the simulation with it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/runstate.h"
#include "core/session.h"
#include "sample.h"

using namespace kalvor;

namespace {

using Command = std::function<RunState(RunState)>;

struct Named {
  const char* name;
  Command run;
};

const std::vector<Named>& Commands() {
  static const std::vector<Named> all = {
      {"Zestawy", ToggleChainList},
      {"choose", ChooseChain},
      {"Start", Start},
      {"Stop", Stop},
      {"Dalej", Continue},
      {"Koniec", End},
      {"tick", [](RunState s) { return Tick(s, false); }},
      {"last tick", [](RunState s) { return Tick(s, true); }},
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
    Command run;
    Phase then;
  } lesson[] = {
      {"Zestawy", ToggleChainList, Phase::ChainList},
      {"choose", ChooseChain, Phase::Ready},
      {"Start", Start, Phase::Running},
      {"Stop", Stop, Phase::Stopped},
      {"Dalej", Continue, Phase::Running},
      {"last tick", [](RunState r) { return Tick(r, true); }, Phase::Paused},
      {"Dalej", Continue, Phase::Running},
      {"Start", Start, Phase::Running},
      {"Koniec", End, Phase::Title},
  };
  for (const auto& step : lesson) {
    s = step.run(s);
    EXPECT_EQ(s.phase, step.then) << step.step;
  }
  EXPECT_EQ(s.Starts, 2u);
}

// The chart and model items are offered in every phase and touch nothing else.
TEST(RunState, ChartItemsKeepThePhaseAndEachOther) {
  const struct {
    const char* item;
    Command run;
    ChartSettings then;
    bool random;
  } items[] = {
      {"Logarytmiczny",
       [](RunState s) { return SetLinear(s, false); },
       {false, false, false, false, false},
       false},
      {"Punkty",
       [](RunState s) { return SetPoints(s, true); },
       {false, true, false, false, false},
       false},
      {"Regresja liniowa", ToggleRegression, {false, true, true, false, false}, false},
      {"Krzywe teoretyczne", ToggleTheoryCurves, {false, true, true, true, false}, false},
      {"Podziałka", ToggleScale, {false, true, true, true, true}, false},
      {"Rozpad losowy", ToggleRandomModel, {false, true, true, true, true}, true},
      {"Liniowy",
       [](RunState s) { return SetLinear(s, true); },
       {true, true, true, true, true},
       true},
      {"Linia",
       [](RunState s) { return SetPoints(s, false); },
       {true, false, true, true, true},
       true},
      {"Regresja liniowa again", ToggleRegression, {true, false, false, true, true}, true},
      {"Rozpad losowy again", ToggleRandomModel, {true, false, false, true, true}, false},
  };
  for (Phase p : {Phase::Title, Phase::Running, Phase::Paused}) {
    RunState s = In(p);
    for (const auto& item : items) {
      s = item.run(s);
      EXPECT_EQ(s.Chart, item.then) << item.item << " in " << PhaseName(p);
      EXPECT_EQ(s.RandomModel, item.random) << item.item << " in " << PhaseName(p);
      EXPECT_EQ(s.phase, p) << item.item;
    }
  }
  // The settings a window starts with: linear, lines, nothing else.
  EXPECT_EQ(RunState{}.Chart, (ChartSettings{true, false, false, false, false}));
}

// "Koniec" keeps the chart items and the model for the next run.
TEST(RunState, KoniecKeepsTheItems) {
  RunState s = In(Phase::Running);
  s = ToggleRegression(SetLinear(ToggleRandomModel(s), false));
  const RunState ended = End(s);
  EXPECT_EQ(ended.Chart, s.Chart);
  EXPECT_TRUE(ended.RandomModel);
}

// The session: every command in every phase, what it does to the run's state
// and to the simulation together, and who is told.

constexpr int Columns = 350;  // the design's chart: 350 plot columns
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

Changes Give(Session& s, int command) {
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
      int told = 0;
      s.Subscribe([&told](const Changes&) { ++told; });
      const Changes changes = Give(s, c);
      EXPECT_EQ(changes.Any(), cell.offered) << where;
      EXPECT_EQ(told, cell.offered ? 1 : 0) << where << ": listeners told";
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

// What the phase offers is what the commands do.
TEST(Session, OffersWhatTheCommandsDo) {
  for (Phase p : {Phase::Title, Phase::ChainList, Phase::Ready, Phase::Running, Phase::Stopped,
                  Phase::Paused}) {
    for (int c = 0; c < 7; ++c) {
      Session s = SessionIn(p);
      const bool offered = s.Offers(static_cast<kalvor::Command>(c));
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
    const bool a = s.SetSlider(step.slider).TimeStep;
    const bool b = s.SetPlotColumns(step.columns).TimeStep;
    EXPECT_EQ(a || b, step.changed) << step.what;
    EXPECT_EQ(s.Sim().TimeStep, step.slider * (3 * Parent) / step.columns) << step.what;
    EXPECT_EQ(s.Settings().Slider, step.slider) << step.what;
  }
  EXPECT_EQ(s.State().phase, Phase::Ready) << "settings are no commands of the run";
}

// The results are due once, at the tick that pauses the run; the chart is told
// what to draw.
TEST(Session, TheTicksOfARun) {
  Session s = SessionIn(Phase::Ready);
  s.SetSlider(10);
  EXPECT_EQ(s.Start().Chart, ChartRedraw::Erase);
  int due = 0, ticks = 0;
  while (s.State().phase == Phase::Running && ticks < 100) {
    const Changes c = s.Tick();
    ++ticks;
    EXPECT_TRUE(c.Counts);
    EXPECT_EQ(c.Chart, ChartRedraw::Step);
    due += c.ResultsDue;
    EXPECT_EQ(c.ResultsDue, s.State().phase == Phase::Paused) << "tick " << ticks;
  }
  EXPECT_EQ(due, 1);
  EXPECT_EQ(s.Sim().StepIndex, ticks);
  const Changes next = s.Continue();
  EXPECT_EQ(next.Chart, ChartRedraw::Redraw) << "the chart over the doubled end time";
  EXPECT_TRUE(next.Grow);
}

TEST(Session, ListenersInOrderUntilTheyGo) {
  Session s;
  std::vector<int> heard;
  s.Subscribe([&heard](const Changes&) { heard.push_back(1); });
  const int second = s.Subscribe([&heard](const Changes&) { heard.push_back(2); });
  s.ToggleChainList();
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));
  s.Unsubscribe(second);
  s.ToggleChainList();
  s.Stop();  // not offered: nobody is told
  EXPECT_EQ(heard, (std::vector<int>{1, 2, 1}));
}

}  // namespace
