#pragma once

/// \brief The series window's pictures: the band of counts over time and the histograms.
//
// The pictures of "Seria pomiarów": the band of the series' counts over time and the
// histograms, with the pixels they are made of computed apart from the drawing, so
// that a test can find every bar and every point of the law where it belongs.

#include <array>
#include <vector>

#include "core/seriesfigures.h"
#include "platform/canvas.h"

namespace kalvor {

struct SeriesBandView {
  SpeciesTableType SpeciesTable{};
  std::int32_t SpeciesCount = MaxSpecies;
  std::array<ColourWord, MaxSpecies> Colours{};
  long double EndTime = 0;
  long double ReadingTime = 0;
  bool Linear = true;
  ColourWord Ink = WindowText;  // axes, the law and the reading mark
};

// A band's column: the mean's row and the rows one deviation above and below it.
struct BandColumn {
  int x = 0, mean = 0, top = 0, bottom = 0;
};

// Each species' band at every sample, on the chart frame of a w x h area.
std::array<std::vector<BandColumn>, MaxSpecies> BandColumns(const SeriesResult& result,
                                                            const SeriesBandView& view, int width,
                                                            int height);
// The column of the reading time.
int ReadingColumn(const SeriesBandView& view, int width, int height);

// A pale version of a species' colour for its band, mixed with the face.
ColourWord BandColour(ColourWord species, ColourWord face);

// Axes, bands, means, the law's dashed curves and the reading mark.
void DrawSeriesBand(Canvas& canvas, const SeriesResult& result, const SeriesBandView& view);

// Bars of a histogram over the plot of a w x h area: Margin in from the sides and the top,
// LabelRoom above the bottom for the values under the axis.
struct HistogramLayout {
  static constexpr int Margin = 10;
  static constexpr int LabelRoom = 16;
  int Left = 0, Right = 0, Top = 0, Bottom = 0;  // the plot; Bottom is the axis row
  int BarWidth = 0;
  long double Highest = 0;  // the number of runs at the top of the plot
  // Right and bottom excluded, as FillRect takes them; an empty bar has Top == Bottom.
  struct Bar {
    int Left = 0, Right = 0, Top = 0;
  };
  std::vector<Bar> Bars;
  // The law's expected runs of each bar: a point in the bar's middle.
  struct Point {
    int x = 0, y = 0;
  };
  std::vector<Point> Expected;
};

HistogramLayout LayOutHistogram(const std::vector<int>& runs,
                                const std::vector<long double>& expected, int width, int height);

struct HistogramColours {
  ColourWord Bars = 0x808080;
  ColourWord Law = WindowText;
  ColourWord Ink = WindowText;
};

// Bars, the law's points joined by a line (when given), the axis and the values
// of its ends under it.
void DrawHistogram(Canvas& canvas, const HistogramLayout& layout, const HistogramColours& colours,
                   const QString& firstLabel, const QString& lastLabel);

// Two histograms over the same bars, on one scale: each bar split in halves,
// the first set's on the left, the second's on the right.
struct PairedLayout {
  HistogramLayout First, Second;
};
PairedLayout LayOutPairedHistogram(const std::vector<int>& first, const std::vector<int>& second,
                                   int width, int height);
// Both sets' bars, the axis, its end values, and a legend naming each colour.
void DrawPairedHistogram(Canvas& canvas, const PairedLayout& layout, ColourWord first,
                         ColourWord second, ColourWord ink, const QString& firstLabel,
                         const QString& lastLabel, const QString& firstName,
                         const QString& secondName);

// A mark of a value on a histogram's axis, e.g. the chain's half-life: its column.
int HistogramColumn(const HistogramLayout& layout, long double first, long double width,
                    long double value);
// The same value dotted across the paired histogram's plot (every other pixel),
// where it falls among the bars; nothing where it falls outside them.
void DrawValueMark(Canvas& canvas, const PairedLayout& layout, long double first, long double width,
                   long double value, ColourWord ink);

// The series window's two histograms on the whole canvas, on the desktop's
// face and ink: one species' counts at the reading time in the pale of its
// colour, with the binomial law's points; and both methods' half-lives, the
// decay count in the parent's pale colour, the fit in the ink's, the values of
// the axis' ends in the program's numbers, the chain's own half-life dotted.
void DrawCountPicture(Canvas& canvas, const CountHistogram& h, ColourWord species, ColourWord face,
                      ColourWord ink);
void DrawHalfLifePicture(Canvas& canvas, const PairedHistogram& v, long double chainHalfLife,
                         ColourWord parent, ColourWord face, ColourWord ink);

}  // namespace kalvor
