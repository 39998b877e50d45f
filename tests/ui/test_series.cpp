// "Seria pomiarów" through the main window's menus, offscreen: the window, a small
// series, its pictures at their computed pixels, its texts, saves and keys.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "Unit1.h"
#include "core/decaylaw.h"
#include "core/seriesfigures.h"
#include "filedialog.h"
#include "numtext/numtext.h"
#include "platform/canvaswidget.h"
#include "platform/desktopcolours.h"
#include "series.h"
#include "support.h"
#include "texts/describe.h"
#include "views/series.h"

namespace kalvor {
namespace {

QString Q(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

class SeriesWindowTest : public MainWindowTest {
 protected:
  TForm1& OnDefaultChain() {
    TForm1& f = Open();
    Item(f, "Zestawy2")->trigger();
    DoubleClickRow(W(f).ListBox1, 0);
    EXPECT_TRUE(W(f).PaintBox1->isVisible());
    W(f).TrackBar1->setValue(10);  // 35 steps a run: a series of tens of runs in moments
    return f;
  }
  SeriesWindow& OpenSeries(TForm1& f) {
    Item(f, "Seriapomiarow1")->trigger();
    SeriesWindow* s = Form1Access::Series(f);
    EXPECT_NE(s, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(s));
    return *s;
  }
  // A series of `runs` with a typed seed, to its end.
  const SeriesResult& RunSmall(SeriesWindow& s, int runs, std::uint64_t seed) {
    s.parts().Runs->setValue(runs);
    s.parts().Seed->setText(QString::number(seed));
    s.parts().Start->click();
    s.WaitForSeries();
    EXPECT_FALSE(s.Running());
    EXPECT_NE(s.Result(), nullptr);
    return *s.Result();
  }
};

TEST_F(SeriesWindowTest, ItemBelowRozpadLosowyInBothMenusWithTheSimulationScreen) {
  TForm1& f = Open();
  const struct {
    QMenu* menu;
    QAction* random;
    QAction* series;
  } menus[] = {{W(f).Symulacja1, Item(f, "Rozpadlosowy2"), Item(f, "Seriapomiarow1")},
               {W(f).PopupMenu1, Item(f, "Rozpadlosowy1"), Item(f, "Seriapomiarow2")}};
  for (const auto& m : menus) {
    SCOPED_TRACE(m.menu->objectName().toStdString());
    const QList<QAction*> actions = m.menu->actions();
    const auto at = actions.indexOf(m.random);
    ASSERT_GE(at, 0);
    ASSERT_LT(at + 1, actions.size());
    EXPECT_EQ(actions[at + 1], m.series);
    EXPECT_EQ(m.series->text().remove('&'), U("Seria pomiarów..."));
    EXPECT_FALSE(m.series->isVisible()) << "title screen";
  }
  Item(f, "Zestawy2")->trigger();
  DoubleClickRow(W(f).ListBox1, 0);
  EXPECT_TRUE(Item(f, "Seriapomiarow1")->isVisible());
  EXPECT_TRUE(Item(f, "Seriapomiarow2")->isVisible());

  // Either item, the same one window, not modal.
  Item(f, "Seriapomiarow2")->trigger();
  SeriesWindow* first = Form1Access::Series(f);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(first->isModal());
  EXPECT_EQ(first->windowTitle(), U("Seria pomiarów"));
  Item(f, "Seriapomiarow1")->trigger();
  EXPECT_EQ(Form1Access::Series(f), first);
  Item(f, "Koniec2")->trigger();
  EXPECT_FALSE(Item(f, "Seriapomiarow1")->isVisible());
}

TEST_F(SeriesWindowTest, StartsWithTheRunsTheEndTimeAndTheParent) {
  TForm1& f = OnDefaultChain();
  SeriesWindow& s = OpenSeries(f);
  EXPECT_EQ(s.parts().Runs->value(), 100);
  EXPECT_EQ(s.parts().Runs->minimum(), 2);
  EXPECT_EQ(s.parts().Runs->maximum(), 10000);
  EXPECT_DOUBLE_EQ(s.parts().ReadingTime->maximum(), 9.15);
  EXPECT_DOUBLE_EQ(s.parts().ReadingTime->value(), 9.15);
  EXPECT_DOUBLE_EQ(s.parts().ReadingTime->minimum(), 0);
  EXPECT_EQ(s.parts().Species->count(), 4);
  EXPECT_EQ(s.parts().Species->currentIndex(), 0);
  EXPECT_EQ(s.parts().Species->currentText(), U("Polon Po218"));
  EXPECT_FALSE(s.parts().SaveSeries->isEnabled()) << "nothing to save yet";
}

TEST_F(SeriesWindowTest, ASmallSeriesIsTheEnginesAndRepeatsFromItsSeed) {
  TForm1& f = OnDefaultChain();
  Item(f, "Start1")->trigger();
  for (int i = 0; i < 5; ++i)
    Tick(f);
  const int stepBefore = Form1Access::Sim(f).StepIndex;
  SeriesWindow& s = OpenSeries(f);
  s.parts().ReadingTime->setValue(3.05);
  const SeriesResult& r = RunSmall(s, 16, 4242);
  ASSERT_TRUE(r.Complete);
  EXPECT_EQ(s.SeriesSeed(), 4242u);
  EXPECT_TRUE(s.parts().SeedUsed->text().contains(QStringLiteral("4242")));
  EXPECT_EQ(s.parts().Progress->value(), 16);
  EXPECT_TRUE(Ticks(f).Active()) << "the main window's run goes on";
  EXPECT_EQ(Form1Access::Sim(f).StepIndex, stepBefore) << "the series has its own runs";

  // The same setup through the engine on one thread.
  const Simulation& sim = Form1Access::Sim(f);
  const SeriesSetup setup = SeriesOf(sim, 16, 3.05L, 4242);
  SeriesControl control;
  const SeriesResult ref = RunSeries(setup, 1, control);
  ASSERT_EQ(r.Runs.size(), ref.Runs.size());
  for (std::size_t i = 0; i < ref.Runs.size(); ++i)
    EXPECT_EQ(r.Runs[i].Counts, ref.Runs[i].Counts) << "run " << i;
  EXPECT_EQ(r.Mean, ref.Mean);

  // The texts: the series' figures and the law's, in the program's separator.
  const long double p = ExpectedCounts(setup.SpeciesTable, r.Times[r.ReadingSample], 1)[0];
  const CountFigures fig = FiguresOfCounts(CountsOfSpecies(ref, 0), SampleSize, p);
  const QString counts = s.parts().CountText->text();
  EXPECT_EQ(counts, Q(CountFiguresText(fig, "Polon Po218",
                                       Figure(r.Times[r.ReadingSample]) + " min.", 16)));
  // The expected shares are the binomial law's own for these atoms.
  for (const std::string& part :
       {FixedText(fig.Mean, 1), FixedText(fig.LawMean, 1), FixedText(fig.LawDeviation, 1),
        "(oczekiwane " + FixedText(100 * fig.ExpectedOne, 1) + " %)",
        "(oczekiwane " + FixedText(100 * fig.ExpectedTwo, 1) + " %)"})
    EXPECT_TRUE(counts.contains(QString::fromStdString(part))) << part;
  // Every number of the texts, the law's own included, in the program's separator.
  SetDecimalSeparator('.');
  const QString dotted = Q(CountFiguresText(fig, "Polon Po218", "3.05 min.", 30));
  const QString halvesDotted = Q(HalfLifeFiguresText(
      FiguresOfValues({3, 3.1L}, {0.1L, 0.01L}, 3.05L), FiguresOfValues({3, 3.1L}), 3.05L, "min."));
  SetDecimalSeparator(',');
  EXPECT_TRUE(dotted.contains(
      QString::fromStdString("(oczekiwane " + FixedText(100 * fig.ExpectedOne, 1) + " %)")
          .replace(',', '.')))
      << dotted.toStdString();
  EXPECT_TRUE(halvesDotted.contains(U("w 50.0 % przebiegów (rzetelny błąd: 68.3 %)")))
      << halvesDotted.toStdString();
  EXPECT_FALSE(dotted.contains(QRegularExpression(QStringLiteral("\\d,\\d"))))
      << dotted.toStdString();
  EXPECT_TRUE(halvesDotted.contains(U("−0.693 / a"))) << halvesDotted.toStdString();
  EXPECT_TRUE(halvesDotted.contains(U("okres łańcucha: 3.050 min.")));
  // Both methods: the decay count first, each with its share holding the chain's half-life.
  const Measured decays = DecayHalfLivesOf(ref), fit = FitHalfLivesOf(ref);
  const ValueFigures d = FiguresOfValues(decays.HalfLives, decays.Errors, 3.05L);
  const ValueFigures l = FiguresOfValues(fit.HalfLives, fit.Errors, 3.05L);
  const QString halfLives = s.parts().HalfLifeText->text();
  EXPECT_EQ(halfLives, Q(HalfLifeFiguresText(d, l, 3.05L, "min.")));
  EXPECT_LT(halfLives.indexOf(U("z liczby rozpadów")), halfLives.indexOf(U("z dopasowania")));
  for (const ValueFigures& f : {d, l}) {
    EXPECT_TRUE(halfLives.contains(Q(Figure(f.Mean)))) << halfLives.toStdString();
    EXPECT_TRUE(halfLives.contains(Q(FixedText(100 * f.Holding, 1) + " %")));
  }
  EXPECT_EQ(s.parts().HalfLives->accessibleDescription(), halfLives) << "read out as shown";
  // The main run is of the default model: its decay count has no error, and says why.
  const QString current = s.parts().CurrentRun->text();
  EXPECT_TRUE(current.contains(U("z rozpadów T = "))) << current.toStdString();
  EXPECT_TRUE(current.contains(U("bez błędu"))) << current.toStdString();
  EXPECT_LT(current.indexOf(U("z rozpadów")), current.indexOf(U("z dopasowania T = ")));
  Item(f, "Rozpadlosowy2")->trigger();
  EXPECT_FALSE(s.parts().CurrentRun->text().contains(U("bez błędu")))
      << "the exact model's decays are random: an error of their own";

  // Typed back, the seed gives the same series; cleared, a new one.
  const std::vector<SeriesRun> first = r.Runs;
  const SeriesResult& again = RunSmall(s, 16, 4242);
  for (std::size_t i = 0; i < first.size(); ++i)
    EXPECT_EQ(again.Runs[i].Counts, first[i].Counts);
  s.parts().Seed->clear();
  s.parts().Start->click();
  s.WaitForSeries();
  EXPECT_NE(s.SeriesSeed(), 4242u);
}

TEST_F(SeriesWindowTest, HistogramsAndBandAtTheirComputedPixels) {
  TForm1& f = OnDefaultChain();
  SeriesWindow& s = OpenSeries(f);
  s.parts().ReadingTime->setValue(3.05);
  const SeriesResult& r = RunSmall(s, 40, 99);
  s.parts().Counts->RepaintPending();
  QApplication::processEvents();
  const DesktopColours desk = ColoursOf(s.palette());
  const Simulation& sim = Form1Access::Sim(f);

  const long double p = ExpectedCounts(sim.SpeciesTable, r.Times[r.ReadingSample], 1)[0];
  const CountHistogram h = HistogramOfCounts(CountsOfSpecies(r, 0), SampleSize, p);
  Canvas& counts = s.parts().Counts->canvas();
  const HistogramLayout l = LayOutHistogram(h.Runs, h.Expected, counts.Width(), counts.Height());
  ASSERT_EQ(l.Bars.size(), h.Runs.size());
  const ColourWord bar = BandColour(sim.SpeciesColour[0], desk.Face);
  int full = 0;
  for (std::size_t i = 0; i < l.Bars.size(); ++i) {
    SCOPED_TRACE("bar " + std::to_string(i));
    // Each bar's height is its runs in proportion to the highest of runs and law.
    EXPECT_EQ(l.Bottom - l.Bars[i].Top,
              static_cast<int>(std::nearbyint((l.Bottom - l.Top) * h.Runs[i] / l.Highest)));
    // Rows of the bar's left edge clear of the law's line from the point before.
    const int lawLow = std::min(l.Expected[i].y, l.Expected[i > 0 ? i - 1 : i].y) - 2;
    const int lawHigh = std::max(l.Expected[i].y, l.Expected[i > 0 ? i - 1 : i].y) + 2;
    for (int y : {l.Bars[i].Top, l.Bottom - 1}) {
      if (y >= l.Bars[i].Top && y < l.Bottom && (y < lawLow || y > lawHigh)) {
        EXPECT_EQ(counts.PixelAt(l.Bars[i].Left, y), bar) << "row " << y;
        ++full;
      }
    }
    EXPECT_EQ(counts.PixelAt(l.Expected[i].x, l.Expected[i].y), desk.Text) << "the law's point";
  }
  EXPECT_GT(full, 3);

  // The band: the reading time's dotted upright and a column of the parent's band.
  SeriesBandView view;
  view.SpeciesTable = sim.SpeciesTable;
  view.Colours = sim.SpeciesColour;
  view.EndTime = sim.EndTime;
  view.ReadingTime = r.Times[r.ReadingSample];
  Canvas& band = s.parts().Band->canvas();
  s.parts().Band->RepaintPending();
  const int x = ReadingColumn(view, band.Width(), band.Height());
  EXPECT_EQ(band.PixelAt(x, 12), desk.Text);
  const auto columns = BandColumns(r, view, band.Width(), band.Height());
  EXPECT_EQ(columns[0][r.ReadingSample].x, x);
  // Early on, where the parent's band lies apart from the daughters', a column where
  // it is wider than the mean's line.
  std::size_t at = 1;
  while (at < 8 && !(columns[0][at].top < columns[0][at].mean - 1 &&
                     columns[0][at].bottom > columns[0][at].mean + 1))
    ++at;
  ASSERT_LT(at, 8u) << "no wide column";
  const BandColumn& c = columns[0][at];
  EXPECT_LT(c.top, c.mean);
  EXPECT_GT(c.bottom, c.mean);
  ASSERT_LT(c.top, c.mean - 1);
  // Beside the dotted upright, above the mean and the law: the band itself.
  EXPECT_EQ(band.PixelAt(c.x + 1, c.top), BandColour(sim.SpeciesColour[0], desk.Face));
  EXPECT_EQ(band.PixelAt(c.x + 1, c.bottom), BandColour(sim.SpeciesColour[0], desk.Face));
}

TEST_F(SeriesWindowTest, CancelShowsNoHalfResultAndClosingMidSeriesIsSafe) {
  TForm1& f = OnDefaultChain();
  SeriesWindow& s = OpenSeries(f);
  const SeriesResult& done = RunSmall(s, 10, 1);
  const std::vector<SeriesRun> kept = done.Runs;
  s.parts().Runs->setValue(10000);
  s.parts().Start->click();
  EXPECT_TRUE(s.Running());
  EXPECT_FALSE(s.parts().Start->isEnabled());
  EXPECT_TRUE(s.parts().Cancel->isEnabled());
  s.parts().Cancel->click();
  EXPECT_FALSE(s.Running());
  ASSERT_NE(s.Result(), nullptr);
  EXPECT_EQ(s.Result()->Runs.size(), kept.size()) << "the last whole series stays";
  EXPECT_TRUE(s.parts().Status->text().contains(U("przerwana")));
  EXPECT_TRUE(s.parts().Start->isEnabled());

  s.parts().Start->click();
  ASSERT_TRUE(s.Running());
  s.close();
  EXPECT_FALSE(s.Running());
  Item(f, "Seriapomiarow1")->trigger();
  s.parts().Start->click();
  ASSERT_TRUE(s.Running());
  form_.reset();  // the program ends while a series runs
}

TEST_F(SeriesWindowTest, SavesTheSeriesRowByRowAndThePicture) {
  TForm1& f = OnDefaultChain();
  SeriesWindow& s = OpenSeries(f);
  const SeriesResult& r = RunSmall(s, 12, 777);
  {
    FileDialogAnswerer answer(QStringLiteral("seria.csv"));
    s.SaveSeries();
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("seria.csv"))) << "not before the answer";
    AnswerDialogs();
    EXPECT_EQ(answer.seen, 1);
    EXPECT_TRUE(answer.proposed.endsWith(QStringLiteral("Seria.csv")));
  }
  const std::string text = ReadBytes("seria.csv");
  ASSERT_EQ(text.rfind("\xEF\xBB\xBF", 0), 0u);
  std::vector<std::string> rows;
  for (std::size_t start = 3, end; (end = text.find("\r\n", start)) != std::string::npos;
       start = end + 2)
    rows.push_back(text.substr(start, end - start));
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows[0],
            "Nr;Ziarno;Polon Po218;Ołów Pb214;Bizmut Bi214;Dalsze;a;b;r;T [min.];"
            "T z rozpadów [min.];ΔT z rozpadów [min.];ΔT dopasowania [min.]");
  for (std::size_t i = 0; i < r.Runs.size(); ++i) {
    const SeriesRun& run = r.Runs[i];
    std::string expected = std::to_string(i + 1) + ";" + std::to_string(RunSeed(777, int(i)));
    for (std::int32_t c : run.Counts)
      expected += ";" + std::to_string(c);
    expected += ";" + FloatText(run.LogFit.a) + ";" + FloatText(run.LogFit.b) + ";" +
                FloatText(run.LogFit.r) + ";" + FloatText(run.HalfLife) + ";" +
                FloatText(run.Decays.HalfLife) + ";" + FloatText(run.Decays.HalfLifeError) + ";" +
                FloatText(run.HalfLifeError);
    EXPECT_EQ(rows[i + 1], expected) << "row " << i + 1;
    EXPECT_NE(rows[i + 1].find(','), std::string::npos) << "the program's separator";
  }
  {
    FileDialogAnswerer answer(QStringLiteral("seria.png"));
    s.SavePicture();
    AnswerDialogs();
    EXPECT_EQ(answer.seen, 1);
  }
  QImage picture(QStringLiteral("seria.png"));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), s.grab().size());
}

