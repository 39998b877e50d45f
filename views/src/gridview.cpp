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

std::optional<SpeciesLook> GridView::look() {
  if (!lesson_.Options().HighContrast)
    return std::nullopt;
  return HighContrastLook(lesson_.Sim(), surface_.canvas().Background());
}

void GridView::Paint() {
  const GridPitch p = pitch();
  const auto l = look();
  DrawGrid(surface_.canvas(), lesson_.Sim(), shown(), cache_, p, l ? &*l : nullptr);
}

void GridView::changed(const Change& c) {
  if (c.OptionChanged(&LessonOptions::HighContrast)) {
    cache_.Valid = false;  // every square in its new look
    Paint();
  }
  if (c.Has(Event::ChainChosen))
    Paint();
  if (c.Has(Event::Stepped)) {
    const GridPitch p = pitch();
    const auto l = look();
    DrawGridChanges(surface_.canvas(), lesson_.Sim(), shown(), cache_, p, l ? &*l : nullptr);
  }
  // The title again: the window's surface erased, and the chart area on it with it.
  if (c.Has(Event::Ended))
    surface_.Invalidate();
}

}  // namespace kalvor
