// "Krzywe teoretyczne" and "Podziałka" in the real window, on the offscreen platform.

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <string>

#include "Unit1.h"
#include "support.h"

using namespace kalvor;

namespace {

class ChartItems : public MainWindowTest {
 protected:
  TForm1& OpenOnTheDefaultChain() {
    TForm1& f = Open();
    Item(f, "Zestawy2")->trigger();
    DoubleClickRow(W(f).ListBox1, 0);
    EXPECT_TRUE(W(f).PaintBox1->isVisible());
    QTest::qWait(1);
    return f;
  }
  // Lets an invalidated chart repaint, as the event loop does on the desktop.
  static QImage Shown(TForm1& f) {
    QTest::qWait(1);
    W(f).PaintBox1->repaint();
    return W(f).PaintBox1->canvas().Image().copy();
  }
};

TEST_F(ChartItems, TwinsStartUncheckedAndFollowEachOther) {
  TForm1& f = OpenOnTheDefaultChain();
  struct Case {
    QAction *master, *twin;
  };
  for (const Case& c : {Case{Item(f, "Krzyweteoretyczne1"), Item(f, "Krzyweteoretyczne2")},
                        Case{Item(f, "Podziaka1"), Item(f, "Podziaka2")}}) {
    SCOPED_TRACE(c.master->objectName().toStdString());
    EXPECT_TRUE(c.master->isCheckable());
    EXPECT_FALSE(c.master->isChecked());
    EXPECT_FALSE(c.twin->isChecked());
    c.twin->trigger();
    EXPECT_TRUE(c.master->isChecked());
    EXPECT_TRUE(c.twin->isChecked());
    EXPECT_TRUE(W(f).PaintBox1->Invalid());
    QTest::qWait(1);
    c.master->trigger();
    EXPECT_FALSE(c.master->isChecked());
    EXPECT_FALSE(c.twin->isChecked());
  }
}

// Switched on and off again, during a run, the chart is the one it was.
TEST_F(ChartItems, OnDrawsOffRestoresEveryPixel) {
  TForm1& f = OpenOnTheDefaultChain();
  Item(f, "Start1")->trigger();
  for (int i = 0; i < 40; ++i)
    Tick(f);
  Item(f, "Koniec1")->trigger();
  const QImage before = Shown(f);
  for (QAction* item : {Item(f, "Krzyweteoretyczne1"), Item(f, "Podziaka2")}) {
    SCOPED_TRACE(item->objectName().toStdString());
    item->trigger();
    const QImage on = Shown(f);
    EXPECT_NE(on, before);
    item->trigger();
    EXPECT_EQ(Shown(f), before);
  }
}

TEST_F(ChartItems, TheoryCurvesFollowScaleSizeAndDalej) {
  TForm1& f = OpenOnTheDefaultChain();
  Item(f, "Krzyweteoretyczne2")->trigger();
  Shown(f);
  const TheoryCurvesCache& cache = Form1Access::Chart(f).Theory;
  const auto expectCurrent = [&](const std::string& after) {
    SCOPED_TRACE(after);
    Shown(f);
    EXPECT_TRUE(cache.Valid);
    EXPECT_EQ(cache.Width, W(f).PaintBox1->width());
    EXPECT_EQ(cache.Height, W(f).PaintBox1->height());
    EXPECT_EQ(cache.Linear, Item(f, "Liniowy1")->isChecked());
    EXPECT_EQ(cache.EndTime, f.lesson().Sim().EndTime);
    // The law's pixels are on screen, in the species' colours.
    const Canvas& chart = W(f).PaintBox1->canvas();
    for (int k = 0; k < MaxSpecies; ++k) {
      ASSERT_FALSE(cache.Pixels[k].empty()) << k;
      const ChartPixel end = cache.Pixels[k].back();
      EXPECT_EQ(chart.PixelAt(end.x, end.y), f.lesson().Sim().SpeciesColour[k]) << "species " << k;
    }
  };
  expectCurrent("switched on before the first step");
  Item(f, "Logarytmiczny2")->trigger();
  expectCurrent("logarithmic");
  Item(f, "Start1")->trigger();
  EXPECT_EQ(TicksUntilPause(), 350);
  Item(f, "Dalej1")->trigger();
  Item(f, "Koniec1")->trigger();
  EXPECT_EQ(f.lesson().Sim().EndTime, 6 * 3.05L);
  expectCurrent("Dalej doubled the end time");
  f.resize(f.width() + 400, f.height() + 150);
  expectCurrent("a larger window");
  Item(f, "Punkty1")->trigger();
  expectCurrent("points");
}

}  // namespace
