/// \brief The grid and the chart as views of a lesson with no window: each follows the lesson
/// itself.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "checks.h"
#include "lesson/host.h"
#include "support/temp_folder.h"
#include "views/chartview.h"
#include "views/frame.h"
#include "views/gridview.h"

namespace kalvor {
namespace {

class Views : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Create("kalvor-views"));
    lesson_.CataloguePath = (folder_.Path() / "Zestaw").string();
    lesson_.ResultsPath = (folder_.Path() / "Wynik.dat").string();
    window_.resize(730, 492);
    area_.resize(369, 249);
    lesson_.SetPlotColumns(PlotColumns(369));
    lesson_.ReadChains();
  }
  void Choose() {
    lesson_.ToggleChainList();
    lesson_.ChooseChain(0);
  }
  Canvas GridAsDrawnAfresh(double scale) const {
    Canvas fresh(730, 492, ButtonFace);
    DrawGrid(fresh, lesson_.Sim(), true, PitchAt(scale));
    return fresh;
  }

  testing::TempFolder folder_;
  testing::TestHost host_;
  Lesson lesson_{host_.Host()};
  CanvasWidget window_, area_;
};

// The grid draws the chosen chain's atoms, then each step's changes, so its
// surface is always the grid drawn afresh; after "Koniec" it draws no more.
TEST_F(Views, TheGridFollowsTheRun) {
  GridView grid(lesson_, window_);
  Choose();
  EXPECT_TRUE(window_.canvas().Image() == GridAsDrawnAfresh(1).Image()) << "the chain chosen";
  lesson_.Start();
  for (int i = 0; i < 40; ++i)
    host_.ticks.Fire();
  EXPECT_TRUE(window_.canvas().Image() == GridAsDrawnAfresh(1).Image()) << "after 40 steps";
  lesson_.End();
  window_.canvas().Erase();
  grid.Paint();
  EXPECT_EQ(test::CountColour(window_.canvas(), Blue), 0) << "the title screen shows no grid";
}

// At a view scale every edge of the design's squares is scaled and rounded
// (halves to even), so the grid keeps the design's place at any scale, left of
// the chart area (from 360 design pixels), however its squares round.
TEST_F(Views, TheGridAtAScale) {
  const struct {
    double scale;
    int from0, to0, from1, to49;
  } cases[] = {
      {1, 9, 14, 16, 357},      // 5 x 5 on a 7-pixel pitch
      {2, 18, 28, 32, 714},     // twice all
      {1.5, 14, 21, 24, 536},   // 13.5 rounds up to 14, 535.5 to 536
      {1.25, 11, 18, 20, 446},  // 11.25, 17.5, 20, 446.25
  };
  for (const auto& c : cases) {
    const GridPitch p = PitchAt(c.scale);
    EXPECT_EQ(p.From(0), c.from0) << c.scale;
    EXPECT_EQ(p.To(0), c.to0) << c.scale;
    EXPECT_EQ(p.From(1), c.from1) << c.scale;
    EXPECT_EQ(p.To(49), c.to49) << c.scale;
    EXPECT_LE(p.To(67), std::nearbyint(492 * c.scale)) << c.scale;
    EXPECT_LT(p.To(49), 360 * c.scale) << "the chart area's place at " << c.scale;
  }
  GridView grid(lesson_, window_);
  Choose();
  grid.SetViewScale(2);
  window_.canvas().Erase();
  grid.Paint();
  EXPECT_TRUE(window_.canvas().Image() == GridAsDrawnAfresh(2).Image());
  EXPECT_EQ(window_.canvas().PixelAt(18, 18), lesson_.Sim().AtomGrid[0][0]);
  EXPECT_EQ(window_.canvas().PixelAt(17, 18), ButtonFace);
  EXPECT_EQ(window_.canvas().PixelAt(27, 27), lesson_.Sim().AtomGrid[0][0]);
  EXPECT_EQ(window_.canvas().PixelAt(28, 27), ButtonFace);
}

