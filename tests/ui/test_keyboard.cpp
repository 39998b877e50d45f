// The main window by keyboard alone, keys delivered where the focus is.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QSvgWidget>
#include <QTest>
#include <utility>
#include <vector>

#include "Unit1.h"
#include "support.h"

using namespace kalvor;

namespace {

// Three chains; their parents tell which one was chosen.
const std::string Catalogue =
    "Polon Po218 O\xB3\xF3w Pb214 Bizmut Bi214 Dalsze min. 3.05 26.8 19.7\r\n"
    "Radon Rn222 Polon Po218 O\xB3\xF3w Pb214 Dalsze dni 3.8235 3.05 26.8\r\n"
    "Bizmut Bi212 Polon Po212 Tal Tl208 Dalsze min. 60.55 0.0000003 3.053\r\n";

// Fixture that opens the form on the three chains above and chooses one through the list. The
// helpers work on form_, so OpenWithChains must come first in a test. Keys go to whatever has the
// focus, so each step that moves the focus also decides who gets the next key.
class Keyboard : public MainWindowTest {
 protected:
  TForm1& OpenWithChains() {
    WriteBytes("Zestaw", Catalogue);
    return OpenActive();
  }

  // Alt+E, then the keys, then Enter.
  void ChooseByKeys(std::initializer_list<Qt::Key> keys) {
    Item(*form_, "Zestawy2")->trigger();
    // A failed ASSERT returns from this helper only and the calling test runs on, which is why
    // most callers check the screen themselves.
    ASSERT_TRUE(W(*form_).ListBox1->hasFocus());
    Press(keys);
    Press(Qt::Key_Return);
  }

  bool OnSimulationScreen() const { return W(*form_).PaintBox1->isVisible(); }
  // Keeps the first two space-separated words of the label, such as "Polon Po218", and drops what
  // follows them.
  QString Parent() const { return W(*form_).p1->text().section(' ', 0, 1); }
};

TEST_F(Keyboard, ZestawyGivesTheListTheFocusWithNoRowCurrentYet) {
  TForm1& f = OpenWithChains();
  Item(f, "Zestawy2")->trigger();
  EXPECT_TRUE(W(f).ListBox1->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), W(f).ListBox1);
  // Focus alone must not make a row current. That is what lets the first arrow land on row 0 and
  // Enter choose nothing.
  EXPECT_EQ(W(f).ListBox1->currentRow(), -1);
  EXPECT_TRUE(W(f).ListBox1->selectedItems().isEmpty());
}

