#include "series.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "access.h"
#include "core/decaylaw.h"
#include "core/describe.h"
#include "core/fit.h"
#include "core/resultstable.h"
#include "core/session.h"
#include "core/shown.h"
#include "notice.h"
#include "numtext/numtext.h"
#include "platform/canvaswidget.h"
#include "platform/codepage.h"
#include "platform/desktopcolours.h"
#include "platform/encoding.h"
#include "platform/errorbox.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "savefile.h"
#include "views/series.h"

namespace kalvor {

namespace {

constexpr char PictureFile[] = "Seria.png";
// The current run's line follows a run no faster than the main window's descriptions.
constexpr std::int64_t CurrentRunIntervalMs = 500;
// A slice of a series in the window's own thread: short enough that the windows
// repaint and "Przerwij" answers between slices.
constexpr int SliceMs = 40;

bool inSlices = !QT_CONFIG(thread);

QString Num(const std::string& text) {
  return QString::fromStdString(text);
}

// As the screen shows a species, in the language of the texts.
QString Caption(const p& species) {
  return QString::fromStdString(ShownCaption(species));
}

QString Unit(const SpeciesTableType& table) {
  return QString::fromStdString(ShownUnit(table[0].Unit));
}

QString ShownFigure(long double x) {
  return Num(Figure(x));
}

}  // namespace

void SeriesWindow::RunInSlices(bool slices) {
  inSlices = slices;
}

SeriesWindow::SeriesWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), Now(SteadyMs), session_(session) {
  setObjectName(QStringLiteral("SeriaPomiarow"));
  SetAccessibleRole(this, QAccessible::Window);  // a window of its own, as a reader names one

  auto* runs = new QSpinBox(this);
  runs->setObjectName(QStringLiteral("LiczbaPrzebiegow"));
  runs->setRange(SeriesMinRuns, SeriesMaxRuns);
  runs->setValue(100);
  auto* reading = new QDoubleSpinBox(this);
  reading->setObjectName(QStringLiteral("ChwilaOdczytu"));
  reading->setRange(0, 0);  // the end time, once the chain's is known
  auto* species = new QComboBox(this);
  species->setObjectName(QStringLiteral("Rodzaj"));
  auto* seed = new QLineEdit(this);
  seed->setObjectName(QStringLiteral("Ziarno"));
  seed->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,20}")), seed));
  auto* start = new QPushButton(this);
  start->setObjectName(QStringLiteral("StartSerii"));
  auto* cancel = new QPushButton(this);
  cancel->setObjectName(QStringLiteral("Przerwij"));
  auto* progress = new QProgressBar(this);
  progress->setObjectName(QStringLiteral("Postep"));
  auto* status = new QLabel(this);
  status->setObjectName(QStringLiteral("Stan"));
  auto* seedUsed = new QLabel(this);
  seedUsed->setObjectName(QStringLiteral("ZiarnoSerii"));
  seedUsed->setTextInteractionFlags(Qt::TextSelectableByMouse);

  const auto picture = [this](const char* name, int w, int h) {
    auto* canvas = new CanvasWidget(this);
    canvas->setObjectName(QString::fromLatin1(name));
    canvas->setFixedSize(w, h);
    SetAccessibleRole(canvas, QAccessible::Chart);
    return canvas;
  };
  CanvasWidget* band = picture("Pasmo", 470, 300);
  CanvasWidget* counts = picture("HistogramLiczby", 360, 170);
  CanvasWidget* halfLives = picture("HistogramOkresu", 360, 170);
  const auto text = [this](const char* name) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);  // a screen reader reaches it by Tab
    label->setMinimumWidth(360);
    return label;
  };
  QLabel* countText = text("OpisLiczby");
  QLabel* halfLifeText = text("OpisOkresu");
  QLabel* currentRun = text("BiezacyPrzebieg");
  auto* saveSeries = new QPushButton(this);
  saveSeries->setObjectName(QStringLiteral("ZapiszSerie"));
  auto* savePicture = new QPushButton(this);
  savePicture->setObjectName(QStringLiteral("ZapiszObraz"));
  auto* close = new QPushButton(this);
  close->setObjectName(QStringLiteral("Zamknij"));

  auto* form = new QFormLayout;
  // The labels' texts come with the language (showTexts).
  for (QWidget* field : {static_cast<QWidget*>(runs), static_cast<QWidget*>(reading),
                         static_cast<QWidget*>(species), static_cast<QWidget*>(seed)})
    form->addRow(new QLabel(this), field);
  form_ = form;
  for (QWidget* field : {static_cast<QWidget*>(runs), static_cast<QWidget*>(reading),
                         static_cast<QWidget*>(species), static_cast<QWidget*>(seed)}) {
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(field)))
      label->setBuddy(field);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(start);
  buttons->addWidget(cancel);
  buttons->addWidget(progress, 1);
  auto* top = new QVBoxLayout;
  top->addLayout(form);
  top->addLayout(buttons);
  top->addWidget(status);
  top->addWidget(seedUsed);

  auto* grid = new QGridLayout(this);
