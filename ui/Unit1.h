#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "core/simulation.h"
#include "platform/canvaswidget.h"
#include "views/chart.h"

class QAction;
class QKeyEvent;
class QLabel;
class QListWidget;
class QMenu;
class QSlider;
class QTimer;
class QWidget;

namespace kalvor {

class ThrottledDescription;

// The window's client area: its canvas, with size changes reported to the window.
class ClientArea : public CanvasWidget {
 public:
  using CanvasWidget::CanvasWidget;
  std::function<void()> OnResize;

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

// The main window: title screen, chain list, species and status labels, the
// chart area and both menus. All simulation state is in `sim`; the widgets only
// turn events into handler calls and the state into pixels.
class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Handlers, public so tests can drive the window as its events do.
  void FormCreate();
  void LayoutControls();
  void FormResize();
  void FormPaint();
  void PlaceTitle(bool toggle);
  void Zestawy2Click();
  void ShowSpeciesLabels();
  void HideSpeciesLabels();
  void ComputeTimeStep();
  void StepHint();
  void Koniec4Click();

  void ListBox1DblClick();
  void Start1Click();
  void Koniec1Click();
  void Dalej1Click();
  void Koniec2Click();
  void Timer1Timer();
  void TrackBar1Change();

  void Liniowy1Click();
  void Logarytmiczny1Click();
  void Punkty2Click();
  void Linia2Click();
  void Regresjaliniowa2Click();
  void Rozpadlosowy2Click();
  void Zapiszwyniki1Click();
  void Zapiszobraz1Click();
  void Krzyweteoretyczne1Click();
  void Podziaka1Click();
  void Opisrozpadu1Click();
  void Zadania1Click();
  void PaintBox1Paint();

  Simulation sim;
  bool GridShown = false;
  bool ChartShown = false;
  ChartState Chart;
  std::array<QLabel*, MaxSpecies> HalfLifeLabels{};
  std::array<QLabel*, MaxSpecies> CountLabels{};

  // The client area: width and height of the central widget.
  int ClientWidth() const;
  int ClientHeight() const;
  // Outer width, frame included where the window system draws one.
  int WindowWidth() const;

  ClientArea* WindowCanvas = nullptr;
  CanvasWidget* PaintBox1 = nullptr;
  QLabel* p1 = nullptr;
  QLabel* p2 = nullptr;
  QLabel* p3 = nullptr;
  QLabel* p4 = nullptr;
  QLabel* p5 = nullptr;
  QLabel* p6 = nullptr;
  QLabel* p7 = nullptr;
  QLabel* p8 = nullptr;
  QLabel* p9 = nullptr;
  QLabel* TrackBarLabel1 = nullptr;
  QLabel* p9Label1 = nullptr;
  QSlider* TrackBar1 = nullptr;
  QLabel* Image1 = nullptr;
  QWidget* Image2 = nullptr;  // the sign: an SVG widget, or a picture where Qt Svg is missing
  std::array<QLabel*, 5> TitleLabels{};  // Nazwa_programuLabel1..5
  QListWidget* ListBox1 = nullptr;
  QTimer* Timer1 = nullptr;

  // For screen readers: the grid is drawn on the client area itself, so an
  // empty widget over it, shown with the grid, carries its name and description.
  QWidget* GridArea = nullptr;
  ThrottledDescription* GridDescription = nullptr;
  ThrottledDescription* ChartDescription = nullptr;

  // Main menu items; each one with a context twin holds the state of both.
  QAction* Opis1 = nullptr;
  QAction* Zadania1 = nullptr;
  QAction* Zestawy2 = nullptr;
  QMenu* Symulacja1 = nullptr;
  QAction* Start1 = nullptr;
  QAction* Koniec1 = nullptr;
  QAction* Dalej1 = nullptr;
  QAction* Koniec2 = nullptr;
  QMenu* Typwykresu1 = nullptr;
  QAction* Liniowy1 = nullptr;
  QAction* Logarytmiczny1 = nullptr;
  QAction* Punkty2 = nullptr;
  QAction* Linia2 = nullptr;
  QAction* Regresjaliniowa2 = nullptr;
  QAction* Rozpadlosowy2 = nullptr;  // "Rozpad losowy": the exact stochastic model
  QAction* N11 = nullptr;            // separator above the two save items
  QAction* Zapiszwyniki1 = nullptr;
  QAction* Zapiszobraz1 = nullptr;
  QAction* Krzyweteoretyczne1 = nullptr;
  QAction* Podziaka1 = nullptr;
  QAction* Koniec4 = nullptr;

  QMenu* PopupMenu1 = nullptr;
  QAction* Start2 = nullptr;
  QAction* stop1 = nullptr;
  QAction* Dalej2 = nullptr;
  QAction* Koniec3 = nullptr;
  QMenu* Typwykresu2 = nullptr;
  QAction* Liniowy2 = nullptr;
  QAction* Logarytmiczny2 = nullptr;
  QAction* Punkty1 = nullptr;
  QAction* Linia1 = nullptr;
  QAction* Regresjaliniowa1 = nullptr;
  QAction* Rozpadlosowy1 = nullptr;
  QAction* N12 = nullptr;
  QAction* Zapiszwyniki2 = nullptr;
  QAction* Zapiszobraz2 = nullptr;
  QAction* Krzyweteoretyczne2 = nullptr;
  QAction* Podziaka2 = nullptr;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void BuildAccessibility();
  void nameChainEntries();
  void viewsChanged();
  bool keyboardFilter(QObject* watched, QEvent* event);
  bool listKey(const QKeyEvent* key);
  void focusChainList();

  // Bodies shared by several handlers; the handler that calls them reports errors.
  void layoutControls();
  void placeTitle(bool toggle);
  void showSpeciesLabels();
  void hideSpeciesLabels();
  void computeTimeStep();
  void stepHint();
  void paintWindow();
  void paintChart();
  void drawChart();
  void invalidateChart();
  void invalidateWindow();
  void showChartArea(bool shown);
  void moveImagesDown(int by);
  void setSimulationControlsShown(bool shown);
  // Shown with the simulation screen; results only once the run has a step.
  void updateSaveItems();
  void readDecimalSeparator();
  void applyDesktopColours();
  // The client width the labels need: for the whole run ahead (the widest count,
  // the time at the pause), or for what they show now.
  int labelsWidthForRun() const;
  int shownLabelsWidth() const;
  // Widens the window to that client width, within the screen; undone by "Koniec"
  // unless the user has resized the window since.
  void growToFit(int clientWidth);
  void undoGrowth();
  int grownFrom_ = 0;  // client width before the window grew, 0 while it has not
  int grownTo_ = 0;
  int minimumBefore_ = 0;
  ChartState& chartState();
  int selectedEntry() const;
};

}  // namespace kalvor
