#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace kalvor {

namespace {

QRgb ToRgb32(ColourWord c) {
  return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}

// Lines may run far outside the surface (fitted values off the scale), so the
// step position is found with wide arithmetic instead of walking there.
__extension__ using Wide = __int128;

}  // namespace

QColor ToQColor(ColourWord c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

ColourWord FromQColor(const QColor& c) {
  return Rgb(c.red(), c.green(), c.blue());
}

Canvas::Canvas(int width, int height, ColourWord background)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32),
      background_(background) {
  image_.fill(ToRgb32(background_));
}

void Canvas::Resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == Width() && height == Height())
    return;
  QImage next(width, height, QImage::Format_RGB32);
  next.fill(ToRgb32(background_));
  const int keepW = std::min(width, Width());
  const int keepH = std::min(height, Height());
  for (int y = 0; y < keepH; ++y)
    std::memcpy(next.scanLine(y), image_.constScanLine(y), sizeof(QRgb) * keepW);
  image_ = std::move(next);
  Changed();
}

void Canvas::Erase() {
  image_.fill(ToRgb32(background_));
  Changed();
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, Width());
  bottom = std::min(bottom, Height());
  const QRgb p = ToRgb32(fill_);
  for (int y = top; y < bottom; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(row + left, row + std::max(left, right), p);
  }
  Changed(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void Canvas::CopyFrom(const Canvas& layer, ColourWord none, const QRect& area) {
  const QRect r =
      area & QRect(0, 0, Width(), Height()) & QRect(0, 0, layer.Width(), layer.Height());
  if (r.isEmpty())
    return;
  const QRgb skip = ToRgb32(none);
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(layer.image_.constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = r.left(); x <= r.right(); ++x) {
      if (from[x] != skip)
        to[x] = from[x];
    }
  }
  Changed(r);
}

void Canvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

// Bresenham's line: at step i along the longer axis the shorter one has moved
// round(i * dMinor / dMajor), a half rounding towards the end point. The end
// point is not set, so consecutive segments of a polyline meet without overlap.
void Canvas::LineTo(int x, int y) {
  const std::int64_t x0 = penX_, y0 = penY_;
  penX_ = x;
  penY_ = y;
  const std::int64_t dx = std::int64_t{x} - x0, dy = std::int64_t{y} - y0;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy);
  const std::int64_t minor = xMajor ? std::llabs(dy) : std::llabs(dx);
  if (major == 0)
    return;
  const std::int64_t start = xMajor ? x0 : y0, minorStart = xMajor ? y0 : x0;
  const int step = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const int minorStep = (xMajor ? dy : dx) > 0 ? 1 : -1;
  const std::int64_t extent = xMajor ? Width() : Height();
  const std::int64_t minorExtent = xMajor ? Height() : Width();

  // A wide pen covers lo to hi either side of each pixel of the one-pixel line.
  const int lo = -(penWidth_ - 1) / 2, hi = lo + penWidth_ - 1;
  // Steps whose major coordinate, widened by the pen, lies on the surface.
  std::int64_t first = step > 0 ? -start - hi : start - extent + 1 + lo;
  std::int64_t last = step > 0 ? extent - start - lo : start + hi + 1;  // exclusive
  first = std::max<std::int64_t>(first, 0);
  last = std::min(last, major);
  if (first >= last)
    return;

  const std::int64_t denom = 2 * major;
  const Wide num = Wide{2} * first * minor + major;
  std::int64_t offset = static_cast<std::int64_t>(num / denom);
  std::int64_t rest = static_cast<std::int64_t>(num % denom);
  const QRgb p = ToRgb32(pen_);
  // The bounds of the pixels set since the last piece was reported.
  int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  const auto report = [&] {
    if (left <= right)
      Changed(QRect(QPoint(left, top), QPoint(right, bottom)));
    left = top = INT32_MAX;
    right = bottom = INT32_MIN;
  };
  for (std::int64_t i = first; i < last; ++i) {
    const std::int64_t m = start + step * i;
    const std::int64_t n = minorStart + minorStep * offset;
    const bool dash = patternLength_ == 0 ||
                      ((pattern_ >> ((m < 0 ? 0 : m) / patternUnit_ % patternLength_)) & 1u) != 0;
    if (dash && n + hi >= 0 && n + lo < minorExtent) {
      const int px = static_cast<int>(xMajor ? m : n), py = static_cast<int>(xMajor ? n : m);
      // The whole square, clipped; a one-pixel pen is the pixel itself.
      const int x0 = penWidth_ == 1 ? px : std::max(px + lo, 0);
      const int x1 = penWidth_ == 1 ? px : std::min(px + hi, Width() - 1);
      const int y0 = penWidth_ == 1 ? py : std::max(py + lo, 0);
      const int y1 = penWidth_ == 1 ? py : std::min(py + hi, Height() - 1);
      for (int yy = y0; yy <= y1; ++yy) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(yy));
        for (int xx = x0; xx <= x1; ++xx)
          row[xx] = p;
      }
      if (x0 <= x1 && y0 <= y1) {
        left = std::min(left, x0);
        right = std::max(right, x1);
        top = std::min(top, y0);
        bottom = std::max(bottom, y1);
      }
    }
    rest += 2 * minor;
    if (rest >= denom) {
      rest -= denom;
      ++offset;
    }
    if ((i - first) % LinePiece == LinePiece - 1)
      report();
  }
  report();
}

void Canvas::SetPixel(int x, int y, ColourWord c) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height())
    return;
  reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = ToRgb32(c);
  Changed(QRect(x, y, 1, 1));
}

void Canvas::Dot(int x, int y, ColourWord c) {
  if (penWidth_ == 1) {
    SetPixel(x, y, c);
    return;
  }
  const int lo = -(penWidth_ - 1) / 2;
  const ColourWord fill = fill_;
  fill_ = c;
  FillRect(x + lo, y + lo, x + lo + penWidth_, y + lo + penWidth_);
  fill_ = fill;
}

void Canvas::TextOut(int x, int y, const QString& text) {
  if (image_.isNull())
    return;
  QFont font = font_;
  font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoAntialias));
  const QFontMetrics metrics(font, &image_);
  // The cell is filled first, as opaque text output does on the desktop.
  const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent());
  FillRect(x, y, x + cell.width(), y + cell.height());
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font);
  painter.setPen(ToQColor(text_));
  painter.drawText(x, y + metrics.ascent(), text);
  painter.end();
  // Glyphs may reach past their cell.
  const QRect ink = metrics.boundingRect(text).translated(x, y + metrics.ascent());
  Changed((cell | ink).adjusted(-2, -2, 2, 2) & QRect(0, 0, Width(), Height()));
}

ColourWord Canvas::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height())
    return NoPixel;
  return FromQColor(QColor(image_.pixel(x, y)));
}

}  // namespace kalvor
