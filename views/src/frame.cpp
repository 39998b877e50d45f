#include "views/frame.h"

#include <cmath>

#include "core/simulation.h"
#include "pixels.h"

namespace kalvor {

namespace {

// The top of either scale: the whole sample, or its logarithm.
long double ScaleTop(bool linear) {
  return linear ? static_cast<long double>(SampleSize)
                : std::log(static_cast<long double>(SampleSize));
}

}  // namespace

int ViewScale::Of(int design) const {
  const int scaled = static_cast<int>(std::nearbyint(design * Factor));
  return design >= 1 ? std::max(scaled, 1) : scaled;
}

long double ChartFrame::UnroundedX(long double t, long double endTime) const {
  return Columns() * t / endTime + Margin;
}

long double ChartFrame::UnroundedY(long double value, bool linear) const {
  return Height - Rows() * value / ScaleTop(linear) - Margin;
}

int ChartFrame::X(long double t, long double endTime) const {
  return ToPixel(UnroundedX(t, endTime));
}

int ChartFrame::Y(std::int32_t count, bool linear) const {
  if (linear) {
    // 64 bits: a count past the sample size must not wrap the product.
    const std::int64_t scaled = static_cast<std::int64_t>(Rows()) * count;
    return ToPixel(Height - scaled / static_cast<long double>(SampleSize) - Margin);
  }
  // A count of 0 has no logarithm; it sits on the bottom line with a count of 1.
  if (count <= 0)
    return Bottom();
  return ToPixel(UnroundedY(std::log(static_cast<long double>(count)), false));
}

int ChartFrame::ExpectedY(long double count, bool linear) const {
  return ToPixel(UnroundedY(linear ? count : std::log(count), linear));
}

}  // namespace kalvor