// Where there are no threads the window runs the series in slices between its
// events: the same series, the window answering meanwhile.
TEST_F(SeriesWindowTest, InSlicesTheSameSeriesAndItCancels) {
  TForm1& f = OnDefaultChain();
  SeriesWindow& s = OpenSeries(f);
  const SeriesResult threads = RunSmall(s, 24, 777);
  SeriesWindow::RunInSlices(true);
  const SeriesResult slices = RunSmall(s, 24, 777);
  ASSERT_TRUE(slices.Complete);
  ASSERT_EQ(slices.Runs.size(), threads.Runs.size());
  for (std::size_t i = 0; i < slices.Runs.size(); ++i)
    EXPECT_EQ(slices.Runs[i].Counts, threads.Runs[i].Counts) << "run " << i;
  EXPECT_EQ(slices.Mean, threads.Mean);

  // A long series: begun in slices, it answers "Przerwij" between them.
  s.parts().Runs->setValue(SeriesMaxRuns);
  s.parts().Start->click();
  EXPECT_TRUE(s.Running());
  EXPECT_TRUE(QTest::qWaitFor([&] { return s.parts().Progress->value() > 0; }, 30000));
  s.parts().Cancel->click();
  EXPECT_FALSE(s.Running());
  EXPECT_EQ(s.Result()->Runs.size(), 24u) << "the previous series is kept";
  QCoreApplication::processEvents();
  EXPECT_FALSE(s.Running()) << "no slice of the cancelled series comes back";
  SeriesWindow::RunInSlices(false);
}

