// The chain list shows no chain as chosen before the user picks one, however
// it gets the keyboard focus.

#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <QTest>

#include "Unit1.h"
#include "platform/canvas.h"
#include "support.h"

namespace kalvor {
namespace {

TEST_F(MainWindowTest, ChainListHasNoCurrentRowUntilOneIsClicked) {
  WriteBytes("Zestaw",
             "Polon Po218 Olow Pb214 Bizmut Bi214 Dalsze min. 3.05 26.8 19.7\r\n"
             "Polon Po218 Olow Pb214 Bizmut Bi214 Dalsze min. 3.097 27.06 19.9\r\n");
  TForm1& f = Open();
  Item(f, "Zestawy2")->trigger();
  const struct {
    const char* what;
    Qt::FocusReason reason;
  } focus[] = {{"the window activated again", Qt::ActiveWindowFocusReason},
               {"Tab", Qt::TabFocusReason},
               {"Shift+Tab", Qt::BacktabFocusReason}};
  for (const auto& c : focus) {
    SCOPED_TRACE(c.what);
    f.setFocus();
    W(f).ListBox1->setFocus(c.reason);
    QTest::qWait(10);
    ASSERT_TRUE(W(f).ListBox1->hasFocus());
    EXPECT_EQ(W(f).ListBox1->currentRow(), -1);
    EXPECT_TRUE(W(f).ListBox1->selectedItems().isEmpty());
    // The first row looks like the second: no tint, no frame at its empty end.
    const QImage list = W(f).ListBox1->viewport()->grab().toImage();
    const QRect first = W(f).ListBox1->visualItemRect(W(f).ListBox1->item(0));
    const QRect second = W(f).ListBox1->visualItemRect(W(f).ListBox1->item(1));
    for (int x : {first.right() - 2, first.right() - 40})
      EXPECT_EQ(list.pixel(x, first.center().y()), list.pixel(x, second.center().y()))
          << "at x " << x;
  }

  // A double click below the entries still chooses nothing, without a word.
  BoxAnswerer boxes;
  DoubleClickAt(W(f).ListBox1, QPoint(100, 90));
  AnswerDialogs();
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_TRUE(W(f).ListBox1->isVisible());
  EXPECT_FALSE(W(f).PaintBox1->isVisible());

  // A double click on an entry chooses it.
  DoubleClickAt(W(f).ListBox1, W(f).ListBox1->visualItemRect(W(f).ListBox1->item(1)).center());
  EXPECT_EQ(W(f).ListBox1->currentRow(), 1);
  EXPECT_TRUE(W(f).PaintBox1->isVisible());
  EXPECT_EQ(f.lesson().Sim().SpeciesTable[0].HalfLife, 3.097L);
}

}  // namespace
}  // namespace kalvor
