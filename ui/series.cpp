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
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <charconv>
#include <cmath>
#include <string>

#include "access.h"
#include "core/decaylaw.h"
#include "core/fit.h"
#include "core/resultstable.h"
#include "numtext/numtext.h"
#include "platform/canvaswidget.h"
#include "platform/codepage.h"
#include "platform/desktopcolours.h"
#include "platform/errorbox.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "savefile.h"
#include "views/series.h"

namespace kalvor {

namespace {

constexpr int PollMs = 50;
constexpr char PictureFile[] = "Seria.png";

QString Num(const std::string& text) {
  return QString::fromStdString(text);
}

QString Percent(long double share) {
  return Num(FixedText(100 * share, 1)) + QStringLiteral(" %");
}

QString Caption(const p& species) {
  return FromCp1250(SpeciesCaption(species));
}

}  // namespace

QString Figure(long double x) {
  if (!std::isfinite(x))
    return QStringLiteral("-");
  const long double magnitude = std::fabs(x);
  const int digits = magnitude > 0 ? static_cast<int>(std::floor(std::log10(magnitude))) : 0;
  return Num(FixedText(x, std::clamp(3 - digits, 0, 12)));
}

QString CountFiguresText(const CountFigures& f, const QString& species, const QString& time,
                         int runs) {
  const auto fixed = [](long double x) { return Num(FixedText(x, 1)); };
  return species + QStringLiteral(" w chwili ") + time + QStringLiteral(", ") +
         QString::number(runs) + QStringLiteral(" przebiegów:\nśrednia serii ") + fixed(f.Mean) +
         QStringLiteral(", odchylenie standardowe ") + fixed(f.Deviation) +
         QStringLiteral("\nprawo rozpadu: 3400 p = ") + fixed(f.LawMean) +
         QStringLiteral(", √(3400 p (1 − p)) = ") + fixed(f.LawDeviation) +
         QStringLiteral("\nw granicach jednego odchylenia od prawa: ") + Percent(f.WithinOne) +
         QStringLiteral(" (oczekiwane ") + Percent(0.683L) +
         QStringLiteral(")\nw granicach dwóch odchyleń od prawa: ") + Percent(f.WithinTwo) +
         QStringLiteral(" (oczekiwane ") + Percent(0.954L) + QStringLiteral(")");
}

QString HalfLifeFiguresText(const ValueFigures& f, long double chainHalfLife, const QString& unit) {
  if (f.Count == 0)
    return QStringLiteral("Okres połowicznego rozpadu z dopasowania: brak przebiegu z prostą.");
  const QString u = QStringLiteral(" ") + unit;
  return QStringLiteral("Okres połowicznego rozpadu z dopasowania ln N każdego przebiegu (T = −") +
         Num(FixedText(0.693L, 3)) + QStringLiteral(" / a), ") + QString::number(f.Count) +
         QStringLiteral(" przebiegów:\nśrednia ") + Figure(f.Mean) + u +
         QStringLiteral(", odchylenie standardowe ") + Figure(f.Deviation) + u +
         QStringLiteral("\nokres łańcucha: ") + Figure(chainHalfLife) + u;
}

QString CurrentRunText(const Simulation& sim) {
  const QString unit = FromCp1250(sim.SpeciesTable[0].Unit);
  const Fit fit = FitParent(sim, false);
  long double se = 0;
  if (LastSample(sim) < 2 || !fit.ok || !(fit.a < 0) || !SlopeStandardError(sim, fit, false, se))
    return QStringLiteral("Bieżący przebieg okna głównego: za mało kroków na pomiar okresu.");
  const long double t = -0.693L / fit.a;
  // dT = T dA / |a|: the slope's error carried to the half-life.
  const long double dt = t * se / std::fabs(fit.a);
  return QStringLiteral("Bieżący przebieg okna głównego (%1 kroków): T = %2 ± %3 %4")
      .arg(QString::number(LastSample(sim)), Figure(t), Figure(dt), unit);
}

SeriesWindow::SeriesWindow(SeriesSource source, QWidget* parent)
    : QWidget(parent, Qt::Window), source_(std::move(source)) {
  setObjectName(QStringLiteral("SeriaPomiarow"));
  setWindowTitle(QStringLiteral("Seria pomiarów"));
  setAccessibleName(QStringLiteral("Seria pomiarów"));
  SetAccessibleRole(this, QAccessible::Window);  // a window of its own, as a reader names one

  auto* runs = new QSpinBox(this);
  runs->setObjectName(QStringLiteral("LiczbaPrzebiegow"));
  runs->setRange(SeriesMinRuns, SeriesMaxRuns);
  runs->setValue(100);
  runs->setAccessibleName(QStringLiteral("Liczba przebiegów"));
  auto* reading = new QDoubleSpinBox(this);
  reading->setObjectName(QStringLiteral("ChwilaOdczytu"));
  reading->setAccessibleName(QStringLiteral("Chwila odczytu"));
  reading->setRange(0, 0);  // the end time, once the chain's is known
  auto* species = new QComboBox(this);
  species->setObjectName(QStringLiteral("Rodzaj"));
  species->setAccessibleName(QStringLiteral("Rodzaj jąder"));
  auto* seed = new QLineEdit(this);
  seed->setObjectName(QStringLiteral("Ziarno"));
  seed->setAccessibleName(QStringLiteral("Ziarno serii"));
  seed->setAccessibleDescription(
      QStringLiteral("Puste: nowe ziarno losowe. Wpisane ziarno powtarza serię dokładnie."));
  seed->setPlaceholderText(QStringLiteral("losowe"));
  seed->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,20}")), seed));
  auto* start = new QPushButton(QStringLiteral("&Start serii"), this);
  start->setObjectName(QStringLiteral("StartSerii"));
  auto* cancel = new QPushButton(QStringLiteral("&Przerwij"), this);
  cancel->setObjectName(QStringLiteral("Przerwij"));
  auto* progress = new QProgressBar(this);
  progress->setObjectName(QStringLiteral("Postep"));
  progress->setAccessibleName(QStringLiteral("Postęp serii"));
  auto* status = new QLabel(this);
  status->setObjectName(QStringLiteral("Stan"));
  auto* seedUsed = new QLabel(this);
  seedUsed->setObjectName(QStringLiteral("ZiarnoSerii"));
  seedUsed->setTextInteractionFlags(Qt::TextSelectableByMouse);

