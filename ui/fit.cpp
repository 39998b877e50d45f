// The main window grows to keep the simulation screen's labels inside it: a
// long chain name, a count column pushed far right, a time in billions.

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <utility>

#include "Unit1.h"
#include "core/runcontrol.h"
#include "numtext/numtext.h"
#include "platform/codepage.h"

namespace kalvor {

namespace {

// As far from the right edge as the chart area keeps.
constexpr int EdgeGap = 5;

// The width the label takes when it sizes itself to this text.
int LabelWidthFor(const QLabel* label, const QString& text) {
  QLabel probe;
  probe.setFont(label->font());
  probe.setTextFormat(label->textFormat());
  probe.setText(text);
  return probe.sizeHint().width();
}

// The widest text a count label can show in its font: any count of the sample.
// Found once for each font and decimal separator, as it takes a while.
QString WidestCountText(const QFont& font) {
  static QHash<QString, QString> found;
  const QString key = font.key() + QChar::fromLatin1(DecimalSeparator());
  auto it = found.constFind(key);
  if (it != found.constEnd())
    return *it;
  const QFontMetrics metrics(font);
  QString widest;
  int most = -1;
  for (int n = 0; n <= SampleSize; ++n) {
    const QString text = FromCp1250(CountText(n));
    const int w = metrics.horizontalAdvance(text);
    if (w > most) {
      most = w;
      widest = text;
    }
  }
  return *found.insert(key, widest);
}

}  // namespace

int TForm1::labelsWidthForRun() const {
  int need = 0;
  for (int k = 0; k < sim.SpeciesCount; ++k) {
    const QLabel* halfLife = HalfLifeLabels[static_cast<std::size_t>(k)];
    const QLabel* count = CountLabels[static_cast<std::size_t>(k)];
    need = std::max(need, halfLife->x() + halfLife->width());
    need = std::max(need, count->x() + LabelWidthFor(count, WidestCountText(count->font())));
  }
  // The run pauses at the first time past its end, at most one step later; the
  // longest step is the slider's last position on the chart as it is now.
  Simulation at = sim;
  const long double end = sim.EndTime;
  const long double step = TrackBar1->maximum() * end / std::max(PaintBox1->width() - 20, 1);
  for (long double t : {end, end + step}) {
    if (!std::isfinite(t))
      continue;
    at.SimTime = t;
    need = std::max(need, p9->x() + LabelWidthFor(p9, FromCp1250(TimeText(at, "_"))));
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

void TForm1::growToFit(int clientWidth) {
  if (clientWidth <= ClientWidth() || isMaximized() || isFullScreen())
    return;
  const QScreen* where = screen();
  const int frame = frameGeometry().width() - ClientWidth();
  int target = clientWidth;
  if (where)
    target = std::min(target, where->availableGeometry().width() - frame);
  if (target <= ClientWidth())
    return;
  if (grownFrom_ == 0) {
    grownFrom_ = ClientWidth();
    minimumBefore_ = WindowCanvas->minimumWidth();
  }
  // The new width is also the least the user can drag it to while the labels need it.
  WindowCanvas->setMinimumWidth(target);
  layout()->activate();
  resize(width() + target - ClientWidth(), height());
  grownTo_ = ClientWidth();
  if (where) {
    const QRect area = where->availableGeometry();
    const int left =
        std::max(area.left(), std::min(x(), area.right() + 1 - frameGeometry().width()));
    if (left != x())
      move(left, y());
  }
}

void TForm1::undoGrowth() {
  const int from = std::exchange(grownFrom_, 0);
  if (from == 0)
    return;
  WindowCanvas->setMinimumWidth(minimumBefore_);
  layout()->activate();  // the window's own least size follows only then
  // Only the program's own growth is undone, not a size the user chose since.
  if (ClientWidth() == grownTo_ && !isMaximized() && !isFullScreen())
    resize(width() - ClientWidth() + from, height());
}

}  // namespace kalvor
