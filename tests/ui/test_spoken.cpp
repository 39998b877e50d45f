// What a screen reader is told without the pupil moving, and where the focus
// goes for it: the chosen chain, the run, the slider, Alt+E's keys; on the
// accessibility bus of a virtual X server (reader_bus.sh).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextCursor>

#include "Unit1.h"
#include "Unit2.h"
#include "access.h"
#include "announcements.h"
#include "narration.h"
#include "reader.h"
#include "series.h"
#include "support.h"

using namespace kalvor;

namespace {

class Spoken : public MainWindowTest {
 protected:
  TForm1& OpenListening() {
    TForm1& f = OpenActive();
    // Without a reader's bus Qt sends nothing to hear; the bus answers soon after the start.
    EXPECT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 60000));
    return f;
  }
  void Choose() {
    Item(*form_, "Zestawy2")->trigger();
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    ASSERT_TRUE(W(*form_).PaintBox1->isVisible());
  }
  // The time and every species' count as the screen shows them now.
  std::vector<QString> Shown() const {
    std::vector<QString> shown{W(*form_).p9->text().remove('_').section(' ', 0, 0)};
    for (int k = 0; k < form_->lesson().Sim().SpeciesCount; ++k) {
      const auto i = static_cast<std::size_t>(k);
      const QString name = W(*form_).HalfLifeLabels[i]->text().simplified().section(' ', 0, 1);
      const QString count =
          W(*form_).CountLabels[i]->text().replace('_', ' ').simplified().section(' ', 0, 0);
      if (!count.isEmpty())  // none before the first step
        shown.push_back(name + ": " + count + " ");
    }
    return shown;
  }
  void ExpectToldAsShown(const QString& said, const char* opening) {
    EXPECT_TRUE(said.startsWith(U(opening))) << said.toStdString();
    for (const QString& part : Shown())
      EXPECT_TRUE(said.contains(part)) << said.toStdString() << " lacks " << part.toStdString();
  }
};

TEST_F(Spoken, AChosenChainIsMetOnTheGridWithItsHalfLivesAndTheSample) {
  ReaderListening reader;
  TForm1& f = OpenListening();
  Choose();
  EXPECT_EQ(QApplication::focusWidget(), W(f).GridArea);
  const QString description = W(f).GridArea->accessibleDescription();
  EXPECT_TRUE(description.startsWith(
      U("Wybrano szereg: Polon Po218 3,05 min., Ołów Pb214 26,8 min., Bizmut Bi214 19,7 min., "
        "Dalsze. Próbka 3400 atomów: Polon Po218 100,0%")))
      << description.toStdString();
  // The focus arrives after the description is set: the reader reads the new one.
  const auto& events = ReaderListening::Events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, ReaderEvent::Focus);
  EXPECT_EQ(events.back().object, W(f).GridArea);
  // Started, the grid says the counts alone.
  Item(f, "Start1")->trigger();
  Tick(f);
  W(f).Announce->Grid().Flush();
  EXPECT_TRUE(W(f).GridArea->accessibleDescription().startsWith(U("Próbka 3400 atomów")));
}

TEST_F(Spoken, ARunIsToldAsItGoesWithTheCountsTheScreenShows) {
  ReaderListening reader;
  TForm1& f = OpenListening();
  Choose();
  ReaderListening::Notices();
  Item(f, "Start1")->trigger();
  std::vector<QString> said = ReaderListening::Notices();
  ASSERT_EQ(said.size(), 1u);
  // The reader has said "Start" itself: the time and the parent.
  EXPECT_EQ(said[0], U("0,00 min.: Polon Po218: 3400 atomów (100,0%)."));

  // Every CountsEverySteps steps, and not between: the time, the parent as
  // the screen shows it, and how many fewer than at the last notice.
  for (int tick = 1; tick < RunNarrator::CountsEverySteps; ++tick)
    Tick(f);
  EXPECT_TRUE(ReaderListening::Notices().empty());
  Tick(f);
  said = ReaderListening::Notices();
  ASSERT_EQ(said.size(), 1u);
  const std::vector<QString> shown = Shown();
  EXPECT_TRUE(said[0].startsWith(shown[0])) << said[0].toStdString();
  EXPECT_TRUE(said[0].contains(shown[1])) << said[0].toStdString();
  const int parent = W(f).CountLabels[0]->text().remove('_').section(' ', 0, 0).toInt();
  EXPECT_TRUE(said[0].endsWith(U(", o %1 mniej.").arg(3400 - parent))) << said[0].toStdString();
  // F2 at any moment; the pace starts again from it.
  QTest::keyClick(&f, Qt::Key_F2);
  said = ReaderListening::Notices();
  ASSERT_EQ(said.size(), 1u);
  ExpectToldAsShown(said[0], "");

  const struct {
    const char* what;
    QAction* item;
    const char* opening;
  } commands[] = {
      {"stop", Item(f, "Koniec1"), "Zatrzymano w "},
      {"continue", Item(f, "Dalej1"), "Dalej od "},
  };
  for (const auto& c : commands) {
    SCOPED_TRACE(c.what);
    Tick(f);
    ReaderListening::Notices();
    c.item->trigger();
    said = ReaderListening::Notices();
    ASSERT_EQ(said.size(), 1u);
    ExpectToldAsShown(said[0], c.opening);
  }
  TicksUntilPause();
  said = ReaderListening::Notices();
  ASSERT_FALSE(said.empty());
  ExpectToldAsShown(said.back(), "Pauza w ");
  // Back on the title the counts are not there to tell.
  Item(f, "Koniec2")->trigger();
  QTest::keyClick(&f, Qt::Key_F2);
  EXPECT_TRUE(ReaderListening::Notices().empty());
}