// The chart takes the lesson's items and screen as they change, draws each
// step's stretch and tells each drawing of its own.
TEST_F(Views, TheChartFollowsTheRun) {
  ChartView chart(lesson_, area_);
  int drawn = 0;
  chart.Drawn = [&] { ++drawn; };
  EXPECT_FALSE(chart.State().ChartShown) << "the title screen";
  Choose();
  EXPECT_TRUE(chart.State().ChartShown);
  EXPECT_EQ(drawn, 1) << "the chain chosen: drawn once";
  ChartSettings log = lesson_.State().Chart;
  log.Linear = false;
  log.Regression = true;
  lesson_.SetChart(log);
  EXPECT_EQ(chart.State().Settings, log);
  const ColourWord parent = lesson_.Sim().SpeciesColour[0];
  lesson_.Start();
  const int before = test::CountColour(area_.canvas(), parent);
  for (int i = 0; i < 20; ++i)
    host_.ticks.Fire();
  EXPECT_GT(test::CountColour(area_.canvas(), parent), before + 10)
      << "the parent's curve drawn step by step";
  lesson_.End();
  EXPECT_FALSE(chart.State().ChartShown) << "back on the title";
}

// At scale 2 on a surface twice as large, the chart is the design's chart
// twice as large: every pixel of a curve where the design has it, the lines
// twice as wide, the axes twice as far in, the type twice as tall.
TEST_F(Views, TheChartAtAScale) {
  CanvasWidget large;
  large.resize(2 * 369, 2 * 249);
  area_.canvas().SetFont(QFont(QStringLiteral("Liberation Sans")));
  large.canvas().SetFont(area_.canvas().Font());
  ChartView once(lesson_, area_), twice(lesson_, large);
  twice.SetViewScale(2);
  EXPECT_EQ(twice.ViewScale(), 2);
  EXPECT_EQ(large.canvas().PenWidth(), 2);
  const QFontMetrics one(area_.canvas().Font()), two(large.canvas().Font());
  EXPECT_NEAR(two.ascent() + two.descent(), 2 * (one.ascent() + one.descent()), 1);
  Choose();
  lesson_.Start();
  for (int i = 0; i < 150; ++i)
    host_.ticks.Fire();
  const Canvas& small = area_.canvas();
  const Canvas& big = large.canvas();
  const ColourWord parent = lesson_.Sim().SpeciesColour[0];
  int missing = 0;
  for (int y = 0; y < small.Height(); ++y) {
    for (int x = 0; x < small.Width(); ++x) {
      if (small.PixelAt(x, y) != parent)
        continue;
      bool found = false;
      for (int dy = -1; dy <= 2 && !found; ++dy)
        for (int dx = -1; dx <= 2 && !found; ++dx)
          found = big.PixelAt(2 * x + dx, 2 * y + dy) == parent;
      missing += !found;
    }
  }
  const int design = test::CountColour(small, parent);
  ASSERT_GT(design, 100);
  EXPECT_EQ(missing, 0) << "of " << design << " pixels of the parent's curve";
  const int scaled = test::CountColour(big, parent);
  // A square of 2 x 2 per step of a line twice as long: 4 times the pixels
  // along an axis, up to 6 along a diagonal, where the squares overlap less.
  EXPECT_GT(scaled, 4 * design);
  EXPECT_LT(scaled, 6 * design);
  const ColourWord ink = once.State().Ink;
  for (int y : {100, 200, 300}) {
    EXPECT_EQ(big.PixelAt(20, y), ink) << "the count axis, 20 pixels in, at " << y;
    EXPECT_EQ(big.PixelAt(21, y), ink) << "and two pixels wide, at " << y;
    EXPECT_NE(big.PixelAt(22, y), ink) << y;
  }
}

}  // namespace
}  // namespace kalvor
