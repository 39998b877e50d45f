// The session: every command in every phase, what it does to the run's state
// and to the simulation together, and who is told.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "sample.h"

namespace kalvor {
namespace {

constexpr int Columns = 350;  // the design's chart: 350 plot columns
constexpr long double Parent = 3.05L;

// A session of the default chain brought into `phase` the way a pupil does it.
Session In(Phase phase) {
  Session s;
  s.SetPlotColumns(Columns);
  if (phase == Phase::Title)
    return s;
  s.ToggleChainList();
  if (phase == Phase::ChainList)
    return s;
  s.ChooseChain(testing::DefaultChain().SpeciesTable);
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
      return s.ChooseChain(testing::DefaultChain().SpeciesTable);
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
      Session s = In(row.from);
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
      Session s = In(p);
      const bool offered = s.Offers(static_cast<Command>(c));
      EXPECT_EQ(Give(s, c).Any(), offered) << CommandNames[c] << " in " << PhaseName(p);
    }
  }
}

// The step follows the slider and the chart's columns as they are reported;
// a report of what is already set changes nothing.
TEST(Session, TheStepFollowsTheSettings) {
  Session s = In(Phase::Ready);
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
  Session s = In(Phase::Ready);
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
}  // namespace kalvor
