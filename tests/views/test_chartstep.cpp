// A tick draws only what it changes; the chart must come out exactly as if
// every curve were drawn again.

#include <gtest/gtest.h>

#include <string>

#include "checks.h"
#include "core/randomdecay.h"
#include "core/runcontrol.h"
#include "views/chart.h"
#include "views/grid.h"
#include "views/scale.h"

using namespace kalvor;
using namespace kalvor::test;

namespace {

// What the window's paint handler draws on an erased chart area.
void Repaint(Canvas& chart, const Simulation& sim, ChartState& state) {
  chart.Erase();
  DrawAxes(chart, state);
  DrawScale(chart, state, sim.EndTime);
  DrawChart(chart, sim, state);
}

Simulation DefaultChain() {
  Simulation sim;
  SetSpeciesColours(sim);
  const char* names[] = {"Polon", "Olow", "Bizmut", "Dalsze"};
  const long double halfLives[] = {3.05L, 26.8L, 19.7L, 0};
  for (int k = 0; k < MaxSpecies; ++k) {
    sim.SpeciesTable[k].Name = names[k];
    sim.SpeciesTable[k].HalfLife = halfLives[k];
    sim.SpeciesTable[k].Unit = "min.";
  }
  ResetGrid(sim);
  return sim;
}

TEST(ChartStep, EveryTickMatchesAFullRedraw) {
  const struct {
    const char* name;
    int width, height;
    bool linear, points;
    int slider;
    double scale = 1;
    bool highContrast = false;
  } cases[] = {
      {"design linear lines", 370, 311, true, false, 5},
      {"design log lines", 370, 311, false, false, 5},
      {"design linear points", 370, 311, true, true, 5},
      {"large log points", 1000, 600, false, true, 10},
      {"large linear lines", 1000, 600, true, false, 10},
      {"high contrast, dashed and marked", 370, 311, true, false, 5, 1, true},
      {"high contrast at scale 2", 740, 622, false, false, 5, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Simulation sim = DefaultChain();
    SeedRandomDecay(sim, 7);
    const int columns = c.width - 2 * ViewScale{c.scale}.Of(ChartFrame::DesignMargin);
    StartRun(sim, c.slider, columns);
    ChartState state;
    state.ChartShown = state.AreaVisible = true;
    state.Settings = {c.linear, c.points, true, true, true};
    state.Scale = {c.scale};
    if (c.highContrast)
      state.Look = HighContrastLook(sim, ButtonFace);
    ChartState full = state, step = state;
    Canvas fullChart = ChartCanvas(c.width, c.height);
    Canvas stepChart = ChartCanvas(c.width, c.height);
    for (Canvas* canvas : {&fullChart, &stepChart})
      canvas->SetPenWidth(state.Scale.Of(1));
    Repaint(fullChart, sim, full);
    Repaint(stepChart, sim, step);

    int ticks = 0, continued = 0;
    int stepChanges = 0, fullChanges = 0;
    stepChart.SetChangeHook([&](const QRect&) { ++stepChanges; });
    fullChart.SetChangeHook([&](const QRect&) { ++fullChanges; });
    while (continued < 3 && ticks < 2000) {
      RandomDecayStep(sim);
      ++ticks;
      fullChanges = stepChanges = 0;
      DrawChart(fullChart, sim, full);
      DrawChartStep(stepChart, sim, step);
      // The step's own drawing: the overlay and a few new segments, not every curve again.
      if (sim.StepIndex > 150) {
        EXPECT_LT(2 * stepChanges, fullChanges) << "tick " << ticks;
      }
      ASSERT_TRUE(fullChart.Image() == stepChart.Image())
          << "tick " << ticks << " after " << continued << " times Dalej";
      if (PastEnd(sim)) {
        // "Dalej": the window erases the chart and paints it anew.
        ASSERT_TRUE(ContinueRun(sim, c.slider, columns));
        Repaint(fullChart, sim, full);
        Repaint(stepChart, sim, step);
        ++continued;
      }
    }
    EXPECT_EQ(continued, 3);
    EXPECT_GT(CountColour(stepChart, Blue), 0);
  }
}

// A restart goes back to sample 0: the tick then draws in full.
TEST(ChartStep, AShorterHistoryIsDrawnInFull) {
  Simulation sim = DefaultChain();
  SeedRandomDecay(sim, 3);
  StartRun(sim, 10, 370);
  ChartState full, step;
  full.ChartShown = full.AreaVisible = step.ChartShown = step.AreaVisible = true;
  Canvas fullChart = ChartCanvas(370, 311), stepChart = ChartCanvas(370, 311);
  for (int i = 0; i < 20; ++i) {
    RandomDecayStep(sim);
    DrawChart(fullChart, sim, full);
    DrawChartStep(stepChart, sim, step);
  }
  StartRun(sim, 10, 370);
  SeedRandomDecay(sim, 4);
  for (int i = 0; i < 5; ++i) {
    RandomDecayStep(sim);
    DrawChart(fullChart, sim, full);
    DrawChartStep(stepChart, sim, step);
    ASSERT_TRUE(fullChart.Image() == stepChart.Image()) << "tick " << i << " of the new run";
  }
}

TEST(GridChanges, DrawsWhatChangedAndMatchesAFullDrawing) {
  Simulation sim = DefaultChain();
  SeedRandomDecay(sim, 5);
  StartRun(sim, 10, 370);
  Canvas full(735, 492, ButtonFace), changes(735, 492, ButtonFace);
  GridCache cache;
  int drawn = 0;
  changes.SetChangeHook([&](const QRect&) { ++drawn; });
  DrawGridChanges(changes, sim, true, cache);  // no cache yet: in full
  EXPECT_EQ(drawn, SampleSize);
  for (int i = 0; i < 10; ++i) {
    RandomDecayStep(sim);
    drawn = 0;
    DrawGrid(full, sim, true);
    DrawGridChanges(changes, sim, true, cache);
    EXPECT_LT(drawn, SampleSize) << "tick " << i;
    ASSERT_TRUE(full.Image() == changes.Image()) << "tick " << i;
    EXPECT_EQ(full.FillColour(), changes.FillColour());
  }
}

}  // namespace