TEST_F(Spoken, TheSliderIsReadAsTheStepItGives) {
  ReaderListening reader;
  TForm1& f = OpenListening();
  Choose();
  Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), W(f).TrackBar1);
  QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(W(f).TrackBar1);
  // No number for a reader to say, a position per step.
  EXPECT_EQ(slider->valueInterface(), nullptr);
  EXPECT_EQ(slider->childCount(), W(f).TrackBar1->maximum() - W(f).TrackBar1->minimum() + 1);
  // The step rounded as a reader hears a number, the hint's digits being cut,
  // and the position of the ten.
  const struct {
    Qt::Key key;
    const char* heard;
  } moves[] = {{Qt::Key_Right, "0,05 min., 2 z 10"},
               {Qt::Key_End, "0,26 min., 10 z 10"},
               {Qt::Key_Home, "0,03 min., 1 z 10"}};
  for (const auto& move : moves) {
    SCOPED_TRACE(move.heard);
    ReaderListening::Events().clear();
    Press(move.key);
    const auto& events = ReaderListening::Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, ReaderEvent::Focus);
    EXPECT_EQ(events.back().object, W(f).TrackBar1);
    EXPECT_EQ(events.back().name, QString::fromUtf8(move.heard));
  }
}

TEST_F(Spoken, AnAltLateAfterAltEDoesNotTakeTheListsKeys) {
  ReaderListening reader;
  TForm1& f = OpenListening();
  // What a reader's key listener makes of Alt+E: the shortcut at once, the
  // Alt's own press and release only after it.
  QTest::keyClick(&f, Qt::Key_E, Qt::AltModifier);
  ASSERT_TRUE(W(f).ListBox1->hasFocus());
  QTest::keyPress(W(f).ListBox1, Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(W(f).ListBox1, Qt::Key_Alt);
  EXPECT_TRUE(W(f).ListBox1->hasFocus());
  Press(Qt::Key_Down);
  EXPECT_EQ(W(f).ListBox1->currentRow(), 0);
  Press(Qt::Key_Return);
  EXPECT_TRUE(W(f).PaintBox1->isVisible());
}

TEST_F(Spoken, AnAltLateAfterAltSLeavesTheMenuOpenForItsLetter) {
  ReaderListening reader;
  TForm1& f = OpenListening();
  Choose();
  Item(f, "Start1")->trigger();
  QTest::keyClick(&f, Qt::Key_S, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return W(f).Symulacja1->isVisible(); }, 5000));
  // The held-back Alt reaches the open menu after it has opened.
  QTest::keyPress(W(f).Symulacja1, Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(W(f).Symulacja1, Qt::Key_Alt);
  EXPECT_TRUE(W(f).Symulacja1->isVisible());
  QTest::keyClick(W(f).Symulacja1, Qt::Key_S);
  EXPECT_EQ(f.lesson().State().phase, Phase::Stopped);
}

