#pragma once

/// \brief The "Seria pomiarów" window: its fields, buttons and pictures for the lesson's series.
//
// "Seria pomiarów": the window of the lesson's series of runs. The lesson runs
// the series and works out its figures; this window turns its fields and
// buttons into the series' calls and shows what the series tells it: the
// spread of the counts and of the measured half-life, drawn with the
// program's canvas. One window at a time, not modal.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "lesson/listeners.h"
#include "seriesparts.h"

namespace kalvor {

class Lesson;
class SeriesRunner;
class SpokenNotice;
struct Change;
struct SeriesResult;
enum class SeriesNews;

class SeriesWindow : public QWidget {
  Q_OBJECT
 public:
  // Follows the lesson and its series for as long as the window lives; the
  // lesson outlives it.
  SeriesWindow(Lesson& lesson, QWidget* parent);
  ~SeriesWindow() override;

  // Where there are no threads the series runs in slices between events;
  // elsewhere on every core, unless this says otherwise (tests).
  static void RunInSlices(bool slices);
  // Milliseconds, never going back: the current run's line follows a run at
  // most twice a second by it.
  std::function<std::int64_t()> Now;

  // Takes the chain's times afresh (the reading time's range) and shows the window.
  void Open();

  // The fields as the pupil set them, kept while the program's windows are made
  // anew at another enlargement.
  struct Fields {
    int Runs = 100;
    double ReadingTime = 0;
    int Species = 0;
    QString Seed;
  };
  Fields TypedFields() const;
  void SetFields(const Fields& fields);
  void StartSeries();
  void CancelSeries();
  bool Running() const;
  const SeriesResult* Result() const;
  std::uint64_t SeriesSeed() const;
  void SaveSeries();
  void SavePicture();

  using Parts = SeriesParts;
  const Parts& parts() const { return parts_; }
  // Waits for a running series to end, processing events meanwhile (tests).
  void WaitForSeries();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void lessonChanged(const Change& change);
  void seriesNews(SeriesNews news);
  void showCurrentRun();
  void readChain();
  void showResult();
  void fitTexts();
  void drawPictures();
  void describePictures();
  void describeSpecies();
  void setRunning(bool running);
  QString spokenSummary() const;
  void applyColours();
  void showTexts();
  void showStatus();
  void showSeed();

  Lesson& lesson_;
  SeriesRunner& series_;
  Subscription subscription_;
  Subscription seriesSubscription_;
  Parts parts_{};
  bool placed_ = false;  // in the browser, by Open the first time
  std::int64_t currentShownAt_ = 0;
  bool currentShown_ = false;
  SpokenNotice* notice_ = nullptr;  // the series' end, told wherever the focus is
  QPointer<QWidget> returnFocus_;   // where the focus was before the series took it
};

}  // namespace kalvor