  const auto picture = [this](const char* name, const QString& caption, int w, int h) {
    auto* canvas = new CanvasWidget(this);
    canvas->setObjectName(QString::fromLatin1(name));
    canvas->setFixedSize(w, h);
    canvas->setAccessibleName(caption);
    SetAccessibleRole(canvas, QAccessible::Chart);
    return canvas;
  };
  CanvasWidget* band = picture("Pasmo", QStringLiteral("Pasmo serii"), 470, 300);
  CanvasWidget* counts =
      picture("HistogramLiczby", QStringLiteral("Histogram liczby jąder"), 360, 170);
  CanvasWidget* halfLives =
      picture("HistogramOkresu", QStringLiteral("Histogram zmierzonego okresu"), 360, 170);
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
  auto* saveSeries = new QPushButton(QStringLiteral("&Zapisz serię..."), this);
  saveSeries->setObjectName(QStringLiteral("ZapiszSerie"));
  auto* savePicture = new QPushButton(QStringLiteral("Zapisz &obraz..."), this);
  savePicture->setObjectName(QStringLiteral("ZapiszObraz"));
  auto* close = new QPushButton(QStringLiteral("Za&mknij"), this);
  close->setObjectName(QStringLiteral("Zamknij"));

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Liczba przebiegów:"), runs);
  form->addRow(QStringLiteral("&Chwila odczytu:"), reading);
  form->addRow(QStringLiteral("&Rodzaj jąder:"), species);
  form->addRow(QStringLiteral("Zi&arno serii:"), seed);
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
  grid->addLayout(top, 0, 0);
  grid->addWidget(band, 1, 0, 2, 1, Qt::AlignTop);
  grid->addWidget(currentRun, 3, 0);
  grid->addWidget(counts, 0, 1, Qt::AlignBottom);
  grid->addWidget(countText, 1, 1, Qt::AlignTop);
  grid->addWidget(halfLives, 2, 1, Qt::AlignBottom);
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

  poll_ = new QTimer(this);
  poll_->setInterval(PollMs);
  connect(poll_, &QTimer::timeout, this, [this] { poll(); });

  applyColours();
  setRunning(false);
  saveSeries->setEnabled(false);
  status->setText(QStringLiteral("Seria jeszcze nie liczona."));
  readChain();
}

SeriesWindow::~SeriesWindow() {
  control_.Cancel = true;
  if (worker_.joinable())
    worker_.join();
}

void SeriesWindow::readChain() {
  const Simulation& sim = source_.Sim();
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
  reading->setSuffix(QStringLiteral(" ") + FromCp1250(sim.SpeciesTable[0].Unit));
  reading->setSingleStep(static_cast<double>(end / 10));
  reading->setRange(0, static_cast<double>(end));
  if (atEnd)
    reading->setValue(reading->maximum());  // the end time at first, and while it is chosen
}