TEST_F(SeriesWindowTest, KeysAndScreenReaderNames) {
  TForm1& f = OnDefaultChain();
  SeriesWindow& s = OpenSeries(f);
  s.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
  // Before a series its results are empty: no Tab stop says only "label".
  EXPECT_EQ(s.parts().CountText->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(s.parts().HalfLifeText->focusPolicy(), Qt::NoFocus);
  // Every Alt key of the window leads to one control only.
  QStringList keys;
  for (QWidget* w : s.findChildren<QWidget*>()) {
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w))
      text = label->text();
    else if (auto* button = qobject_cast<QPushButton*>(w))
      text = button->text();
    const auto amp = text.indexOf('&');
    if (amp >= 0 && amp + 1 < text.size())
      keys << text.mid(amp + 1, 1).toLower();
  }
  EXPECT_EQ(keys.size(), 9) << keys.join(' ').toStdString();
  EXPECT_EQ(keys.removeDuplicates(), 0) << keys.join(' ').toStdString();

  // Enter in a field starts the series.
  s.parts().Runs->setFocus();
  s.parts().Runs->setValue(8);
  QTest::keyClick(s.parts().Runs, Qt::Key_Return);
  EXPECT_TRUE(s.Running() || s.Result() != nullptr);
  s.WaitForSeries();
  ASSERT_NE(s.Result(), nullptr);
  EXPECT_EQ(s.Result()->Runs.size(), 8u);

  s.parts().Runs->setFocus();
  // Tab goes through the inputs, then the buttons; the results are reachable too once there.
  std::vector<QWidget*> order = {
      s.parts().Runs,       s.parts().ReadingTime, s.parts().Species,      s.parts().Seed,
      s.parts().Start,      s.parts().CountText,   s.parts().HalfLifeText, s.parts().CurrentRun,
      s.parts().SaveSeries, s.parts().SavePicture, s.parts().Close};
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    EXPECT_EQ(QApplication::focusWidget(), order[i]) << "stop " << i;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }

  EXPECT_EQ(s.parts().Band->accessibleName(), U("Pasmo serii"));
  EXPECT_TRUE(s.parts().Band->accessibleDescription().contains(U("skala liniowa")));
  EXPECT_EQ(s.parts().Counts->accessibleDescription(), s.parts().CountText->text());
  EXPECT_EQ(s.parts().HalfLives->accessibleDescription(), s.parts().HalfLifeText->text());
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&s);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), U("Seria pomiarów"));
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(s.parts().Counts);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::Chart);
  EXPECT_TRUE(a->text(QAccessible::Description).contains(U("oczekiwane")));
  // The main window's scale is followed, as soon as it changes.
  Item(f, "Logarytmiczny1")->trigger();
  EXPECT_TRUE(s.parts().Band->accessibleDescription().contains(U("skala logarytmiczna")));

  QTest::keyClick(s.parts().Runs, Qt::Key_Escape);
  EXPECT_FALSE(s.isVisible());
}

}  // namespace
}  // namespace kalvor