TEST_F(Keyboard, ArrowsHomeEndAndPagesMoveTheRowEnterChoosesIt) {
  // The rows are 0 Polon, 1 Radon and 2 Bizmut. "Down, end, up" goes 0, 2, 1 and so gives Radon; a
  // page covers all three rows, so page down from 0 lands on 2.
  const struct {
    const char* name;
    std::initializer_list<Qt::Key> keys;
    const char* parent;
  } cases[] = {
      {"the first arrow lands on the first row", {Qt::Key_Down}, "Polon Po218"},
      {"up also starts at the first row", {Qt::Key_Up}, "Polon Po218"},
      {"down twice", {Qt::Key_Down, Qt::Key_Down}, "Radon Rn222"},
      {"down, end", {Qt::Key_Down, Qt::Key_End}, "Bizmut Bi212"},
      {"down, end, up", {Qt::Key_Down, Qt::Key_End, Qt::Key_Up}, "Radon Rn222"},
      {"down, end, home", {Qt::Key_Down, Qt::Key_End, Qt::Key_Home}, "Polon Po218"},
      {"down, page down", {Qt::Key_Down, Qt::Key_PageDown}, "Bizmut Bi212"},
      {"down, page down, page up", {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageUp}, "Polon Po218"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Opened anew for each case, so that every key sequence starts with no row current.
    OpenWithChains();
    BoxAnswerer boxes;
    ChooseByKeys(c.keys);
    AnswerDialogs();
    EXPECT_TRUE(OnSimulationScreen());
    EXPECT_FALSE(W(*form_).ListBox1->isVisible());
    EXPECT_EQ(Parent(), U(c.parent));
    EXPECT_TRUE(Item(*form_, "Start1")->isVisible());
    EXPECT_FALSE(Item(*form_, "Zestawy2")->isVisible());
    EXPECT_TRUE(boxes.seen.empty());
  }
}

TEST_F(Keyboard, EnterAndKeypadEnterDoWhatADoubleClickDoes) {
  // The same row chosen by a double click and by each Enter: the same screen.
  OpenWithChains();
  Item(*form_, "Zestawy2")->trigger();
  // Row 1 is Radon. The keyboard rounds below reach the same row with two Downs, since the first
  // only lands on row 0.
  DoubleClickRow(W(*form_).ListBox1, 1);
  ASSERT_TRUE(OnSimulationScreen());
  // The grid and the chart; the slider may show the mouse hovering near it.
  const auto screen = [this] {
    return std::pair(W(*form_).WindowCanvas->grab(QRect(0, 0, 360, 492)).toImage(),
                     W(*form_).PaintBox1->grab().toImage());
  };
  const auto byMouse = screen();
  const QString labels = W(*form_).p1->text() + W(*form_).p2->text() + W(*form_).p3->text();

  // Qt reports the main key as Key_Return and the keypad's as Key_Enter with KeypadModifier, so
  // the key and the modifier have to change together.
  for (const auto modifiers : {Qt::NoModifier, Qt::KeypadModifier}) {
    SCOPED_TRACE(modifiers == Qt::NoModifier ? "Return" : "keypad Enter");
    OpenWithChains();
    Item(*form_, "Zestawy2")->trigger();
    Press({Qt::Key_Down, Qt::Key_Down});
    Press(modifiers == Qt::NoModifier ? Qt::Key_Return : Qt::Key_Enter, modifiers);
    ASSERT_TRUE(OnSimulationScreen());
    EXPECT_EQ(W(*form_).p1->text() + W(*form_).p2->text() + W(*form_).p3->text(), labels);
    EXPECT_TRUE(screen() == byMouse);
  }
}

TEST_F(Keyboard, EnterWithNoRowCurrentChoosesNothing) {
  TForm1& f = OpenWithChains();
  BoxAnswerer boxes;
  Item(f, "Zestawy2")->trigger();
  // The list has the focus here but its current row is still -1, so Enter reaches it with nothing
  // to choose.
  Press(Qt::Key_Return);
  AnswerDialogs();
  EXPECT_FALSE(OnSimulationScreen());
  EXPECT_TRUE(W(f).ListBox1->isVisible());
  EXPECT_TRUE(W(f).ListBox1->hasFocus());
  EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(Keyboard, EscapeHidesTheListAsASecondZestawyDoes) {
  TForm1& f = OpenWithChains();
  // Read before the list opens, to show that hiding it leaves both images where they were on the
  // title screen.
  const QPoint logo = W(f).Image1->pos(), sign = W(f).Image2->pos();
  Item(f, "Zestawy2")->trigger();
  // Down makes row 0 current before Escape hides the list; this is the row expected to be kept
  // when the list is shown again.
  Press({Qt::Key_Down, Qt::Key_Escape});
  EXPECT_FALSE(W(f).ListBox1->isVisible());
  EXPECT_EQ(W(f).Image1->pos(), logo);
  EXPECT_EQ(W(f).Image2->pos(), sign);
  EXPECT_TRUE(Item(f, "Zestawy2")->isVisible());
  // The hidden list no longer takes keys: Enter chooses nothing.
  QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus == nullptr || focus->isVisible());
  Press(Qt::Key_Return);
  EXPECT_FALSE(OnSimulationScreen());
  // Shown again, it has the focus again, its row kept.
  Item(f, "Zestawy2")->trigger();
  EXPECT_TRUE(W(f).ListBox1->hasFocus());
  EXPECT_EQ(W(f).ListBox1->currentRow(), 0);
}

TEST_F(Keyboard, TabGoesGridSliderChartAndTheSliderKeysMoveItAsDesigned) {
  // The slider runs from 1 to 10 and starts at 1; an arrow moves it by 1 and a page key by 2.
  // "Page up twice, left" goes 1, 3, 5, 4, and Left at 1 stays at 1.
  const struct {
    const char* name;
    std::initializer_list<Qt::Key> keys;
    int value;
  } cases[] = {
      {"right", {Qt::Key_Right}, 2},
      {"up", {Qt::Key_Up}, 2},
      {"page up", {Qt::Key_PageUp}, 3},
      {"page up twice, left", {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_Left}, 4},
      {"end", {Qt::Key_End}, 10},
      {"end, page down", {Qt::Key_End, Qt::Key_PageDown}, 8},
      {"end, down, home", {Qt::Key_End, Qt::Key_Down, Qt::Key_Home}, 1},
      {"left at the lower end", {Qt::Key_Left}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TForm1& f = OpenWithChains();
    ChooseByKeys({Qt::Key_Down});
    ASSERT_TRUE(OnSimulationScreen());
    // The chosen chain is met on the grid; the slider is one Tab away.
    ASSERT_EQ(QApplication::focusWidget(), W(f).GridArea);
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), W(f).TrackBar1);
    const QString hint = W(f).TrackBar1->toolTip();
    Press(c.keys);
    EXPECT_EQ(W(f).TrackBar1->value(), c.value);
    // In the cases that end at 1 the slider is back where the hint was read, so only the others
    // can expect a different hint.
    if (c.value != 1) {
      EXPECT_NE(W(f).TrackBar1->toolTip(), hint);  // the step hint follows
    }
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), W(f).PaintBox1);
    Press(Qt::Key_Tab);  // and round again
    EXPECT_EQ(QApplication::focusWidget(), W(f).GridArea);
  }
}

