// The main window driven as a pupil drives it, on the offscreen platform.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSvgWidget>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "numtext/numtext.h"
#include "platform/desktopcolours.h"
#include "support.h"

using namespace kalvor;

namespace {

// The phase the window's run is in, and every widget the phase decides on
// showing it: both items of every pair, the timer, the screens' widgets.
void ExpectState(TForm1& f, Phase phase, const std::string& after) {
  SCOPED_TRACE("after " + after + ", expecting " + PhaseName(phase));
  ASSERT_EQ(f.lesson().State().phase, phase) << PhaseName(f.lesson().State().phase);
  const Shown s = ShownIn(f.lesson().State());
  const Form1Widgets& w = W(f);
  EXPECT_EQ(Ticks(f).Active(), s.Timer);
  const struct {
    QAction* main;
    QAction* twin;
    bool shown;
  } items[] = {{w.Menus->Item("Start1"), w.Menus->Item("Start2"), s.Simulation},
               {w.Menus->Item("Koniec2"), w.Menus->Item("Koniec3"), s.Simulation},
               {w.Menus->Item("Koniec1"), w.Menus->Item("stop1"), s.Stop},
               {w.Menus->Item("Dalej1"), w.Menus->Item("Dalej2"), s.Next},
               {w.Menus->Item("Zapiszwyniki1"), w.Menus->Item("Zapiszwyniki2"), s.Simulation},
               {w.Menus->Item("Zapiszobraz1"), w.Menus->Item("Zapiszobraz2"), s.Simulation},
               {w.Menus->Item("N11"), w.Menus->Item("N12"), s.Simulation}};
  for (const auto& item : items) {
    EXPECT_EQ(item.main->isVisible(), item.shown) << item.main->objectName().toStdString();
    EXPECT_EQ(item.twin->isVisible(), item.shown) << item.twin->objectName().toStdString();
  }
  EXPECT_EQ(w.Menus->Item("Zestawy2")->isVisible(), s.Catalogue);
  EXPECT_EQ(w.ListBox1->isVisible(), s.ChainList);
  for (QWidget* title : std::initializer_list<QWidget*>{w.Image1, w.Image2, w.TitleLabels[0],
                                                        w.TitleLabels[2], w.TitleLabels[4]})
    EXPECT_EQ(title->isVisible(), s.TitleScreen) << title->objectName().toStdString();
  for (QWidget* sim :
       std::initializer_list<QWidget*>{w.p1, w.p4, w.p5, w.p8, w.p9, w.TrackBar1, w.TrackBarLabel1,
                                       w.p9Label1, w.PaintBox1, w.GridArea})
    EXPECT_EQ(sim->isVisible(), s.Simulation) << sim->objectName().toStdString();
  const ChartSettings& c = f.lesson().State().Chart;
  const struct {
    QAction* main;
    QAction* twin;
    bool checked;
  } checks[] = {
      {w.Menus->Item("Liniowy1"), w.Menus->Item("Liniowy2"), c.Linear},
      {w.Menus->Item("Logarytmiczny1"), w.Menus->Item("Logarytmiczny2"), !c.Linear},
      {w.Menus->Item("Punkty2"), w.Menus->Item("Punkty1"), c.Points},
      {w.Menus->Item("Linia2"), w.Menus->Item("Linia1"), !c.Points},
      {w.Menus->Item("Regresjaliniowa2"), w.Menus->Item("Regresjaliniowa1"), c.Regression},
      {w.Menus->Item("Krzyweteoretyczne1"), w.Menus->Item("Krzyweteoretyczne2"), c.TheoryCurves},
      {w.Menus->Item("Podziaka1"), w.Menus->Item("Podziaka2"), c.Scale},
      {w.Menus->Item("Rozpadlosowy2"), w.Menus->Item("Rozpadlosowy1"),
       f.lesson().Options().RandomModel}};
  for (const auto& item : checks) {
    EXPECT_EQ(item.main->isChecked(), item.checked) << item.main->objectName().toStdString();
    EXPECT_EQ(item.twin->isChecked(), item.checked) << item.twin->objectName().toStdString();
  }
}

// Short names for the phases that the tests below pass to ExpectState; the chain list phase is
// written out in full where it is needed.
constexpr Phase Title = Phase::Title;
constexpr Phase Ready = Phase::Ready;
constexpr Phase Running = Phase::Running;
constexpr Phase Paused = Phase::Paused;
constexpr Phase Stopped = Phase::Stopped;

// Counts CR LF pairs, so a bare line feed adds nothing and a last line without its ending is left
// out. For "a\r\nb" the result is 1.
int LineCount(const QByteArray& bytes) {
  return static_cast<int>(bytes.count("\r\n"));
}

// Adds to the shared fixture the one path from the title to the simulation screen that most run
// tests begin with.
class MainWindow : public MainWindowTest {
 protected:
  // "Zestawy", then a real double click on the first entry.
  void SelectDefaultChain() {
    // Reads the fixture's window directly, so a test must have called Open() before it calls this
    // helper.
    TForm1& f = *form_;
    Item(f, "Zestawy2")->trigger();
    // The list has to be visible before the click is sent, and it must hold an entry for row 0 to
    // exist. A failure here returns to the test, which then goes on without a selected chain.
    ASSERT_TRUE(W(f).ListBox1->isVisible());
    ASSERT_GE(W(f).ListBox1->count(), 1);
    DoubleClickRow(W(f).ListBox1, 0);
    ASSERT_TRUE(W(f).PaintBox1->isVisible());
  }
};

// Pins the layout in pixels at the design size. The later resize test relies on the same numbers:
// 735 - 365 = 370 and 492 - 181 = 311 for the chart.
TEST_F(MainWindow, StartsOnTheTitleScreenAtItsDesignSize) {
  TForm1& f = Open();
  EXPECT_EQ(f.objectName(), "Form1");
  EXPECT_EQ(f.windowTitle(), "Kalvor");
  EXPECT_EQ(f.ClientWidth(), 735);
  EXPECT_EQ(f.ClientHeight(), 492);
  EXPECT_EQ(W(f).PaintBox1->geometry(), QRect(360, 176, 370, 311));
  // Both pictures are squares with a side of half the window width, so their expected places are
  // worked out from it and not written as constants.
  const int half = f.WindowWidth() / 2;
  EXPECT_EQ(W(f).Image1->geometry(), QRect(16, 16, half, half));
  EXPECT_EQ(W(f).Image2->geometry(), QRect(16 + half, 24, half, half));
  ExpectState(f, Title, "start-up");

  // The title lies on Image2.
  const QRect pic = W(f).Image2->geometry();
  const QLabel* name = W(f).TitleLabels[2];
  EXPECT_EQ(W(f).TitleLabels[0]->pos(), QPoint(pic.left() + 10, pic.top()));
  EXPECT_EQ(W(f).TitleLabels[1]->pos(), QPoint(pic.left() + 10, pic.top() + 30));
  EXPECT_EQ(name->size(), QSize(329, 65));
  // The name is centred on Image2 with whole-number halves: 329 / 2 is 164 and 65 / 2 is 32.
  // Rounding in another order could move the expected place by a pixel.
  EXPECT_EQ(name->pos(),
            QPoint(pic.left() + pic.width() / 2 - 329 / 2, pic.top() + pic.height() / 2 - 65 / 2));
  EXPECT_EQ(W(f).TitleLabels[3]->pos(), QPoint(pic.left() + 10, pic.top() + pic.height() - 60));
  EXPECT_EQ(W(f).TitleLabels[4]->pos(), QPoint(pic.left() + 10, pic.top() + pic.height() - 30));
  EXPECT_EQ(W(f).TitleLabels[0]->text(), U("Program symulujący rozpad"));
  EXPECT_EQ(W(f).TitleLabels[1]->text(), U("promieniotwórczy"));
  EXPECT_EQ(name->text(), "Kalvor");
  EXPECT_TRUE(name->font().underline());
  // The colour is read from the label's palette, so it has to be set there for this check to see
  // it.
  EXPECT_EQ(name->palette().color(QPalette::WindowText), QColor(255, 0, 0));

  for (QWidget* w : std::initializer_list<QWidget*>{W(f).Image1, W(f).Image2, W(f).TitleLabels[0],
                                                    W(f).TitleLabels[2], W(f).TitleLabels[4]})
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  for (QWidget* w : std::initializer_list<QWidget*>{W(f).p1, W(f).p5, W(f).p8, W(f).p9,
                                                    W(f).TrackBarLabel1, W(f).p9Label1,
                                                    W(f).TrackBar1, W(f).PaintBox1, W(f).ListBox1})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_FALSE(Ticks(f).Active());
  EXPECT_EQ(Lesson::TickMs, 300);        // the interval the run's ticks start with
  EXPECT_TRUE(QFile::exists("Zestaw"));  // the default catalogue was written
  EXPECT_EQ(W(f).ListBox1->count(), 1);
}

// Finds the controls by object name, so renaming one of them breaks this test even when the window
// looks the same.
TEST_F(MainWindow, ControlsHaveTheirPlacesAndHints) {
  TForm1& f = Open();
  const struct {
    const char* name;
    QPoint place;
    const char* hint;
  } controls[] = {
      {"p1", {390, 56}, "okres półrozpadu"},
      {"p2", {390, 89}, "okres półrozpadu"},
      {"p3", {390, 121}, "okres półrozpadu"},
      {"p4", {390, 154}, "okres półrozpadu"},
      {"p5", {486, 56}, "Ilość atomów w próbce"},
      {"p6", {486, 89}, "Ilość atomów w próbce"},
      {"p7", {486, 121}, "Ilość atomów w próbce"},
      {"p8", {486, 154}, "Ilość atomów w próbce"},
      {"p9", {574, 24}, "Czas trwania symulacji"},
      {"TrackBarLabel1", {398, 0}, ""},
      {"p9Label1", {574, 0}, ""},
      {"TrackBar1", {384, 24}, nullptr},
      {"ListBox1", {f.WindowWidth() / 2 - 681 / 2, 8}, "Wybierz szereg - podwójne kliknięcie"},
  };
  // An empty hint demands an empty tooltip, while a null hint skips the check. The slider has the
  // null one because its tooltip shows the current step and changes with it.
  for (const auto& c : controls) {
    SCOPED_TRACE(c.name);
    auto* w = f.findChild<QWidget*>(c.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pos(), c.place);
    if (c.hint) {
      EXPECT_EQ(w->toolTip(), U(c.hint));
    }
  }
  EXPECT_EQ(W(f).TrackBarLabel1->text(), "Krok symulacji");
  EXPECT_EQ(W(f).p9Label1->text(), "Czas symulacji");
  EXPECT_EQ(W(f).TrackBar1->size(), QSize(169, 33));
  EXPECT_EQ(W(f).TrackBar1->minimum(), 1);
  EXPECT_EQ(W(f).TrackBar1->maximum(), 10);
  EXPECT_EQ(W(f).TrackBar1->value(), 1);
  EXPECT_EQ(W(f).TrackBar1->pageStep(), 2);
  EXPECT_EQ(W(f).ListBox1->size(), QSize(681, 105));
  EXPECT_EQ(W(f).ListBox1->visualItemRect(W(f).ListBox1->item(0)).height(), 15);
  EXPECT_EQ(W(f).ListBox1->palette().color(QPalette::Text), QColor(0, 0, 255));
  EXPECT_EQ(W(f).p1->font().pixelSize(), 20);
  EXPECT_EQ(W(f).p9->font().pixelSize(), 25);
  EXPECT_EQ(W(f).ListBox1->font().pixelSize(), 12);
}

TEST_F(MainWindow, MenusHoldEveryItemWithItsTwin) {
  TForm1& f = Open();
  auto names = [](const QList<QAction*>& actions) {
    QStringList list;
    for (QAction* a : actions)
      list << a->objectName() + "=" + a->text();
    return list.join(' ');
  };
  EXPECT_EQ(names(f.menuBar()->actions()),
            "Opis1=&Opis Zadania1=&Zadania Zestawy2=Z&estawy Symulacja1=&Symulacja "
            "Jezyk1=&Język Koniec4=&Koniec programu");
  EXPECT_EQ(names(W(f).Jezyk1->actions()), "Jezyk_pl=Polski Jezyk_uk=Українська Jezyk_en=English");
  EXPECT_EQ(names(W(f).Symulacja1->actions()),
            "Start1=S&tart Koniec1=&Stop Dalej1=&Dalej Koniec2=&Koniec Widok1=W&idok "
            "Typwykresu1=Typ wykresu "
            "N4= Regresjaliniowa2=Regresja liniowa Rozpadlosowy2=Rozpad losowy "
            "Seriapomiarow1=Seria &pomiarów... Dzwiek1=Dź&więk N11= "
            "Zapiszwyniki1=Zapisz wyniki... Zapiszobraz1=Zapisz obraz...");
  EXPECT_EQ(names(W(f).Menus->Menu("Widok1")->actions()),
            "Powieksz1=&Powiększ Pomniejsz1=Po&mniejsz Zwyklyrozmiar1=&Zwykły rozmiar N13= "
            "Wysokikontrast1=Wysoki &kontrast");
  EXPECT_EQ(names(W(f).Menus->Menu("Typwykresu1")->actions()),
            "Liniowy1=Liniowy Logarytmiczny1=Logarytmiczny N2= Punkty2=Punkty Linia2=Linia N5= "
            "Krzyweteoretyczne1=Krzywe teoretyczne Podziaka1=Podziałka");
  EXPECT_EQ(names(W(f).PopupMenu1->actions()),
            "Start2=Start stop1=Stop Dalej2=Dalej Koniec3=Koniec Typwykresu2=Typ wykresu N3= "
            "Regresjaliniowa1=Regresja liniowa Rozpadlosowy1=Rozpad losowy "
            "Seriapomiarow2=Seria pomiarów... Dzwiek2=Dźwięk N12= "
            "Zapiszwyniki2=Zapisz wyniki... Zapiszobraz2=Zapisz obraz...");
  EXPECT_EQ(names(W(f).Menus->Menu("Typwykresu2")->actions()),
            "Liniowy2=Liniowy Logarytmiczny2=Logarytmiczny N1= Punkty1=Punkty Linia1=Linia N6= "
            "Krzyweteoretyczne2=Krzywe teoretyczne Podziaka2=Podziałka");
  for (QAction* a :
       {Item(f, "Liniowy1"), Item(f, "Liniowy2"), Item(f, "Linia2"), Item(f, "Linia1")})
    EXPECT_TRUE(a->isChecked()) << a->objectName().toStdString();
  for (QAction* a : {Item(f, "Logarytmiczny1"), Item(f, "Logarytmiczny2"), Item(f, "Punkty2"),
                     Item(f, "Punkty1"), Item(f, "Regresjaliniowa2"), Item(f, "Regresjaliniowa1"),
                     Item(f, "Krzyweteoretyczne1"), Item(f, "Krzyweteoretyczne2"),
                     Item(f, "Podziaka1"), Item(f, "Podziaka2"), Item(f, "Rozpadlosowy2"),
                     Item(f, "Rozpadlosowy1"), Item(f, "Dzwiek1"), Item(f, "Dzwiek2")})
    EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
}

TEST_F(MainWindow, ContextMenuOpensOnTheWindowAndOnTheLogo) {
  TForm1& f = Open();
  for (QWidget* on :
       {static_cast<QWidget*>(W(f).WindowCanvas), static_cast<QWidget*>(W(f).Image1)}) {
    SCOPED_TRACE(on->objectName().toStdString());
    // The event is sent straight to the widget, with the position given both in its own and in
    // global coordinates. The menu must open without blocking, since the next check runs as soon
    // as sendEvent returns.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), on->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(on, &event);
    EXPECT_TRUE(W(f).PopupMenu1->isVisible());
    // Hidden again so that the second widget has to open the menu itself and cannot pass on the
    // first one's result.
    W(f).PopupMenu1->hide();
  }
}

// The same menu item opens the list and closes it, and the title pictures must come back to
// exactly where they were.
TEST_F(MainWindow, CatalogueListOpensAndClosesAgain) {
  TForm1& f = Open();
  const QPoint logo = W(f).Image1->pos();
  const QPoint sign = W(f).Image2->pos();
  Item(f, "Zestawy2")->trigger();
  ExpectState(f, Phase::ChainList, "Zestawy");
  // The pictures move down by 105, the height of the list, to make room for it. The title labels
  // keep their offset from Image2 and so move along.
  EXPECT_EQ(W(f).Image1->pos(), logo + QPoint(0, 105));
  EXPECT_EQ(W(f).Image2->pos(), sign + QPoint(0, 105));
  EXPECT_EQ(W(f).TitleLabels[0]->pos(), W(f).Image2->pos() + QPoint(10, 0));
  Item(f, "Zestawy2")->trigger();
  ExpectState(f, Title, "Zestawy again");
  EXPECT_EQ(W(f).Image1->pos(), logo);
  EXPECT_EQ(W(f).Image2->pos(), sign);
  EXPECT_EQ(W(f).TitleLabels[0]->pos(), sign + QPoint(10, 0));
}

TEST_F(MainWindow, SelectionShowsTheSpeciesAndTheSimulationScreen) {
  TForm1& f = Open();
  SelectDefaultChain();
  ExpectState(f, Ready, "selection");
  EXPECT_FALSE(W(f).ListBox1->isVisible());
  EXPECT_FALSE(W(f).Image1->isVisible());
  EXPECT_FALSE(W(f).Image2->isVisible());
  for (QLabel* title : W(f).TitleLabels)
    EXPECT_FALSE(title->isVisible());
  EXPECT_EQ(W(f).Image1->pos(), QPoint(16, 16));  // moved back up with the list
  for (QWidget* w : std::initializer_list<QWidget*>{W(f).TrackBar1, W(f).TrackBarLabel1,
                                                    W(f).p9Label1, W(f).p9, W(f).PaintBox1})
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();

  // The texts are compared exactly, so the two blanks after "Dalsze" matter. The colours are used
  // again below, because each count label must match its species.
  const struct {
    QLabel* label;
    const char* text;
    QColor colour;
  } species[] = {{W(f).p1, "Polon Po218 3,05 min.", QColor(0, 0, 255)},
                 {W(f).p2, "Ołów Pb214 26,8 min.", QColor(255, 0, 0)},
                 {W(f).p3, "Bizmut Bi214 19,7 min.", QColor(0, 128, 0)},
                 {W(f).p4, "Dalsze  ", QColor(255, 255, 0)}};
  int widest = 0;
  for (const auto& s : species) {
    SCOPED_TRACE(s.text);
    EXPECT_TRUE(s.label->isVisible());
    EXPECT_EQ(s.label->text(), U(s.text));
    EXPECT_EQ(s.label->palette().color(QPalette::WindowText), s.colour);
    // The widest of the four species labels decides where the column of counts begins, so it has
    // to be known before the next loop.
    widest = std::max(widest, s.label->width());
  }
  for (std::size_t k = 0; k < 4; ++k) {
    QLabel* count = W(f).CountLabels[k];
    EXPECT_TRUE(count->isVisible());
    EXPECT_EQ(count->text(), "");
    // All four counts share one left edge, 10 pixels beyond the widest species label, whatever the
    // width of their own row's label.
    EXPECT_EQ(count->x(), W(f).p1->x() + widest + 10);
    EXPECT_EQ(count->palette().color(QPalette::WindowText), species[k].colour);
  }
  EXPECT_EQ(W(f).p9->text(), "  0,00  min.");
  // The step is 9.15 minutes over 350 chart columns, about 0.0261, shown as 0,02. At slider 10 or
  // another chart width the text would differ.
  EXPECT_EQ(W(f).TrackBar1->toolTip(), "Krok symulacji -   0,02  min.");
  // The run lasts three half-lives of the first species, 9.15 minutes. The L suffix matters for
  // exact equality: where long double is wider than double, a plain 3.05 is a slightly different
  // number.
  EXPECT_EQ(f.lesson().Sim().EndTime, 3 * 3.05L);
  // The grid is drawn at once: the first square and the last are parent atoms.
  EXPECT_EQ(W(f).WindowCanvas->canvas().PixelAt(9, 9), Blue);
  // The last square is row 49, position 67, with its corner at 7 * 50 + 2 = 352 and 7 * 68 + 2 =
  // 478. This pixel lies 4 further in on both axes.
  EXPECT_EQ(W(f).WindowCanvas->canvas().PixelAt(356, 482), Blue);
}

TEST_F(MainWindow, DoubleClickWithNothingSelectedIsIgnored) {
  TForm1& f = Open();
  Item(f, "Zestawy2")->trigger();
  ASSERT_TRUE(W(f).ListBox1->selectedItems().isEmpty());
  BoxAnswerer boxes;
  // The single row is 15 pixels high and the list 105, so y = 90 falls on the empty part.
  DoubleClickAt(W(f).ListBox1, QPoint(100, 90));   // below the only entry
  QTest::keyClick(W(f).ListBox1, Qt::Key_Return);  // no row is current either
  // Gives a message box, if one were opened, the chance to be recorded, so that the empty list of
  // texts below means something.
  AnswerDialogs();
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_TRUE(W(f).ListBox1->isVisible());
  EXPECT_FALSE(W(f).PaintBox1->isVisible());
  ExpectState(f, Phase::ChainList, "a double click with nothing selected");
}

TEST_F(MainWindow, RunCommandsFollowTheStateTableInBothMenus) {
  TForm1& f = Open();
  ExpectState(f, Title, "start-up");
  SelectDefaultChain();
  ExpectState(f, Ready, "selection");
  // The rows build on each other: each command starts from the phase the row before it left. They
  // mix items of both menus, and "Start1" while running must stay in Running.
  const struct {
    QAction* item;
    Phase then;
  } steps[] = {{Item(f, "Start2"), Running}, {Item(f, "stop1"), Stopped},
               {Item(f, "Dalej1"), Running}, {Item(f, "Koniec1"), Stopped},
               {Item(f, "Dalej2"), Running}, {Item(f, "Start1"), Running},
               {Item(f, "Koniec3"), Title}};
  for (const auto& step : steps) {
    step.item->trigger();
    ExpectState(f, step.then, step.item->objectName().toStdString());
  }
  // From Ready, "Koniec" of the main menu returns to the title as well.
  SelectDefaultChain();
  Item(f, "Koniec2")->trigger();
  ExpectState(f, Title, "Koniec2 from Ready");
}

TEST_F(MainWindow, TickUpdatesCountsTimeAndGrid) {
  TForm1& f = Open();
  SelectDefaultChain();
  Item(f, "Start1")->trigger();
  Tick(f);
  // Slot 0 of the history holds the state before the first tick, so the counts after one tick are
  // in slot 1.
  ASSERT_EQ(f.lesson().Sim().StepIndex, 1);
  int total = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    const int n = f.lesson().Sim().History[1].Counts[k];
    // Atoms change species but are not lost, so the four counts must still add up to the 3400
    // squares of the 50 by 68 grid.
    total += n;
    // Count padded with "_" to 4, then the share truncated to one decimal.
    QString digits = QString::number(n);
    while (digits.size() < 4)
      digits.prepend('_');
    // Whole-number division cuts the share off and does not round it. For n = 3398 it gives 999,
    // shown as "3398 -> 99,9%"; for n = 2 it gives 0, shown as "___2 -> _0,0%".
    const int tenths = n * 1000 / 3400;
    QString share = QString::number(tenths / 10) + "," + QString::number(tenths % 10);
    while (share.size() < 4)
      share.prepend('_');
    EXPECT_EQ(W(f).CountLabels[k]->text(), digits + " -> " + share + "%") << "species " << k;
  }
  EXPECT_EQ(total, 3400);
  // Once the run ticks, the time is padded with underscores; before the start the same field is
  // padded with blanks.
  EXPECT_EQ(W(f).p9->text(), "__0,02  min.");
  // Square (row r, position c) has its top-left corner at 7(r+1)+2, 7(c+1)+2.
  for (const auto& [r, c] : {std::pair{0, 0}, {49, 67}, {12, 30}})
    EXPECT_EQ(W(f).WindowCanvas->canvas().PixelAt(7 * (r + 1) + 2, 7 * (c + 1) + 2),
              f.lesson().Sim().AtomGrid[r][c]);
}

