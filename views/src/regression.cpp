#include "views/regression.h"

#include <algorithm>
#include <cmath>

#include "numtext/numtext.h"
#include "pixels.h"

namespace kalvor {

namespace {

long double ParentValue(std::int32_t count, bool linear) {
  if (linear)
    return count;
  return count > 0 ? std::log(static_cast<long double>(count)) : 0.0L;
}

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
  const long double dx = q.x - p.x;
  const long double dy = q.y - p.y;
  long double t0 = 0, t1 = 1;
  const long double dirs[4] = {-dx, dx, -dy, dy};
  const long double room[4] = {p.x - PixelLow, PixelHigh - p.x, p.y - PixelLow, PixelHigh - p.y};
  for (int e = 0; e < 4; ++e) {
    if (dirs[e] == 0) {
      if (room[e] < 0)
        t0 = 2;  // parallel to this edge and outside it
      continue;
    }
    const long double t = room[e] / dirs[e];
    if (dirs[e] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  if (t0 > t1) {
    p = Clamped(p);
    q = Clamped(q);
    return;
  }
  // Ends inside the range stay exactly as computed.
  const Point start = p;
  if (t0 > 0)
    p = {start.x + t0 * dx, start.y + t0 * dy};
  if (t1 < 1)
    q = {start.x + t1 * dx, start.y + t1 * dy};
}

}  // namespace

Fit FitParent(const Simulation& sim, bool linear) {
  Fit fit;
  const int last = LastSample(sim);
  if (last < 0)
    return fit;
  const long double n = last + 1;

  long double sx = 0, sy = 0, sxx = 0, sxy = 0;
  bool timesDiffer = false, valuesDiffer = false;
  const long double x0 = sim.History[0].Time;
  const long double y0 = ParentValue(sim.History[0].Counts[0], linear);
  for (int i = 0; i <= last; ++i) {
    const long double x = sim.History[i].Time;
    const long double y = ParentValue(sim.History[i].Counts[0], linear);
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
    timesDiffer = timesDiffer || x != x0;
    valuesDiffer = valuesDiffer || y != y0;
  }

  // Equal times make D zero in exact arithmetic; rounding could leave a speck of it and a
  // meaningless slope, so the times themselves decide.
  const long double d = n * sxx - sx * sx;
  if (!timesDiffer || !(d > 0))
    return fit;

  if (!valuesDiffer) {
    // A flat history: the exact fit, free of the sums' rounding.
    fit.ok = true;
    fit.a = 0;
    fit.b = y0;
    return fit;
  }

  fit.a = (n * sxy - sx * sy) / d;
  fit.b = (sxx * sy - sx * sxy) / d;
  fit.ok = std::isfinite(fit.a) && std::isfinite(fit.b);

  const long double mx = sx / n;
  const long double my = sy / n;
  long double cxy = 0, cxx = 0, cyy = 0;
  for (int i = 0; i <= last; ++i) {
    const long double dxi = sim.History[i].Time - mx;
    const long double dyi = ParentValue(sim.History[i].Counts[0], linear) - my;
    cxy += dxi * dyi;
    cxx += dxi * dxi;
    cyy += dyi * dyi;
  }
  fit.r = cxy / std::sqrt(cxx * cyy);
  fit.rValid = std::isfinite(fit.r);
  return fit;
}

FitTexts TextsOf(const Fit& fit) {
  FitTexts texts;
  texts.Slope = "a = " + FormatNumber(fit.a, 8, 6, " ");
  texts.Intercept = "b = " + FormatNumber(fit.b, 8, 6, " ");
  // No correlation to show: a dash in the numbers' width.
  texts.Correlation =
      "Korel. = " + (fit.rValid ? FormatNumber(fit.r, 8, 6, " ") : std::string(7, ' ') + "-");
  return texts;
}

void RegressionFirstPart(Canvas& chart, const ChartState& state) {
  const RegressionLineType& line = state.RegressionLine;
  const ColourWord pen = chart.PenColour();
  chart.SetPenColour(chart.Background());
  chart.MoveTo(line.x1, line.y1);
  chart.LineTo(line.x2, line.y2);
  chart.SetPenColour(pen);
  ChartText(chart, state, chart.Width() / 2 - 30, 30,
            state.Settings.Linear ? "N(t) = a * t + b" : "ln[N(t)] = a * t + b");
  DrawAxes(chart, state);
}

void RegressionSecondPart(Canvas& chart, const Simulation& sim, ChartState& state) {
  const bool linear = state.Settings.Linear;
  const Fit fit = FitParent(sim, linear);
  if (!fit.ok)
    return;

  const int w = chart.Width();
  const int h = chart.Height();
  const FitTexts texts = TextsOf(fit);
  const int left = w / 2 - 30;
  ChartText(chart, state, left, 60, texts.Slope);
  ChartText(chart, state, left, 80, texts.Intercept);
  ChartText(chart, state, left, 100, texts.Correlation);

  const long double scale = linear ? 3400.0L : std::log(3400.0L);
  const auto y = [&](long double v) { return h - (h - 20) * v / scale - 10; };
  const long double tn = sim.History[LastSample(sim)].Time;
  Point p{10, y(fit.b)};
  Point q{(w - 20) * tn / sim.EndTime + 10, y(fit.a * tn + fit.b)};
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
