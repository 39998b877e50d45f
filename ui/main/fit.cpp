// What width the simulation screen's labels need, for the window's growth.

#include <QLabel>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "Unit1.h"
#include "core/runcontrol.h"
#include "growth.h"
#include "platform/codepage.h"
#include "texts/labels.h"

namespace kalvor {

int TForm1::labelsWidthForRun() const {
  int need = 0;
  for (int k = 0; k < sim().SpeciesCount; ++k) {
    const QLabel* halfLife = HalfLifeLabels[static_cast<std::size_t>(k)];
    const QLabel* count = CountLabels[static_cast<std::size_t>(k)];
    need = std::max(need, halfLife->x() + halfLife->width());
    need = std::max(need, count->x() + LabelWidthFor(count, WidestCountText(count->font())));
  }
  // The run pauses at the first time past its end, at most one step later; the
  // longest step is the slider's last position on the chart as it is now.
  Simulation at = sim();
  const long double end = sim().EndTime;
  const long double step = TrackBar1->maximum() * end / std::max(lesson_.Settings().PlotColumns, 1);
  for (long double t : {end, end + step}) {
    if (!std::isfinite(t))
      continue;
    at.SimTime = t;
    need = std::max(need, p9->x() + LabelWidthFor(p9, QString::fromStdString(TimeText(at, "_"))));
  }
  return need + EdgeGap;
}

int TForm1::shownLabelsWidth() const {
  int need = 0;
  for (const QLabel* label : {p1, p2, p3, p4, p5, p6, p7, p8, p9}) {
    if (!label->isHidden())
      need = std::max(need, label->x() + label->width() + EdgeGap);
  }
  return need;
}

}  // namespace kalvor