// Checks the length of a run at both ends of the slider, and that the results file is there once
// the run has paused.
TEST_F(MainWindow, RunPausesAtItsEndAndWritesTheResults) {
  const struct {
    int slider;
    // With slider 1 the run takes one tick for each of the 350 chart columns. With slider 10 the
    // expected number is 36, one more than 350 / 10.
    int ticks;
  } cases[] = {{1, 350}, {10, 36}};
  for (const auto& c : cases) {
    SCOPED_TRACE("slider " + std::to_string(c.slider));
    // Removes the file of the pass before, so that the checks below read what this run wrote.
    QFile::remove("Wynik.dat");
    TForm1& f = Open();
    SelectDefaultChain();
    W(f).TrackBar1->setValue(c.slider);
    Item(f, "Start1")->trigger();
    EXPECT_EQ(TicksUntilPause(), c.ticks);
    ExpectState(f, Paused, "the end time");
    EXPECT_EQ(f.lesson().Sim().StepIndex, c.ticks);
    QFile results("Wynik.dat");
    ASSERT_TRUE(results.open(QIODevice::ReadOnly));
    const QByteArray bytes = results.readAll();
    // One line for the state at time 0 and one for each tick: 351 lines for the slow run and 37
    // for the fast one.
    EXPECT_EQ(LineCount(bytes), c.ticks + 1);
    EXPECT_TRUE(bytes.startsWith("0      3400\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Ends this window before the next pass opens its own. From here on the reference f must not
    // be used.
    form_.reset();
  }
}

TEST_F(MainWindow, DalejDoublesTheEndTimeAndAdds175Ticks) {
  TForm1& f = Open();
  SelectDefaultChain();
  Item(f, "Start1")->trigger();
  ASSERT_EQ(TicksUntilPause(), 350);
  // Kept before "Dalej" changes it, as the check below compares with the old end time.
  const long double end = f.lesson().Sim().EndTime;
  Item(f, "Dalej1")->trigger();
  ExpectState(f, Running, "Dalej after the end");
  EXPECT_EQ(f.lesson().Sim().EndTime, 2 * end);
  // The doubled end time is spread over the same 350 columns, so the step doubles too: 18.3 / 350
  // is about 0.0523, shown as 0,05.
  EXPECT_EQ(W(f).TrackBar1->toolTip(), "Krok symulacji -   0,05  min.");
  // The time already simulated is half of the new end time, and the other 9.15 minutes at the
  // doubled step take 175 ticks.
  EXPECT_EQ(TicksUntilPause(), 175);
  EXPECT_EQ(f.lesson().Sim().StepIndex, 525);
  QFile results("Wynik.dat");
  ASSERT_TRUE(results.open(QIODevice::ReadOnly));
  // The file covers the whole run and not just the continuation: 350 + 175 ticks and the line for
  // time 0.
  EXPECT_EQ(LineCount(results.readAll()), 526);
}

// The counterpart of the doubling test: going on after a stop before the end must leave both the
// end time and the step as they were.
TEST_F(MainWindow, StopThenDalejKeepsTheTimes) {
  TForm1& f = Open();
  SelectDefaultChain();
  Item(f, "Start1")->trigger();
  for (int i = 0; i < 10; ++i)
    Tick(f);
  const long double end = f.lesson().Sim().EndTime;
  const long double step = f.lesson().Sim().TimeStep;
  Item(f, "Koniec1")->trigger();
  ExpectState(f, Stopped, "Stop");
  Item(f, "Dalej1")->trigger();
  ExpectState(f, Running, "Dalej before the end");
  EXPECT_EQ(f.lesson().Sim().EndTime, end);
  EXPECT_EQ(f.lesson().Sim().TimeStep, step);
  // Ten of the 350 ticks were used before the stop, so 340 are left. A changed step or end time
  // would show up here as well.
  EXPECT_EQ(TicksUntilPause(), 340);
}

TEST_F(MainWindow, StartDuringARunStartsAfresh) {
  TForm1& f = Open();
  SelectDefaultChain();
  W(f).TrackBar1->setValue(4);
  Item(f, "Start1")->trigger();
  for (int i = 0; i < 20; ++i)
    Tick(f);
  // Makes sure that some parent atoms have decayed; with a full grid the checks after the restart
  // would prove nothing.
  ASSERT_LT(f.lesson().Sim().History[20].Counts[0], 3400);
  Item(f, "Start1")->trigger();
  ExpectState(f, Running, "Start during a run");
  EXPECT_EQ(f.lesson().Sim().StepIndex, 0);
  EXPECT_EQ(f.lesson().Sim().SimTime, 0);
  EXPECT_EQ(f.lesson().Sim().History[0].Counts[0], 3400);
  // A restart clears the run but keeps the pupil's slider setting.
  EXPECT_EQ(W(f).TrackBar1->value(), 4);
  for (const auto& row : f.lesson().Sim().AtomGrid)
    for (ColourWord cell : row)
      ASSERT_EQ(cell, Blue);
}

// Leaves in the middle of a run, so the timer, the counters, the pictures and the drawn grid all
// have something to be put back.
TEST_F(MainWindow, KoniecRestoresTheTitleScreen) {
  TForm1& f = Open();
  SelectDefaultChain();
  Item(f, "Start1")->trigger();
  for (int i = 0; i < 30; ++i)
    Tick(f);
  Item(f, "Koniec2")->trigger();
  ExpectState(f, Title, "Koniec");
  EXPECT_FALSE(SimulationShown(f.lesson().State()));
  EXPECT_FALSE(SimulationShown(f.lesson().State()));
  EXPECT_EQ(f.lesson().Sim().StepIndex, 0);
  EXPECT_EQ(f.lesson().Sim().SimTime, 0);
  for (QWidget* w :
       std::initializer_list<QWidget*>{W(f).p1, W(f).p4, W(f).p5, W(f).p8, W(f).p9, W(f).TrackBar1,
                                       W(f).TrackBarLabel1, W(f).p9Label1, W(f).PaintBox1})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  for (QWidget* w : std::initializer_list<QWidget*>{W(f).Image1, W(f).Image2})
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  for (QLabel* title : W(f).TitleLabels)
    EXPECT_TRUE(title->isVisible());
  EXPECT_EQ(W(f).Image1->pos(), QPoint(16, 16));
  // The repaint shows no grid any more.
  QTest::qWait(50);
  EXPECT_EQ(W(f).WindowCanvas->canvas().PixelAt(9, 9), ColoursOf(f.palette()).Face);
  // A new selection starts from a full parent grid.
  SelectDefaultChain();
  ExpectState(f, Ready, "a new selection");
  EXPECT_EQ(f.lesson().Sim().StepIndex, 0);
  EXPECT_EQ(W(f).WindowCanvas->canvas().PixelAt(9, 9), Blue);
}

TEST_F(MainWindow, UnwritableResultsShowTheErrorAndTheRunStaysPaused) {
  // A folder of that name makes opening the file for writing fail without any change to
  // permissions.
  ASSERT_TRUE(QDir().mkdir("Wynik.dat"));  // a folder where the file should be
  TForm1& f = Open();
  SelectDefaultChain();
  W(f).TrackBar1->setValue(10);
  Item(f, "Start1")->trigger();
  // Set up before the run, since the message appears when the run reaches its end and the results
  // are written.
  BoxAnswerer boxes{QMessageBox::Ok};
  // The failed write must not change when the run pauses: 36 ticks is the same number as with a
  // writable file.
  EXPECT_EQ(TicksUntilPause(), 36);
  AnswerDialogs();
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.titles[0], "Kalvor");
  EXPECT_EQ(boxes.texts[0],
            U("Nie zapisano pliku „Wynik.dat”: odmowa dostępu. Plik „Wynik.dat” nie "
              "powstał. Sprawdź, czy w tym folderze wolno zapisywać, albo zapisz plik w innym "
              "folderze."));
  ExpectState(f, Paused, "a failed write");
  EXPECT_TRUE(QFileInfo("Wynik.dat").isDir());
  // "Dalej" goes on as after any pause.
  Item(f, "Dalej1")->trigger();
  ExpectState(f, Running, "Dalej");
}

TEST_F(MainWindow, CatalogueErrorAtStartIsShownAndTheWindowStillComesUp) {
  ASSERT_TRUE(QDir().mkdir("Zestaw"));
  // Must exist before Open(), because the message about the catalogue comes up while the window is
  // starting.
  BoxAnswerer boxes{QMessageBox::Ok};
  TForm1& f = Open();
  AnswerDialogs();
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.titles[0], "Kalvor");
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(W(f).ListBox1->count(), 0);
  // Without a catalogue the list is empty, yet the label arrays must be filled in and the
  // simulation must hold its four species and a full parent grid, since later code indexes both.
  EXPECT_EQ(W(f).HalfLifeLabels[0], W(f).p1);
  EXPECT_EQ(W(f).CountLabels[3], W(f).p8);
  EXPECT_EQ(f.lesson().Sim().SpeciesCount, 4);
  EXPECT_EQ(f.lesson().Sim().AtomGrid[49][67], Blue);
  ExpectState(f, Title, "start-up");
}

