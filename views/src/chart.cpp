#include "views/chart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "pixels.h"
#include "platform/codepage.h"
#include "views/regression.h"
#include "views/scale.h"
#include "views/theory.h"

namespace kalvor {

void ChartText(Canvas& chart, const ChartState& state, int x, int y, const std::string& text) {
  chart.SetTextColour(state.Ink);
  chart.SetFillColour(chart.Background());
  chart.TextOut(x, y, QString::fromStdString(text));
}

void DrawAxes(Canvas& chart, const ChartState& state) {
  if (!state.ChartShown)
    return;
  const int w = chart.Width();
  const int h = chart.Height();
  const ChartFrame frame = FrameOf(chart, state);
  const int left = frame.Left(), bottom = frame.Bottom();
  const auto s = [&](int design) { return state.Scale.Of(design); };
  const ColourWord pen = chart.PenColour();
  chart.SetPenColour(state.Ink);
  chart.MoveTo(left, 0);
  chart.LineTo(left, bottom);
  chart.LineTo(w, bottom);
  // The arrowheads at the far ends of both axes.
  chart.MoveTo(left + s(3), s(5));
  chart.LineTo(left, 0);
  chart.LineTo(left - s(4), s(6));
  chart.MoveTo(w - s(5), bottom + s(3));
  chart.LineTo(w, bottom);
  chart.LineTo(w - s(6), bottom - s(4));
  chart.SetPenColour(pen);
  ChartText(chart, state, s(15), s(10), state.Settings.Linear ? "N(t)" : "ln[N(t)]");
  ChartText(chart, state, w - s(15), h - s(30), "t");
}

namespace {

void DrawOverlay(Canvas& chart, const Simulation& sim, ChartState& state) {
  const ChartSettings& settings = state.Settings;
  if (settings.Regression && state.AreaVisible) {
    const RegressionLineType erased = state.RegressionLine;
    RegressionFirstPart(chart, state);
    DrawScale(chart, state, sim.EndTime, &erased);  // the marks the erased line crossed
  }
  if (settings.Regression && sim.StepIndex > 1)
    RegressionSecondPart(chart, sim, state);
}

bool TheoryShown(const ChartState& state) {
  return state.Settings.TheoryCurves && state.ChartShown;
}

const std::array<ColourWord, MaxSpecies>& ColoursOf(const Simulation& sim,
                                                    const ChartState& state) {
  return state.Look ? state.Look->Colours : sim.SpeciesColour;
}

// A species' mark on its curve in high contrast: the parent a square, the
// daughter a triangle, the granddaughter a cross, the rest a plus.
void DrawMark(Canvas& chart, int species, int x, int y, int r) {
  switch (species) {
    case 0:
      chart.MoveTo(x - r, y - r);
      chart.LineTo(x + r, y - r);
      chart.LineTo(x + r, y + r);
      chart.LineTo(x - r, y + r);
      chart.LineTo(x - r, y - r);
      break;
    case 1:
      chart.MoveTo(x, y - r);
      chart.LineTo(x + r, y + r);
      chart.LineTo(x - r, y + r);
      chart.LineTo(x, y - r);
      break;
    case 2:
      chart.MoveTo(x - r, y - r);
      chart.LineTo(x + r + 1, y + r + 1);
      chart.MoveTo(x + r, y - r);
      chart.LineTo(x - r - 1, y + r + 1);
      break;
    default:
      chart.MoveTo(x - r, y);
      chart.LineTo(x + r + 1, y);
      chart.MoveTo(x, y - r);
      chart.LineTo(x, y + r + 1);
      break;
  }
}

// The curves from sample `from` to sample `to`. In high contrast each
// species' line has its dashes and, where it crosses a column of marks (every
// 40 design pixels of time), its mark: both follow from the pixels alone, so a
// step's stretch lies as the whole chart would draw it.
void DrawCurves(Canvas& chart, const Simulation& sim, const ChartState& state, int from, int to) {
  const ChartSettings& settings = state.Settings;
  const ChartFrame frame = FrameOf(chart, state);
  const auto& colours = ColoursOf(sim, state);
  const bool marks = state.Look && state.Look->Marks;
  const int spacing = state.Scale.Of(40);
  const int species = std::clamp(sim.SpeciesCount, 0, MaxSpecies);
  for (int i = std::max(from, 0); i < to; ++i) {
    const Sample& a = sim.History[i];
    const Sample& b = sim.History[i + 1];
    const int ax = frame.X(a.Time, sim.EndTime);
    const int bx = frame.X(b.Time, sim.EndTime);
    const bool markHere = marks && (bx - frame.Left()) / spacing > (ax - frame.Left()) / spacing;
    for (int k = 0; k < species; ++k) {
      if (a.Counts[k] == 0 && b.Counts[k] == 0)
        continue;
      const int by = frame.Y(b.Counts[k], settings.Linear);
      if (settings.Points) {
        chart.Dot(bx, by, colours[k]);
      } else {
        chart.SetPenColour(colours[k]);
        if (marks) {
          const CurveDashes dashes = DashesOf(k);
          chart.SetPenPattern(dashes.Pattern, dashes.Length, state.Scale.Of(2));
        }
        chart.MoveTo(ax, frame.Y(a.Counts[k], settings.Linear));
        chart.LineTo(bx, by);
      }
      if (markHere) {
        chart.SetPenPattern(0, 0, 1);
        chart.SetPenColour(colours[k]);
        DrawMark(chart, k, bx, by, state.Scale.Of(3));
      }
    }
  }
  chart.SetPenPattern(0, 0, 1);
}

std::array<long double, MaxSpecies> HalfLivesOf(const Simulation& sim) {
  std::array<long double, MaxSpecies> halfLives{};
  for (int k = 0; k < MaxSpecies; ++k)
    halfLives[k] = sim.SpeciesTable[k].HalfLife;
  return halfLives;
}

bool LayerFits(const CurveLayer& layer, const Canvas& chart, const Simulation& sim,
               const ChartState& state) {
  return layer.Valid && layer.Image.Width() == chart.Width() &&
         layer.Image.Height() == chart.Height() && layer.Settings == state.Settings &&
         layer.Theory == TheoryShown(state) && layer.Scale == state.Scale &&
         layer.PenWidth == chart.PenWidth() && layer.EndTime == sim.EndTime &&
         layer.HalfLives == HalfLivesOf(sim) && layer.Colours == ColoursOf(sim, state) &&
         layer.Marks == (state.Look && state.Look->Marks) && layer.Species == sim.SpeciesCount &&
         LastSample(sim) >= layer.DrawnUpTo;
}

// A colour that none of the curves is drawn in.
ColourWord NoCurveColour(const std::array<ColourWord, MaxSpecies>& colours) {
  ColourWord none = Rgb(1, 2, 3);
  while (std::find(colours.begin(), colours.end(), none) != colours.end())
    ++none;
  return none;
}

void RebuildLayer(const Canvas& chart, const Simulation& sim, ChartState& state, int last) {
  CurveLayer& layer = state.Curves;
  layer.None = NoCurveColour(ColoursOf(sim, state));
  layer.Image = Canvas(chart.Width(), chart.Height(), layer.None);
  layer.Image.SetPenWidth(chart.PenWidth());
  layer.Settings = state.Settings;
  layer.Theory = TheoryShown(state);
  layer.Scale = state.Scale;
  layer.PenWidth = chart.PenWidth();
  layer.EndTime = sim.EndTime;
  layer.HalfLives = HalfLivesOf(sim);
  layer.Colours = ColoursOf(sim, state);
  layer.Marks = state.Look && state.Look->Marks;
  layer.Species = sim.SpeciesCount;
  if (layer.Theory)
    DrawTheoryCurves(layer.Image, sim, state.Theory, state.Settings.Linear, state.Scale,
                     &layer.Colours);
  DrawCurves(layer.Image, sim, state, 0, last);
  layer.DrawnUpTo = last;
  layer.Valid = true;
}

}  // namespace

void DrawChart(Canvas& chart, const Simulation& sim, ChartState& state) {
  const ColourWord pen = chart.PenColour();
  DrawOverlay(chart, sim, state);
  // Below the simulated curves, which are drawn again on every step.
  if (TheoryShown(state))
    DrawTheoryCurves(chart, sim, state.Theory, state.Settings.Linear, state.Scale,
                     &ColoursOf(sim, state));
  const int last = LastSample(sim);
  DrawCurves(chart, sim, state, 0, last);
  chart.SetPenColour(pen);
  RebuildLayer(chart, sim, state, last);
}

// Every pixel that DrawChart would set again to what it already holds is left
// alone: the curves drawn before lie where they lay, above everything, so only
// what the overlay wrote over them is put back, and the newest stretch drawn.
void DrawChartStep(Canvas& chart, const Simulation& sim, ChartState& state) {
  CurveLayer& layer = state.Curves;
  if (!LayerFits(layer, chart, sim, state)) {
    DrawChart(chart, sim, state);
    return;
  }
  const ColourWord pen = chart.PenColour();
  std::vector<QRect> overwritten;
  chart.Record(&overwritten);
  DrawOverlay(chart, sim, state);
  chart.Record(nullptr);
  for (const QRect& r : overwritten)
    chart.CopyFrom(layer.Image, layer.None, r);
  const int last = LastSample(sim);
  DrawCurves(chart, sim, state, layer.DrawnUpTo, last);
  DrawCurves(layer.Image, sim, state, layer.DrawnUpTo, last);
  layer.DrawnUpTo = last;
  chart.SetPenColour(pen);
}

}  // namespace kalvor
