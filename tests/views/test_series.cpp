// The pictures of "Seria pomiarów" on a hand-made series, pixel by pixel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks.h"
#include "views/frame.h"
#include "views/series.h"

namespace kalvor {
namespace {

constexpr ColourWord Face = ButtonFace;
constexpr ColourWord Ink = Black;
constexpr ColourWord BarColour = 0x808080;
constexpr ColourWord LawColour = 0x0000FF;

TEST(SeriesHistogram, BarsAndTheLawAtTheirPixels) {
  // 60 x 66: the plot from column 10 to 50, row 10 to the axis on row 50; four bars of
  // ten columns, the highest of runs and law (4) at the top.
  const HistogramLayout l = LayOutHistogram({2, 4, 0, 1}, {1.5L, 3, 1, 0.5L}, 60, 66);
  EXPECT_EQ(l.Left, 10);
  EXPECT_EQ(l.Top, 10);
  EXPECT_EQ(l.Bottom, 50);
  EXPECT_EQ(l.BarWidth, 10);
  EXPECT_EQ(l.Highest, 4);
  const struct {
    int left, right, top, lawX, lawY;
  } bars[] = {
      {10, 19, 30, 14, 35}, {20, 29, 10, 24, 20}, {30, 39, 50, 34, 40}, {40, 49, 40, 44, 45}};
  ASSERT_EQ(l.Bars.size(), 4u);
  ASSERT_EQ(l.Expected.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE("bar " + std::to_string(i));
    EXPECT_EQ(l.Bars[i].Left, bars[i].left);
    EXPECT_EQ(l.Bars[i].Right, bars[i].right) << "a column's gap to the next";
    EXPECT_EQ(l.Bars[i].Top, bars[i].top);
    EXPECT_EQ(l.Expected[i].x, bars[i].lawX);
    EXPECT_EQ(l.Expected[i].y, bars[i].lawY);
  }

  Canvas c(60, 66, Face);
  DrawHistogram(c, l, {BarColour, LawColour, Ink}, QString(), QString());
  // The second bar away from the law's line: its corners, the gap beside it, the face above.
  EXPECT_EQ(c.PixelAt(20, 10), BarColour);
  EXPECT_EQ(c.PixelAt(28, 49), BarColour);
  EXPECT_EQ(c.PixelAt(29, 45), Face) << "the gap";
  EXPECT_EQ(c.PixelAt(20, 9), Face);
  EXPECT_EQ(c.PixelAt(12, 29), Face) << "above the first bar";
  EXPECT_EQ(c.PixelAt(12, 31), BarColour);
  for (const auto& b : bars)
    EXPECT_EQ(c.PixelAt(b.lawX, b.lawY), LawColour) << b.lawX;
  EXPECT_EQ(c.PixelAt(35, 50), Ink) << "the axis";
  EXPECT_EQ(c.PixelAt(10, 20), Ink) << "the upright axis";
  EXPECT_EQ(HistogramColumn(l, 100, 2, 103), 25) << "a value one and a half bars in";
}

TEST(SeriesBand, BandMeanLawAndReadingMark) {
  // Two samples, at 0 and the end time; the parent's mean 1700 with 340 either side.
  SeriesResult r;
  r.Complete = true;
  r.Times = {0, 10};
  r.Mean = {{1700, 0, 0, 0}, {1700, 0, 0, 0}};
  r.Deviation = {{340, 0, 0, 0}, {340, 0, 0, 0}};
  r.ReadingSample = 1;
  SeriesBandView view;
  view.SpeciesTable[0].HalfLife = 1e9L;  // the law stays at the top, away from the band
  view.SpeciesTable[1].HalfLife = 1;
  view.SpeciesTable[2].HalfLife = 1;
  view.Colours = {0xFF0000, 0x0000FF, 0x008000, 0x00FFFF};
  view.EndTime = 10;
  view.ReadingTime = 10;
  view.Ink = Ink;
  Canvas c(120, 120, Face);
  DrawSeriesBand(c, r, view);

  // 100 rows for 3400 atoms: the mean on row 60, the band from row 50 to 70.
  const auto columns = BandColumns(r, view, 120, 120);
  ASSERT_EQ(columns[0].size(), 2u);
  EXPECT_EQ(columns[0][0].x, 10);
  EXPECT_EQ(columns[0][1].x, 110);
  EXPECT_EQ(columns[0][0].mean, 60);
  EXPECT_EQ(columns[0][0].top, 50);
  EXPECT_EQ(columns[0][0].bottom, 70);
  const ColourWord band = BandColour(0xFF0000, Face);
  EXPECT_EQ(band, Rgb((0 + 2 * 240 + 1) / 3, (0 + 2 * 240 + 1) / 3, (255 + 2 * 240 + 1) / 3));
  EXPECT_EQ(c.PixelAt(50, 50), band);
  EXPECT_EQ(c.PixelAt(50, 70), band);
  EXPECT_EQ(c.PixelAt(50, 49), Face);
  EXPECT_EQ(c.PixelAt(50, 71), Face);
  EXPECT_EQ(c.PixelAt(50, 60), 0xFF0000u) << "the mean over the band";
  // The law's parent near 3400, dashed in the ink, over the top of the plot.
  int lawPixels = 0;
  for (int x = 10; x < 110; ++x)
    lawPixels += c.PixelAt(x, ChartFrame{120, 120}.ExpectedY(3400, true)) == Ink;
  EXPECT_GT(lawPixels, 40);
  EXPECT_LT(lawPixels, 80) << "dashed";
  EXPECT_EQ(ReadingColumn(view, 120, 120), 110);
  EXPECT_EQ(c.PixelAt(110, 12), Ink) << "the reading time, dotted";
  EXPECT_EQ(c.PixelAt(110, 13), Face);
}

}  // namespace
}  // namespace kalvor
