#include "checks.h"

#include "core/histories.h"
#include "platform/codepage.h"
#include "platform/fonts.h"

namespace kalvor::test {

Canvas ChartCanvas(int width, int height) {
  Canvas c(width, height, ButtonFace);
  c.SetFont(FontWithCellHeight("MS Sans Serif", 20));
  return c;
}

Canvas TextsAlone(const Canvas& like, std::initializer_list<Text> texts) {
  Canvas c(like.Width(), like.Height(), like.Background());
  c.SetFont(like.Font());
  c.SetFillColour(like.FillColour());
  c.SetTextColour(like.TextColour());
  for (const Text& t : texts)
    c.TextOut(t.x, t.y, FromCp1250(t.bytes));
  return c;
}

bool GlyphsShow(const Canvas& c, const Text& text) {
  const Canvas alone = TextsAlone(c, {text});
  int glyphPixels = 0;
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      if (alone.PixelAt(x, y) == alone.Background())
        continue;
      ++glyphPixels;
      if (c.PixelAt(x, y) != alone.PixelAt(x, y))
        return false;
    }
  }
  return glyphPixels > 0;
}

bool SameRegion(const Canvas& a, const Canvas& b, int x, int y, int w, int h) {
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) {
      if (a.PixelAt(i, j) != b.PixelAt(i, j))
        return false;
    }
  }
  return true;
}

bool RegionBlank(const Canvas& c, int x, int y, int w, int h) {
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) {
      if (c.PixelAt(i, j) != c.Background())
        return false;
    }
  }
  return true;
}

int CountColour(const Canvas& c, ColourWord colour) {
  int n = 0;
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x)
      n += c.PixelAt(x, y) == colour;
  }
  return n;
}

Simulation WithHistory(long double endTime, const std::vector<Sample>& samples) {
  return testing::WithHistory(endTime, samples);
}

}  // namespace kalvor::test
