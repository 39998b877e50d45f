#include "platform/canvaswidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace kalvor {

CanvasWidget::CanvasWidget(QWidget* parent, ColourWord background)
    : QWidget(parent), canvas_(0, 0, background) {
  // Every pixel comes from the canvas, so Qt need not clear anything first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_StaticContents);
  canvas_.Resize(width(), height());
  canvas_.SetChangeHook([this](const QRect& area) { ScheduleUpdate(area); });
}

// Hidden means hidden by the program itself (this widget or a parent inside
// its window), not merely sitting in a window that is not on screen yet.
bool CanvasWidget::Hidden() const {
  return isWindow() ? !isVisible() : !isVisibleTo(window());
}

// Qt holds back resize events of hidden widgets until they are shown.
void CanvasWidget::SyncSize() {
  if (canvas_.Width() == width() && canvas_.Height() == height())
    return;
  canvas_.Resize(width(), height());
  if (!Hidden()) {
    invalid_ = true;
    ScheduleWhole();
  }
}

void CanvasWidget::ScheduleWhole() {
  wholePending_ = true;
  update();
}

void CanvasWidget::ScheduleUpdate(const QRect& area) {
  if (painting_ || wholePending_)
    return;
  if (area.contains(rect())) {
    ScheduleWhole();
    return;
  }
  const int columns = (width() + Tile - 1) / Tile;
  const int rows = (height() + Tile - 1) / Tile;
  if (tileColumns_ != columns || tilePending_.size() != std::size_t(columns) * rows) {
    tileColumns_ = columns;
    tilePending_.assign(std::size_t(columns) * rows, 0);
  }
  const QRect r = area & rect();
  if (r.isEmpty())
    return;
  for (int ty = r.top() / Tile; ty <= r.bottom() / Tile; ++ty) {
    for (int tx = r.left() / Tile; tx <= r.right() / Tile; ++tx) {
      std::uint8_t& pending = tilePending_[std::size_t(ty) * columns + tx];
      if (!pending) {
        pending = 1;
        update(QRect(tx * Tile, ty * Tile, Tile, Tile) & rect());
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
  for (const QRect& r : event->region())
    painter.drawImage(r, canvas_.Image(), r);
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
