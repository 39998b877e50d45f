// A Ukrainian pupil at a Latin keyboard: every Cyrillic accelerator answers to
// the key in the same place on the Latin layout, as the key events of a Latin
// layout bring them (Key_C and "c" for the key of С).

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "latinkeys.h"
#include "series.h"
#include "shipped_window.h"

namespace kalvor {
namespace {

// The Latin key of a Cyrillic accelerator letter: its key code and its text.
struct LatinKey {
  Qt::Key key = Qt::Key_unknown;
  QString text;
};

LatinKey KeyFor(QChar cyrillic) {
  for (char16_t c = u'a'; c <= u'z'; ++c) {
    if (CyrillicOnLatinKey(QChar(c)) == cyrillic.toLower())
      return {static_cast<Qt::Key>(Qt::Key_A + (c - u'a')), QString(QChar(c))};
  }
  return {};
}

QChar Accelerator(const QString& text) {
  const auto at = text.indexOf('&');
  return at >= 0 && at + 1 < text.size() ? text[at + 1] : QChar();
}

// The layouts' places, written out from the keyboards themselves.
TEST(LatinKeys, TheUkrainianLettersOnTheLatinKeys) {
  const struct {
    char16_t latin, cyrillic;
  } keys[] = {{u'q', u'й'}, {u'c', u'с'}, {u's', u'і'}, {u'm', u'ь'}, {u'z', u'я'},
              {u'p', u'з'}, {u'a', u'ф'}, {u'l', u'д'}, {u'k', u'л'}, {u'[', u'х'}};
  for (const auto& k : keys)
    EXPECT_EQ(CyrillicOnLatinKey(QChar(k.latin)), QChar(k.cyrillic)) << char(k.latin);
  EXPECT_TRUE(CyrillicOnLatinKey(QChar(u'1')).isNull());
}

class LatinKeysWindow : public ShippedWindowTest {
 protected:
  void SetUp() override {
    ShippedWindowTest::SetUp();
    Speak(Language::Ukrainian);
  }
};

TEST_F(LatinKeysWindow, EveryMenuOpensByItsLatinKeyAndItsItemsAnswer) {
  TForm1& f = *form_;
  // An item of the bar itself: "Набори" shows the chain list.
  QTest::keyClick(&f, KeyFor(Accelerator(Item(f, "Zestawy2")->text())).key, Qt::AltModifier);
  ASSERT_EQ(f.lesson().State().phase, Phase::ChainList)
      << Item(f, "Zestawy2")->text().toStdString();
  DoubleClickRow(W(f).ListBox1, 0);
  ASSERT_EQ(f.lesson().State().phase, Phase::Ready);
  int menus = 0;
  for (QAction* title : f.menuBar()->actions()) {
    const QChar letter = Accelerator(title->text());
    if (!title->menu() || letter.isNull() || letter.unicode() < 0x400)
      continue;
    SCOPED_TRACE(title->text().toStdString());
    const LatinKey latin = KeyFor(letter);
    ASSERT_NE(latin.key, Qt::Key_unknown);
    QTest::keyClick(&f, latin.key, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return title->menu()->isVisible(); }, 5000));
    QTest::keyClick(title->menu(), Qt::Key_Escape);
    QTest::keyClick(f.menuBar(), Qt::Key_Escape);
    ++menus;
  }
  EXPECT_EQ(menus, 2) << "Simulation and Language";

  // Start from the Simulation menu by the Latin keys of its own accelerators.
  QMenu* simulation = W(f).Symulacja1;
  QTest::keyClick(&f, KeyFor(Accelerator(simulation->title())).key, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return simulation->isVisible(); }, 5000));
  const LatinKey start = KeyFor(Accelerator(Item(f, "Start1")->text()));
  QTest::keyClick(simulation, start.key, Qt::NoModifier);
  EXPECT_EQ(f.lesson().State().phase, Phase::Running) << Item(f, "Start1")->text().toStdString();
}

TEST_F(LatinKeysWindow, TheSeriesWindowsButtonsAndFields) {
  TForm1& f = *form_;
  Item(f, "Zestawy2")->trigger();
  DoubleClickRow(W(f).ListBox1, 0);
  W(f).TrackBar1->setValue(10);
  Item(f, "Seriapomiarow1")->trigger();
  SeriesWindow& s = *Form1Access::Series(f);
  s.parts().Runs->setValue(4);
  // A field's label leads to it, the start button starts the series.
  QTest::keyClick(&s, KeyFor(Accelerator(s.parts().Start->text())).key, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return s.Running() || s.Result() != nullptr; }, 5000))
      << s.parts().Start->text().toStdString();
  s.WaitForSeries();
  ASSERT_NE(s.Result(), nullptr);
  EXPECT_EQ(s.Result()->Runs.size(), 4u);
  s.close();
}

}  // namespace
}  // namespace kalvor