void SeriesWindow::Open() {
  readChain();
  parts_.CurrentRun->setText(CurrentRunText(source_.Sim()));
  show();
  raise();
  activateWindow();
  poll_->start();
}

void SeriesWindow::setRunning(bool running) {
  parts_.Start->setEnabled(!running);
  parts_.Cancel->setEnabled(running);
  parts_.Runs->setEnabled(!running);
  parts_.ReadingTime->setEnabled(!running);
  parts_.Seed->setEnabled(!running);
  parts_.Progress->setVisible(running);
}

void SeriesWindow::StartSeries() {
  if (Running())
    return;
  readChain();
  const Simulation& sim = source_.Sim();
  if (SeriesSteps(sim.TimeStep, sim.EndTime) <= 0 || !(sim.SpeciesTable[0].HalfLife > 0))
    throw Error("Najpierw wybierz zestaw.");
  setup_ = SeriesSetup{};
  setup_.SpeciesTable = sim.SpeciesTable;
  setup_.SpeciesCount = sim.SpeciesCount;
  setup_.TimeStep = sim.TimeStep;
  setup_.EndTime = sim.EndTime;
  setup_.Runs = parts_.Runs->value();
  setup_.ReadingTime = parts_.ReadingTime->value();
  const std::string typed = parts_.Seed->text().toStdString();
  std::uint64_t seed = 0;
  const auto parsed = std::from_chars(typed.data(), typed.data() + typed.size(), seed);
  if (typed.empty() || parsed.ec != std::errc() || parsed.ptr != typed.data() + typed.size())
    seed = EntropySeed();
  setup_.Seed = seed;
  seed_ = seed;
  parts_.SeedUsed->setText(QStringLiteral("Ziarno tej serii: %1").arg(QString::number(seed)));

  control_.Cancel = false;
  control_.Done = 0;
  done_ = false;
  pending_.reset();
  parts_.Progress->setRange(0, setup_.Runs);
  parts_.Progress->setValue(0);
  setRunning(true);
  parts_.Status->setText(QStringLiteral("Liczenie serii..."));
  const SeriesSetup setup = setup_;
  worker_ = std::thread([this, setup] {
    auto result = std::make_unique<SeriesResult>(RunSeries(setup, 0, control_));
    pending_ = std::move(result);
    done_.store(true, std::memory_order_release);
  });
  poll_->start();
}

void SeriesWindow::CancelSeries() {
  if (!Running())
    return;
  control_.Cancel = true;
  worker_.join();  // every thread looks at the flag within a few steps
  pending_.reset();
  setRunning(false);
  parts_.Status->setText(QStringLiteral("Seria przerwana; wyniki poprzedniej serii bez zmian."));
}

void SeriesWindow::poll() {
  if (Running()) {
    parts_.Progress->setValue(control_.Done.load());
    if (done_.load(std::memory_order_acquire))
      finish();
  }
  // Twice a second at most, as the main window's own descriptions follow a run.
  if (++polls_ % (500 / PollMs) == 0) {
    const QString current = CurrentRunText(source_.Sim());
    if (parts_.CurrentRun->text() != current)
      parts_.CurrentRun->setText(current);
  }
  if (result_ && source_.Linear() != shownLinear_)
    showResult();
  if (!isVisible() && !Running())
    poll_->stop();
}

void SeriesWindow::finish() {
  worker_.join();
  std::unique_ptr<SeriesResult> result = std::move(pending_);
  setRunning(false);
  if (!result || !result->Complete) {
    parts_.Status->setText(QStringLiteral("Seria przerwana."));
    return;
  }
  result_ = std::move(result);
  resultSetup_ = setup_;
  parts_.SaveSeries->setEnabled(true);
  parts_.Status->setText(QStringLiteral("Seria gotowa: %1 przebiegów.").arg(setup_.Runs));
  showResult();
  QAccessibleEvent announce(parts_.Status, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&announce);
}

