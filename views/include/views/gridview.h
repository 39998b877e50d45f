#pragma once

/// \brief The atom grid as a view of a lesson: it follows the lesson's changes and draws itself.
//
// It keeps what it drew, so a step draws only the squares whose atom changed;
// a paint of its surface (an erase, an exposure) asks for all of it.

#include <functional>
#include <optional>

#include "lesson/lesson.h"
#include "platform/canvaswidget.h"
#include "views/grid.h"

namespace kalvor {

class GridView {
 public:
  // Told after every front end that subscribed before it.
  GridView(Lesson& lesson, CanvasWidget& surface);
  GridView(const GridView&) = delete;
  GridView& operator=(const GridView&) = delete;

  // The grid's size against the design's 7-pixel pitch (see GridPitch), in the
  // surface's logical pixels: on a scaled screen the squares are drawn in its
  // own pixels, as sharp as it shows them.
  void SetViewScale(double scale);
  double ViewScale() const { return scale_; }

  // Every square, where the simulation screen is up.
  void Paint();

 private:
  void changed(const Change& change);
  bool shown() const;
  GridPitch pitch();
  // The species' look in high contrast; none, the model's own colours.
  std::optional<SpeciesLook> look();

  const Lesson& lesson_;
  CanvasWidget& surface_;
  GridCache cache_;
  double scale_ = 1;
  double drawnAt_ = 1;  // the scale the cache's squares were drawn at, in the surface's pixels
  Subscription subscription_;
};

}  // namespace kalvor
