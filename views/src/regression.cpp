#include "views/regression.h"

#include <algorithm>
#include <cmath>

#include "numtext/numtext.h"
#include "pixels.h"
#include "platform/language.h"
#include "views/frame.h"

namespace kalvor {

namespace {

struct Point {
  long double x, y;
};

Point Clamped(Point p) {
  return {std::clamp(p.x, PixelLow, PixelHigh), std::clamp(p.y, PixelLow, PixelHigh)};
}

// Cuts the segment to the pixel range along its own direction, so what shows on the area is
// the line the fit asked for. A segment that misses the range entirely lies off the area
// anyway and is merely clamped.
void ClipToPixelRange(Point& p, Point& q) {
  const SegmentPart<long double> part =
      ClipSegment(p.x, p.y, q.x, q.y, PixelLow, PixelLow, PixelHigh, PixelHigh);
  if (!part.Hits) {
    p = Clamped(p);
    q = Clamped(q);
    return;
  }
  // Ends inside the range stay exactly as computed.
  const Point start = p;
  const long double dx = q.x - start.x;
  const long double dy = q.y - start.y;
  if (part.T0 > 0)
    p = {start.x + part.T0 * dx, start.y + part.T0 * dy};
  if (part.T1 < 1)
    q = {start.x + part.T1 * dx, start.y + part.T1 * dy};
}

}  // namespace

FitTexts TextsOf(const Fit& fit) {
  FitTexts texts;
  texts.Slope = "a = " + FormatNumber(fit.a, 8, 6, " ");
  texts.Intercept = "b = " + FormatNumber(fit.b, 8, 6, " ");
  // No correlation to show: a dash in the numbers' width.
  texts.Correlation = Tr("kalvor::chart", "Korel.") + " = " +
                      (fit.rValid ? FormatNumber(fit.r, 8, 6, " ") : std::string(7, ' ') + "-");
  return texts;
}

void RegressionFirstPart(Canvas& chart, const ChartState& state) {
  const RegressionLineType& line = state.RegressionLine;
  const ColourWord pen = chart.PenColour();
  chart.SetPenColour(chart.Background());
  chart.MoveTo(line.x1, line.y1);
  chart.LineTo(line.x2, line.y2);
  chart.SetPenColour(pen);
  ChartText(chart, state, chart.Width() / 2 - state.Scale.Of(30), state.Scale.Of(30),
            state.Settings.Linear ? "N(t) = a * t + b" : "ln[N(t)] = a * t + b");
  DrawAxes(chart, state);
}

void RegressionSecondPart(Canvas& chart, const Simulation& sim, ChartState& state) {
  const bool linear = state.Settings.Linear;
  const Fit fit = FitParent(sim, linear);
  if (!fit.ok)
    return;

  const int w = chart.Width();
  const ChartFrame frame = FrameOf(chart, state);
  const FitTexts texts = TextsOf(fit);
  const auto s = [&](int design) { return state.Scale.Of(design); };
  const int left = w / 2 - s(30);
  ChartText(chart, state, left, s(60), texts.Slope);
  ChartText(chart, state, left, s(80), texts.Intercept);
  ChartText(chart, state, left, s(100), texts.Correlation);

  const long double tn = sim.History[LastSample(sim)].Time;
  Point p{static_cast<long double>(frame.Left()), frame.UnroundedY(fit.b, linear)};
  Point q{frame.UnroundedX(tn, sim.EndTime), frame.UnroundedY(fit.a * tn + fit.b, linear)};
  if (std::isnan(p.y) || std::isnan(q.x) || std::isnan(q.y))
    return;
  if (!std::isfinite(p.y) || !std::isfinite(q.x) || !std::isfinite(q.y)) {
    p = Clamped(p);
    q = Clamped(q);
  }
  ClipToPixelRange(p, q);

  RegressionLineType& line = state.RegressionLine;
  line.x1 = ToPixel(p.x);
  line.y1 = ToPixel(p.y);
  line.x2 = ToPixel(q.x);
  line.y2 = ToPixel(q.y);
  chart.SetPenColour(state.Ink);
  chart.MoveTo(line.x1, line.y1);
  chart.LineTo(line.x2, line.y2);
}

}  // namespace kalvor