TEST_F(Spoken, TheSeriesEndIsToldAndTheFocusComesBackWhereItWas) {
  ReaderListening reader;
  TForm1& f = OpenListening();
  Choose();
  W(f).TrackBar1->setValue(10);  // 35 steps a run
  Item(f, "Seriapomiarow1")->trigger();
  SeriesWindow* s = Form1Access::Series(f);
  ASSERT_NE(s, nullptr);
  s->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(s));
  s->parts().Runs->setValue(20);
  s->parts().Seed->setText(QStringLiteral("2026"));
  const struct {
    const char* what;
    QWidget* focus;
    bool cancel;
    const char* opening;
  } cases[] = {
      {"ready, from the button", s->parts().Start, false, "Seria gotowa: 20 przebiegów."},
      {"ready, from the field", s->parts().Runs, false, "Seria gotowa: 20 przebiegów."},
      {"cancelled", s->parts().Start, true, "Seria przerwana; wyniki poprzedniej serii bez zmian."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.focus->setFocus();
    ReaderListening::Notices();
    s->StartSeries();
    // The field turned off gives its focus to "Przerwij", not to the next field.
    EXPECT_EQ(s->focusWidget(), s->parts().Cancel);
    if (c.cancel)
      s->CancelSeries();
    else
      s->WaitForSeries();
    EXPECT_EQ(s->focusWidget(), c.focus);
    const std::vector<QString> said = ReaderListening::Notices();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].startsWith(U(c.opening))) << said[0].toStdString();
    if (!c.cancel) {
      // The main figures: the species' mean and the half-life from the decays.
      EXPECT_TRUE(said[0].contains(U("średnia serii "))) << said[0].toStdString();
      EXPECT_TRUE(said[0].contains(U("Okres połowicznego rozpadu z liczby rozpadów")))
          << said[0].toStdString();
      EXPECT_TRUE(said[0].contains(U("odchylenie standardowe "))) << said[0].toStdString();
      EXPECT_TRUE(said[0].endsWith(U("okres łańcucha: 3,050 min."))) << said[0].toStdString();
      EXPECT_FALSE(said[0].contains('\n'));
    }
  }
}

// A result is heard a part at a time, each with its place; Up and Down move
// among the parts; the species' field says the figures it changes.
TEST_F(Spoken, TheSeriesResultsAreReadInPartsAndTheSpeciesSaysItsMean) {
  ReaderListening reader;
  TForm1& f = OpenListening();
  Choose();
  W(f).TrackBar1->setValue(10);
  Item(f, "Seriapomiarow1")->trigger();
  SeriesWindow* s = Form1Access::Series(f);
  ASSERT_NE(s, nullptr);
  s->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(s));
  s->parts().Runs->setValue(12);
  s->StartSeries();
  s->WaitForSeries();
  const QStringList parts = PartsOf(s->parts().CountText->text());
  ASSERT_GE(parts.size(), 3);
  const QString n = QString::number(parts.size());

  s->parts().Start->setFocus();
  ReaderListening::Events().clear();
  QTest::keyClick(s->parts().Start, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), s->parts().CountText);
  const struct {
    Qt::Key key;
    int part;  // Key_unknown: no key, as the focus arrives
  } moves[] = {{Qt::Key_unknown, 0},
               {Qt::Key_Down, 1},
               {Qt::Key_End, int(parts.size()) - 1},
               {Qt::Key_Down, int(parts.size()) - 1},
               {Qt::Key_Home, 0},
               {Qt::Key_Up, 0}};
  for (const auto& move : moves) {
    SCOPED_TRACE(move.part);
    if (move.key != Qt::Key_unknown) {
      ReaderListening::Events().clear();
      QTest::keyClick(s->parts().CountText, move.key);
    }
    // As the focus arrives the list is named first, then its part.
    const QString expected = parts[move.part] + "; " + QString::number(move.part + 1) + " z " + n;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          const auto& events = ReaderListening::Events();
          return !events.empty() && events.back().kind == ReaderEvent::Focus &&
                 events.back().name == expected;
        },
        10000))
        << expected.toStdString();
  }

  s->parts().Species->setFocus();
  ReaderListening::Notices();
  QTest::keyClick(s->parts().Species, Qt::Key_Down);
  const std::vector<QString> said = ReaderListening::Notices();
  ASSERT_EQ(said.size(), 1u);
  const QStringList now = PartsOf(s->parts().CountText->text());
  EXPECT_TRUE(said[0].startsWith(now[0])) << said[0].toStdString();
  EXPECT_TRUE(said[0].contains(now[1])) << said[0].toStdString();
  // Tab to the field reads the same, as its description.
  EXPECT_EQ(s->parts().Species->accessibleDescription(), said[0]);
}

// The pupil who cannot see the text hears once that it now differs from its file.
TEST_F(Spoken, AnEditedLessonTextIsSaidChangedOnce) {
  ReaderListening reader;
  OpenListening();
  WriteBytes(OpisFile, "Opis\r\n");
  ShowTextFile(TextFile::Opis);
  ASSERT_NE(Form2(), nullptr);
  ReaderListening::Notices();
  QTextCursor cursor(Form2()->Memo1->document());
  cursor.insertText(QStringLiteral("a"));
  cursor.insertText(QStringLiteral("b"));
  EXPECT_EQ(ReaderListening::Notices(), std::vector<QString>{U("Tekst zmieniony.")});
  BoxAnswerer boxes;
  boxes.Expect(QMessageBox::No);
  Form2()->close();
  AnswerDialogs();
  EXPECT_EQ(Form2(), nullptr);
}

}  // namespace
