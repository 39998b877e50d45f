#include "views/scale.h"

#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cmath>

#include "numtext/numtext.h"
#include "pixels.h"
#include "platform/codepage.h"
#include "views/frame.h"

namespace kalvor {

namespace {

constexpr int MarkLength = 3;  // each side of the axis
constexpr int TextGap = 16;    // between two numbers on the time axis
constexpr int Clearance = 3;   // between a number and an axis or its marks

// Whether the segment from a to b passes through r.
bool Crosses(const QRect& r, QPoint a, QPoint b) {
  return ClipSegment<double>(a.x(), a.y(), b.x(), b.y(), r.left(), r.top(), r.right(), r.bottom())
      .Hits;
}

QFontMetrics ChartMetrics(const Canvas& chart) {
  QFont font = chart.Font();
  font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoAntialias));
  return QFontMetrics(font, &chart.Image());
}

}  // namespace

std::string ScaleNumber(std::int64_t digits, int exponent) {
  if (digits == 0)
    return "0";
  while (digits % 10 == 0) {
    digits /= 10;
    ++exponent;
  }
  const std::string d = std::to_string(digits);
  const int length = static_cast<int>(d.size());
  const int whole = length + exponent;  // digits before the separator
  const std::string separator(1, DecimalSeparator());
  if (exponent >= 0 && whole <= 6)
    return d + std::string(static_cast<std::size_t>(exponent), '0');
  if (exponent < 0 && whole > 0)
    return d.substr(0, whole) + separator + d.substr(whole);
  if (exponent < 0 && whole >= -3)
    return "0" + separator + std::string(static_cast<std::size_t>(-whole), '0') + d;
  return d.substr(0, 1) + (length > 1 ? separator + d.substr(1) : "") + "E" +
         std::to_string(whole - 1);
}

std::vector<ScaleTick> TimeTicks(long double endTime, int width,
                                 const std::function<int(const std::string&)>& textWidth, int gap,
                                 int margin) {
  std::vector<ScaleTick> ticks;
  const ChartFrame frame{width, 0, margin};
  const int columns = frame.Columns();
  if (columns <= 0 || !(endTime > 0) || !std::isfinite(endTime))
    return ticks;
  // Steps relative to a power of ten near the end time, so that neither a tiny nor a huge
  // end time leaves the range on the way.
  const int endExponent = static_cast<int>(std::floor(std::log10(endTime)));
  const long double endMantissa = endTime / std::pow(10.0L, endExponent);
  // Start where marks are 4 pixels apart: no number is narrower.
  const long double least = 4.0L * endMantissa / columns;
  int exponent = static_cast<int>(std::floor(std::log10(least))) - 1;
  for (int attempt = 0; attempt < 40; ++attempt, ++exponent) {
    for (int m : {1, 2, 5}) {
      const long double step = m * std::pow(10.0L, exponent);  // in units of 10^endExponent
      const long double pixels = columns * step / endMantissa;
      if (pixels < 4)
        continue;
      const auto count = static_cast<std::int64_t>(std::floor(endMantissa / step * (1 + 1e-12L)));
      std::vector<ScaleTick> candidate;
      int widest = 0;
      for (std::int64_t i = 0; i <= count; ++i) {
        ScaleTick tick;
        tick.at = ToPixel(frame.Left() + i * pixels);
        tick.value = i * step * std::pow(10.0L, endExponent);
        tick.text = ScaleNumber(i * m, exponent + endExponent);
        widest = std::max(widest, textWidth(tick.text));
        candidate.push_back(std::move(tick));
      }
      if (pixels >= widest + gap)
        return candidate;
    }
  }
  return ticks;
}

