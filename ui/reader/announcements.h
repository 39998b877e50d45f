#pragma once

/// \brief The grid's and the chart's descriptions for screen readers, throttled and kept current.
//
// What screen readers hear of the window's two drawings: their descriptions
// follow the run, each at most twice a second, and only while shown.

#include <QObject>
#include <functional>
#include <string>

class QWidget;

namespace kalvor {

class ThrottledDescription;

class Announcements : public QObject {
 public:
  // The texts are read when a description is due (UTF-8).
  Announcements(QWidget* grid, std::function<std::string()> gridText, QWidget* chart,
                std::function<std::string()> chartText, QObject* parent);

  // Whatever draws the grid or the chart calls this. Hidden, they are not read;
  // shown again, they are drawn and so described anew.
  void ViewsChanged();
  // The descriptions anew at once, in another language: not a run's change to throttle.
  void TextsChanged();

  ThrottledDescription& Grid() { return *grid_; }
  ThrottledDescription& Chart() { return *chart_; }

 private:
  QWidget* gridWidget_;
  QWidget* chartWidget_;
  ThrottledDescription* grid_;
  ThrottledDescription* chart_;
};

}  // namespace kalvor
