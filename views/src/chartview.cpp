#include "views/chartview.h"

#include <QFontMetrics>

#include "core/runstate.h"
#include "platform/fonts.h"
#include "views/scale.h"

namespace kalvor {

ChartView::ChartView(Lesson& lesson, CanvasWidget& surface)
    : lesson_(lesson),
      surface_(surface),
      subscription_(lesson.Subscribe(Listening::FrontEnd,
                                     [this](const Change& change) { changed(change); })) {
  designFont_ = surface.canvas().Font();
  const QFontMetrics metrics(designFont_);
  designCell_ = metrics.ascent() + metrics.descent();
  follow();
}

void ChartView::SetViewScale(double scale) {
  if (scale == scale_)
    return;
  scale_ = scale;
  if (pixels())
    Redraw();
}

// The chart is drawn in the surface's own pixels: its lengths at the view's
// scale times the screen's pixel ratio. True when that scale is new.
bool ChartView::pixels() {
  const double scale = scale_ * surface_.PixelRatio();
  if (scale == state_.Scale.Factor)
    return false;
  state_.Scale = {scale};
  Canvas& chart = surface_.canvas();
  chart.SetPenWidth(state_.Scale.Of(1));
  chart.SetFont(scale == 1
                    ? designFont_
                    : FontWithCellHeight(designFont_.family(), state_.Scale.Of(designCell_)));
  return true;
}

void ChartView::SetInk(ColourWord ink) {
  state_.Ink = ink;
}

void ChartView::follow() {
  const bool shown = SimulationShown(lesson_.State());
  state_.Settings = lesson_.State().Chart;
  state_.ChartShown = shown;
  state_.AreaVisible = shown;
  if (lesson_.Options().HighContrast)
    state_.Look = HighContrastLook(lesson_.Sim(), surface_.canvas().Background());
  else
    state_.Look.reset();
}

void ChartView::Paint() {
  follow();
  pixels();
  Canvas& chart = surface_.canvas();
  DrawAxes(chart, state_);
  DrawScale(chart, state_, lesson_.Sim().EndTime);
  DrawChart(chart, lesson_.Sim(), state_);
  if (Drawn)
    Drawn();
}

void ChartView::Redraw() {
  follow();
  pixels();
  surface_.Invalidate();
  DrawChart(surface_.canvas(), lesson_.Sim(), state_);
  if (Drawn)
    Drawn();
}

void ChartView::changed(const Change& c) {
  follow();
  if (c.OptionChanged(&LessonOptions::HighContrast) && state_.ChartShown)
    Redraw();
  if (c.Has(Event::ChainChosen))
    Paint();
  // The newest step over what is there; a new run, or an item turned on or
  // off, erased for its next paint; the scale or the line style (chosen anew
  // too), or a doubled time axis, drawn again at once where shown.
  if (c.Has(Event::Stepped)) {
    // On a screen of another pixel ratio the surface is erased and painted anew.
    pixels();
    DrawChartStep(surface_.canvas(), lesson_.Sim(), state_);
  }
  if (c.Has(Event::EndTimeDoubled) || (c.Has(Event::Restyled) && state_.ChartShown))
    Redraw();
  else if (c.HasAny({Event::Started, Event::ChartChosen, Event::Ended}))
    surface_.Invalidate();
}

}  // namespace kalvor
