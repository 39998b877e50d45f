#include "views/series.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <utility>

#include "pixels.h"
#include "texts/describe.h"
#include "views/frame.h"
#include "views/theory.h"

namespace kalvor {

namespace {

// A count's row on the chart's scale; on the logarithmic one, less than an atom
// sits on the bottom line, as the chart puts no atoms there.
int RowOf(const ChartFrame& frame, long double value, bool linear) {
  if (linear)
    return frame.ExpectedY(std::max<long double>(value, 0), true);
  return value >= 1 ? frame.ExpectedY(value, false) : frame.Bottom();
}

void DrawAxes(Canvas& canvas, int left, int top, int right, int bottom, ColourWord ink) {
  canvas.SetPenColour(ink);
  canvas.MoveTo(left, top);
  canvas.LineTo(left, bottom);
  canvas.LineTo(right + 1, bottom);
}

}  // namespace

ColourWord BandColour(ColourWord species, ColourWord face) {
  // A third of the species' colour: pale enough for the mean and the law over it.
  const auto mix = [](unsigned s, unsigned f) { return (s + 2 * f + 1) / 3; };
  return Rgb(mix(RedOf(species), RedOf(face)), mix(GreenOf(species), GreenOf(face)),
             mix(BlueOf(species), BlueOf(face)));
}

std::array<std::vector<BandColumn>, MaxSpecies> BandColumns(const SeriesResult& result,
                                                            const SeriesBandView& view, int width,
                                                            int height) {
  std::array<std::vector<BandColumn>, MaxSpecies> out;
  const ChartFrame frame{width, height};
  if (!result.Complete || frame.Columns() <= 0 || !(view.EndTime > 0))
    return out;
  const int species = std::clamp(view.SpeciesCount, 0, MaxSpecies);
  for (int k = 0; k < species; ++k) {
    for (std::size_t i = 0; i < result.Times.size() && i < result.Mean.size(); ++i) {
      const long double m = result.Mean[i][k], sd = result.Deviation[i][k];
      BandColumn c;
      c.x = frame.X(result.Times[i], view.EndTime);
      c.mean = RowOf(frame, m, view.Linear);
      c.top = RowOf(frame, m + sd, view.Linear);
      c.bottom = RowOf(frame, m - sd, view.Linear);
      out[k].push_back(c);
    }
  }
  return out;
}

int ReadingColumn(const SeriesBandView& view, int width, int height) {
  return ChartFrame{width, height}.X(view.ReadingTime, view.EndTime);
}

void DrawSeriesBand(Canvas& canvas, const SeriesResult& result, const SeriesBandView& view) {
  canvas.Erase();
  const ChartFrame frame{canvas.Width(), canvas.Height()};
  if (frame.Columns() <= 0 || frame.Rows() <= 0)
    return;
  const auto columns = BandColumns(result, view, canvas.Width(), canvas.Height());
  const int species = std::clamp(view.SpeciesCount, 0, MaxSpecies);
  // Every band first, so that no band hides another's mean.
  for (int k = 0; k < species; ++k) {
    canvas.SetFillColour(BandColour(view.Colours[k], canvas.Background()));
    const auto& band = columns[k];
    for (std::size_t i = 0; i < band.size(); ++i) {
      const int right =
          i + 1 < band.size() ? std::max(band[i + 1].x, band[i].x + 1) : band[i].x + 1;
      canvas.FillRect(band[i].x, band[i].top, right, band[i].bottom + 1);
    }
  }
  for (int k = 0; k < species; ++k) {
    const auto& band = columns[k];
    if (band.empty())
      continue;
    canvas.SetPenColour(view.Colours[k]);
    canvas.MoveTo(band[0].x, band[0].mean);
    for (const BandColumn& c : band)
      canvas.LineTo(c.x, c.mean);
    canvas.SetPixel(band.back().x, band.back().mean, view.Colours[k]);
  }
  // The law over the bands, in the ink so that it reads on every band.
  Simulation law;
  law.SpeciesTable = view.SpeciesTable;
  law.SpeciesCount = species;
  law.EndTime = view.EndTime;
  TheoryCurvesCache cache;
  UpdateTheoryCurves(cache, law, canvas.Width(), canvas.Height(), view.Linear);
  for (int k = 0; k < species; ++k)
    for (const ChartPixel& p : cache.Pixels[k])
      canvas.SetPixel(p.x, p.y, view.Ink);
  // The reading time: a dotted upright.
  const int x = ReadingColumn(view, canvas.Width(), canvas.Height());
  for (int y = frame.Margin; y < frame.Bottom(); y += 2)
    canvas.SetPixel(x, y, view.Ink);
  DrawAxes(canvas, frame.Left(), frame.Margin, canvas.Width() - frame.Margin, frame.Bottom(),
           view.Ink);
}

HistogramLayout LayOutHistogram(const std::vector<int>& runs,
                                const std::vector<long double>& expected, int width, int height) {
  HistogramLayout l;
  l.Left = HistogramLayout::Margin;
  l.Right = width - HistogramLayout::Margin;
  l.Top = HistogramLayout::Margin;
  l.Bottom = height - HistogramLayout::LabelRoom;
  const int bars = static_cast<int>(runs.size());
  if (bars == 0 || l.Right <= l.Left || l.Bottom <= l.Top)
    return l;
  l.BarWidth = std::max(1, (l.Right - l.Left) / bars);
  l.Highest = 1;
  for (int r : runs)
    l.Highest = std::max<long double>(l.Highest, r);
  for (long double e : expected)
    l.Highest = std::max(l.Highest, e);
  const int rows = l.Bottom - l.Top;
  const auto row = [&](long double v) { return l.Bottom - ToPixel(rows * v / l.Highest); };
  // A gap of a pixel between bars wide enough to spare it.
  const int gap = l.BarWidth > 3 ? 1 : 0;
  for (int i = 0; i < bars; ++i) {
    const int left = l.Left + i * l.BarWidth;
    l.Bars.push_back({left, left + l.BarWidth - gap, row(runs[static_cast<std::size_t>(i)])});
    if (static_cast<std::size_t>(i) < expected.size())
      l.Expected.push_back(
          {left + (l.BarWidth - gap) / 2, row(expected[static_cast<std::size_t>(i)])});
  }
  return l;
}

void DrawHistogram(Canvas& canvas, const HistogramLayout& layout, const HistogramColours& colours,
                   const QString& firstLabel, const QString& lastLabel) {
  canvas.Erase();
  if (layout.Bars.empty())
    return;
  canvas.SetFillColour(colours.Bars);
  for (const HistogramLayout::Bar& bar : layout.Bars)
    canvas.FillRect(bar.Left, bar.Top, bar.Right, layout.Bottom);
  if (!layout.Expected.empty()) {
    canvas.SetPenColour(colours.Law);
    canvas.MoveTo(layout.Expected[0].x, layout.Expected[0].y);
    for (const HistogramLayout::Point& p : layout.Expected)
      canvas.LineTo(p.x, p.y);
    canvas.SetFillColour(colours.Law);
    for (const HistogramLayout::Point& p : layout.Expected)
      canvas.FillRect(p.x - 1, p.y - 1, p.x + 2, p.y + 2);
  }
  const int right = layout.Bars.back().Right;
  DrawAxes(canvas, layout.Left, layout.Top, right, layout.Bottom, colours.Ink);
  canvas.SetTextColour(colours.Ink);
  canvas.SetFillColour(canvas.Background());
  const QFontMetrics metrics(canvas.Font());
  canvas.TextOut(layout.Left, layout.Bottom + 2, firstLabel);
  canvas.TextOut(std::max(layout.Left, right - metrics.horizontalAdvance(lastLabel)),
                 layout.Bottom + 2, lastLabel);
}

PairedLayout LayOutPairedHistogram(const std::vector<int>& first, const std::vector<int>& second,
                                   int width, int height) {
  std::vector<int> higher(std::max(first.size(), second.size()), 0);
  for (std::size_t i = 0; i < higher.size(); ++i)
    higher[i] = std::max(i < first.size() ? first[i] : 0, i < second.size() ? second[i] : 0);
  PairedLayout l{LayOutHistogram(higher, {}, width, height), {}};
  l.Second = l.First;
  const HistogramLayout& g = l.First;
  const int rows = g.Bottom - g.Top;
  const auto row = [&](int v) { return g.Bottom - ToPixel(rows * v / g.Highest); };
  for (std::size_t i = 0; i < g.Bars.size(); ++i) {
    HistogramLayout::Bar& a = l.First.Bars[i];
    HistogramLayout::Bar& b = l.Second.Bars[i];
    const int middle = a.Left + std::max(1, (a.Right - a.Left) / 2);
    a.Right = middle;
    a.Top = row(i < first.size() ? first[i] : 0);
    b.Left = middle;
    b.Top = row(i < second.size() ? second[i] : 0);
  }
  return l;
}

void DrawPairedHistogram(Canvas& canvas, const PairedLayout& layout, ColourWord first,
                         ColourWord second, ColourWord ink, const QString& firstLabel,
                         const QString& lastLabel, const QString& firstName,
                         const QString& secondName) {
  HistogramColours colours;
  colours.Bars = first;
  colours.Ink = ink;
  DrawHistogram(canvas, layout.First, colours, firstLabel, lastLabel);
  if (layout.Second.Bars.empty())
    return;
  canvas.SetFillColour(second);
  for (const HistogramLayout::Bar& bar : layout.Second.Bars)
    canvas.FillRect(bar.Left, bar.Top, bar.Right, layout.Second.Bottom);
  // The legend in the top right corner: a square of each colour before its name.
  const QFontMetrics metrics(canvas.Font());
  const int line = metrics.height();
  const int widest =
      std::max(metrics.horizontalAdvance(firstName), metrics.horizontalAdvance(secondName));
  const int x = std::max(layout.First.Left, layout.First.Right - widest - 12);
  int y = layout.First.Top;
  for (const auto& [colour, name] : {std::pair{first, firstName}, std::pair{second, secondName}}) {
    canvas.SetFillColour(colour);
    canvas.FillRect(x, y + line / 2 - 4, x + 8, y + line / 2 + 4);
    canvas.SetTextColour(ink);
    canvas.SetFillColour(canvas.Background());
    canvas.TextOut(x + 12, y, name);
    y += line;
  }
}

int HistogramColumn(const HistogramLayout& layout, long double first, long double width,
                    long double value) {
  if (!(width > 0))
    return layout.Left;
  return layout.Left + ToPixel((value - first) / width * layout.BarWidth);
}

void DrawValueMark(Canvas& canvas, const PairedLayout& layout, long double first, long double width,
                   long double value, ColourWord ink) {
  const HistogramLayout& frame = layout.First;
  const int x = HistogramColumn(frame, first, width, value);
  if (frame.Bars.empty() || layout.Second.Bars.empty() || x < frame.Left ||
      x > layout.Second.Bars.back().Right)
    return;
  for (int y = frame.Top; y < frame.Bottom; y += 2)
    canvas.SetPixel(x, y, ink);
}

void DrawCountPicture(Canvas& canvas, const CountHistogram& h, ColourWord species, ColourWord face,
                      ColourWord ink) {
  HistogramColours colours;
  colours.Bars = BandColour(species, face);
  colours.Law = ink;
  colours.Ink = ink;
  const int bars = static_cast<int>(h.Runs.size());
  DrawHistogram(canvas, LayOutHistogram(h.Runs, h.Expected, canvas.Width(), canvas.Height()),
                colours, QString::number(h.First), QString::number(h.First + bars * h.Width - 1));
}

void DrawHalfLifePicture(Canvas& canvas, const PairedHistogram& v, long double chainHalfLife,
                         ColourWord parent, ColourWord face, ColourWord ink) {
  const PairedLayout layout =
      LayOutPairedHistogram(v.First.Runs, v.Second, canvas.Width(), canvas.Height());
  const auto bars = static_cast<long double>(v.First.Runs.size());
  const auto text = [](const std::string& utf8) { return QString::fromStdString(utf8); };
  DrawPairedHistogram(canvas, layout, BandColour(parent, face), BandColour(ink, face), ink,
                      text(Figure(v.First.First)),
                      text(Figure(v.First.First + v.First.Width * bars)), text(DecayCountName()),
                      text(FitName()));
  DrawValueMark(canvas, layout, v.First.First, v.First.Width, chainHalfLife, ink);
}

}  // namespace kalvor
