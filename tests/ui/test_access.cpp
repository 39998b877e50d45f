// What a screen reader finds in the windows, through Qt's accessibility interfaces.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSvgWidget>
#include <QTest>
#include <map>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "access.h"
#include "announcements.h"
#include "platform/codepage.h"
#include "support.h"
#include "texts/describe.h"

using namespace kalvor;

namespace {

QAccessibleInterface* Access(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  EXPECT_NE(iface, nullptr);
  return iface;
}

// What each description announced.
struct Heard {
  void Listen(ThrottledDescription& d) {
    d.Announced = [this](QWidget* w) { ++counts[w]; };
  }
  int Of(QObject* object) const {
    const auto it = counts.find(object);
    return it == counts.end() ? 0 : it->second;
  }
  std::map<QObject*, int> counts;
};

class ScreenReader : public MainWindowTest {
 protected:
  TForm1& OpenWithClock() {
    TForm1& f = Open();
    for (ThrottledDescription* d : {(&W(f).Announce->Grid()), (&W(f).Announce->Chart())})
      d->Now = [this] { return now_; };
    return f;
  }
  void Select() {
    Item(*form_, "Zestawy2")->trigger();
    DoubleClickRow(W(*form_).ListBox1, 0);
    ASSERT_TRUE(W(*form_).PaintBox1->isVisible());
  }
  // Lets the pending repaints run, as the event loop does between ticks.
  void Settle() {
    QApplication::processEvents();
    QApplication::processEvents();
  }
  QString Description(QWidget* w) { return Access(w)->text(QAccessible::Description); }

