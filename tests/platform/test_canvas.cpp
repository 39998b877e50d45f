#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <climits>
#include <set>
#include <utility>
#include <vector>

#include "platform/fonts.h"

namespace kalvor {
namespace {

using Points = std::set<std::pair<int, int>>;

constexpr ColourWord kPen = Rgb(200, 0, 0);

// Every pixel of the given colour.
Points PixelsOf(const Canvas& c, ColourWord colour) {
  Points found;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (c.PixelAt(x, y) == colour)
        found.insert({x, y});
  return found;
}

Canvas Blank(int w = 10, int h = 10) {
  Canvas c(w, h, White);
  c.SetPenColour(kPen);
  c.SetFillColour(kPen);
  return c;
}

TEST(Canvas, StartsInTheBackgroundAndKeepsColourWords) {
  Canvas c(3, 2, Rgb(1, 2, 3));
  EXPECT_EQ(PixelsOf(c, Rgb(1, 2, 3)).size(), 6u);
  c.SetPixel(1, 1, Rgb(10, 20, 30));
  EXPECT_EQ(c.PixelAt(1, 1), 0x001E140Au);
  EXPECT_EQ(c.Image().pixel(1, 1), qRgb(10, 20, 30));
}

TEST(Canvas, FillRectExcludesRightAndBottom) {
  struct Case {
    const char* name;
    int l, t, r, b;
    Points expected;
  };
  const std::vector<Case> cases = {
      {"2x2 inside", 2, 3, 4, 5, {{2, 3}, {3, 3}, {2, 4}, {3, 4}}},
      {"one pixel", 5, 5, 6, 6, {{5, 5}}},
      {"empty width", 4, 4, 4, 8, {}},
      {"right of left", 6, 2, 3, 4, {}},
      {"over the top-left corner", -5, -5, 1, 2, {{0, 0}, {0, 1}}},
      {"over the bottom-right corner", 9, 8, 40, 40, {{9, 8}, {9, 9}}},
      {"wholly outside", 10, 0, 20, 10, {}},
  };
  for (const auto& k : cases) {
    Canvas c = Blank();
    c.FillRect(k.l, k.t, k.r, k.b);
    EXPECT_EQ(PixelsOf(c, kPen), k.expected) << k.name;
  }
}

TEST(Canvas, LineToLeavesTheEndPointOut) {
  struct Case {
    const char* name;
    int x0, y0, x1, y1;
    Points expected;
  };
  const std::vector<Case> cases = {
      {"horizontal", 1, 1, 5, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {"horizontal leftwards", 5, 1, 1, 1, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}},
      {"vertical", 2, 1, 2, 4, {{2, 1}, {2, 2}, {2, 3}}},
      {"vertical upwards", 2, 4, 2, 1, {{2, 4}, {2, 3}, {2, 2}}},
      {"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
      {"diagonal up and left", 3, 3, 0, 0, {{3, 3}, {2, 2}, {1, 1}}},
      {"shallow", 0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {"steep", 0, 0, 1, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      {"steep upwards", 1, 4, 0, 0, {{1, 4}, {1, 3}, {0, 2}, {0, 1}}},
      {"one step", 4, 4, 5, 5, {{4, 4}}},
      {"no length", 4, 4, 4, 4, {}},
  };
  for (const auto& k : cases) {
    Canvas c = Blank();
    c.MoveTo(k.x0, k.y0);
    c.LineTo(k.x1, k.y1);
    EXPECT_EQ(PixelsOf(c, kPen), k.expected) << k.name;
  }
}

TEST(Canvas, LineToMovesThePenSoAPolylineIsClosedAtItsCorners) {
  Canvas c = Blank();
  c.MoveTo(1, 1);
  c.LineTo(3, 1);
  c.LineTo(3, 3);
  EXPECT_EQ(PixelsOf(c, kPen), (Points{{1, 1}, {2, 1}, {3, 1}, {3, 2}}));
}

TEST(Canvas, LinesAreClippedPixelByPixel) {
  Points diagonal;
  for (int i = 0; i < 10; ++i)
    diagonal.insert({i, i});
  Points row5;
  for (int i = 0; i < 10; ++i)
    row5.insert({i, 5});
  struct Case {
    const char* name;
    int x0, y0, x1, y1;
    Points expected;
  };
  const std::vector<Case> cases = {
      {"through the surface", -5, -5, 20, 20, diagonal},
      {"ends on the far edge", 0, 0, 10, 10, diagonal},
      {"ends just inside", 0, 0, 9, 9, Points(diagonal.begin(), std::prev(diagonal.end()))},
      {"far beyond both sides", -1000000000, 5, 1000000000, 5, row5},
      {"the whole int range", INT_MIN + 1, INT_MIN + 1, INT_MAX, INT_MAX, diagonal},
      {"steep from far below",
       7,
       2000000000,
       7,
       -3,
       {{7, 0}, {7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7}, {7, 8}, {7, 9}}},
      {"passing outside", -5, 3, 3, -5, {}},
      {"wholly outside", 11, 0, 30, 9, {}},
  };
  for (const auto& k : cases) {
    Canvas c = Blank();
    c.MoveTo(k.x0, k.y0);
    c.LineTo(k.x1, k.y1);
    EXPECT_EQ(PixelsOf(c, kPen), k.expected) << k.name;
  }
}

TEST(Canvas, ClippedLineKeepsItsSlope) {
  // The part on the surface is the one the whole line would have drawn.
  Canvas whole = Blank(40, 40), part = Blank(40, 40);
  whole.MoveTo(0, 0);
  whole.LineTo(37, 13);
  part.MoveTo(-74, -26);  // the same line continued two steps of 37 x 13 back
  part.LineTo(37, 13);
  EXPECT_EQ(PixelsOf(part, kPen), PixelsOf(whole, kPen));
}

// A wide pen covers each pixel of the one-pixel line with a square of its
// width, the odd pixel after it (widths 2, 4: lo 0 and -1), clipped to the
// surface, also for a line whose one-pixel pixels all lie just outside it; a
// dot is one such square.
TEST(Canvas, AWidePenIsTheOnePixelLineOfSquares) {
  const struct {
    const char* name;
    int width, x0, y0, x1, y1;
  } cases[] = {
      {"width 2, shallow", 2, 2, 3, 15, 7},
      {"width 3, steep", 3, 4, 1, 9, 18},
      {"width 4, backwards", 4, 17, 16, 1, 2},
      {"width 3, just above the top", 3, 0, -1, 19, -1},
      {"width 2, off the left", 2, -1, 5, -1, 15},
      {"width 3, through the corner", 3, -5, -5, 25, 25},
  };
  for (const auto& k : cases) {
    Canvas thin = Blank(40, 40), wide = Blank(20, 20);
    thin.MoveTo(k.x0 + 10, k.y0 + 10);  // the one-pixel line, away from every edge
    thin.LineTo(k.x1 + 10, k.y1 + 10);
    Points expected;
    const int lo = -(k.width - 1) / 2;
    for (auto [x, y] : PixelsOf(thin, kPen))
      for (int dy = lo; dy < lo + k.width; ++dy)
        for (int dx = lo; dx < lo + k.width; ++dx)
          if (x - 10 + dx >= 0 && x - 10 + dx < 20 && y - 10 + dy >= 0 && y - 10 + dy < 20)
            expected.insert({x - 10 + dx, y - 10 + dy});
    wide.SetPenWidth(k.width);
    wide.MoveTo(k.x0, k.y0);
    wide.LineTo(k.x1, k.y1);
    EXPECT_EQ(PixelsOf(wide, kPen), expected) << k.name;
  }
  Canvas dots = Blank();
  dots.SetPenWidth(3);
  dots.Dot(0, 5, kPen);
  EXPECT_EQ(PixelsOf(dots, kPen), (Points{{0, 4}, {1, 4}, {0, 5}, {1, 5}, {0, 6}, {1, 6}}));
  dots.SetPenWidth(0);
  EXPECT_EQ(dots.PenWidth(), 1) << "no pen is thinner than a pixel";
}

TEST(Canvas, SetPixelOnlyInside) {
  Canvas c = Blank(4, 3);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {4, 0}, {0, 3}})
    c.SetPixel(x, y, kPen);
  c.SetPixel(3, 2, kPen);
  EXPECT_EQ(PixelsOf(c, kPen), (Points{{3, 2}}));
  EXPECT_EQ(c.PixelAt(4, 0), NoPixel);
  EXPECT_EQ(c.PixelAt(-1, 0), NoPixel);
}

TEST(Canvas, TextOutFillsItsCellAndDrawsWithoutAntialiasing) {
  Canvas c(200, 60, White);
  const ColourWord fill = Rgb(200, 220, 240), ink = Rgb(0, 0, 128);
  c.SetFont(FontWithCellHeight("MS Sans Serif", 20));
  c.SetFillColour(fill);
  c.SetTextColour(ink);
  c.TextOut(10, 5, QStringLiteral("N(t) ąę"));

  const QFontMetrics m(c.Font());
  const int w = m.horizontalAdvance(QStringLiteral("N(t) ąę")), h = m.ascent() + m.descent();
  int inked = 0;
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      const ColourWord p = c.PixelAt(x, y);
      const bool inCell = x >= 10 && x < 10 + w && y >= 5 && y < 5 + h;
      if (!inCell) {
        ASSERT_EQ(p, White) << "outside the cell at " << x << "," << y;
        continue;
      }
      ASSERT_TRUE(p == fill || p == ink) << "a blended pixel at " << x << "," << y;
      inked += p == ink;
    }
  }
  EXPECT_GT(inked, 40);
  EXPECT_LT(inked, w * h / 2);
}

TEST(Canvas, ResizeKeepsWhatStillFits) {
  Canvas c = Blank(5, 5);
  c.SetPixel(2, 2, kPen);
  c.SetPixel(4, 4, kPen);
  c.Resize(8, 6);
  EXPECT_EQ(c.Width(), 8);
  EXPECT_EQ(c.Height(), 6);
  EXPECT_EQ(PixelsOf(c, kPen), (Points{{2, 2}, {4, 4}}));
  EXPECT_EQ(PixelsOf(c, White).size(), 8u * 6u - 2u);
  c.Resize(3, 3);
  c.Resize(8, 8);
  EXPECT_EQ(PixelsOf(c, kPen), (Points{{2, 2}}));
  c.Resize(0, 0);
  c.FillRect(0, 0, 5, 5);
  c.TextOut(0, 0, QStringLiteral("x"));
  EXPECT_EQ(c.Width(), 0);
}

TEST(Canvas, EraseFillsTheBackground) {
  Canvas c = Blank(4, 4);
  c.FillRect(0, 0, 4, 4);
  c.SetBackground(Rgb(9, 9, 9));
  c.Erase();
  EXPECT_EQ(PixelsOf(c, Rgb(9, 9, 9)).size(), 16u);
}

}  // namespace
}  // namespace kalvor

