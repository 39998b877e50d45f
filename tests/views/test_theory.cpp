#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "checks.h"
#include "scenes.h"
#include "views/chart.h"
#include "views/scale.h"
#include "views/theory.h"

namespace kalvor {
namespace {

using test::ChartCanvas;
using test::CountColour;

// The window's paint: axes, scale, then the chart.
void Paint(Canvas& chart, const Simulation& sim, ChartState& state) {
  DrawAxes(chart, state);
  DrawScale(chart, state, sim.EndTime);
  DrawChart(chart, sim, state);
}

// The drawings in golden/ were made by the chart code as it was before the theory curves and
// the scale existed (commit d7b26c6, the scenes drawn by DrawAxes and DrawChart); with both
// off, every pixel must be the same.
TEST(ChartAdditions, OffTheChartIsTheEarlierDrawing) {
  for (const test::Scene& scene : test::Scenes()) {
    SCOPED_TRACE(scene.name);
    const QImage golden(
        QString::fromStdString(std::string(KALVOR_GOLDEN_DIR) + "/" + scene.name + ".png"));
    ASSERT_FALSE(golden.isNull());
    Canvas chart = ChartCanvas(scene.width, scene.height);
    const Simulation sim = test::SceneHistory(scene);
    ChartState state = test::SceneState(scene);
    Paint(chart, sim, state);
    DrawChart(chart, sim, state);  // a tick after the paint
    EXPECT_EQ(chart.Image(), golden.convertToFormat(QImage::Format_RGB32));
  }
}

// The textbook solution for distinct half-lives, in double: enough for pixels.
std::array<double, MaxSpecies> Bateman(double t) {
  const double a = 0.693 / 3.05, b = 0.693 / 26.8, c = 0.693 / 19.7, n = SampleSize;
  const double ea = std::exp(-a * t), eb = std::exp(-b * t), ec = std::exp(-c * t);
  const double n0 = n * ea;
  const double n1 = n * a / (b - a) * (ea - eb);
  const double n2 =
      n * a * b * (ea / ((b - a) * (c - a)) + eb / ((a - b) * (c - b)) + ec / ((a - c) * (b - c)));
  return {n0, n1, n2, n - n0 - n1 - n2};
}

double PixelY(double n, bool linear, int h) {
  return linear ? h - (h - 20) * n / 3400 - 10 : h - (h - 20) * std::log(n) / std::log(3400.0) - 10;
}

TEST(TheoryCurves, DashedAlongTheDecayLawOnBothScales) {
  struct Case {
    int width, height;
    bool linear, points;
  };
  const Case cases[] = {{369, 249, true, false},
                        {369, 249, false, true},
                        {1555, 800, true, true},
                        {1555, 800, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.width << "x" << c.height << (c.linear ? " linear" : " log")
                 << (c.points ? " points" : " lines"));
    // Before the first step: the law alone on the chart.
    test::Scene scene{"", c.width, c.height, c.linear, c.points, false, 0};
    const Simulation sim = test::SceneHistory(scene);
    ChartState state = test::SceneState(scene);
    state.Settings.TheoryCurves = true;
    Canvas chart = ChartCanvas(c.width, c.height);
    DrawChart(chart, sim, state);

    const int columns = c.width - 20;
    for (int k = 0; k < MaxSpecies; ++k) {
      SCOPED_TRACE(::testing::Message() << "species " << k);
      long onCurve = 0, curveLength = 0, columnsDrawn = 0;
      for (int x = 0; x < c.width; ++x) {
        int hits = 0;
        for (int y = 0; y < c.height; ++y)
          hits += chart.PixelAt(x, y) == sim.SpeciesColour[k];
        if (x < 10 || x > c.width - 10) {
          EXPECT_EQ(hits, 0) << "outside the time axis at x " << x;
          continue;
        }
        const double n = Bateman(sim.EndTime * (x - 10) / double(columns))[k];
        const double next = Bateman(sim.EndTime * (x - 9) / double(columns))[k];
        const double cut = c.linear ? 0.5 : 1;
        if (n < cut * 0.99 && next < cut * 0.99) {
          EXPECT_EQ(hits, 0) << "no curve where the count is below " << cut << ", x " << x;
          continue;
        }
        if (n < cut * 1.01 || next < cut * 1.01 || x == c.width - 10)
          continue;  // a rounding of the threshold decides
        // The line to the next point puts the later half of a steep stretch in the next
        // column: a column holds pixels between its neighbours' points, one pixel of slack.
        const double before = Bateman(sim.EndTime * (x - 11) / double(columns))[k];
        const double y0 = PixelY(n, c.linear, c.height), y1 = PixelY(next, c.linear, c.height);
        const double yb = x > 10 && before >= cut * 1.01 ? PixelY(before, c.linear, c.height) : y0;
        const int low = static_cast<int>(std::floor(std::min({yb, y0, y1}))) - 1;
        const int high = static_cast<int>(std::ceil(std::max({yb, y0, y1}))) + 1;
        for (int y = 0; y < c.height; ++y) {
          if (chart.PixelAt(x, y) == sim.SpeciesColour[k] && (y < low || y > high))
            ADD_FAILURE() << "pixel off the curve at " << x << "," << y;
        }
        // As many pixels as a one-pixel line from this point to the next has.
        curveLength += std::max<long>(1, std::labs(std::lround(y1) - std::lround(y0)));
        onCurve += hits;
        columnsDrawn += hits > 0;
      }
      ASSERT_GT(curveLength, 50);
      // Dashed: about four pixels of seven, never solid, never gone.
      EXPECT_GT(onCurve, curveLength * 50 / 100);
      EXPECT_LT(onCurve, curveLength * 65 / 100);
      EXPECT_GT(columnsDrawn, 0);
    }
  }
}

TEST(TheoryCurves, BelowTheSimulatedCurves) {
  const test::Scene scene = test::Scenes()[0];
  const Simulation sim = test::SceneHistory(scene);
  ChartState off = test::SceneState(scene);
  ChartState on = off;
  on.Settings.TheoryCurves = true;
  Canvas without = ChartCanvas(scene.width, scene.height);
  Canvas with = ChartCanvas(scene.width, scene.height);
  Paint(without, sim, off);
  Paint(with, sim, on);
  // Every pixel of the simulated curves is still there with the law drawn as well.
  int kept = 0;
  for (int y = 0; y < scene.height; ++y) {
    for (int x = 0; x < scene.width; ++x) {
      const ColourWord p = without.PixelAt(x, y);
      if (std::find(sim.SpeciesColour.begin(), sim.SpeciesColour.end(), p) !=
          sim.SpeciesColour.end()) {
        EXPECT_EQ(with.PixelAt(x, y), without.PixelAt(x, y)) << x << "," << y;
        ++kept;
      }
    }
  }
  EXPECT_GT(kept, 500);
  EXPECT_GT(CountColour(with, Yellow), CountColour(without, Yellow));
}

TEST(TheoryCurves, ComputedOncePerSizeScaleEndTimeAndChain) {
  const test::Scene scene = test::Scenes()[0];
  const Simulation base = test::SceneHistory(scene);
  struct Case {
    const char* change;
    int width, height;
    bool linear;
    long double endTime, parentHalfLife;
    bool recomputed;
  };
  const Case cases[] = {
      {"nothing", 370, 311, true, 9.15L, 3.05L, false},
      {"width", 371, 311, true, 9.15L, 3.05L, true},
      {"height", 370, 300, true, 9.15L, 3.05L, true},
      {"scale", 370, 311, false, 9.15L, 3.05L, true},
      {"end time doubled", 370, 311, true, 18.3L, 3.05L, true},
      {"chain", 370, 311, true, 9.15L, 3.097L, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    TheoryCurvesCache cache;
    UpdateTheoryCurves(cache, base, 370, 311, true);
    // A mark the computation would not leave: it stays while the cache is current.
    cache.Pixels[0] = {{0, 0}};
    Simulation sim = base;
    sim.EndTime = c.endTime;
    sim.SpeciesTable[0].HalfLife = c.parentHalfLife;
    UpdateTheoryCurves(cache, sim, c.width, c.height, c.linear);
    const bool marked = cache.Pixels[0].size() == 1 && cache.Pixels[0][0].x == 0;
    EXPECT_EQ(!marked, c.recomputed);
  }
}

TEST(TheoryCurves, NothingWithoutAChartOrAnAxis) {
  const test::Scene scene = test::Scenes()[0];
  struct Case {
    const char* what;
    int width;
    long double endTime;
    bool chartShown;
  };
  const Case cases[] = {
      {"chart not shown", 370, 9.15L, false},
      {"no room between the margins", 20, 9.15L, true},
      {"no end time", 370, 0, true},
      {"an infinite end time", 370, INFINITY, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Simulation sim = test::SceneHistory(scene);
    sim.StepIndex = 0;
    sim.EndTime = c.endTime;
    ChartState state = test::SceneState(scene);
    state.ChartShown = c.chartShown;
    state.Settings.Regression = false;
    state.Settings.TheoryCurves = true;
    Canvas chart = ChartCanvas(c.width, scene.height);
    DrawChart(chart, sim, state);
    EXPECT_TRUE(test::RegionBlank(chart, 0, 0, c.width, scene.height));
  }
}

// Tick after tick the regression line moves and its old place is erased; what the additions
// drew there comes back, so the chart ends as a fresh paint of the last state.
TEST(ChartAdditions, TicksWithTheRegressionEndAsAFreshPaint) {
  for (const test::Scene& scene : test::Scenes()) {
    if (!scene.regression)
      continue;
    SCOPED_TRACE(scene.name);
    Simulation sim = test::SceneHistory(scene);
    ChartState state = test::SceneState(scene);
    state.Settings.TheoryCurves = true;
    state.Settings.Scale = true;
    const int last = sim.StepIndex;
    sim.StepIndex = 2;
    Canvas ticked = ChartCanvas(scene.width, scene.height);
    Paint(ticked, sim, state);
    for (; sim.StepIndex <= last; sim.StepIndex += 7)
      DrawChart(ticked, sim, state);
    sim.StepIndex -= 7;
    ChartState fresh = test::SceneState(scene);
    fresh.Settings = state.Settings;
    fresh.RegressionLine = state.RegressionLine;
    Canvas painted = ChartCanvas(scene.width, scene.height);
    Paint(painted, sim, fresh);
    EXPECT_EQ(ticked.Image(), painted.Image());
  }
}

}  // namespace
}  // namespace kalvor
