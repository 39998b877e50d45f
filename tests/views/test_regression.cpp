#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "checks.h"
#include "core/histories.h"
#include "views/chart.h"
#include "views/regression.h"

namespace kalvor {
namespace {

using test::ChartCanvas;
using test::GlyphsShow;
using test::RegionBlank;
using test::SameRegion;
using test::Text;
using test::TextsAlone;
using test::WithHistory;
using testing::Exponential;
using testing::Flat;
using testing::SingleTime;
using testing::StraightLine;

TEST(FitTexts, FlatHistoryHasNoCorrelation) {
  const FitTexts flat = TextsOf(FitParent(Flat(3400, 3400), true));
  EXPECT_EQ(flat.Slope, "a = 0.000000");
  EXPECT_EQ(flat.Intercept, "b = 3400.000000");
  EXPECT_EQ(flat.Correlation, "Korel. =        -");
}

ChartState RegressionOn(bool linear) {
  ChartState state;
  state.AreaVisible = true;
  state.Settings.Linear = linear;
  state.Settings.Points = true;  // leaves the fitted line visible under the curve
  state.Settings.Regression = true;
  return state;
}

const char* Formula(bool linear) {
  return linear ? "N(t) = a * t + b" : "ln[N(t)] = a * t + b";
}

bool SameLine(const RegressionLineType& a, const RegressionLineType& b) {
  return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

// The curves and the line stay left of the texts (the history ends at a third of the
// time axis), so the text block must match the texts written alone.
TEST(RegressionOverlay, TextsAndLine) {
  struct Case {
    const char* what;
    Simulation sim;
    bool linear;
    std::vector<std::string> values;  // slope, intercept, correlation; none when no fit
    RegressionLineType line;          // x2, y2, x1, y1
  };
  const RegressionLineType before{1, 2, 3, 4};
  const Case cases[] = {
      {"exponential, log scale",
       Exponential(2, 21, 6),
       false,
       {"a = -0.346507", "b = 8.131501", "Korel. = -0.999999"},
       {127, 35, 10, 10}},
      {"straight line, linear scale",
       StraightLine(15),
       true,
       {"a = -200.000000", "b = 3400.000000", "Korel. = -1.000000"},
       {127, 96, 10, 10}},
      {"flat history",
       Flat(3400, 3400),
       true,
       {"a = 0.000000", "b = 3400.000000", "Korel. =        -"},
       {127, 10, 10, 10}},
      {"single time: the formula alone", SingleTime(), true, {}, before},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas chart = ChartCanvas(370, 311);
    ChartState state = RegressionOn(c.linear);
    state.RegressionLine = before;
    DrawChart(chart, c.sim, state);

    const int left = 370 / 2 - 30;
    Canvas expected = TextsAlone(chart, {{left, 30, Formula(c.linear)}});
    if (!c.values.empty()) {
      expected = TextsAlone(chart, {{left, 30, Formula(c.linear)},
                                    {left, 60, c.values[0]},
                                    {left, 80, c.values[1]},
                                    {left, 100, c.values[2]}});
    }
    EXPECT_TRUE(SameRegion(chart, expected, left, 30, 370 - left, 100));
    const RegressionLineType& got = state.RegressionLine;
    EXPECT_TRUE(SameLine(got, c.line))
        << got.x1 << "," << got.y1 << " -> " << got.x2 << "," << got.y2;
    if (!c.values.empty()) {
      EXPECT_EQ(chart.PixelAt(got.x1, got.y1), Black) << "the line starts at time 0";
    }
  }
}

TEST(RegressionOverlay, WhenEachPartIsDrawn) {
  struct Case {
    const char* what;
    bool regression, visible;
    std::int32_t stepIndex;
    bool formula, values, oldLineRemoved;
  };
  const Case cases[] = {
      {"setting off", false, true, 4, false, false, false},
      {"before the first step", true, true, 0, true, false, true},
      {"after one step", true, true, 1, true, false, true},
      {"after two steps", true, true, 2, true, true, true},
      {"chart area hidden", true, false, 4, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Simulation sim = StraightLine(15);
    sim.StepIndex = c.stepIndex;
    Canvas chart = ChartCanvas(370, 311);
    chart.MoveTo(50, 200);
    chart.LineTo(300, 200);  // the line of an earlier drawing
    ChartState state = RegressionOn(true);
    state.ChartShown = true;
    state.Settings.Regression = c.regression;
    state.AreaVisible = c.visible;
    state.RegressionLine = {300, 200, 50, 200};
    DrawChart(chart, sim, state);

    const int left = 370 / 2 - 30;
    if (c.formula) {
      EXPECT_TRUE(GlyphsShow(chart, {left, 30, Formula(true)}));
    } else {
      EXPECT_TRUE(RegionBlank(chart, left, 30, 370 - left, 20));
    }
    if (c.values) {
      EXPECT_TRUE(GlyphsShow(chart, {left, 60, TextsOf(FitParent(sim, true)).Slope}));
    } else {
      EXPECT_TRUE(RegionBlank(chart, left, 60, 370 - left, 60));
    }
    EXPECT_EQ(RegionBlank(chart, 50, 200, 250, 1), c.oldLineRemoved);
    // Only the first part redraws the axes here (ChartShown, but DrawAxes is not called).
    EXPECT_EQ(chart.PixelAt(10, 0), c.formula ? Black : ButtonFace);
    EXPECT_EQ(state.RegressionLine.x2 == 300, !c.values) << "kept unless a new line is drawn";
  }
}

// A fit of absurd values must still give a line in the pixel range, and what shows of it
// must be the fitted line, not a bent copy: an end outside the range moves along the line.
TEST(RegressionOverlay, WildFitsStayInThePixelRange) {
  struct Case {
    const char* what;
    Simulation sim;
  };
  const Case cases[] = {
      {"end time far below the samples' times", StraightLine(1e-12L)},
      {"counts far past the sample size", WithHistory(4, {{0, {0, 0, 0, 0}},
                                                          {1, {0, 0, 0, 0}},
                                                          {2, {0, 0, 0, 0}},
                                                          {3, {0, 0, 0, 0}},
                                                          {4, {2000000000, 0, 0, 0}}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas chart = ChartCanvas(370, 311);
    ChartState state = RegressionOn(true);
    DrawChart(chart, c.sim, state);

    const Fit fit = FitParent(c.sim, true);
    ASSERT_TRUE(fit.ok);
    const long double tn = c.sim.History[c.sim.StepIndex].Time;
    const long double px = 10, py = 311 - 291 * fit.b / 3400 - 10;
    const long double qx = 350 * tn / c.sim.EndTime + 10;
    const long double qy = 311 - 291 * (fit.a * tn + fit.b) / 3400 - 10;
    const auto offLine = [&](long double x, long double y) {
      return std::fabs((qx - px) * (y - py) - (qy - py) * (x - px)) / std::hypot(qx - px, qy - py);
    };
    const RegressionLineType& got = state.RegressionLine;
    for (long double v : {got.x1, got.y1, got.x2, got.y2}) {
      EXPECT_GE(v, -32768);
      EXPECT_LE(v, 32767);
    }
    EXPECT_LT(offLine(got.x1, got.y1), 1) << got.x1 << "," << got.y1;
    EXPECT_LT(offLine(got.x2, got.y2), 1) << got.x2 << "," << got.y2;

    // Where the fitted line crosses the middle of the area, the black line does too.
    const bool steep = std::fabs(qy - py) > std::fabs(qx - px);
    const long double at = steep ? 150 : 200;
    const long double across =
        steep ? px + (qx - px) * (at - py) / (qy - py) : py + (qy - py) * (at - px) / (qx - px);
    bool black = false;
    for (int d = -2; d <= 2; ++d) {
      const int other = static_cast<int>(std::nearbyint(across)) + d;
      const int probe = static_cast<int>(at);
      black = black || chart.PixelAt(steep ? other : probe, steep ? probe : other) == Black;
    }
    EXPECT_TRUE(black) << "crossing near " << static_cast<double>(across);
  }
}

}  // namespace
}  // namespace kalvor