TEST_F(MainWindow, ChartAreaFollowsTheClientArea) {
  TForm1& f = Open();
  SelectDefaultChain();
  // The sizes are read afresh on each call, so one set of checks serves the enlarged, the
  // maximised and the restored window.
  auto expectFollows = [&](const std::string& after) {
    SCOPED_TRACE(after);
    EXPECT_EQ(W(f).PaintBox1->geometry(),
              QRect(360, 176, f.ClientWidth() - 365, f.ClientHeight() - 181));
    // The step follows the chart width: 370 gives 9.15 / 350, and 835 gives 9.15 / 815, about
    // 0.0112, which the tooltip shows as 0,01.
    EXPECT_EQ(f.lesson().Sim().TimeStep, 3 * 3.05L / (W(f).PaintBox1->width() - 20));
    EXPECT_EQ(W(f).ListBox1->x(), f.WindowWidth() / 2 - 681 / 2);
    EXPECT_EQ(W(f).Image1->width(), f.WindowWidth() / 2);
  };
  // The added 465 takes the client width from 735 to 1200, and the added 200 takes the height from
  // 492 to 692, so the chart becomes 835 by 511.
  f.resize(f.width() + 465, f.height() + 200);
  EXPECT_EQ(f.ClientWidth(), 1200);
  expectFollows("a larger window");
  EXPECT_EQ(W(f).PaintBox1->size(), QSize(835, 511));
  EXPECT_EQ(W(f).TrackBar1->toolTip(), "Krok symulacji -   0,01  min.");
  EXPECT_EQ(W(f).WindowCanvas->canvas().PixelAt(356, 482), Blue);  // the grid keeps its place

  f.showMaximized();
  QTest::qWait(50);
  expectFollows("maximised");

  f.showNormal();
  // resize() sets the widget's size, while the design size is that of the client area. Adding the
  // difference between the two makes the client area come out at 735 by 492.
  f.resize(f.width() - f.ClientWidth() + 735, f.height() - f.ClientHeight() + 492);
  QTest::qWait(50);
  expectFollows("restored");
  EXPECT_EQ(W(f).PaintBox1->size(), QSize(370, 311));
  EXPECT_EQ(W(f).TrackBar1->toolTip(), "Krok symulacji -   0,02  min.");

  // The design size is the smallest.
  f.resize(300, 200);
  EXPECT_EQ(f.ClientWidth(), 735);
  EXPECT_EQ(f.ClientHeight(), 492);
}

