#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "checks.h"
#include "views/chart.h"

namespace kalvor {
namespace {

using test::ChartCanvas;
using test::CountColour;
using test::GlyphsShow;
using test::RegionBlank;
using test::WithHistory;

ChartState Shown(bool linear) {
  ChartState state;
  state.ChartShown = true;
  state.AreaVisible = true;
  state.Settings.Linear = linear;
  return state;
}

TEST(DrawAxes, AxesArrowsAndCaptions) {
  struct Case {
    int w, h;
    bool linear;
  };
  const Case cases[] = {{370, 311, true}, {370, 311, false}, {1555, 862, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) +
                 (c.linear ? " linear" : " log"));
    Canvas chart = ChartCanvas(c.w, c.h);
    DrawAxes(chart, Shown(c.linear));
    const int w = c.w, h = c.h;

    for (int y = 0; y <= h - 10; ++y)
      ASSERT_EQ(chart.PixelAt(10, y), Black) << "vertical axis at y " << y;
    for (int x = 10; x < w; ++x)
      ASSERT_EQ(chart.PixelAt(x, h - 10), Black) << "horizontal axis at x " << x;

    const std::pair<int, int> black[] = {{13, 5}, {w - 5, h - 7}};
    for (auto [x, y] : black)
      EXPECT_EQ(chart.PixelAt(x, y), Black) << "arrow start " << x << "," << y;
    // The arrows' far ends are end points of LineTo, which are not set.
    const std::pair<int, int> blank[] = {{6, 6}, {w - 6, h - 14}, {10, h - 9}, {9, h - 10}};
    for (auto [x, y] : blank)
      EXPECT_EQ(chart.PixelAt(x, y), ButtonFace) << "not drawn " << x << "," << y;

    EXPECT_TRUE(GlyphsShow(chart, {15, 10, c.linear ? "N(t)" : "ln[N(t)]"}));
    EXPECT_TRUE(GlyphsShow(chart, {w - 15, h - 30, "t"}));
    EXPECT_EQ(chart.PenColour(), Black);
  }
}

TEST(DrawAxes, NothingWhileTheChartIsNotShown) {
  Canvas chart = ChartCanvas(370, 311);
  ChartState state = Shown(true);
  state.ChartShown = false;
  DrawAxes(chart, state);
  EXPECT_TRUE(RegionBlank(chart, 0, 0, 370, 311));
}

// Times 0..4 on an end time of 4: x = 10, 98, 185, 272, 360 at width 370.
// The parent decays to nothing, the daughter rises and falls, the granddaughter appears
// at time 3, "Dalsze" has no atoms at all.
Simulation KnownHistory() {
  return WithHistory(4, {{0, {3400, 0, 0, 0}},
                         {1, {1700, 1000, 0, 0}},
                         {2, {850, 1200, 0, 0}},
                         {3, {425, 900, 100, 0}},
                         {4, {0, 500, 200, 0}}});
}

TEST(DrawChart, CurvesOnBothScalesInBothStyles) {
  const Simulation sim = KnownHistory();
  const int w = 370, h = 311;
  struct Case {
    bool linear, points;
  };
  const Case cases[] = {{true, false}, {true, true}, {false, false}, {false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.linear ? "linear" : "log") + (c.points ? " points" : " lines"));
    Canvas chart = ChartCanvas(w, h);
    ChartState state;
    state.AreaVisible = true;
    state.Settings.Linear = c.linear;
    state.Settings.Points = c.points;
    DrawChart(chart, sim, state);

    const ChartFrame frame{w, h};
    const auto at = [&](int i, int k) {
      return std::pair{frame.X(sim.History[i].Time, sim.EndTime),
                       frame.Y(sim.History[i].Counts[k], c.linear)};
    };
    // Sample i of species k has a point when the segment ending there is drawn.
    std::set<std::pair<int, int>> ends;
    for (int i = 1; i <= 4; ++i) {
      for (int k = 0; k < 4; ++k) {
        if (sim.History[i - 1].Counts[k] == 0 && sim.History[i].Counts[k] == 0)
          continue;
        ends.insert(at(i, k));
        if (c.points) {
          EXPECT_EQ(chart.PixelAt(at(i, k).first, at(i, k).second), sim.SpeciesColour[k])
              << "point of species " << k << " at sample " << i;
        } else {
          // A line sets its start pixel; its end pixel belongs to the next segment.
          const auto [x, y] = at(i - 1, k);
          EXPECT_EQ(chart.PixelAt(x, y), sim.SpeciesColour[k])
              << "line of species " << k << " from sample " << i - 1;
        }
      }
    }
    EXPECT_EQ(ends.size(), 10u);
    if (c.points) {
      EXPECT_EQ(CountColour(chart, ButtonFace), w * h - 10) << "only the end points";
    }

    // Samples that must stay blank: time 0 in the points style, the newest sample in the lines
    // style (the end pixel of a line is not set), and the granddaughter before its sample
    // at time 2 (no atoms at both ends).
    std::set<std::pair<int, int>> blank = {at(1, 2), {50, h - 10}, {150, h - 10}};
    if (c.points) {
      blank.insert(at(0, 0));
      blank.insert(at(0, 1));
      blank.insert(at(2, 2));
    } else {
      for (int k = 0; k < 3; ++k)
        blank.insert(at(4, k));
    }
    for (auto [x, y] : blank)
      EXPECT_EQ(chart.PixelAt(x, y), ButtonFace) << "blank at " << x << "," << y;
    EXPECT_EQ(CountColour(chart, Yellow), 0) << "Dalsze has no atoms";
    EXPECT_EQ(chart.PenColour(), Black) << "pen restored";
  }
}

TEST(DrawChart, NoCurveBeforeTheFirstStep) {
  Simulation sim = KnownHistory();
  sim.StepIndex = 0;
  Canvas chart = ChartCanvas(370, 311);
  ChartState state;
  DrawChart(chart, sim, state);
  EXPECT_TRUE(RegionBlank(chart, 0, 0, 370, 311));
}

TEST(DrawChart, DrawsOverWhatIsThere) {
  const Simulation sim = KnownHistory();
  Canvas chart = ChartCanvas(370, 311);
  ChartState state;
  DrawChart(chart, sim, state);  // lines
  state.Settings.Points = true;
  DrawChart(chart, sim, state);
  // The points style never draws time 0: the parent's line start there is the old drawing.
  EXPECT_EQ(chart.PixelAt(10, 10), Blue);

  chart.Erase();  // what an invalidation does before the repaint
  DrawChart(chart, sim, state);
  EXPECT_EQ(chart.PixelAt(10, 10), ButtonFace);
  EXPECT_EQ(chart.PixelAt(98, 156), Blue);
}

}  // namespace
}  // namespace kalvor
