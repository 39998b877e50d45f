// Every shipped chain fits the window: the window grows where its labels need
// it, and the default chain keeps the design size.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QWindow>
#include <string>

#include "Unit1.h"
#include "support.h"

namespace kalvor {
namespace {

class LabelsFit : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(QFile::copy(QStringLiteral(KALVOR_DATA_DIR "/Zestaw"), QStringLiteral("Zestaw")));
  }

  // The labels of the simulation screen that are shown lie wholly inside the client area.
  static void ExpectInside(const TForm1& f, const std::string& when) {
    SCOPED_TRACE(when);
    for (const QLabel* label : {W(f).p1, W(f).p2, W(f).p3, W(f).p4, W(f).p5, W(f).p6, W(f).p7,
                                W(f).p8, W(f).p9, W(f).TrackBarLabel1, W(f).p9Label1}) {
      if (label->isHidden())
        continue;
      EXPECT_LE(label->x() + label->width(), f.ClientWidth())
          << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
    }
    EXPECT_LE(W(f).PaintBox1->x() + W(f).PaintBox1->width(), f.ClientWidth() - 5) << "chart area";
  }

  void Select(int row) {
    TForm1& f = *form_;
    Item(f, "Zestawy2")->trigger();
    DoubleClickRow(W(f).ListBox1, row);
    ASSERT_TRUE(W(f).PaintBox1->isVisible()) << "row " << row << " selected";
  }
};

TEST_F(LabelsFit, EveryShippedChainAtTheDesignSize) {
  TForm1& f = Open();
  const int chains = W(f).ListBox1->count();
  ASSERT_GE(chains, 10);
  int grown = 0;
  for (int row = 0; row < chains; ++row) {
    const std::string chain =
        "chain " + std::to_string(row + 1) + ": " + W(f).ListBox1->item(row)->text().toStdString();
    SCOPED_TRACE(chain);
    ASSERT_EQ(f.ClientWidth(), 735) << "back at the design size";
    Select(row);
    ExpectInside(f, "selected");
    const int selectedWidth = f.ClientWidth();
    grown += selectedWidth > 735;
    EXPECT_EQ(W(f).PaintBox1->width(), 735 - 365)
        << "the chart keeps the design size: a label's growth changes no column";
    EXPECT_EQ(f.lesson().Sim().TimeStep, f.lesson().Sim().EndTime / (W(f).PaintBox1->width() - 20))
        << "the step follows the chart";

    // The largest time of a first run: the longest step, up to the pause.
    W(f).TrackBar1->setValue(W(f).TrackBar1->maximum());
    Item(f, "Start1")->trigger();
    ASSERT_GT(TicksUntilPause(), 0);
    ASSERT_GT(f.lesson().Sim().SimTime, f.lesson().Sim().EndTime);
    ExpectInside(f, "paused at the end");
    EXPECT_EQ(f.ClientWidth(), selectedWidth) << "sized for the run when it was chosen";

    Item(f, "Koniec2")->trigger();
    W(f).TrackBar1->setValue(1);
    if (row == 0) {
      EXPECT_EQ(selectedWidth, 735) << "the default chain keeps the design size";
    }
  }
  EXPECT_GT(grown, 0) << "some shipped chain needs a wider window";
}

// Lines the shipped catalogue does not have: a time that gains a digit with
// every "Dalej", and names too long for any screen.
TEST_F(MainWindowTest, LaterTimesGrowTheWindowAndTheScreenIsTheLimit) {
  const struct {
    const char* what;
    const char* line;
    int continues;
  } cases[] = {
      {"a time gaining digits", "Aa Aa1 Bb Bb1 Cc Cc1 Dalsze kilosek 3000 1 1", 2},
      {"names wider than the screen",
       "Pierwiastekoniezwyklediugiejnazwie Xx999 Drugipierwiastekoniezwyklediugiejnazwie Yy999 "
       "Cc Cc1 Dalsze lat 4.463E9 1 1",
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes("Zestaw", std::string(c.line) + "\r\n");
    TForm1& f = Open();
    Item(f, "Zestawy2")->trigger();
    DoubleClickRow(W(f).ListBox1, 0);
    ASSERT_TRUE(W(f).PaintBox1->isVisible());
    W(f).TrackBar1->setValue(W(f).TrackBar1->maximum());
    const int chosenWidth = f.ClientWidth();
    Item(f, "Start1")->trigger();
    for (int i = 0; i <= c.continues; ++i) {
      ASSERT_GT(TicksUntilPause(), 0);
      const int right = W(f).p9->x() + W(f).p9->width();
      EXPECT_LE(right, f.ClientWidth())
          << "after " << i << " x Dalej: " << W(f).p9->text().toStdString();
      Item(f, "Dalej1")->trigger();
    }
    const QRect screen = f.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(f.frameGeometry())) << "the window stays on the screen";
    if (c.continues > 0) {
      EXPECT_GT(f.ClientWidth(), chosenWidth) << "grown for a later run";
    } else {
      EXPECT_EQ(f.frameGeometry().width(), screen.width()) << "as wide as the screen allows";
    }
    form_.reset();
  }
}

}  // namespace
}  // namespace kalvor
