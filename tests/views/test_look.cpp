/// \brief High contrast: every species' colour stands out from the window, and the species stay
/// apart in grey and to a colour-blind eye.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/sample.h"
#include "views/chart.h"
#include "views/grid.h"
#include "views/look.h"

namespace kalvor {
namespace {

// How a colour looks in grey and to deuteranopia and protanopia (Machado,
// Oliveira and Fernandes 2009, full severity, on linear RGB).
using Sight = std::function<ColourWord(ColourWord)>;

double Linear(unsigned v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
unsigned Srgb(double c) {
  c = std::clamp(c, 0.0, 1.0);
  const double v = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
  return static_cast<unsigned>(std::lround(v * 255));
}
Sight Through(const std::array<std::array<double, 3>, 3>& m) {
  return [m](ColourWord c) {
    const double in[3] = {Linear(RedOf(c)), Linear(GreenOf(c)), Linear(BlueOf(c))};
    unsigned out[3];
    for (int i = 0; i < 3; ++i)
      out[i] = Srgb(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2]);
    return Rgb(out[0], out[1], out[2]);
  };
}
const struct {
  const char* name;
  Sight sees;
} Sights[] = {
    {"grey",
     Through({{{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}})},
    {"deuteranopia", Through({{{0.367322, 0.860646, -0.227968},
                               {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}})},
    {"protanopia", Through({{{0.152286, 1.052583, -0.204868},
                             {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}})},
};

// The pixels of `area` that stand out from the background to `sees`: a
// species' shape as that eye tells it.
std::string Shape(const Canvas& c, QRect area, const Sight& sees) {
  const ColourWord face = sees(c.Background());
  std::string bits;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      bits += ContrastRatio(sees(c.PixelAt(x, y)), face) >= 1.5 ? '#' : '.';
  return bits;
}

TEST(HighContrast, EverySpeciesStandsOutFromTheWindow) {
  const Simulation sim = testing::DefaultChain();
  for (const ColourWord face : {ButtonFace, White, Rgb(0xef, 0xef, 0xef), Rgb(0x20, 0x20, 0x20)}) {
    const SpeciesLook look = HighContrastLook(sim, face);
    EXPECT_TRUE(look.Marks);
    for (int k = 0; k < MaxSpecies; ++k)
      EXPECT_GE(ContrastRatio(look.Colours[k], face), 4.5) << "species " << k << " on " << face;
  }
  EXPECT_LT(ContrastRatio(sim.SpeciesColour[3], ButtonFace), 1.5) << "the plain yellow does not";
}

// A grid square of each species: in grey and to either colour blindness, each
// still stands out and no two have the same shape; at scale 1 and 2.
TEST(HighContrast, TheGridsSquaresStayApart) {
  Simulation sim = testing::DefaultChain();
  for (int r = 0; r < GridRows; ++r)
    for (int c = 0; c < GridPositions; ++c)
      sim.AtomGrid[r][c] = sim.SpeciesColour[static_cast<std::size_t>(r % 4)];
  for (const double scale : {1.0, 2.0}) {
    Canvas window(static_cast<int>(735 * scale), static_cast<int>(492 * scale), ButtonFace);
    const SpeciesLook look = HighContrastLook(sim, window.Background());
    DrawGrid(window, sim, true, PitchAt(scale), &look);
    const GridPitch p = PitchAt(scale);
    for (const auto& sight : Sights) {
      std::set<std::string> shapes;
      for (int k = 0; k < 4; ++k) {
        const QRect square(p.From(k), p.From(0), p.To(k) - p.From(k), p.To(0) - p.From(0));
        const std::string shape = Shape(window, square, sight.sees);
        EXPECT_NE(shape.find('#'), std::string::npos) << sight.name << ", species " << k;
        shapes.insert(shape);
      }
      EXPECT_EQ(shapes.size(), 4u) << sight.name << " at scale " << scale;
    }
  }
}

// Each species' curve alone, level across the chart: in grey and to either
// colour blindness, its dashes and marks tell it from every other.
TEST(HighContrast, TheCurvesStayApart) {
  for (const auto& sight : Sights) {
    std::set<std::string> shapes;
    for (int k = 0; k < 4; ++k) {
      Simulation sim = testing::DefaultChain();
      sim.EndTime = 100;
      sim.StepIndex = 100;
      for (int i = 0; i <= 100; ++i) {
        sim.History[static_cast<std::size_t>(i)].Time = i;
        sim.History[static_cast<std::size_t>(i)].Counts = {0, 0, 0, 0};
        sim.History[static_cast<std::size_t>(i)].Counts[static_cast<std::size_t>(k)] = 1700;
      }
      Canvas chart(369, 249, ButtonFace);
      ChartState state;
      state.ChartShown = state.AreaVisible = true;
      state.Look = HighContrastLook(sim, chart.Background());
      DrawChart(chart, sim, state);
      const int row = FrameOf(chart, state).Y(1700, true);
      shapes.insert(Shape(chart, QRect(11, row - 4, 340, 9), sight.sees));
    }
    EXPECT_EQ(shapes.size(), 4u) << sight.name;
  }
}

}  // namespace
}  // namespace kalvor
