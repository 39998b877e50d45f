#include "onscreen.h"

#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace kalvor {

namespace {

// Room a window manager may take around a window: its frame and title.
constexpr int FrameWidth = 16, FrameHeight = 48;

}  // namespace

void KeepOnScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen)
    return;
  const QRect free = screen->availableGeometry();
  QRect frame = window->frameGeometry();
  const QSize margins = frame.size() - window->size();
  if (frame.width() > free.width() || frame.height() > free.height()) {
    window->resize(window->size().boundedTo(free.size() - margins));
    frame = window->frameGeometry();
  }
  QPoint to = frame.topLeft();
  to.setX(std::clamp(to.x(), free.left(), std::max(free.left(), free.right() + 1 - frame.width())));
  to.setY(std::clamp(to.y(), free.top(), std::max(free.top(), free.bottom() + 1 - frame.height())));
  if (to != frame.topLeft())
    window->move(window->pos() + (to - frame.topLeft()));
}

void ScrollWhereTooLarge(QWidget* window) {
  QLayout* layout = window->layout();
  const QScreen* screen = window->screen();
  if (!layout || !screen)
    return;
  const QSize least = layout->totalMinimumSize() + QSize(FrameWidth, FrameHeight);
  const QSize free = screen->availableGeometry().size();
  if (least.width() <= free.width() && least.height() <= free.height())
    return;
  // The layout moves the window's widgets in its own order, and each goes to
  // the end of the Tab order: the order they had is set again. Qt orders only
  // widgets that take the focus, so those that take none yet (a result with no
  // text) take it for the while.
  std::vector<QWidget*> order;
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
    if (w->parentWidget() == window)
      order.push_back(w);
  auto* inner = new QWidget;
  inner->setLayout(layout);
  std::vector<Qt::FocusPolicy> policies;
  for (QWidget* w : order) {
    policies.push_back(w->focusPolicy());
    if (w->focusPolicy() == Qt::NoFocus)
      w->setFocusPolicy(Qt::TabFocus);
  }
  for (std::size_t i = 0; i + 1 < order.size(); ++i)
    QWidget::setTabOrder(order[i], order[i + 1]);
  for (std::size_t i = 0; i < order.size(); ++i)
    order[i]->setFocusPolicy(policies[i]);
  auto* scroll = new QScrollArea(window);
  scroll->setObjectName(QStringLiteral("WindowScroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setWidgetResizable(true);
  scroll->setWidget(inner);
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);
  const int bars = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  window->resize(
      (inner->sizeHint() + QSize(bars, bars)).boundedTo(free - QSize(FrameWidth, FrameHeight)));
}

}  // namespace kalvor