TEST_F(MainWindow, ScaleAndStyleItemsKeepTheirTwinsInStep) {
  TForm1& f = Open();
  SelectDefaultChain();
  // The rows are applied in order to one window. Choosing the logarithmic scale twice leaves it
  // on, while the regression item is a toggle: on through one twin, off and on again through the
  // other.
  const struct {
    QAction* chosen;
    bool linear, points, regression;
  } steps[] = {
      {Item(f, "Logarytmiczny2"), false, false, false},
      {Item(f, "Logarytmiczny1"), false, false, false},
      {Item(f, "Liniowy1"), true, false, false},
      {Item(f, "Punkty1"), true, true, false},
      {Item(f, "Linia2"), true, false, false},
      {Item(f, "Punkty2"), true, true, false},
      {Item(f, "Linia1"), true, false, false},
      {Item(f, "Regresjaliniowa1"), true, false, true},
      {Item(f, "Regresjaliniowa2"), true, false, false},
      {Item(f, "Regresjaliniowa2"), true, false, true},
  };
  for (const auto& s : steps) {
    // Without this pause the chart could still be invalid from the row before, and the last check
    // of the loop would pass even if the new choice had not asked for a repaint.
    QTest::qWait(1);  // let the previous invalidation repaint
    s.chosen->trigger();
    SCOPED_TRACE("after " + s.chosen->objectName().toStdString());
    EXPECT_EQ(Item(f, "Liniowy1")->isChecked(), s.linear);
    EXPECT_EQ(Item(f, "Liniowy2")->isChecked(), s.linear);
    EXPECT_EQ(Item(f, "Logarytmiczny1")->isChecked(), !s.linear);
    EXPECT_EQ(Item(f, "Logarytmiczny2")->isChecked(), !s.linear);
    EXPECT_EQ(Item(f, "Punkty2")->isChecked(), s.points);
    EXPECT_EQ(Item(f, "Punkty1")->isChecked(), s.points);
    EXPECT_EQ(Item(f, "Linia2")->isChecked(), !s.points);
    EXPECT_EQ(Item(f, "Linia1")->isChecked(), !s.points);
    EXPECT_EQ(Item(f, "Regresjaliniowa2")->isChecked(), s.regression);
    EXPECT_EQ(Item(f, "Regresjaliniowa1")->isChecked(), s.regression);
    // Read before the event loop runs again, because the repaint would clear the mark.
    EXPECT_TRUE(W(f).PaintBox1->Invalid());  // erased and repainted next
  }
}

