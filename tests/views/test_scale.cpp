#include <gtest/gtest.h>

#include <QFontMetrics>
#include <cmath>
#include <string>
#include <vector>

#include "checks.h"
#include "scenes.h"
#include "support/decimal_comma.h"
#include "views/chart.h"
#include "views/scale.h"

namespace kalvor {
namespace {

using test::ChartCanvas;
using test::GlyphsShow;

class ScaleNumbers : public testing::DecimalCommaTest {};

TEST_F(ScaleNumbers, PlainWhileShortElseWithAnExponent) {
  struct Case {
    std::int64_t digits;
    int exponent;
    const char* text;
  };
  const Case cases[] = {
      {0, 5, "0"},        {1, 0, "1"},         {5, 2, "500"},         {3400, 0, "3400"},
      {2, 5, "200000"},   {2, 6, "2E6"},       {15, 8, "1,5E9"},      {5, -1, "0,5"},
      {25, -1, "2,5"},    {120, -2, "1,2"},    {2, -4, "0,0002"},     {5, -5, "5E-5"},
      {12, -7, "1,2E-6"}, {1, 4930, "1E4930"}, {7, -4940, "7E-4940"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScaleNumber(c.digits, c.exponent), c.text) << c.digits << "e" << c.exponent;
}

// 1, 2 or 5 times a power of ten, as a digit string read back.
bool RoundStep(long double step) {
  const long double power = std::pow(10.0L, std::floor(std::log10(step)));
  const long double m = step / power;
  // log10 may land a hair below a whole power: 10 is then the 1 of the next one.
  for (long double round : {1.0L, 2.0L, 5.0L, 10.0L}) {
    if (std::fabs(m - round) < 1e-9L)
      return true;
  }
  return false;
}

TEST(TimeTicks, RoundStepsWhoseNumbersNeverOverlap) {
  Canvas chart = ChartCanvas(10, 10);
  const QFontMetrics metrics(chart.Font(), &chart.Image());
  const auto widthOf = [&](const std::string& s) {
    return metrics.horizontalAdvance(QString::fromLatin1(s));
  };
  for (long double endTime : {9.15L, 9.291L, 1.3389e10L, 8.178e-11L, 3.0L, 24324.0L, 1e4000L}) {
    for (int width : {369, 370, 500, 777, 1000, 1555, 1900, 2560, 3800}) {
      SCOPED_TRACE(::testing::Message()
                   << "end " << static_cast<double>(endTime) << ", width " << width);
      const std::vector<ScaleTick> ticks = TimeTicks(endTime, width, widthOf, 16);
      ASSERT_GE(ticks.size(), 2u);
      EXPECT_EQ(ticks[0].at, 10);
      EXPECT_EQ(ticks[0].value, 0);
      const long double step = ticks[1].value;
      EXPECT_TRUE(RoundStep(step)) << static_cast<double>(step);
      EXPECT_LE(ticks.back().value, endTime * (1 + 1e-12L));
      EXPECT_GT(ticks.back().value + step, endTime);
      for (std::size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(ticks[i].value / (i * step)), 1, 1e-12);
        EXPECT_NEAR(ticks[i].at, 10 + (width - 20) * (ticks[i].value / endTime), 0.5);
        // Centred numbers: half of each plus the gap fit between two marks.
        const int room = ticks[i].at - ticks[i - 1].at;
        EXPECT_GE(room, (widthOf(ticks[i].text) + widthOf(ticks[i - 1].text) + 1) / 2 + 16);
      }
      // Not needlessly sparse: at least one mark per 10 % of the axis on a wide chart.
      if (width >= 1000) {
        EXPECT_GE(ticks.size(), 6u);
      }
    }
  }
}

TEST(CountTicks, RoundStepsOnTheLinearScaleAndDecadesOnTheLog) {
  const std::vector<ScaleTick> log = CountTicks(false, 249, 24);
  ASSERT_EQ(log.size(), 4u);
  const char* decades[] = {"1", "10", "100", "1000"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(log[i].text, decades[i]);
    EXPECT_EQ(log[i].at, (ChartFrame{0, 249}.Y(static_cast<std::int32_t>(log[i].value), false)));
  }
  struct Case {
    int height, step;
  };
  for (const Case& c : {Case{249, 500}, Case{800, 200}, Case{100, 2000}, Case{2000, 100}}) {
    SCOPED_TRACE(c.height);
    const std::vector<ScaleTick> linear = CountTicks(true, c.height, 24);
    ASSERT_EQ(linear.size(), static_cast<std::size_t>(3400 / c.step + 1));
    for (std::size_t i = 0; i < linear.size(); ++i) {
      const int n = static_cast<int>(i) * c.step;
      EXPECT_EQ(linear[i].value, n);
      EXPECT_EQ(linear[i].at, (ChartFrame{0, c.height}.Y(n, true)));
      EXPECT_EQ(linear[i].text, std::to_string(n));
    }
  }
}

TEST(DrawScale, MarksAndNumbersInTheAxesColourLeavingNamesAndStartsFree) {
  struct Case {
    int width, height;
    bool linear;
  };
  for (const Case& c : {Case{370, 311, true}, Case{370, 311, false}, Case{1555, 800, true},
                        Case{1555, 800, false}}) {
    SCOPED_TRACE(::testing::Message()
                 << c.width << "x" << c.height << (c.linear ? " lin" : " log"));
    Canvas chart = ChartCanvas(c.width, c.height);
    const ColourWord axes = 0x404040;  // whatever ink the axes are drawn in
    test::Scene scene{"", c.width, c.height, c.linear, false, false, 200};
    const Simulation sim = test::SceneHistory(scene);
    ChartState state = test::SceneState(scene);
    state.Ink = axes;
    state.Settings.Scale = true;
    DrawAxes(chart, state);
    DrawScale(chart, state, sim.EndTime);

    const int h = c.height;
    const QFontMetrics metrics(chart.Font(), &chart.Image());
    const std::vector<ScaleTick> times = TimeTicks(
        sim.EndTime, c.width,
        [&](const std::string& s) { return metrics.horizontalAdvance(QString::fromLatin1(s)); },
        16);
    ASSERT_GE(times.size(), 3u);
    for (const ScaleTick& t : times) {
      EXPECT_EQ(chart.PixelAt(t.at, h - 8), axes) << "time mark at " << t.at;
      EXPECT_EQ(chart.PixelAt(t.at, h - 12), axes) << "time mark at " << t.at;
    }
    for (const ScaleTick& t : CountTicks(c.linear, h, metrics.height() + 4)) {
      EXPECT_EQ(chart.PixelAt(8, t.at), axes) << "count mark at " << t.at;
      EXPECT_EQ(chart.PixelAt(13, t.at), axes) << "count mark at " << t.at;
    }
    // Numbers written as text, centred over their marks (one may give way to the name "t").
    // The first few are enough: each check scans the whole chart.
    const std::size_t checked = std::min<std::size_t>(times.size() - 1, 4);
    std::size_t timeNumbers = 0;
    for (std::size_t i = 1; i <= checked; ++i) {
      const int tw = metrics.horizontalAdvance(QString::fromLatin1(times[i].text));
      timeNumbers +=
          GlyphsShow(chart, {times[i].at - tw / 2, h - 16 - metrics.height(), times[i].text});
    }
    EXPECT_EQ(timeNumbers, checked);
    const int y1000 = ChartFrame{c.width, h}.Y(1000, c.linear);
    EXPECT_TRUE(GlyphsShow(chart, {17, y1000 - metrics.height() / 2, "1000"}));
    // Nothing at the origin but the marks: no 0 and no 1 in the row of the time numbers.
    const int firstLeft =
        times[1].at - metrics.horizontalAdvance(QString::fromLatin1(times[1].text)) / 2;
    EXPECT_TRUE(test::RegionBlank(chart, 15, h - 16 - metrics.height(), firstLeft - 16,
                                  metrics.height() - 2));
    // The axis names and the curves' first pixels are as without the scale.
    EXPECT_TRUE(GlyphsShow(chart, {15, 10, c.linear ? "N(t)" : "ln[N(t)]"}));
    EXPECT_TRUE(GlyphsShow(chart, {c.width - 15, h - 30, "t"}));
    DrawChart(chart, sim, state);
    EXPECT_EQ(chart.PixelAt(10, 10), Blue);
    EXPECT_EQ(chart.PixelAt(10, 0), axes);
    EXPECT_EQ(chart.PixelAt(c.width - 1, h - 10), axes);
  }
}

TEST(DrawScale, NothingWhenOffOrWithoutAChart) {
  for (bool shown : {false, true}) {
    Canvas chart = ChartCanvas(369, 249);
    ChartState state;
    state.ChartShown = shown;
    state.Settings.Scale = !shown;
    DrawScale(chart, state, 9.15L);
    EXPECT_TRUE(test::RegionBlank(chart, 0, 0, 369, 249));
  }
}

}  // namespace
}  // namespace kalvor
