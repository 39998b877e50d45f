#pragma once

/// \brief The main window: title screen, chain list, simulation screen and menus, for one lesson.

#include <QMainWindow>
#include <functional>
#include <memory>

#include "lesson/lesson.h"
#include "platform/canvaswidget.h"
#include "views/chartview.h"
#include "views/gridview.h"
#include "widgets.h"

namespace kalvor {

class SeriesWindow;
class WindowGrowth;

// The window's client area: its canvas, with size changes reported to the window.
class ClientArea : public CanvasWidget {
 public:
  using CanvasWidget::CanvasWidget;
  std::function<void()> OnResize;

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

// The main window: title screen, chain list, species and status labels, the
// chart area and both menus, for the lesson it is given. The lesson holds the
// run, the chain list and the clock; the window turns its events into the
// lesson's commands and shows what the lesson tells it changed (lessonChanged).
class TForm1 : public QMainWindow, private Form1Widgets {
  Q_OBJECT
 public:
  // `resume`: the lesson is under way (the window is made anew at another
  // enlargement): its chain list is not read again, and the window shows the
  // lesson as it stands.
  explicit TForm1(Lesson& lesson, QWidget* parent = nullptr, bool resume = false);
  ~TForm1() override;

  Lesson& lesson() { return lesson_; }
  // Asks for the program's windows at another enlargement, once the command
  // that asks has returned (the window goes meanwhile); unset, nothing happens.
  std::function<void(int percent)> ZoomTo;
  // The series window, made hidden where it was not yet.
  SeriesWindow& SeriesWindowMade();
  // Tells a screen reader the enlargement now, wherever the focus is.
  void TellZoom();

  // The client area: width and height of the central widget.
  int ClientWidth() const;
  int ClientHeight() const;
  // Outer width, frame included where the window system draws one.
  int WindowWidth() const;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend struct Form1Access;

  void BuildControls();
  void BuildMenus();
  void BuildAccessibility();
  void FormCreate(bool readChains);
  // What a window made over a lesson under way shows at once.
  void resumeLesson();
  void zoom(int direction);

  // The one place where the widgets are made to show what the lesson changed.
  void lessonChanged(const Change& change);
  void showState();
  void showChainList();
  void chooseSelectedEntry();
  void layoutControls();
  void placeTitle();
  void placePictures();
  void showSpeciesNames();
  // Every text of the window in the language of the texts; again at each change.
  void showTexts();
  void showEntries();
  void showCounts();
  void stepHint();
  // The window's surface: the grid, and the chart area on it.
  void paintWindow();
  void applyDesktopColours();
  void nameChainEntries();
  void nameParts();
  // Whatever draws the grid or the chart calls this, so that their
  // descriptions say what is on the screen.
  void viewsChanged();
  // The client width the labels need: for the whole run ahead (the widest count,
  // the time at the pause), or for what they show now.
  int labelsWidthForRun() const;
  int shownLabelsWidth() const;

  const Simulation& sim() const { return lesson_.Sim(); }

  Lesson& lesson_;
  Subscription subscription_;
  // Made with the surfaces they draw on, after this window's own subscription,
  // so they draw what the window has just shown.
  std::unique_ptr<GridView> grid_;
  std::unique_ptr<ChartView> chart_;
  std::unique_ptr<CommandMenus> menus_;
  std::unique_ptr<WindowGrowth> growth_;
  SeriesWindow* series_ = nullptr;  // made at its first opening, a child of this window
};

// The narrow way in for tests and benchmarks.
struct Form1Access {
  static const Form1Widgets& Widgets(const TForm1& form) { return form; }
  static Simulation& Sim(TForm1& form) { return form.lesson_.MutableSim(); }
  static const ChartState& Chart(const TForm1& form) { return form.chart_->State(); }
  static SeriesWindow* Series(const TForm1& form) { return form.series_; }
};

}  // namespace kalvor