void SeriesWindow::showResult() {
  if (!result_)
    return;
  shownLinear_ = source_.Linear();
  const int k = std::clamp(parts_.Species->currentIndex(), 0, MaxSpecies - 1);
  const SeriesResult& r = *result_;
  const QString unit = FromCp1250(resultSetup_.SpeciesTable[0].Unit);
  const long double t = r.Times[static_cast<std::size_t>(r.ReadingSample)];
  const long double p =
      ExpectedCounts(resultSetup_.SpeciesTable, t, 1)[static_cast<std::size_t>(k)];
  const CountFigures counts = FiguresOfCounts(CountsOfSpecies(r, k), SampleSize, p);
  parts_.CountText->setText(CountFiguresText(counts, Caption(resultSetup_.SpeciesTable[k]),
                                             Figure(t) + QStringLiteral(" ") + unit,
                                             resultSetup_.Runs));
  parts_.HalfLifeText->setText(HalfLifeFiguresText(FiguresOfValues(HalfLivesOf(r)),
                                                   resultSetup_.SpeciesTable[0].HalfLife, unit));
  describePictures();
  for (CanvasWidget* c : {parts_.Band, parts_.Counts, parts_.HalfLives})
    c->Invalidate();
}

void SeriesWindow::describePictures() {
  if (!result_)
    return;
  parts_.Band->setAccessibleDescription(
      QStringLiteral("Średnia serii i pasmo jednego odchylenia standardowego liczby jąder "
                     "każdego rodzaju w czasie, z krzywymi prawa rozpadu; skala %1; odczyt w "
                     "chwili %2 %3.")
          .arg(shownLinear_ ? QStringLiteral("liniowa") : QStringLiteral("logarytmiczna"),
               Figure(result_->Times[static_cast<std::size_t>(result_->ReadingSample)]),
               FromCp1250(resultSetup_.SpeciesTable[0].Unit)));
  parts_.Counts->setAccessibleDescription(parts_.CountText->text());
  parts_.HalfLives->setAccessibleDescription(parts_.HalfLifeText->text());
}

void SeriesWindow::drawPictures() {
  const DesktopColours desk = ColoursOf(palette());
  if (!result_)
    return;
  const SeriesResult& r = *result_;
  const Simulation& sim = source_.Sim();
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
  const long double p =
      ExpectedCounts(resultSetup_.SpeciesTable, view.ReadingTime, 1)[static_cast<std::size_t>(k)];
  const CountHistogram h = HistogramOfCounts(CountsOfSpecies(r, k), SampleSize, p);
  Canvas& counts = parts_.Counts->canvas();
  HistogramColours colours;
  colours.Bars = BandColour(sim.SpeciesColour[static_cast<std::size_t>(k)], desk.Face);
  colours.Law = desk.Text;
  colours.Ink = desk.Text;
  const int bars = static_cast<int>(h.Runs.size());
  DrawHistogram(counts, LayOutHistogram(h.Runs, h.Expected, counts.Width(), counts.Height()),
                colours, QString::number(h.First), QString::number(h.First + bars * h.Width - 1));

  const std::vector<long double> halfLives = HalfLivesOf(r);
  const ValueHistogram v = HistogramOfValues(halfLives);
  Canvas& periods = parts_.HalfLives->canvas();
  const HistogramLayout layout = LayOutHistogram(v.Runs, {}, periods.Width(), periods.Height());
  colours.Bars = BandColour(desk.Text, desk.Face);
  DrawHistogram(periods, layout, colours, Figure(v.First),
                Figure(v.First + v.Width * static_cast<long double>(v.Runs.size())));
  // The chain's own half-life, where it falls among the measured ones.
  const int x = HistogramColumn(layout, v.First, v.Width, resultSetup_.SpeciesTable[0].HalfLife);
  if (!layout.Bars.empty() && x >= layout.Left && x <= layout.Bars.back().Right)
    for (int y = layout.Top; y < layout.Bottom; y += 2)
      periods.SetPixel(x, y, desk.Text);
}

void SeriesWindow::SaveSeries() {
  if (!result_)
    return;
  std::array<std::string, MaxSpecies> species;
  for (std::size_t k = 0; k < MaxSpecies; ++k)
    species[k] = Caption(resultSetup_.SpeciesTable[k]).toUtf8().toStdString();
  const std::string text = SeriesTable(
      *result_, species, FromCp1250(resultSetup_.SpeciesTable[0].Unit).toUtf8().toStdString());
  SaveCsvAs(this, QStringLiteral("Zapisz serię"), SeriesTableFile, text);
}

void SeriesWindow::SavePicture() {
  const QImage picture = grab().toImage();
  SavePngAs(this, QStringLiteral("Zapisz obraz"), PictureFile, picture);
}

void SeriesWindow::WaitForSeries() {
  QElapsedTimer clock;
  clock.start();
  while (Running() && clock.elapsed() < 60000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
    poll();
  }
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
  poll_->stop();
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
  QWidget::changeEvent(event);
}

}  // namespace kalvor