TEST_F(MainWindow, ActivationRepaintsTheGrid) {
  TForm1& f = Open();
  SelectDefaultChain();
  // Wipes the canvas behind the window's back; the assertion after it confirms the blank start, so
  // a blue pixel later can come from nothing but a new drawing.
  W(f).WindowCanvas->canvas().Erase();
  ASSERT_EQ(W(f).WindowCanvas->canvas().PixelAt(9, 9), ColoursOf(f.palette()).Face);
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  // Sent by hand, because a window that was already active may get no such event from the
  // platform.
  QEvent activation(QEvent::ActivationChange);
  QApplication::sendEvent(&f, &activation);
  EXPECT_EQ(W(f).WindowCanvas->canvas().PixelAt(9, 9), Blue);
}

TEST_F(MainWindow, LocaleChangeRereadsTheDecimalSeparator) {
  TForm1& f = Open();
  // A mark that no locale uses for decimals, so the test fails if the handler leaves the separator
  // alone.
  SetDecimalSeparator('#');
  QEvent change(QEvent::LocaleChange);
  QApplication::sendEvent(&f, &change);
  const QString point = QLocale::system().decimalPoint();
  // The separator is held in a single char, so a locale whose decimal point is longer or outside
  // ASCII is expected to fall back to a full stop.
  const char expected = point.size() == 1 && point[0].unicode() < 128 ? point[0].toLatin1() : '.';
  EXPECT_EQ(DecimalSeparator(), expected);
}