std::vector<ScaleTick> CountTicks(bool linear, int height, int spacing, int margin) {
  std::vector<ScaleTick> ticks;
  const ChartFrame frame{0, height, margin};
  const int rows = frame.Rows();
  if (rows <= 0)
    return ticks;
  if (!linear) {
    for (int n : {1, 10, 100, 1000}) {
      ticks.push_back({frame.Y(n, false), static_cast<long double>(n), ScaleNumber(n, 0)});
    }
    return ticks;
  }
  int step = 2000;
  for (int s : {100, 200, 500, 1000, 2000}) {
    if (rows * s / static_cast<long double>(SampleSize) >= spacing) {
      step = s;
      break;
    }
  }
  for (int n = 0; n <= SampleSize; n += step)
    ticks.push_back({frame.Y(n, true), static_cast<long double>(n), ScaleNumber(n, 0)});
  return ticks;
}

void DrawScale(Canvas& chart, const ChartState& state, long double endTime,
               const RegressionLineType* erased) {
  if (!state.ChartShown || !state.Settings.Scale)
    return;
  const int w = chart.Width();
  const int h = chart.Height();
  const ChartFrame frame = FrameOf(chart, state);
  const int left = frame.Left(), bottom = frame.Bottom();
  const auto s = [&](int design) { return state.Scale.Of(design); };
  const int markLength = s(MarkLength), clearance = s(Clearance);
  // Marks and numbers in the axes' ink, so they follow the desktop's palette as the axes do.
  const ColourWord pen = chart.PenColour();
  chart.SetPenColour(state.Ink);
  const QFontMetrics metrics = ChartMetrics(chart);
  const int cell = metrics.ascent() + metrics.descent();
  const auto widthOf = [&](const std::string& text) {
    return metrics.horizontalAdvance(QString::fromLatin1(text));
  };
  const auto cellOf = [&](int x, int y, const std::string& text) {
    return QRect(x, y, widthOf(text), cell);
  };

  // What a number must leave free: the axis names, the axes themselves and the origin,
  // where the curves start.
  const std::string countName = state.Settings.Linear ? "N(t)" : "ln[N(t)]";
  std::vector<QRect> taken = {cellOf(s(15), s(10), countName), cellOf(w - s(15), h - s(30), "t"),
                              QRect(0, bottom - markLength, w, 1 + 2 * markLength),
                              QRect(0, 0, left + 1 + markLength, h)};
  const QRect inside(0, 0, w, h);
  const auto place = [&](const QRect& r, const std::string& text) {
    if (!inside.contains(r))
      return;
    for (const QRect& t : taken) {
      if (r.adjusted(-2, -2, 2, 2).intersects(t))
        return;
    }
    taken.push_back(r);
    // Writing a number costs far more than a mark: after an erased line only the numbers
    // it crossed are written again.
    if (erased &&
        !Crosses(r.adjusted(-1, -1, 1, 1), {erased->x1, erased->y1}, {erased->x2, erased->y2}))
      return;
    ChartText(chart, state, r.x(), r.y(), text);
  };

  for (const ScaleTick& tick : TimeTicks(endTime, w, widthOf, s(TextGap), frame.Margin)) {
    chart.MoveTo(tick.at, bottom + markLength);
    chart.LineTo(tick.at, bottom - 1 - markLength);
    if (tick.value > 0) {
      const int tw = widthOf(tick.text);
      place(cellOf(tick.at - tw / 2, bottom - markLength - clearance - cell, tick.text), tick.text);
    }
  }
  for (const ScaleTick& tick : CountTicks(state.Settings.Linear, h, cell + s(4), frame.Margin)) {
    chart.MoveTo(left - markLength, tick.at);
    chart.LineTo(left + 1 + markLength, tick.at);
    // A number that would reach the row of the time numbers is left out: the 0 and the 1 of
    // the origin would read as times there.
    const int top = tick.at - cell / 2;
    if (tick.value > 0 && top + cell <= bottom - markLength - clearance - cell)
      place(cellOf(left + 1 + markLength + clearance, top, tick.text), tick.text);
  }
  chart.SetPenColour(pen);
}

}  // namespace kalvor