  std::int64_t now_ = 1000000;
};

TEST_F(ScreenReader, EveryControlHasItsPolishNameRoleAndDescription) {
  TForm1& f = Open();
  const struct {
    const char* what;
    QWidget* widget;
    QAccessible::Role role;
    const char* name;
    const char* description;  // null: not checked here
  } title[] = {
      {"logo", W(f).Image1, QAccessible::Graphic, "Logo programu Kalvor", ""},
      {"sign", W(f).Image2, QAccessible::Graphic, "Znak ostrzegający przed promieniowaniem", ""},
      {"title line", W(f).TitleLabels[0], QAccessible::StaticText, "Program symulujący rozpad", ""},
      {"name", W(f).TitleLabels[2], QAccessible::StaticText, "Kalvor", ""},
      {"chain list", W(f).ListBox1, QAccessible::List, "Lista szeregów promieniotwórczych",
       "Strzałki wybierają szereg, Enter lub podwójne kliknięcie go otwiera, Escape chowa listę"},
  };
  for (const auto& c : title) {
    SCOPED_TRACE(c.what);
    QAccessibleInterface* iface = Access(c.widget);
    EXPECT_EQ(iface->role(), c.role);
    EXPECT_EQ(iface->text(QAccessible::Name), U(c.name));
    EXPECT_EQ(iface->text(QAccessible::Description), U(c.description));
  }
  // The rows are read without their padding and arrows.
  Item(f, "Zestawy2")->trigger();
  QAccessibleInterface* list = Access(W(f).ListBox1);
  ASSERT_GE(list->childCount(), 1);
  // Rows of the same species differ by their half-lives and their place.
  EXPECT_EQ(list->child(0)->text(QAccessible::Name),
            U("Polon Po218 3,05 min., Ołów Pb214 26,8 min., Bizmut Bi214 19,7 min., Dalsze; "
              "1 z %1")
                .arg(W(f).ListBox1->count()));

  DoubleClickRow(W(f).ListBox1, 0);
  ASSERT_TRUE(W(f).PaintBox1->isVisible());
  const struct {
    const char* what;
    QWidget* widget;
    QAccessible::Role role;
    QString name;
    QString description;
  } simulation[] = {
      {"slider", W(f).TrackBar1, QAccessible::Slider, U("Krok symulacji"),
       U("Krok symulacji - 0,02 min.")},
      {"slider caption", W(f).TrackBarLabel1, QAccessible::StaticText, U("Krok symulacji"), {}},
      {"time caption", W(f).p9Label1, QAccessible::StaticText, U("Czas symulacji"), {}},
      {"parent", W(f).p1, QAccessible::StaticText, U("Polon Po218 3,05 min."),
       U("okres półrozpadu")},
      {"remainder", W(f).p4, QAccessible::StaticText, U("Dalsze  "), U("okres półrozpadu")},
      {"parent's count", W(f).p5, QAccessible::StaticText, {}, U("Ilość atomów w próbce")},
      {"time", W(f).p9, QAccessible::StaticText, W(f).p9->text(), U("Czas trwania symulacji")},
      {"grid", W(f).GridArea, QAccessible::Graphic, U("Siatka atomów"), {}},
      {"chart", W(f).PaintBox1, QAccessible::Chart, U("Wykres liczby atomów w czasie"), {}},
  };
  for (const auto& c : simulation) {
    SCOPED_TRACE(c.what);
    QAccessibleInterface* iface = Access(c.widget);
    EXPECT_EQ(iface->role(), c.role);
    EXPECT_EQ(iface->text(QAccessible::Name), c.name);
    if (!c.description.isNull()) {
      EXPECT_EQ(iface->text(QAccessible::Description), c.description);
    }
    EXPECT_FALSE(iface->state().invisible);
  }
  EXPECT_TRUE(W(f).TrackBar1->toolTip().startsWith(U("Krok symulacji - ")));
  // The slider, the grid and the chart take the focus, so a reader can be sent there.
  for (QWidget* w : std::initializer_list<QWidget*>{W(f).TrackBar1, W(f).GridArea, W(f).PaintBox1})
    EXPECT_TRUE(Access(w)->state().focusable) << w->objectName().toStdString();
}

TEST_F(ScreenReader, TheGridIsThereOnlyWhileItIsDrawn) {
  TForm1& f = Open();
  EXPECT_TRUE(Access(W(f).GridArea)->state().invisible);
  Select();
  EXPECT_FALSE(Access(W(f).GridArea)->state().invisible);
  Item(f, "Koniec2")->trigger();
  EXPECT_TRUE(Access(W(f).GridArea)->state().invisible);
  // Nothing on it catches the mouse: a right click still opens the context menu.
  EXPECT_TRUE(W(f).GridArea->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(ScreenReader, DescriptionsFollowTheRun) {
  TForm1& f = OpenWithClock();
  Select();
  Settle();
  (&W(f).Announce->Grid())->Flush();
  (&W(f).Announce->Chart())->Flush();
  // Chosen, not started: the chain with its half-lives, then the sample.
  EXPECT_EQ(Description(W(f).GridArea),
            U("Wybrano szereg: Polon Po218 3,05 min., Ołów Pb214 26,8 min., Bizmut Bi214 19,7 "
              "min., Dalsze. ") +
                QString::fromStdString(GridDescriptionText(f.lesson().Sim())));
  EXPECT_TRUE(Description(W(f).GridArea).contains(U("Polon Po218 100,0%")));
  EXPECT_TRUE(Description(W(f).PaintBox1).contains(U("wykres jeszcze pusty")));

  Item(f, "Start1")->trigger();
  for (int tick = 0; tick < 20; ++tick) {
    Tick(f);
    now_ += 300;
  }
  Settle();
  (&W(f).Announce->Grid())->Flush();
  (&W(f).Announce->Chart())->Flush();
  const auto& counts =
      f.lesson().Sim().History[static_cast<std::size_t>(f.lesson().Sim().StepIndex)].Counts;
  ASSERT_LT(counts[0], 3400);
  const QString parent = U("Polon Po218: %1 ").arg(counts[0]);
  // The grid its shares, as the count labels show them; the chart the counts.
  const QString share = W(f).CountLabels[0]->text().section(U("-> "), 1).remove('_').trimmed();
  EXPECT_TRUE(Description(W(f).GridArea).contains(U("Polon Po218 ") + share))
      << Description(W(f).GridArea).toStdString() << " / " << share.toStdString();
  EXPECT_TRUE(Description(W(f).PaintBox1).contains(parent))
      << Description(W(f).PaintBox1).toStdString();
  EXPECT_TRUE(Description(W(f).PaintBox1)
                  .contains(U("czas ") + W(f).p9->text().remove('_').section(' ', 0, 0)))
      << Description(W(f).PaintBox1).toStdString();

  // The chart's settings change what it says, through the menus.
  Item(f, "Koniec1")->trigger();
  Item(f, "Logarytmiczny1")->trigger();
  Item(f, "Punkty2")->trigger();
  Item(f, "Regresjaliniowa2")->trigger();
  now_ += 1000;
  Settle();
  (&W(f).Announce->Chart())->Flush();
  const QString chart = Description(W(f).PaintBox1);
  EXPECT_TRUE(chart.startsWith(U("Skala logarytmiczna ln[N(t)], punkty;"))) << chart.toStdString();
  EXPECT_TRUE(chart.contains(U("regresja liniowa ln[N(t)] = a * t + b: a = -")))
      << chart.toStdString();
}

TEST_F(ScreenReader, ARunIsAnnouncedAtMostTwiceASecond) {
  TForm1& f = OpenWithClock();
  Select();
  Settle();
  Item(f, "Start1")->trigger();
  Heard heard;
  heard.Listen(*(&W(f).Announce->Grid()));
  heard.Listen(*(&W(f).Announce->Chart()));
  // Ten ticks within one interval: one announcement each, at the first.
  now_ += ThrottledDescription::IntervalMs;
  for (int tick = 0; tick < 10; ++tick) {
    Tick(f);
    Settle();
  }
  EXPECT_EQ(heard.Of(W(f).GridArea), 1);
  EXPECT_EQ(heard.Of(W(f).PaintBox1), 1);
  const QString early = Description(W(f).GridArea);
  // When the interval is over the newest state is said, once.
  now_ += ThrottledDescription::IntervalMs;
  Tick(f);
  Settle();
  EXPECT_EQ(heard.Of(W(f).GridArea), 2);
  EXPECT_EQ(heard.Of(W(f).PaintBox1), 2);
  EXPECT_EQ(Description(W(f).GridArea),
            QString::fromStdString(GridDescriptionText(f.lesson().Sim())));
  EXPECT_NE(Description(W(f).GridArea), early);
}

TEST(ThrottledDescription, SetsTheNewestTextAtMostOncePerInterval) {
  QWidget target;
  std::string text = "a";
  std::int64_t now = 0;
  ThrottledDescription d(
      &target, [&] { return text; }, nullptr);
  d.Now = [&] { return now; };
  Heard heard;
  heard.Listen(d);
  const struct {
    std::int64_t at;
    const char* text;
    const char* shown;  // the description right after the change
    int heard;
  } steps[] = {
      {0, "a", "a", 1},     // the first change at once
      {100, "b", "a", 1},   // within the interval: waits
      {200, "c", "a", 1},   // still waits, the newer text replacing it
      {500, "d", "d", 2},   // the interval is over: the newest text
      {1100, "d", "d", 2},  // the same text again: nothing to say
      {1200, "e", "d", 2},  // within the interval of the last setting
      {1600, "e", "e", 3},  // a change that waited, set at the next change past it
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.at);
    now = s.at;
    text = s.text;
    d.Changed();
    EXPECT_EQ(target.accessibleDescription(), QString::fromLatin1(s.shown));
    EXPECT_EQ(heard.Of(&target), s.heard);
  }
  // A change that waits is set by the timer once its interval is over.
  now = 1700;
  text = "f";
  d.Changed();
  EXPECT_EQ(target.accessibleDescription(), QString::fromLatin1("e"));
  now = 2100;
  EXPECT_TRUE(QTest::qWaitFor([&] { return target.accessibleDescription() == "f"; }, 5000));
  EXPECT_EQ(heard.Of(&target), 4);
}

TEST_F(ScreenReader, MessageBoxesAndTheTextWindowStayReadable) {
  TForm1& f = Open();
  // The warning box of a missing file: its text is read out.
  QString boxText;
  QAccessible::Role boxRole = QAccessible::NoRole;
  Item(f, "Opis1")->trigger();
  auto* box = qobject_cast<QMessageBox*>(OpenDialog());
  ASSERT_NE(box, nullptr);
  QAccessibleInterface* iface = Access(box);
  boxRole = iface->role();
  for (int i = 0; i < iface->childCount(); ++i) {
    if (iface->child(i)->role() == QAccessible::StaticText)
      boxText += iface->child(i)->text(QAccessible::Name);
  }
  box->button(QMessageBox::Ok)->click();
  EXPECT_EQ(OpenDialog(), nullptr);
  EXPECT_TRUE(boxRole == QAccessible::AlertMessage || boxRole == QAccessible::Dialog) << boxRole;
  EXPECT_TRUE(boxText.contains(U("Brak pliku opis.txt"))) << boxText.toStdString();

  // The text window: its editor gives its text to the reader.
  WriteBytes("opis.txt",
             "Rozpad \xB3\xB9"
             "czy j\xB9"
             "dra.\r\n");
  Item(f, "Opis1")->trigger();
  ASSERT_NE(Form2(), nullptr);
  QAccessibleInterface* editor = Access(Form2()->Memo1);
  EXPECT_EQ(editor->role(), QAccessible::EditableText);
  ASSERT_NE(editor->textInterface(), nullptr);
  QAccessibleTextInterface* text = editor->textInterface();
  EXPECT_EQ(text->text(0, text->characterCount()), U("Rozpad łączy jądra.\n"));
  EXPECT_EQ(Access(Form2())->text(QAccessible::Name), U("Kalvor - Opis"));
  Form2()->close();
}

}  // namespace
