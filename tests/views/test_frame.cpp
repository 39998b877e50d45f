// Times and counts to the chart's pixels, and the clipping both the regression line and the
// scale's numbers rely on.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/simulation.h"
#include "views/frame.h"

namespace kalvor {
namespace {

TEST(ChartFrame, PlotLiesInsideTheMargins) {
  const struct {
    int width, height, columns, rows, bottom;
  } cases[] = {{369, 249, 349, 229, 239}, {1920, 1080, 1900, 1060, 1070}, {20, 20, 0, 0, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    const ChartFrame frame{c.width, c.height};
    EXPECT_EQ(frame.Columns(), c.columns);
    EXPECT_EQ(PlotColumns(c.width), c.columns);
    EXPECT_EQ(frame.Rows(), c.rows);
    EXPECT_EQ(frame.Left(), 10);
    EXPECT_EQ(frame.Bottom(), c.bottom);
  }
}

TEST(ChartFrame, TimeToColumn) {
  const struct {
    const char* what;
    int width;
    long double t, endTime;
    int x;
  } cases[] = {
      {"time 0 at the axis", 369, 0, 9.15L, 10},
      {"end time at W - 10", 369, 9.15L, 9.15L, 359},
      {"184.5 rounds to even 184", 369, 2, 4, 184},
      {"97.5 rounds to even 98", 370, 1, 4, 98},
      {"272.5 rounds to even 272", 370, 3, 4, 272},
      {"end time at W - 10, larger area", 1920, 9.15L, 9.15L, 1910},
      {"time 0, larger area", 1920, 0, 9.15L, 10},
  };
  for (const auto& c : cases)
    EXPECT_EQ((ChartFrame{c.width, 100}.X(c.t, c.endTime)), c.x) << c.what;
}

TEST(ChartFrame, CountToRow) {
  const struct {
    const char* what;
    int height;
    std::int32_t n;
    bool linear;
    int y;
  } cases[] = {
      {"linear: 0 at H - 10", 249, 0, true, 239},
      {"linear: 1 a fraction of a row above", 249, 1, true, 239},
      {"linear: 3400 at the top", 249, 3400, true, 10},
      {"linear: 124.5 rounds to even 124", 249, 1700, true, 124},
      {"log: 0 at H - 10 like 1", 249, 0, false, 239},
      {"log: 1 at H - 10", 249, 1, false, 239},
      {"log: 3400 at the top", 249, 3400, false, 10},
      {"linear: 0, larger area", 1080, 0, true, 1070},
      {"linear: 3400, larger area", 1080, 3400, true, 10},
      {"log: 1, larger area", 1080, 1, false, 1070},
      {"log: 3400, larger area", 1080, 3400, false, 10},
      {"linear: 155.5 rounds to even 156", 311, 1700, true, 156},
      {"linear: 220.5 rounds to even 220", 862, 2550, true, 220},
      {"linear: 641.5 rounds to even 642", 862, 850, true, 642},
      // 311 - 291 ln 1700 / ln 3400 - 10 = 34.8
      {"log: 1700", 311, 1700, false, 35},
      // The product would wrap in 32 bits; the result is held to the pixel range.
      {"linear: a count far past the sample", 311, 2000000000, true, -32768},
  };
  for (const auto& c : cases)
    EXPECT_EQ((ChartFrame{369, c.height}.Y(c.n, c.linear)), c.y) << c.what;
}

TEST(ChartFrame, ExpectedCountsAndScaleValuesToRows) {
  // The law's counts are real numbers: half an atom is drawn where the count is.
  const struct {
    const char* what;
    long double n;
    bool linear;
    int y;
  } expected[] = {
      {"linear: 0", 0, true, 239},
      {"linear: 3400", 3400, true, 10},
      {"linear: 1700.5 sits with 1700, 124.47 rounds to 124", 1700.5L, true, 124},
      {"linear: 1683 gives 125.65, 126", 1683, true, 126},
      {"log: 1", 1, false, 239},
      {"log: 3400", 3400, false, 10},
      // 249 - 229 / ln 3400 - 10 = 210.84
      {"log: e, one unit of the logarithm up", std::exp(1.0L), false, 211},
  };
  const ChartFrame frame{369, 249};
  for (const auto& c : expected)
    EXPECT_EQ(frame.ExpectedY(c.n, c.linear), c.y) << c.what;

  // Values already in the scale's units, as the regression line's ends are.
  EXPECT_EQ(frame.UnroundedY(1700, true), 124.5L);
  EXPECT_EQ(frame.UnroundedY(0, true), 239);
  EXPECT_EQ(frame.UnroundedY(0, false), 239);
  EXPECT_NEAR(static_cast<double>(frame.UnroundedY(std::log(3400.0L), false)), 10, 1e-12);
  EXPECT_NEAR(static_cast<double>(frame.UnroundedY(-1, false)), 239 + 229 / std::log(3400.0), 1e-9);
}

template <typename Real>
void CheckClipping() {
  const struct {
    const char* what;
    Real ax, ay, bx, by;
    bool hits;
    Real t0, t1;
  } cases[] = {
      {"inside", 1, 1, 5, 5, true, 0, 1},
      {"from outside in", -5, 5, 5, 5, true, 0.5, 1},
      {"across the whole box", -10, 5, 20, 5, true, Real(1) / 3, Real(2) / 3},
      {"from inside out through a corner", 5, 5, 15, 15, true, 0, 0.5},
      {"outside, to the left", -5, -5, -1, 20, false, 0, 0},
      {"outside, past a corner", 8, -5, 15, 2, false, 0, 0},
      {"parallel to an edge, outside it", -1, 0, -1, 10, false, 0, 0},
      {"parallel to an edge, crossing the box", 3, -5, 3, 15, true, 0.25, 0.75},
      {"along an edge", 0, 0, 0, 10, true, 0, 1},
      {"a point inside", 2, 2, 2, 2, true, 0, 1},
      {"a point outside", 2, 12, 2, 12, false, 0, 0},
  };
  for (const auto& c : cases) {
    const SegmentPart<Real> part = ClipSegment<Real>(c.ax, c.ay, c.bx, c.by, 0, 0, 10, 10);
    EXPECT_EQ(part.Hits, c.hits) << c.what;
    if (part.Hits && c.hits) {
      EXPECT_NEAR(static_cast<double>(part.T0), static_cast<double>(c.t0), 1e-15) << c.what;
      EXPECT_NEAR(static_cast<double>(part.T1), static_cast<double>(c.t1), 1e-15) << c.what;
    }
  }
}

TEST(ClipSegment, KeepsThePartInsideTheBox) {
  CheckClipping<double>();
  CheckClipping<long double>();
}

}  // namespace
}  // namespace kalvor
