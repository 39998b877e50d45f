#pragma once

/// \brief The chart's scale ("Podziałka"): marks on both axes, their numbers and their drawing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "views/chart.h"
#include "views/frame.h"

namespace kalvor {

// A mark on an axis at pixel `at`, with its number (none where it would cover something).
struct ScaleTick {
  int at = 0;
  long double value = 0;
  std::string text;
};

// digits x 10^exponent as the scale writes it: plain while short, else as 2E9 or 5E-7,
// with the program's decimal separator.
std::string ScaleNumber(std::int64_t digits, int exponent);

// Marks at 1, 2 or 5 times a power of ten from 0 to the end time, the step the smallest that
// leaves `gap` pixels between the numbers of the given widths.
std::vector<ScaleTick> TimeTicks(long double endTime, int width,
                                 const std::function<int(const std::string&)>& textWidth, int gap,
                                 int margin = ChartFrame::DesignMargin);
// 0 to 3400 in round steps at least `spacing` pixels apart, or 1, 10, 100, 1000.
std::vector<ScaleTick> CountTicks(bool linear, int height, int spacing,
                                  int margin = ChartFrame::DesignMargin);

// Marks and numbers on both axes in the axes' colour and the chart's font. Given the
// regression line just erased, only the numbers under it are written again.
void DrawScale(Canvas& chart, const ChartState& state, long double endTime,
               const RegressionLineType* erased = nullptr);

}  // namespace kalvor
