// The run's phases and what each command makes of them, with no window.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/runstate.h"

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

}  // namespace
