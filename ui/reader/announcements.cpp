#include "announcements.h"

#include <QWidget>
#include <utility>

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

void Announcements::TextsChanged() {
  for (auto [widget, description] :
       {std::pair{gridWidget_, grid_}, std::pair{chartWidget_, chart_}}) {
    if (!widget->isHidden()) {
      description->Changed();
      description->Flush();
    }
  }
}

}  // namespace kalvor