TEST_F(MainWindow, KoniecProgramuClosesTheWindow) {
  TForm1& f = Open();
  SelectDefaultChain();
  Item(f, "Start1")->trigger();
  // Ends the program in the middle of a run: the timer has to stop along with the window, or ticks
  // would go on arriving.
  Item(f, "Koniec4")->trigger();
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(Ticks(f).Active());
}

}  // namespace

namespace {

// The text window may keep the program open: only while it holds edits that
// the user wants saved and the save fails.
TEST_F(MainWindow, UnsavedTextIsAskedAboutBeforeTheProgramEnds) {
  {
    // The inner block closes the file, which flushes it, before the window opens and the text is
    // read.
    QFile file("opis.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Opis\r\n");
  }
  TForm1& f = Open();
  Item(f, "Opis1")->trigger();
  ASSERT_NE(Form2(), nullptr);
  Form2()->Memo1->setPlainText("Opis zmieniony");
  // Confirms that the edit is noticed; without it no question would be asked and the rest would
  // test nothing.
  ASSERT_TRUE(TextModified());
  ASSERT_TRUE(QFile::remove("opis.txt"));
  // A folder takes the place of the removed file, so answering "Yes" leads to a failed save.
  ASSERT_TRUE(QDir().mkdir("opis.txt"));  // the save will fail

  {
    // The answers are used in order: "Yes" to the question about saving, then "Ok" to the message
    // that the save failed. That is why two texts are expected.
    BoxAnswerer boxes({QMessageBox::Yes, QMessageBox::Ok});
    Item(f, "Koniec4")->trigger();
    // The question is open when the command returns; the window waits for it.
    EXPECT_EQ(OpenBox().text, U("Zaszły zmiany, zapisać?"));
    EXPECT_TRUE(f.isVisible());
    AnswerDialogs();
    ASSERT_EQ(boxes.texts.size(), 2u);
    EXPECT_EQ(boxes.texts[0], U("Zaszły zmiany, zapisać?"));
    // A failed save must keep both windows open, as the edits exist nowhere else.
    EXPECT_TRUE(f.isVisible());
    EXPECT_NE(Form2(), nullptr);
  }
  {
    // The same command once more, now refusing to save: one box, the edits are dropped, and the
    // close that was held back goes through.
    BoxAnswerer boxes({QMessageBox::No});
    Item(f, "Koniec4")->trigger();
    EXPECT_TRUE(f.isVisible());
    AnswerDialogs();
    EXPECT_EQ(boxes.texts.size(), 1u);
    EXPECT_FALSE(f.isVisible()) << "the answer closes the window again";
    EXPECT_EQ(Form2(), nullptr);
  }
}

// The pupil closes the main window while the text window asks about its
// edits: the program stays with the edits and writes nothing, and the one
// answer decides both windows.
TEST_F(MainWindow, ClosingWhileTheTextWindowAsksKeepsTheEditsUntilTheAnswer) {
  // "No" must leave the file byte for byte as it was. "Yes" must write the new text exactly,
  // without adding a line end.
  const struct {
    const char* name;
    QMessageBox::StandardButton answer;
    std::string opisAfter;
  } cases[] = {{"No", QMessageBox::No, "Opis\r\n"}, {"Yes", QMessageBox::Yes, "Opis zmieniony"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // Written anew for each case, so that both start from the same contents whatever the other
      // one saved.
      QFile file("opis.txt");
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("Opis\r\n");
    }
    TForm1& f = Open();
    Item(f, "Opis1")->trigger();
    ASSERT_NE(Form2(), nullptr);
    Form2()->Memo1->setPlainText("Opis zmieniony");
    BoxAnswerer boxes{c.answer};
    // Closing the text window opens the question and returns, so the test can act while it is
    // still unanswered.
    Form2()->close();
    ASSERT_EQ(OpenBox().text, U("Zaszły zmiany, zapisać?"));

    f.close();
    // Carries out deletions that were merely scheduled. A text window wrongly marked for deletion
    // by the close would vanish here and fail the checks that follow.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isVisible());
    ASSERT_NE(Form2(), nullptr);
    EXPECT_TRUE(Form2()->isVisible());
    EXPECT_TRUE(TextModified());
    EXPECT_EQ(Form2()->Memo1->toPlainText(), "Opis zmieniony");
    EXPECT_EQ(ReadBytes("opis.txt"), "Opis\r\n") << "nothing saved unasked";
    // No answer has been given up to this point, so the state checked above is that of an open
    // question.
    EXPECT_TRUE(boxes.texts.empty());

    // The count of 1 shows that closing the main window did not queue a second question; the
    // single answer ends both windows.
    EXPECT_EQ(AnswerDialogs(), 1) << "one question for both windows";
    EXPECT_EQ(ReadBytes("opis.txt"), c.opisAfter);
    EXPECT_EQ(Form2(), nullptr);
    EXPECT_FALSE(f.isVisible()) << "the answer let the program end";
  }
}

}  // namespace
