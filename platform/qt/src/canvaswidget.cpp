#include "platform/canvaswidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kalvor {

namespace {

// The widget's pixels that cover an area of the canvas's, rounded outwards.
QRect ToWidget(const QRect& area, double ratio) {
  const int left = static_cast<int>(std::floor(area.left() / ratio));
  const int top = static_cast<int>(std::floor(area.top() / ratio));
  const int right = static_cast<int>(std::ceil((area.right() + 1) / ratio));
  const int bottom = static_cast<int>(std::ceil((area.bottom() + 1) / ratio));
  return {left, top, right - left, bottom - top};
}

}  // namespace

CanvasWidget::CanvasWidget(QWidget* parent, ColourWord background)
    : QWidget(parent), canvas_(0, 0, background) {
  // Every pixel comes from the canvas, so Qt need not clear anything first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_StaticContents);
  const QSize size = CanvasSize();
  canvas_.Resize(size.width(), size.height());
  canvas_.SetChangeHook([this](const QRect& area) { ScheduleUpdate(area); });
}

double CanvasWidget::PixelRatio() const {
  return devicePixelRatioF();
}

QSize CanvasWidget::CanvasSize() const {
  const double ratio = PixelRatio();
  return {static_cast<int>(std::lround(width() * ratio)),
          static_cast<int>(std::lround(height() * ratio))};
}

// Hidden means hidden by the program itself (this widget or a parent inside
// its window), not merely sitting in a window that is not on screen yet.
bool CanvasWidget::Hidden() const {
  return isWindow() ? !isVisible() : !isVisibleTo(window());
}

// Qt holds back resize events of hidden widgets until they are shown.
void CanvasWidget::SyncSize() {
  const QSize size = CanvasSize();
  if (canvas_.Width() == size.width() && canvas_.Height() == size.height())
    return;
  canvas_.Resize(size.width(), size.height());
  if (!Hidden()) {
    invalid_ = true;
    ScheduleWhole();
  }
}

void CanvasWidget::ScheduleWhole() {
  wholePending_ = true;
  update();
}

// `area` is in the canvas's pixels; the widget is updated in its own.
void CanvasWidget::ScheduleUpdate(const QRect& area) {
  if (painting_ || wholePending_)
    return;
  const QRect whole(0, 0, canvas_.Width(), canvas_.Height());
  if (area.contains(whole)) {
    ScheduleWhole();
    return;
  }
  const int columns = (whole.width() + Tile - 1) / Tile;
  const int rows = (whole.height() + Tile - 1) / Tile;
  if (tileColumns_ != columns || tilePending_.size() != std::size_t(columns) * rows) {
    tileColumns_ = columns;
    tilePending_.assign(std::size_t(columns) * rows, 0);
  }
  const QRect r = area & whole;
  if (r.isEmpty())
    return;
  const double ratio = PixelRatio();
  for (int ty = r.top() / Tile; ty <= r.bottom() / Tile; ++ty) {
    for (int tx = r.left() / Tile; tx <= r.right() / Tile; ++tx) {
      std::uint8_t& pending = tilePending_[std::size_t(ty) * columns + tx];
      if (!pending) {
        pending = 1;
        const QRect tile = QRect(tx * Tile, ty * Tile, Tile, Tile) & whole;
        update(ratio == 1 ? tile : ToWidget(tile, ratio) & rect());
      }
    }
  }
}

void CanvasWidget::Invalidate() {
  if (Hidden())
    return;
  invalid_ = true;
  ScheduleWhole();
}

void CanvasWidget::RepaintPending() {
  SyncSize();
  if (!invalid_)
    return;
  // Cleared first, so a handler that invalidates again gets another repaint.
  invalid_ = false;
  canvas_.Erase();
  if (OnRepaint)
    OnRepaint();
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
  // What the handlers draw now goes out with this paint; no further update.
  painting_ = true;
  const bool erased = invalid_;
  RepaintPending();
  QPainter painter(this);
  const double ratio = PixelRatio();
  for (const QRect& r : event->region()) {
    if (ratio == 1)
      painter.drawImage(r, canvas_.Image(), r);
    else
      painter.drawImage(
          QRectF(r), canvas_.Image(),
          QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
  }
  painter.end();
  painting_ = false;
  wholePending_ = false;
  std::fill(tilePending_.begin(), tilePending_.end(), 0);
  // An erase covers the whole area, not only the part this paint was for.
  if (erased && !event->region().contains(rect()))
    ScheduleWhole();
}

// A resized area is repainted in full, as the desktop's windows are.
void CanvasWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  SyncSize();
  if (!Hidden()) {
    invalid_ = true;
    ScheduleWhole();
  }
}

void CanvasWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  invalid_ = true;
  ScheduleWhole();
}

}  // namespace kalvor