#ifdef __EMSCRIPTEN__
  // A page is seldom tall enough for the figures' texts wrapped narrow: there a
  // wider window gives its width to them (see showResult), which the fixed
  // pictures above them would not let their column take unless aligned.
  constexpr Qt::Alignment Across = Qt::AlignLeft;
  grid->setColumnStretch(1, 1);
#else
  constexpr Qt::Alignment Across = {};
#endif
  grid->addLayout(top, 0, 0);
  grid->addWidget(band, 1, 0, 2, 1, Qt::AlignTop);
  grid->addWidget(currentRun, 3, 0);
  grid->addWidget(counts, 0, 1, Across | Qt::AlignBottom);
  grid->addWidget(countText, 1, 1, Qt::AlignTop);
  grid->addWidget(halfLives, 2, 1, Across | Qt::AlignBottom);
  grid->addWidget(halfLifeText, 3, 1, Qt::AlignTop);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(saveSeries);
  bottom->addWidget(savePicture);
  bottom->addWidget(close);
  grid->addLayout(bottom, 4, 0, 1, 2);

  parts_ = {runs,      reading,      species,    seed,       seedUsed,    start,
            cancel,    progress,     status,     band,       counts,      halfLives,
            countText, halfLifeText, currentRun, saveSeries, savePicture, close};
  QWidget* order[] = {runs,      reading,      species,    seed,       start,       cancel,
                      countText, halfLifeText, currentRun, saveSeries, savePicture, close};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i)
    setTabOrder(order[i], order[i + 1]);

  connect(start, &QPushButton::clicked, this, [this] { Guard(this, [&] { StartSeries(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { CancelSeries(); });
  connect(saveSeries, &QPushButton::clicked, this, [this] { Guard(this, [&] { SaveSeries(); }); });
  connect(savePicture, &QPushButton::clicked, this,
          [this] { Guard(this, [&] { SavePicture(); }); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  connect(species, &QComboBox::currentIndexChanged, this, [this] { showResult(); });
  for (CanvasWidget* c : {band, counts, halfLives})
    c->OnRepaint = [this] { drawPictures(); };

  // A queued note from the series' threads after each run; dropped with the window.
  control_.OnRun = [this] {
    QMetaObject::invokeMethod(
        this, [this] { progressed(); }, Qt::QueuedConnection);
  };
  subscription_ = session.Subscribe([this](const Changes& changes) { sessionChanged(changes); });

  notice_ = new SpokenNotice(this);
  applyColours();
  setRunning(false);
  saveSeries->setEnabled(false);
  showTexts();
  readChain();
}

SeriesWindow::~SeriesWindow() {
  session_.Unsubscribe(subscription_);
  control_.Cancel = true;
  if (worker_.joinable())
    worker_.join();
}

void SeriesWindow::readChain() {
  const Simulation& sim = session_.Sim();
  const int chosen = std::max(0, parts_.Species->currentIndex());
  parts_.Species->blockSignals(true);
  parts_.Species->clear();
  for (int k = 0; k < std::clamp(sim.SpeciesCount, 0, MaxSpecies); ++k)
    parts_.Species->addItem(Caption(sim.SpeciesTable[k]));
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
  // Nor would it place the window: the first time, over the main window's middle.
  if (!placed_ && parentWidget()) {
    placed_ = true;
    const QRect over = parentWidget()->window()->frameGeometry();
    QPoint at = over.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2);
    if (const QScreen* where = screen())  // its title bar stays in the page, to be dragged
      at = QPoint(std::max(at.x(), where->availableGeometry().left()),
                  std::max(at.y(), where->availableGeometry().top()));
    move(at);
  }
#else
  show();
#endif
  raise();
  activateWindow();
}

void SeriesWindow::sessionChanged(const Changes& changes) {
  if (changes.Items && result_ && session_.State().Chart.Linear != shownLinear_)
    showResult();
  // What begins or ends a run, or changes its model, at once; its steps at most twice a second.
  const bool atOnce = changes.Phase || changes.Chain || changes.Ended || changes.Items;
  const bool stepDue =
      changes.Counts && (!currentShown_ || Now() - currentShownAt_ >= CurrentRunIntervalMs);
  if (atOnce || stepDue)
    showCurrentRun();
}

void SeriesWindow::showCurrentRun() {
  const QString current =
      QString::fromStdString(CurrentRunText(session_.Sim(), session_.State().RandomModel));
  currentShownAt_ = Now();
  currentShown_ = true;
  if (parts_.CurrentRun->text() != current)
    parts_.CurrentRun->setText(current);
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

namespace {

// Lines read out as sentences: each closed, a heading by its colon, the rest by a full stop.
QString Sentences(const QStringList& lines) {
  QString text;
  for (QString line : lines) {
    line = line.trimmed();
    if (line.isEmpty())
      continue;
    if (!line.endsWith(QLatin1Char(':')) && !line.endsWith(QLatin1Char('.')))
      line += QLatin1Char('.');
    text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + line;
  }
  return text;
}

}  // namespace

// The status, the chosen species' mean and spread, and the half-life from the
// decays: what a pupil looks at first, as one sentence after another.
QString SeriesWindow::spokenSummary() const {
  QStringList lines{parts_.Status->text()};
  if (result_) {
    lines += parts_.CountText->text().split(QLatin1Char('\n')).mid(0, 2);
    const Measured decays = DecayHalfLivesOf(*result_);
    const long double truth = resultSetup_.SpeciesTable[0].HalfLife;
    lines += Num(HalfLifeFiguresText(FiguresOfValues(decays.HalfLives, decays.Errors, truth),
                                     ValueFigures{}, truth,
                                     ShownUnit(resultSetup_.SpeciesTable[0].Unit)))
                 .split(QLatin1Char('\n'));
  }
  return Sentences(lines);
}

void SeriesWindow::StartSeries() {
  if (Running())
    return;
  readChain();
  const Simulation& sim = session_.Sim();
  if (SeriesSteps(sim.TimeStep, sim.EndTime) <= 0 || !(sim.SpeciesTable[0].HalfLife > 0)) {
    // The program's error box, in the language of the texts, which its code page may lack.
    ShowErrorBox(this, tr("Najpierw wybierz zestaw."));
    return;
  }
  const std::string typed = parts_.Seed->text().toStdString();
  std::uint64_t seed = 0;
  const auto parsed = std::from_chars(typed.data(), typed.data() + typed.size(), seed);
  if (typed.empty() || parsed.ec != std::errc() || parsed.ptr != typed.data() + typed.size())
    seed = EntropySeed();
  setup_ = SeriesOf(sim, parts_.Runs->value(), parts_.ReadingTime->value(), seed);
  seed_ = seed;
  showSeed();

  control_.Cancel = false;
  control_.Done = 0;
  parts_.Progress->setRange(0, setup_.Runs);
  parts_.Progress->setValue(0);
  running_ = true;
  setRunning(true);
  showStatus(Status::Counting);
  ++generation_;
  if (inSlices) {
    slices_ = std::make_unique<SeriesJob>(setup_);
    queueSlice();
    return;
  }
  const SeriesSetup setup = setup_;
  worker_ = std::thread([this, setup, g = generation_] {
    auto result = std::make_shared<SeriesResult>(RunSeries(setup, 0, control_));
    // Handed over in the window's thread, after every note of the runs.
    QMetaObject::invokeMethod(
        this,
        [this, g, result] {
          if (g != generation_ || !running_)
            return;  // cancelled meanwhile
          worker_.join();
          finish(std::make_unique<SeriesResult>(std::move(*result)));
        },
        Qt::QueuedConnection);
  });
}

// As many runs as fit in a slice, then back to the event loop, which comes back here.
void SeriesWindow::runSlice() {
  if (!slices_)
    return;
  QElapsedTimer slice;
  slice.start();
  bool finished = false;
  do
    finished = slices_->RunSlice(1);
  while (!finished && slice.elapsed() < SliceMs);
  parts_.Progress->setValue(slices_->Done());
  if (finished) {
    auto result = std::make_unique<SeriesResult>(slices_->Result());
    slices_.reset();
    finish(std::move(result));
    return;
  }
  queueSlice();
}

// The next slice after the events waiting now; a cancelled series' slice is not run.
void SeriesWindow::queueSlice() {
  QMetaObject::invokeMethod(
      this,
      [this, g = generation_] {
        if (g == generation_)
          runSlice();
      },
      Qt::QueuedConnection);
}

void SeriesWindow::CancelSeries() {
  if (!Running())
    return;
  control_.Cancel = true;
  if (worker_.joinable())
    worker_.join();  // every thread looks at the flag within a few steps
  slices_.reset();
  ++generation_;
  running_ = false;
  setRunning(false);
  showStatus(Status::CancelledKeptPrevious);
  notice_->Say(parts_.Status->text());
}

void SeriesWindow::progressed() {
  if (running_ && !slices_)
    parts_.Progress->setValue(control_.Done.load());
}

void SeriesWindow::finish(std::unique_ptr<SeriesResult> result) {
  running_ = false;
  if (result && result->Complete)
    parts_.Progress->setValue(static_cast<int>(result->Runs.size()));
  setRunning(false);
  if (!result || !result->Complete) {
    showStatus(Status::Cancelled);
    notice_->Say(parts_.Status->text());
    return;
  }
  result_ = std::move(result);
  resultSetup_ = setup_;
  parts_.SaveSeries->setEnabled(true);
  showStatus(Status::Ready);
  showResult();
  notice_->Say(spokenSummary());
}

void SeriesWindow::showResult() {
  if (!result_)
    return;
  shownLinear_ = session_.State().Chart.Linear;
  const int k = std::clamp(parts_.Species->currentIndex(), 0, MaxSpecies - 1);
  const SeriesResult& r = *result_;
  const QString unit = Unit(resultSetup_.SpeciesTable);
  const long double t = r.Times[static_cast<std::size_t>(r.ReadingSample)];
  const long double p = ExpectedShare(resultSetup_.SpeciesTable, t, k);
  const CountFigures counts = FiguresOfCounts(CountsOfSpecies(r, k), SampleSize, p);
  parts_.CountText->setText(Num(CountFiguresText(
      counts, ShownCaption(resultSetup_.SpeciesTable[k]),
      Figure(t) + " " + ShownUnit(resultSetup_.SpeciesTable[0].Unit), resultSetup_.Runs)));
  const long double truth = resultSetup_.SpeciesTable[0].HalfLife;
  const Measured decays = DecayHalfLivesOf(r);
  const Measured fit = FitHalfLivesOf(r);
  parts_.HalfLifeText->setText(
      Num(HalfLifeFiguresText(FiguresOfValues(decays.HalfLives, decays.Errors, truth),
                              FiguresOfValues(fit.HalfLives, fit.Errors, truth), truth,
                              ShownUnit(resultSetup_.SpeciesTable[0].Unit))));
  describePictures();
  for (CanvasWidget* c : {parts_.Band, parts_.Counts, parts_.HalfLives})
    c->Invalidate();
  // Wrapped texts need a height for their width, which a window's least size
  // does not follow: the window grows to show them whole.
  if (QLayout* l = layout(); l && l->hasHeightForWidth()) {
    int need = l->totalHeightForWidth(width());
#ifdef __EMSCRIPTEN__
    // The page is the screen: a window taller than it has its buttons out of
    // reach, so it widens first, as far as the page allows, and stays inside.
    if (const QScreen* where = screen()) {
      const QRect area = where->availableGeometry();
      const QSize frame = frameGeometry().size() - size();
      int wide = width();
      while (need + frame.height() > area.height() && wide + frame.width() < area.width()) {
        wide = std::min(area.width() - frame.width(), wide + 40);
        need = l->totalHeightForWidth(wide);
      }
      if (wide > width())
        resize(wide, height());
      const QSize outer = frame + QSize(wide, std::max(need, height()));
      const QPoint at = frameGeometry().topLeft();
      move(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())),
           std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
    }
#endif
    if (need > height())
      resize(width(), need);
  }
}

void SeriesWindow::describePictures() {
  if (!result_)
    return;
  parts_.Band->setAccessibleDescription(
      tr("Średnia serii i pasmo jednego odchylenia standardowego liczby jąder "
         "każdego rodzaju w czasie, z krzywymi prawa rozpadu; skala %1; odczyt w "
         "chwili %2 %3.")
          .arg(shownLinear_ ? tr("liniowa") : tr("logarytmiczna"),
               ShownFigure(result_->Times[static_cast<std::size_t>(result_->ReadingSample)]),
               Unit(resultSetup_.SpeciesTable)));
  parts_.Counts->setAccessibleDescription(parts_.CountText->text());
  parts_.HalfLives->setAccessibleDescription(parts_.HalfLifeText->text());
}

void SeriesWindow::drawPictures() {
  const DesktopColours desk = ColoursOf(palette());
  if (!result_)
    return;
  const SeriesResult& r = *result_;
  const Simulation& sim = session_.Sim();
  SeriesBandView view;
  view.SpeciesTable = resultSetup_.SpeciesTable;
  view.SpeciesCount = resultSetup_.SpeciesCount;
  view.Colours = sim.SpeciesColour;
  view.EndTime = resultSetup_.EndTime;
  view.ReadingTime = r.Times[static_cast<std::size_t>(r.ReadingSample)];
  view.Linear = shownLinear_;
  view.Ink = desk.Text;
  DrawSeriesBand(parts_.Band->canvas(), r, view);

  const int k = std::clamp(parts_.Species->currentIndex(), 0, MaxSpecies - 1);
  const long double p = ExpectedShare(resultSetup_.SpeciesTable, view.ReadingTime, k);
  const CountHistogram h = HistogramOfCounts(CountsOfSpecies(r, k), SampleSize, p);
  Canvas& counts = parts_.Counts->canvas();
  HistogramColours colours;
  colours.Bars = BandColour(sim.SpeciesColour[static_cast<std::size_t>(k)], desk.Face);
  colours.Law = desk.Text;
  colours.Ink = desk.Text;
  const int bars = static_cast<int>(h.Runs.size());
  DrawHistogram(counts, LayOutHistogram(h.Runs, h.Expected, counts.Width(), counts.Height()),
                colours, QString::number(h.First), QString::number(h.First + bars * h.Width - 1));

  // Both methods' half-lives over the same bars: the decay count in the
  // parent's colour, the fit in the ink's.
  const PairedHistogram v =
      HistogramOfPair(DecayHalfLivesOf(r).HalfLives, FitHalfLivesOf(r).HalfLives);
  Canvas& periods = parts_.HalfLives->canvas();
  const PairedLayout layout =
      LayOutPairedHistogram(v.First.Runs, v.Second, periods.Width(), periods.Height());
  const auto periodBars = static_cast<long double>(v.First.Runs.size());
  DrawPairedHistogram(periods, layout, BandColour(sim.SpeciesColour[0], desk.Face),
                      BandColour(desk.Text, desk.Face), desk.Text, ShownFigure(v.First.First),
                      ShownFigure(v.First.First + v.First.Width * periodBars),
                      Num(DecayCountName()), Num(FitName()));
  // The chain's own half-life, where it falls among the measured ones.
  const HistogramLayout& frame = layout.First;
  const int x =
      HistogramColumn(frame, v.First.First, v.First.Width, resultSetup_.SpeciesTable[0].HalfLife);
  if (!frame.Bars.empty() && x >= frame.Left && x <= layout.Second.Bars.back().Right)
    for (int y = frame.Top; y < frame.Bottom; y += 2)
      periods.SetPixel(x, y, desk.Text);
}

void SeriesWindow::SaveSeries() {
  if (!result_)
    return;
  std::array<std::string, MaxSpecies> species;
  for (std::size_t k = 0; k < MaxSpecies; ++k)
    species[k] = Cp1250ToUtf8(SpeciesCaption(resultSetup_.SpeciesTable[k]));
  // The file is the program's own, in Polish whatever the screen speaks.
  const std::string text =
      SeriesTable(*result_, species, Cp1250ToUtf8(resultSetup_.SpeciesTable[0].Unit));
  SaveCsvAs(this, tr("Zapisz serię"), SeriesTableFile, text);
}

void SeriesWindow::SavePicture() {
  const QImage picture = grab().toImage();
  SavePngAs(this, tr("Zapisz obraz"), PictureFile, picture);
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

// Every text of the window in the language of the texts, again at each change.
void SeriesWindow::showTexts() {
  if (notice_)
    notice_->Clear();
  setWindowTitle(tr("Seria pomiarów"));
  setAccessibleName(tr("Seria pomiarów"));
  parts_.Runs->setAccessibleName(tr("Liczba przebiegów"));
  parts_.ReadingTime->setAccessibleName(tr("Chwila odczytu"));
  parts_.Species->setAccessibleName(tr("Rodzaj jąder"));
  parts_.Seed->setAccessibleName(tr("Ziarno serii"));
  parts_.Seed->setAccessibleDescription(
      tr("Puste: nowe ziarno losowe. Wpisane ziarno powtarza serię dokładnie."));
  parts_.Seed->setPlaceholderText(tr("losowe"));
  parts_.Progress->setAccessibleName(tr("Postęp serii"));
  parts_.Band->setAccessibleName(tr("Pasmo serii"));
  parts_.Counts->setAccessibleName(tr("Histogram liczby jąder"));
  parts_.HalfLives->setAccessibleName(tr("Histogram zmierzonego okresu"));
  parts_.Start->setText(tr("&Start serii"));
  parts_.Cancel->setText(tr("&Przerwij"));
  parts_.SaveSeries->setText(tr("&Zapisz serię..."));
  parts_.SavePicture->setText(tr("Zapisz &obraz..."));
  parts_.Close->setText(tr("Za&mknij"));
  const std::pair<QWidget*, QString> rows[] = {
      {parts_.Runs, tr("&Liczba przebiegów:")},
      {parts_.ReadingTime, tr("&Chwila odczytu:")},
      {parts_.Species, tr("&Rodzaj jąder:")},
      {parts_.Seed, tr("Zi&arno serii:")},
  };
  for (const auto& [field, text] : rows) {
    if (auto* label = qobject_cast<QLabel*>(form_->labelForField(field)))
      label->setText(text);
  }
  showStatus(status_);
  if (seed_ != 0 || !parts_.SeedUsed->text().isEmpty())
    showSeed();
  readChain();
  showCurrentRun();
  showResult();
}

void SeriesWindow::showStatus(Status status) {
  status_ = status;
  switch (status) {
    case Status::NotRun:
      parts_.Status->setText(tr("Seria jeszcze nie liczona."));
      break;
    case Status::Counting:
      parts_.Status->setText(tr("Liczenie serii..."));
      break;
    case Status::CancelledKeptPrevious:
      parts_.Status->setText(tr("Seria przerwana; wyniki poprzedniej serii bez zmian."));
      break;
    case Status::Cancelled:
      parts_.Status->setText(tr("Seria przerwana."));
      break;
    case Status::Ready:
      parts_.Status->setText(tr("Seria gotowa: %n przebiegów.", nullptr, resultSetup_.Runs));
      break;
  }
}

void SeriesWindow::showSeed() {
  parts_.SeedUsed->setText(tr("Ziarno tej serii: %1").arg(QString::number(seed_)));
}

}  // namespace kalvor
