#include "views/gridview.h"

#include "core/runstate.h"

namespace kalvor {

GridView::GridView(Lesson& lesson, CanvasWidget& surface)
    : lesson_(lesson),
      surface_(surface),
      subscription_(lesson.Subscribe(Listening::FrontEnd,
                                     [this](const Change& change) { changed(change); })) {}

void GridView::SetViewScale(double scale) {
  if (scale == scale_)
    return;
  scale_ = scale;
  cache_.Valid = false;
  surface_.Invalidate();
}

bool GridView::shown() const {
  return SimulationShown(lesson_.State());
}

// The squares in the surface's own pixels; a cache drawn at another scale is no cache.
GridPitch GridView::pitch() {
  const double scale = scale_ * surface_.PixelRatio();
  if (scale != drawnAt_) {
    drawnAt_ = scale;
    cache_.Valid = false;
  }
  return PitchAt(scale);
}

void GridView::Paint() {
  const GridPitch p = pitch();
  DrawGrid(surface_.canvas(), lesson_.Sim(), shown(), cache_, p);
}

void GridView::changed(const Change& c) {
  if (c.Has(Event::ChainChosen))
    Paint();
  if (c.Has(Event::Stepped))
    DrawGridChanges(surface_.canvas(), lesson_.Sim(), shown(), cache_, pitch());
  // The title again: the window's surface erased, and the chart area on it with it.
  if (c.Has(Event::Ended))
    surface_.Invalidate();
}

}  // namespace kalvor
