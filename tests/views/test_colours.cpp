// The chart drawn in the desktop's colours: whatever the palette, every axis,
// arrow, text and the regression line come in the ink on the background.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "checks.h"
#include "views/chart.h"
#include "views/regression.h"

namespace kalvor {
namespace {

using test::ChartCanvas;
using test::WithHistory;

TEST(ChartColours, EverythingButTheCurvesIsInTheInkOnTheBackground) {
  struct Case {
    const char* what;
    ColourWord background, ink;
    bool linear;
  };
  const Case cases[] = {
      {"dark desktop, linear", Rgb(49, 54, 59), Rgb(252, 252, 252), true},
      {"dark desktop, logarithmic", Rgb(49, 54, 59), Rgb(252, 252, 252), false},
      {"high contrast, ink in a colour", Black, Rgb(255, 255, 0), true},
  };
  // The parent alone, halving each step, drawn as points so the fitted line
  // shows between them.
  std::vector<Sample> history;
  for (int i = 0, n = 3400; i <= 6; ++i, n /= 2)
    history.push_back({i * 0.5L, {n, 0, 0, 0}});
  const Simulation sim = WithHistory(6, history);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas chart = ChartCanvas(370, 311);
    chart.SetBackground(c.background);
    chart.Erase();
    ChartState state;
    state.ChartShown = true;
    state.AreaVisible = true;
    state.Settings.Linear = c.linear;
    state.Settings.Regression = true;
    state.Settings.Points = true;
    state.Ink = c.ink;
    DrawAxes(chart, state);
    DrawChart(chart, sim, state);

    const int w = chart.Width(), h = chart.Height();
    EXPECT_EQ(chart.PixelAt(10, 100), c.ink) << "vertical axis";
    EXPECT_EQ(chart.PixelAt(200, h - 10), c.ink) << "horizontal axis";
    EXPECT_EQ(chart.PixelAt(13, 5), c.ink) << "arrow of the vertical axis";
    EXPECT_EQ(chart.PixelAt(w - 5, h - 7), c.ink) << "arrow of the horizontal axis";
    const RegressionLineType& line = state.RegressionLine;
    bool lineInked = false;
    for (int dy = -1; dy <= 1; ++dy)
      lineInked = lineInked ||
                  chart.PixelAt((line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2 + dy) == c.ink;
    EXPECT_TRUE(lineInked) << "regression line";
    EXPECT_EQ(chart.PenColour(), Black) << "the canvas's pen is given back";

    // Texts: caption, "t", formula and values; their cells hold only the ink
    // and the background (and a point of the curve), and each has ink in it.
    const struct {
      int x, y, w, h;
    } texts[] = {{15, 10, 30, 20}, {w - 15, h - 30, 10, 20}, {w / 2 - 30, 30, 150, 90}};
    for (const auto& t : texts) {
      int inked = 0;
      for (int y = t.y; y < t.y + t.h; ++y) {
        for (int x = t.x; x < t.x + t.w; ++x) {
          const ColourWord p = chart.PixelAt(x, y);
          ASSERT_TRUE(p == c.ink || p == c.background || p == Blue)
              << "text pixel at " << x << "," << y;
          inked += p == c.ink;
        }
      }
      EXPECT_GT(inked, 20) << "text at " << t.x << "," << t.y;
    }

    // Nothing in the fixed light colours of the classic desktop is left anywhere.
    std::set<ColourWord> seen;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        seen.insert(chart.PixelAt(x, y));
    const std::set<ColourWord> allowed{c.background, c.ink, Blue};
    for (ColourWord p : seen)
      EXPECT_TRUE(allowed.count(p)) << "stray colour " << std::hex << p;
  }
}

}  // namespace
}  // namespace kalvor