namespace kalvor {
namespace {

// What a drawing call reports as changed covers every pixel it set, and a long
// line reports short pieces, not its whole bounding box.
TEST(Canvas, ChangesCoverWhatWasDrawnInSmallPieces) {
  const struct {
    const char* what;
    QPoint from, to;
  } lines[] = {{"flat", {2, 50}, {390, 58}},
               {"diagonal", {0, 0}, {399, 299}},
               {"steep, leaving the surface", {300, -40}, {320, 500}}};
  for (const auto& line : lines) {
    SCOPED_TRACE(line.what);
    Canvas c = Blank(400, 300);
    std::vector<QRect> changed;
    c.Record(&changed);
    c.SetPenColour(kPen);
    c.MoveTo(line.from.x(), line.from.y());
    c.LineTo(line.to.x(), line.to.y());
    c.Record(nullptr);
    const Points drawn = PixelsOf(c, kPen);
    ASSERT_FALSE(drawn.empty());
    for (const auto& [x, y] : drawn) {
      bool covered = false;
      for (const QRect& r : changed)
        covered = covered || r.contains(x, y);
      EXPECT_TRUE(covered) << x << "," << y;
    }
    long area = 0;
    for (const QRect& r : changed) {
      EXPECT_LE(std::max(r.width(), r.height()), Canvas::LinePiece);
      area += long(r.width()) * r.height();
    }
    EXPECT_LT(area, 400L * 300 / 8) << "pieces, not the line's whole box";
  }
}

TEST(Canvas, CopyFromTakesOnlyWhatTheLayerHolds) {
  constexpr ColourWord none = Rgb(1, 2, 3);
  Canvas layer(10, 10, none), c = Blank();
  layer.SetPixel(3, 3, kPen);
  layer.SetPixel(8, 8, kPen);
  c.SetFillColour(Black);
  c.FillRect(0, 0, 10, 10);
  c.CopyFrom(layer, none, QRect(0, 0, 5, 5));
  EXPECT_EQ(c.PixelAt(3, 3), kPen);
  EXPECT_EQ(c.PixelAt(4, 4), Black) << "where the layer holds nothing";
  EXPECT_EQ(c.PixelAt(8, 8), Black) << "outside the area";
}

}  // namespace
}  // namespace kalvor
