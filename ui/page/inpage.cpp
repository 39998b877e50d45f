#include "inpage.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kalvor {

void PlaceOverInPage(QWidget* window, const QWidget* over) {
  const QRect frame = window->frameGeometry();
  QPoint at = over->frameGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2);
  if (const QScreen* where = window->screen())
    at = QPoint(std::max(at.x(), where->availableGeometry().left()),
                std::max(at.y(), where->availableGeometry().top()));
  window->move(at);
}

int WidenToFitPage(QWidget* window, QLayout* layout) {
  int need = layout->totalHeightForWidth(window->width());
  const QScreen* where = window->screen();
  if (!where)
    return need;
  const QRect area = where->availableGeometry();
  const QSize frame = window->frameGeometry().size() - window->size();
  int wide = window->width();
  while (need + frame.height() > area.height() && wide + frame.width() < area.width()) {
    wide = std::min(area.width() - frame.width(), wide + 40);
    need = layout->totalHeightForWidth(wide);
  }
  if (wide > window->width())
    window->resize(wide, window->height());
  const QSize outer = frame + QSize(wide, std::max(need, window->height()));
  const QPoint at = window->frameGeometry().topLeft();
  window->move(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())),
               std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
  return need;
}

}  // namespace kalvor