TEST_F(Keyboard, TheSliderShowsWhenItHasTheFocus) {
  TForm1& f = OpenWithChains();
  ChooseByKeys({Qt::Key_Down});
  // Taken while the slider lacks the focus. Tab is the only step between the two pictures, so a
  // difference comes from the focus.
  const QImage unfocused = W(f).TrackBar1->grab().toImage();
  Press(Qt::Key_Tab);
  ASSERT_TRUE(W(f).TrackBar1->hasFocus());
  EXPECT_NE(W(f).TrackBar1->grab().toImage(), unfocused);
}

TEST_F(Keyboard, AfterKoniecNoHiddenControlKeepsTheKeys) {
  TForm1& f = OpenWithChains();
  ChooseByKeys({Qt::Key_Down});
  Press(Qt::Key_Tab);
  ASSERT_TRUE(W(f).TrackBar1->hasFocus());
  Item(f, "Koniec2")->trigger();
  ASSERT_FALSE(W(f).TrackBar1->isVisible());
  // The focus is on the title's logo, which a reader tells.
  EXPECT_EQ(QApplication::focusWidget(), W(f).Image1);
  Press({Qt::Key_Right, Qt::Key_End, Qt::Key_Return});
  EXPECT_EQ(W(f).TrackBar1->value(), 1);
  EXPECT_FALSE(OnSimulationScreen());
  // The way back in works by keys again, from the row chosen last.
  ChooseByKeys({Qt::Key_Down, Qt::Key_Down});
  EXPECT_TRUE(OnSimulationScreen());
  EXPECT_EQ(Parent(), U("Bizmut Bi212"));
}

TEST_F(Keyboard, WithoutAReaderAltAloneReachesTheMenuBarAsEver) {
  TForm1& f = OpenWithChains();
  // The behaviour tested holds for a session without an accessibility client, so the test stops
  // here if one is active.
  ASSERT_FALSE(QAccessible::isActive());
  Item(f, "Zestawy2")->trigger();
  ASSERT_TRUE(W(f).ListBox1->hasFocus());
  // Alt is pressed and released with no other key in between; a letter pressed meanwhile would
  // make it a shortcut instead.
  QTest::keyPress(W(f).ListBox1, Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(W(f).ListBox1, Qt::Key_Alt);
  EXPECT_EQ(QApplication::focusWidget(), f.menuBar());
}

TEST_F(Keyboard, SymulacjaOpensOnStopDuringARun) {
  TForm1& f = OpenWithChains();
  ChooseByKeys({Qt::Key_Down});
  // The cases share one form and must run in this order: "running" starts from the chosen chain,
  // and "stopped" ends the run that "running" began.
  const struct {
    const char* what;
    QAction* command;  // null: as chosen
    QAction* current;
  } cases[] = {
      {"chosen", nullptr, Item(f, "Start1")},
      {"running", Item(f, "Start1"), Item(f, "Koniec1")},
      {"stopped", Item(f, "Koniec1"), Item(f, "Start1")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.command)
      c.command->trigger();
    QTest::keyClick(&f, Qt::Key_S, Qt::AltModifier);
    // The menu may appear some time after Alt+S, so the test polls for up to 5 seconds before it
    // reads the active item.
    ASSERT_TRUE(QTest::qWaitFor([&] { return W(f).Symulacja1->isVisible(); }, 5000));
    QApplication::processEvents();
    EXPECT_EQ(W(f).Symulacja1->activeAction(), c.current);
    // Closed before the next case, so that its Alt+S opens the menu afresh and the active item is
    // picked again for the new state.
    W(f).Symulacja1->close();
    QApplication::processEvents();
  }
}

}  // namespace
