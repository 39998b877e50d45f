#pragma once

/// \brief The chart items of both menus: scale, points or lines, regression, theory curves, marks.

namespace kalvor {

// What the chart items of both menus say.
struct ChartSettings {
  bool Linear = true;         // "Liniowy" checked, else logarithmic
  bool Points = false;        // "Punkty" checked, else lines
  bool Regression = false;    // "Regresja liniowa" checked
  bool TheoryCurves = false;  // "Krzywe teoretyczne" checked
  bool Scale = false;         // "Podziałka" checked

  friend bool operator==(const ChartSettings&, const ChartSettings&) = default;
};

}  // namespace kalvor
