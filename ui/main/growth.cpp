#include "growth.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "core/runcontrol.h"
#include "numtext/numtext.h"
#include "platform/codepage.h"
#include "texts/labels.h"

namespace kalvor {

WindowGrowth::WindowGrowth(QMainWindow* window, QWidget* client)
    : window_(window), client_(client) {}

int WindowGrowth::clientWidth() const {
  return client_->width();
}

int WindowGrowth::ChosenWidth() const {
  return Grown() && clientWidth() == grownTo_ ? grownFrom_ : clientWidth();
}

void WindowGrowth::GrowTo(int clientWidth) {
  QMainWindow& w = *window_;
  if (clientWidth <= this->clientWidth() || w.isMaximized() || w.isFullScreen())
    return;
  const QScreen* where = w.screen();
  const int frame = w.frameGeometry().width() - this->clientWidth();
  int target = clientWidth;
  if (where)
    target = std::min(target, where->availableGeometry().width() - frame);
  if (target <= this->clientWidth())
    return;
  if (grownFrom_ == 0) {
    grownFrom_ = this->clientWidth();
    minimumBefore_ = client_->minimumWidth();
  }
  // Known before the window resizes, so the resize already sees the growth as the program's.
  grownTo_ = target;
  client_->setMinimumWidth(target);
  w.layout()->activate();
  w.resize(w.width() + target - this->clientWidth(), w.height());
  grownTo_ = this->clientWidth();
  if (where) {
    const QRect area = where->availableGeometry();
    const int left =
        std::max(area.left(), std::min(w.x(), area.right() + 1 - w.frameGeometry().width()));
    if (left != w.x())
      w.move(left, w.y());
  }
}

void WindowGrowth::Undo() {
  const int from = std::exchange(grownFrom_, 0);
  if (from == 0)
    return;
  QMainWindow& w = *window_;
  client_->setMinimumWidth(minimumBefore_);
  w.layout()->activate();  // the window's own least size follows only then
  // Only the program's own growth is undone, not a size the user chose since.
  if (clientWidth() == grownTo_ && !w.isMaximized() && !w.isFullScreen())
    w.resize(w.width() - clientWidth() + from, w.height());
}

int LabelWidthFor(const QLabel* label, const QString& text) {
  QLabel probe;
  probe.setFont(label->font());
  probe.setTextFormat(label->textFormat());
  probe.setText(text);
  return probe.sizeHint().width();
}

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

}  // namespace kalvor
