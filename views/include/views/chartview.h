#pragma once

/// \brief The decay chart as a view of a lesson: it follows the lesson's changes and draws itself.
//
// It keeps its drawing state (the items, what the regression line last
// covered, the theory curves and the curves' layer) and decides what a change
// draws: a step its newest stretch, a new scale or style or a doubled time
// axis the whole chart at once, a new run or item an erase before the next paint.

#include <QFont>
#include <functional>

#include "lesson/lesson.h"
#include "platform/canvaswidget.h"
#include "views/chart.h"

namespace kalvor {

class ChartView {
 public:
  // Told after every front end that subscribed before it.
  ChartView(Lesson& lesson, CanvasWidget& surface);
  ChartView(const ChartView&) = delete;
  ChartView& operator=(const ChartView&) = delete;

  // The desktop's window-text colour: axes, arrows, texts and the regression line.
  void SetInk(ColourWord ink);
  // The margins, the arrows and the texts' places, the lines' width and the
  // type's size against the design's (whose font is the surface's when the view is made).
  // In the surface's logical pixels: on a scaled screen the chart is drawn in
  // its own pixels, as sharp as it shows them.
  void SetViewScale(double scale);
  double ViewScale() const { return scale_; }

  // The axes, the scale and the chart over what is there (a paint of the surface).
  void Paint();
  // Erased for the next paint, and drawn again at once.
  void Redraw();

  const ChartState& State() const { return state_; }
  // After every drawing of the chart, so its description says what it shows.
  std::function<void()> Drawn;

 private:
  void changed(const Change& change);
  // The items and whether the chart is up, as the lesson has them now.
  void follow();
  bool pixels();

  const Lesson& lesson_;
  CanvasWidget& surface_;
  ChartState state_;
  double scale_ = 1;
  QFont designFont_;
  int designCell_ = 0;  // the design font's cell height (ascent + descent)
  Subscription subscription_;
};

}  // namespace kalvor
