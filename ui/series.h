#pragma once

// "Seria pomiarów": many runs of the exact model from the session's chain,
// computed off the GUI thread (or in slices on it, where there are no
// threads); the spread of the counts and of the measured half-life, drawn
// with the program's canvas. One window at a time, not modal.

#include <QPointer>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "core/series.h"

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace kalvor {

class CanvasWidget;
class SpokenNotice;
struct Changes;
class Session;

class SeriesWindow : public QWidget {
  Q_OBJECT
 public:
  // Follows the session's changes for as long as the window lives; the
  // session outlives it.
  SeriesWindow(Session& session, QWidget* parent);
  ~SeriesWindow() override;

  // Where there are no threads the series runs in slices between events;
  // elsewhere on every core, unless this says otherwise (tests).
  static void RunInSlices(bool slices);
  // Milliseconds, never going back: the current run's line follows a run at
  // most twice a second by it.
  std::function<std::int64_t()> Now;

  // Takes the chain's times afresh (the reading time's range) and shows the window.
  void Open();
  void StartSeries();
  void CancelSeries();
  bool Running() const { return running_; }
  const SeriesResult* Result() const { return result_.get(); }
  std::uint64_t SeriesSeed() const { return seed_; }
  void SaveSeries();
  void SavePicture();

  // For tests: the widgets by role.
  struct Parts {
    QSpinBox* Runs;
    QDoubleSpinBox* ReadingTime;
    QComboBox* Species;
    QLineEdit* Seed;
    QLabel* SeedUsed;
    QPushButton* Start;
    QPushButton* Cancel;
    QProgressBar* Progress;
    QLabel* Status;
    CanvasWidget* Band;
    CanvasWidget* Counts;
    CanvasWidget* HalfLives;
    QLabel* CountText;
    QLabel* HalfLifeText;
    QLabel* CurrentRun;
    QPushButton* SaveSeries;
    QPushButton* SavePicture;
    QPushButton* Close;
  };
  const Parts& parts() const { return parts_; }
  // Waits for a running series to end, processing events meanwhile (tests).
  void WaitForSeries();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void sessionChanged(const Changes& changes);
  void showCurrentRun();
  void progressed();
  void runSlice();
  void queueSlice();
  void finish(std::unique_ptr<SeriesResult> result);
  void readChain();
  void showResult();
  void drawPictures();
  void describePictures();
  void setRunning(bool running);
  QString spokenSummary() const;
  void applyColours();
  enum class Status { NotRun, Counting, CancelledKeptPrevious, Cancelled, Ready };
  void showTexts();
  void showStatus(Status status);
  void showSeed();

  Session& session_;
  int subscription_ = 0;
  Parts parts_{};
  SeriesSetup setup_;
  std::uint64_t seed_ = 0;
  bool placed_ = false;  // in the browser, by Open the first time
  Status status_ = Status::NotRun;
  QFormLayout* form_ = nullptr;
  bool running_ = false;
  SeriesControl control_;
  std::thread worker_;
  std::unique_ptr<SeriesJob> slices_;  // a series in slices on this thread
  std::uint64_t generation_ = 0;       // a slice of a cancelled series is not run
  std::unique_ptr<SeriesResult> result_;
  SeriesSetup resultSetup_;
  bool shownLinear_ = true;
  std::int64_t currentShownAt_ = 0;
  bool currentShown_ = false;
  SpokenNotice* notice_ = nullptr;  // the series' end, told wherever the focus is
  QPointer<QWidget> returnFocus_;   // where the focus was before the series took it
};

}  // namespace kalvor
