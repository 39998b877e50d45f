#include "announcements.h"

#include <QWidget>

#include "access.h"

namespace kalvor {

Announcements::Announcements(QWidget* grid, std::function<std::string()> gridText, QWidget* chart,
                             std::function<std::string()> chartText, QObject* parent)
    : QObject(parent),
      gridWidget_(grid),
      chartWidget_(chart),
      grid_(new ThrottledDescription(grid, std::move(gridText), this)),
      chart_(new ThrottledDescription(chart, std::move(chartText), this)) {}

void Announcements::ViewsChanged() {
  if (!gridWidget_->isHidden())
    grid_->Changed();
  if (!chartWidget_->isHidden())
    chart_->Changed();
}

}  // namespace kalvor
