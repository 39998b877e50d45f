#pragma once

/// \brief The widget that shows a canvas and brings what is drawn on it to the screen tile by tile.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/canvas.h"

namespace kalvor {

// Shows a Canvas. Invalidate marks it for erasing; the next paint erases it
// to the background and runs OnRepaint, then copies it to the screen.
// What is drawn on the canvas reaches the screen at the next paint, which
// drawing schedules by itself, for the tiles it changed only. A hidden widget cannot be
// invalidated; it is erased and repainted in full when it is shown again.
class CanvasWidget : public QWidget {
  Q_OBJECT
 public:
  explicit CanvasWidget(QWidget* parent = nullptr, ColourWord background = ButtonFace);

  // Always the widget's size in the screen's own pixels (its size times
  // PixelRatio), also while it is hidden, so what is drawn on it is sharp on a
  // scaled screen.
  Canvas& canvas() {
    SyncSize();
    return canvas_;
  }
  // Device pixels per logical pixel of the screen it is on: 1 on an unscaled
  // screen, 2 at a desktop's 200 % or the program's own enlargement.
  double PixelRatio() const;
  // Handlers run after an erase, in order (e.g. the window's, then a child's).
  std::function<void()> OnRepaint;
  void Invalidate();
  bool Invalid() const { return invalid_; }
  // Erases and runs OnRepaint now when invalid; what a paint event does first.
  void RepaintPending();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool Hidden() const;
  void SyncSize();
  // The canvas's size for the widget's: each side times the pixel ratio, rounded.
  QSize CanvasSize() const;
  void ScheduleUpdate(const QRect& area);
  void ScheduleWhole();

  // Squares of the surface, each asked to be brought to the screen once
  // between two paints: a tick changes many small areas, and Qt's dirty
  // region grows slow with every rectangle added to it.
  static constexpr int Tile = 64;
  Canvas canvas_;
  bool invalid_ = false;
  bool wholePending_ = false;  // the whole area is to be painted anyway
  bool painting_ = false;
  int tileColumns_ = 0;
  std::vector<std::uint8_t> tilePending_;
};

}  // namespace kalvor
