#pragma once

/// \brief Where the plot lies on a chart area, how times and counts become its pixels, and a view's
/// scale.

#include <algorithm>
#include <cstdint>

namespace kalvor {

// A view's lengths at its scale: a design length times Factor, rounded halves to
// even; a length of a pixel or more stays at least one. Factor 1 is the design.
struct ViewScale {
  double Factor = 1;
  int Of(int design) const;
  friend bool operator==(const ViewScale&, const ViewScale&) = default;
};

// The plot's pixel columns on a chart area this wide at the design's margins: one
// column per time step at slider 1.
inline constexpr int PlotColumns(int chartWidth) {
  return chartWidth - 20;
}

// Where the plot lies on the chart area and how times and counts become its pixels. The axes
// run Margin pixels in from the left and the bottom edge; the end time and the whole sample
// reach to Margin pixels short of the right and the top edge, the logarithmic scale from one
// atom at the bottom to the whole sample at the top.
struct ChartFrame {
  static constexpr int DesignMargin = 10;

  int Width = 0, Height = 0;
  int Margin = DesignMargin;  // at a view's scale, ViewScale::Of(DesignMargin)

  int Columns() const { return Width - 2 * Margin; }
  int Rows() const { return Height - 2 * Margin; }
  int Left() const { return Margin; }             // the count axis, time 0
  int Bottom() const { return Height - Margin; }  // the time axis, no atoms

  // Before rounding, where a line is cut to the pixel range: the time's column and the row of
  // a value in the scale's own units (a count on the linear scale, its logarithm on the other).
  long double UnroundedX(long double t, long double endTime) const;
  long double UnroundedY(long double value, bool linear) const;

  int X(long double t, long double endTime) const;
  // A count of atoms; on the logarithmic scale no atoms sit with one atom on the bottom line.
  int Y(std::int32_t count, bool linear) const;
  // An expected count of the law, a real number; on the logarithmic scale it must be positive.
  int ExpectedY(long double count, bool linear) const;
};

// The part of the segment from a to b inside the box [left, right] x [top, bottom], as the
// fractions T0 <= T1 of the way from a to b (Liang and Barsky's clipping).
template <typename Real>
struct SegmentPart {
  bool Hits = false;  // some of the segment is inside
  Real T0 = 0, T1 = 1;
};

template <typename Real>
SegmentPart<Real> ClipSegment(Real ax, Real ay, Real bx, Real by, Real left, Real top, Real right,
                              Real bottom) {
  const Real dx = bx - ax, dy = by - ay;
  const Real dirs[4] = {-dx, dx, -dy, dy};
  const Real room[4] = {ax - left, right - ax, ay - top, bottom - ay};
  SegmentPart<Real> part;
  for (int e = 0; e < 4; ++e) {
    if (dirs[e] == 0) {
      if (room[e] < 0)
        return part;  // parallel to this edge and outside it
      continue;
    }
    const Real t = room[e] / dirs[e];
    if (dirs[e] < 0)
      part.T0 = std::max(part.T0, t);
    else
      part.T1 = std::min(part.T1, t);
  }
  part.Hits = part.T0 <= part.T1;
  return part;
}

}  // namespace kalvor
