#include "series.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "access.h"
#include "core/resultstable.h"
#include "inpage.h"
#include "keyboard.h"
#include "lesson/files.h"
#include "lesson/lesson.h"
#include "notice.h"
#include "numtext/numtext.h"
#include "onscreen.h"
#include "platform/canvaswidget.h"
#include "platform/clock.h"
#include "platform/desktopcolours.h"
#include "platform/encoding.h"
#include "platform/errorbox.h"
#include "savefile.h"
#include "texts/describe.h"
#include "texts/shown.h"
#include "views/look.h"
#include "views/series.h"
#include "zoom.h"

namespace kalvor {

namespace {

// The current run's line follows a run no faster than the main window's descriptions.
constexpr std::int64_t CurrentRunIntervalMs = ThrottledDescription::IntervalMs;

QString Num(const std::string& text) {
  return QString::fromStdString(text);
}

QString Unit(const SpeciesTableType& table) {
  return Num(ShownUnit(table[0].Unit));
}

}  // namespace

void SeriesWindow::RunInSlices(bool slices) {
  SeriesRunner::RunInSlices(slices);
}

SeriesWindow::SeriesWindow(Lesson& lesson, QWidget* parent)
    : QWidget(parent, Qt::Window), Now(SteadyMs), lesson_(lesson), series_(lesson.Series()) {
  setObjectName(QStringLiteral("SeriaPomiarow"));
  SetAccessibleRole(this, QAccessible::Window);  // a window of its own, as a reader names one
  parts_ = BuildSeriesParts(this);
  ScrollWhereTooLarge(this);
  GiveKeysBackOnClose(this, [this] { return parentWidget() ? parentWidget()->window() : nullptr; });

  connect(parts_.Start, &QPushButton::clicked, this,
          [this] { Guard(this, [&] { StartSeries(); }); });
  connect(parts_.Cancel, &QPushButton::clicked, this, [this] { CancelSeries(); });
  connect(parts_.SaveSeries, &QPushButton::clicked, this,
          [this] { Guard(this, [&] { SaveSeries(); }); });
  connect(parts_.SavePicture, &QPushButton::clicked, this,
          [this] { Guard(this, [&] { SavePicture(); }); });
  connect(parts_.Close, &QPushButton::clicked, this, &QWidget::close);
  connect(parts_.Species, &QComboBox::currentIndexChanged, this, [this] {
    showResult();
    // Orca cannot speak a changed description (Qt sends it no text), so Up and
    // Down on the field say it as a notice.
    if (parts_.Species->hasFocus())
      notice_->Say(parts_.Species->accessibleDescription());
  });
  for (CanvasWidget* c : {parts_.Band, parts_.Counts, parts_.HalfLives})
    c->OnRepaint = [this] { drawPictures(); };

  subscription_ = lesson_.Subscribe(Listening::Follower,
                                    [this](const Change& change) { lessonChanged(change); });
  seriesSubscription_ =
      series_.Subscribe(Listening::FrontEnd, [this](SeriesNews news) { seriesNews(news); });
  notice_ = new SpokenNotice(this);
  applyColours();
  setRunning(series_.Running());  // a window made anew takes over a series under way
  parts_.SaveSeries->setEnabled(series_.Result() != nullptr);
  showTexts();
  readChain();
}

// Closing this window stops its series, as closing it always has.
// The window hears nothing of it, half gone as it is.
SeriesWindow::~SeriesWindow() {
  seriesSubscription_.Reset();
  subscription_.Reset();
  // Made anew at another enlargement, a new window takes the series over.
  if (!ZoomRebuilding())
    series_.Cancel();
}

SeriesWindow::Fields SeriesWindow::TypedFields() const {
  return {parts_.Runs->value(), parts_.ReadingTime->value(), parts_.Species->currentIndex(),
          parts_.Seed->text()};
}

void SeriesWindow::SetFields(const Fields& fields) {
  parts_.Runs->setValue(fields.Runs);
  parts_.ReadingTime->setValue(fields.ReadingTime);
  parts_.Species->setCurrentIndex(fields.Species);
  parts_.Seed->setText(fields.Seed);
}

bool SeriesWindow::Running() const {
  return series_.Running();
}

const SeriesResult* SeriesWindow::Result() const {
  return series_.Result();
}

std::uint64_t SeriesWindow::SeriesSeed() const {
  return series_.Seed();
}

void SeriesWindow::readChain() {
  const Simulation& sim = lesson_.Sim();
  const int chosen = std::max(0, parts_.Species->currentIndex());
  parts_.Species->blockSignals(true);
  parts_.Species->clear();
  for (int k = 0; k < std::clamp(sim.SpeciesCount, 0, MaxSpecies); ++k)
    parts_.Species->addItem(Num(ShownCaption(sim.SpeciesTable[k])));
  parts_.Species->setCurrentIndex(std::min(chosen, std::max(0, parts_.Species->count() - 1)));
  parts_.Species->blockSignals(false);

  QDoubleSpinBox* reading = parts_.ReadingTime;
  const bool atEnd = reading->value() >= reading->maximum();
  const long double end = sim.EndTime > 0 && std::isfinite(sim.EndTime) ? sim.EndTime : 0;
  const int digits = end > 0 ? static_cast<int>(std::floor(std::log10(end))) : 0;
  reading->setLocale(DecimalSeparator() == ',' ? QLocale(QLocale::Polish) : QLocale::c());
  reading->setDecimals(std::clamp(3 - digits, 0, 10));
  reading->setSuffix(QStringLiteral(" ") + Unit(sim.SpeciesTable));
  reading->setSingleStep(static_cast<double>(end / 10));
  reading->setRange(0, static_cast<double>(end));
  if (atEnd)
    reading->setValue(reading->maximum());  // the end time at first, and while it is chosen
}

void SeriesWindow::Open() {
  readChain();
  showCurrentRun();
#ifdef __EMSCRIPTEN__
  showNormal();  // the browser's Qt would fill the page with it
  if (!placed_ && parentWidget()) {
    placed_ = true;
    PlaceOverInPage(this, parentWidget()->window());
  }
#else
  show();
#endif
  raise();
  activateWindow();
  fitTexts();
#ifndef __EMSCRIPTEN__
  KeepOnScreen(this);  // as large as its texts want it, but on its screen
#endif
}

void SeriesWindow::lessonChanged(const Change& c) {
  if (c.HasAny({Event::ScaleChanged}) || c.OptionChanged(&LessonOptions::HighContrast))
    showResult();  // the band on the main window's scale, in its colours
  // What begins or ends a run, or changes its model, at once; its steps at most twice a second.
  const bool atOnce =
      c.HasAny({Event::PhaseChanged, Event::Started, Event::ChainChosen, Event::ChartChanged}) ||
      c.OptionChanged(&LessonOptions::RandomModel);
  const bool stepDue =
      c.Has(Event::Stepped) && (!currentShown_ || Now() - currentShownAt_ >= CurrentRunIntervalMs);
  if (atOnce || stepDue)
    showCurrentRun();
}

void SeriesWindow::showCurrentRun() {
  const QString current = Num(CurrentRunText(lesson_.Sim(), lesson_.Options().RandomModel));
  currentShownAt_ = Now();
  currentShown_ = true;
  const bool changed = parts_.CurrentRun->text() != current;
  ShowResultText(parts_.CurrentRun, current);
  if (changed && isVisible())
    fitTexts();  // a line more would squeeze the fields, cutting a comma to a point
}

// A control that turns off would pass its focus on to whatever Qt finds next;
// the pupil's focus goes to "Przerwij" instead and comes back after the series.
void SeriesWindow::setRunning(bool running) {
  QWidget* const fields[] = {parts_.Start, parts_.Runs, parts_.ReadingTime, parts_.Seed};
  QWidget* const focused = focusWidget();
  if (running) {
    parts_.Cancel->setEnabled(true);
    if (std::find(std::begin(fields), std::end(fields), focused) != std::end(fields)) {
      returnFocus_ = focused;
      parts_.Cancel->setFocus(Qt::OtherFocusReason);
    }
  } else {
    for (QWidget* field : fields)
      field->setEnabled(true);
    if (focused == parts_.Cancel)
      (returnFocus_ ? returnFocus_.data() : parts_.Start)->setFocus(Qt::OtherFocusReason);
    returnFocus_ = nullptr;
  }
  for (QWidget* field : fields)
    field->setEnabled(!running);
  parts_.Cancel->setEnabled(running);
  parts_.Progress->setVisible(running);
}

// The status, the chosen species' mean and spread, and the half-life from the
// decays: what a pupil looks at first, as one sentence after another.
QString SeriesWindow::spokenSummary() const {
  std::vector<std::string> lines{parts_.Status->text().toStdString()};
  if (const SeriesFigures* f = series_.Figures()) {
    for (const QString& line : parts_.CountText->text().split(QLatin1Char('\n')).mid(0, 2))
      lines.push_back(line.toStdString());
    const SpeciesTableType& table = series_.ResultSetup().SpeciesTable;
    for (const QString& line : Num(HalfLifeFiguresText(f->DecayFigures, ValueFigures{},
                                                       table[0].HalfLife, ShownUnit(table[0].Unit)))
                                   .split(QLatin1Char('\n')))
      lines.push_back(line.toStdString());
  }
  return Num(Sentences(lines));
}

void SeriesWindow::StartSeries() {
  if (Running())
    return;
  readChain();
  // The program's error box, in the language of the texts, which its code page may lack.
  if (!lesson_.StartSeries(parts_.Runs->value(), parts_.ReadingTime->value(),
                           parts_.Seed->text().toStdString()))
    ShowErrorBox(this, tr("Najpierw wybierz zestaw."));
}

void SeriesWindow::CancelSeries() {
  series_.Cancel();
}

void SeriesWindow::seriesNews(SeriesNews news) {
  switch (news) {
    case SeriesNews::Started:
      showSeed();
      parts_.Progress->setRange(0, series_.Runs());
      parts_.Progress->setValue(0);
      setRunning(true);
      showStatus();
      return;
    case SeriesNews::Progressed: {
      // In tenths: a screen reader hears every value of a progress bar, and
      // hundreds of them flood it until it drops the series' end unsaid.
      const int runs = std::max(series_.Runs(), 1);
      parts_.Progress->setValue(series_.Done() * 10 / runs * runs / 10);
      return;
    }
    case SeriesNews::Cancelled:
      setRunning(false);
      showStatus();
      notice_->Say(parts_.Status->text());
      return;
    case SeriesNews::Ready:
      parts_.Progress->setValue(series_.Runs());
      setRunning(false);
      parts_.SaveSeries->setEnabled(true);
      showStatus();
      showResult();
      notice_->Say(spokenSummary());
      return;
  }
}

void SeriesWindow::showResult() {
  const SeriesFigures* f = series_.Figures();
  if (!f) {
    describeSpecies();
    return;
  }
  const std::size_t k =
      static_cast<std::size_t>(std::clamp(parts_.Species->currentIndex(), 0, MaxSpecies - 1));
  const SeriesSetup& setup = series_.ResultSetup();
  const std::string unit = ShownUnit(setup.SpeciesTable[0].Unit);
  ShowResultText(parts_.CountText,
                 Num(CountFiguresText(f->Counts[k], ShownCaption(setup.SpeciesTable[k]),
                                      Figure(f->ReadingTime) + " " + unit, setup.Runs)));
  ShowResultText(parts_.HalfLifeText,
                 Num(HalfLifeFiguresText(f->DecayFigures, f->FitFigures,
                                         setup.SpeciesTable[0].HalfLife, unit)));
  describePictures();
  describeSpecies();
  for (CanvasWidget* c : {parts_.Band, parts_.Counts, parts_.HalfLives})
    c->Invalidate();
  fitTexts();
}

// A reader names the field by its label and finds no current item in it; the
// description gives the species and, after a series, its mean and spread, so
// Tab and Up and Down say what a sighted pupil sees change.
void SeriesWindow::describeSpecies() {
  QString said = parts_.Species->currentText();
  if (series_.Figures()) {
    std::vector<std::string> parts;
    for (const QString& part : PartsOf(parts_.CountText->text()).mid(0, 2))
      parts.push_back(part.toStdString());
    said = Num(Sentences(parts));
  }
  if (parts_.Species->accessibleDescription() != said)
    parts_.Species->setAccessibleDescription(said);
}

// Wrapped texts need a height for their width, which a window's least size
// does not follow: the window grows to show them whole.
void SeriesWindow::fitTexts() {
  QLayout* l = layout();
  if (!l || !l->hasHeightForWidth())
    return;
#ifdef __EMSCRIPTEN__
  const int need = WidenToFitPage(this, l);
#else
  const int need = l->totalHeightForWidth(width());
#endif
  if (need > height())
    resize(width(), need);
}

void SeriesWindow::describePictures() {
  const SeriesFigures* f = series_.Figures();
  if (!f)
    return;
  parts_.Band->setAccessibleDescription(
      tr("Średnia serii i pasmo jednego odchylenia standardowego liczby jąder "
         "każdego rodzaju w czasie, z krzywymi prawa rozpadu; skala %1; odczyt w "
         "chwili %2 %3.")
          .arg(lesson_.State().Chart.Linear ? tr("liniowa") : tr("logarytmiczna"),
               Num(Figure(f->ReadingTime)), Unit(series_.ResultSetup().SpeciesTable)));
  parts_.Counts->setAccessibleDescription(parts_.CountText->text());
  parts_.HalfLives->setAccessibleDescription(parts_.HalfLifeText->text());
}

void SeriesWindow::drawPictures() {
  const DesktopColours desk = ColoursOf(palette());
  const SeriesResult* r = series_.Result();
  const SeriesFigures* f = series_.Figures();
  if (!r || !f)
    return;
  const SeriesSetup& setup = series_.ResultSetup();
  const Simulation& sim = lesson_.Sim();
  // The species' colours as the main window shows them: in high contrast, ones
  // that stand out from the window.
  const SpeciesLook look =
      lesson_.Options().HighContrast ? HighContrastLook(sim, desk.Face) : PlainLook(sim);
  SeriesBandView view;
  view.SpeciesTable = setup.SpeciesTable;
  view.SpeciesCount = setup.SpeciesCount;
  view.Colours = look.Colours;
  view.EndTime = setup.EndTime;
  view.ReadingTime = f->ReadingTime;
  view.Linear = lesson_.State().Chart.Linear;
  view.Ink = desk.Text;
  DrawSeriesBand(parts_.Band->canvas(), *r, view);

  const std::size_t k =
      static_cast<std::size_t>(std::clamp(parts_.Species->currentIndex(), 0, MaxSpecies - 1));
  DrawCountPicture(parts_.Counts->canvas(), f->CountBars[k], look.Colours[k], desk.Face, desk.Text);
  DrawHalfLifePicture(parts_.HalfLives->canvas(), f->HalfLifeBars, setup.SpeciesTable[0].HalfLife,
                      look.Colours[0], desk.Face, desk.Text);
}

void SeriesWindow::SaveSeries() {
  const SeriesResult* r = series_.Result();
  if (!r)
    return;
  // The file is the program's own, in Polish whatever the screen speaks.
  SaveCsvAs(this, tr("Zapisz serię"), SeriesTableFile, SeriesTableOf(*r, series_.ResultSetup()));
}

void SeriesWindow::SavePicture() {
  SavePngAs(this, tr("Zapisz obraz"), SeriesPictureFile, grab().toImage());
}

void SeriesWindow::WaitForSeries() {
  QElapsedTimer clock;
  clock.start();
  while (Running() && clock.elapsed() < 60000)
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

void SeriesWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      close();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A button outside a dialog takes no Enter of its own; here it does, and
      // anywhere else Enter starts the series.
      if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
        button->click();
      else if (parts_.Start->isEnabled())
        parts_.Start->click();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void SeriesWindow::closeEvent(QCloseEvent* event) {
  CancelSeries();
  event->accept();
}

// The pictures lie on the desktop's button face, as the main window's chart does.
void SeriesWindow::applyColours() {
  const DesktopColours desk = ColoursOf(palette());
  for (CanvasWidget* c : {parts_.Band, parts_.Counts, parts_.HalfLives}) {
    c->canvas().SetBackground(desk.Face);
    c->Invalidate();
  }
}

void SeriesWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange)
    applyColours();
  else if (event->type() == QEvent::LanguageChange)
    showTexts();
  QWidget::changeEvent(event);
}

}  // namespace kalvor
