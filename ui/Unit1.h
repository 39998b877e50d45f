#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "core/session.h"
#include "folderfiles.h"
#include "platform/canvaswidget.h"
#include "platform/language.h"
#include "views/chart.h"
#include "views/grid.h"
#include "widgets.h"

class QKeyEvent;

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
// chart area and both menus. The run's state and the simulation are held here
// and nowhere else; the widgets only show them (showState) and turn events
// into the commands below.
class TForm1 : public QMainWindow, private Form1Widgets {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  const RunState& runState() const { return session_.State(); }
  const Simulation& simulation() const { return session_.Sim(); }
  // Everything that follows the run subscribes here.
  Session& session() { return session_; }

  // The client area: width and height of the central widget.
  int ClientWidth() const;
  int ClientHeight() const;
  // Outer width, frame included where the window system draws one.
  int WindowWidth() const;

  // The commands, as the menus, the list, the slider and the timer give them.
  // What they throw their connections show in the error box.
  void Zestawy2Click();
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
  void Seriapomiarow1Click();
  void Krzyweteoretyczne1Click();
  void Podziaka1Click();
  void Zapiszwyniki1Click();
  void Zapiszobraz1Click();
  void Opisrozpadu1Click();
  void Zadania1Click();
  void Koniec4Click();
  void ChooseLanguage(Language language);
  // Adds "Pliki", the working folder's files to and from the user's disk
  // through `transfer`: the browser edition's, whose folder they cannot reach.
  void OfferFolderFiles(FolderTransfer transfer);
  void FormResize();
  void FormPaint();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend struct Form1Access;

  void BuildControls();
  void BuildMenus();
  void BuildAccessibility();
  void FormCreate();
  // Runs a command as its connection does: what it throws goes to the error box.
  std::function<void()> guarded(void (TForm1::*command)());

  // The one place where the widgets are made to show what the session changed.
  void showChanges(const Changes& changes);
  void showState(bool restart);
  void showResultsItems();
  const Simulation& sim() const { return session_.Sim(); }
  const RunState& run() const { return session_.State(); }

  void loadChainList();
  void bringFile(const std::string& name, const std::string& bytes);
  void nameChainEntries();
  void nameParts();
  void viewsChanged();
  bool keyboardFilter(QObject* watched, QEvent* event);
  bool listKey(const QKeyEvent* key);
  void focusChainList();
  void layoutControls();
  void placeTitle();
  void placePictures();
  void showSpeciesLabels();
  void showSpeciesNames();
  // Every text of the window in the language of the texts; again at each change.
  void showTexts();
  void showEntries();
  void showCounts();
  void stepHint();
  void paintWindow();
  void paintChart();
  void drawChart();
  void redrawChart();
  void invalidateChart();
  void invalidateWindow();
  void readDecimalSeparator();
  void applyDesktopColours();
  // The client width the labels need: for the whole run ahead (the widest count,
  // the time at the pause), or for what they show now.
  int labelsWidthForRun() const;
  int shownLabelsWidth() const;
  int selectedEntry() const;

  Session session_;
  ChartState chart_;
  GridCache grid_;
  std::vector<std::string> catalogueLines_;  // the list's lines, for their shown entries
  bool listPadded_ = true;
  std::unique_ptr<WindowGrowth> growth_;
  SeriesWindow* series_ = nullptr;  // made at its first opening, a child of this window
  FolderTransfer transfer_;         // set by OfferFolderFiles alone
};

// Alt alone neither opens nor closes the menus while a screen reader listens
// (keyboard.cpp); given every menu the window has.
void KeepAltForLetters(QMainWindow* window);

// The narrow way in for tests and benchmarks.
struct Form1Access {
  static const Form1Widgets& Widgets(const TForm1& form) { return form; }
  static Simulation& Sim(TForm1& form) { return form.session_.MutableSim(); }
  static const ChartState& Chart(const TForm1& form) { return form.chart_; }
  static SeriesWindow* Series(const TForm1& form) { return form.series_; }
};

}  // namespace kalvor