namespace kalvor {
namespace {

// Closed by Escape, the window gives the keys back to the main window, even
// where no window manager would pick one (the browser's page, a bare X server).
TEST_F(SeriesWindowTest, EscapeGivesTheKeysBackToTheMainWindow) {
  TForm1& f = OnDefaultChain();
  SeriesWindow& s = OpenSeries(f);
  s.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
  QTest::keyClick(s.parts().Runs, Qt::Key_Escape);
  EXPECT_FALSE(s.isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f; }, 10000));
}

// A screen reader hears every value of the progress bar: a series of any size
// moves it in tenths, a few values, not one per run.
TEST_F(SeriesWindowTest, TheProgressMovesInTenths) {
  TForm1& f = OnDefaultChain();
  SeriesWindow& s = OpenSeries(f);
  for (const int runs : {100, 1000}) {
    SCOPED_TRACE(runs);
    std::vector<int> values;
    const auto connection = QObject::connect(s.parts().Progress, &QProgressBar::valueChanged,
                                             [&values](int value) { values.push_back(value); });
    RunSmall(s, runs, 2026);
    QObject::disconnect(connection);
    EXPECT_LE(values.size(), 11u);
    EXPECT_GE(values.size(), 1u);
    for (int value : values)
      EXPECT_EQ(value % (runs / 10), 0) << value;
    EXPECT_EQ(values.back(), runs);
  }
}

}  // namespace
}  // namespace kalvor
