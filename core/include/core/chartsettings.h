#pragma once

namespace kalvor {

// What the twin menu items say; the window reads them from its items.
struct ChartSettings {
  bool Linear = true;         // "Liniowy" checked, else logarithmic
  bool Points = false;        // "Punkty" checked, else lines
  bool Regression = false;    // "Regresja liniowa" checked
  bool TheoryCurves = false;  // "Krzywe teoretyczne" checked
  bool Scale = false;         // "Podziałka" checked
};

}  // namespace kalvor
